// A key box of a template page, drawn through the one key-box drawing of the pattern layer.
#include "template/TextBox.h"

#include "patterns/KeyBox.h"
#include "print/PrintUnits.h"

std::string TextBox::Print(veDAD& pdf, const std::string& position, const std::string& fontName) {
  HatchList.clear();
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
  box.Item.reserve(Item.size());
  for (const ::Item& item : Item)
    box.Item.push_back({item.BoxedText, item.Label, item.Description, item.Symbol, item.SymbolType});
  qv::KeyBoxResult result = qv::drawKeyBox(pdf, box, fontName);
  HatchList = std::move(result.hatchList);
  return qv::print::lengthText(result.bottom);
}
