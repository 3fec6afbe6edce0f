// A key box of a template page, drawn through the one key-box drawing of the pattern layer.
#include "template/TextBox.h"

#include "patterns/KeyBox.h"
#include "print/JobNotes.h"
#include "print/PrintUnits.h"
#include "print/SectionStretches.h"

// Copies the box's settings and entries into a qv::KeyBox, has drawKeyBox draw it, then keeps the
// hatches in HatchList, turns what did not fit into job notes and returns the bottom as length
// text.
std::string TextBox::Print(veDAD& pdf, const std::string& position, const std::string& fontName, double xScale,
                           double yScale, double foot) {
  // Emptied before drawing, so a call that throws leaves no hatches of an earlier one behind.
  HatchList.clear();
  // A given position replaces y1 for good: a later call with an empty position draws there again.
  if (!position.empty()) y1 = position;
  qv::KeyBox box;
  box.Title = Title;
  box.TitleFontSize = TitleFont.fontsize;
  box.BoxFontSize = BoxFont.fontsize;
  box.DescriptionFontSize = DescriptionFont.fontsize;
  box.x1 = x1;
  box.y1 = y1;
  box.Width = Width;
  box.NumCols = NumCols;
  box.ItemsPerCol = ItemsPerCol;
  box.SBoxWidth = SBoxWidth;
  box.SBoxHeight = SBoxHeight;
  box.printColor = printColor;
  box.printBackColor = printBackColor;
  box.xScale = xScale;
  box.yScale = yScale;
  box.foot = foot;
  box.Item.reserve(Item.size());
  // The values are matched by place, so their order must follow the members of the KeyBox entry.
  for (const ::Item& item : Item)
    box.Item.push_back({item.BoxedText, item.Label, item.Description, item.Symbol, item.SymbolType});
  qv::KeyBoxResult result = qv::drawKeyBox(pdf, box, fontName);
  HatchList = std::move(result.hatchList);
  if (result.leftOut)
    qv::print::addJobNote("There was no room for the key box " + qv::print::quotedInNote(Title) +
                          " above the foot of its section; it is left out with its entries.");
  for (const std::string& text : result.cut)
    qv::print::addJobNote("There was no room for all of the entry " + qv::print::quotedInNote(text) +
                          " of the key box " + qv::print::quotedInNote(Title) + "; it is cut at the foot of its room.");
  return qv::print::lengthText(result.bottom);
}
