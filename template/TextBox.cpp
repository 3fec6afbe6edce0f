/*
 * Moves a key box between its XML element and memory, and wraps texts in font markup. SetData
 * reads the box's attributes first, then its four font children, then its entries; readFont
 * handles each font, and the box's own attributes supply some of the fallbacks. writeSettings
 * mirrors it for attributes and fonts, but does not write the entries in Item. Lengths stay texts
 * with their units throughout; only the line spacing is parsed, to test it for zero.
 */
#include "template/TextBox.h"

#include "base/NumberText.h"
#include "model/NilObjectException.h"
#include "model/XMLExtends.h"

namespace {

// Cuts a longer text at 8 bytes and leaves a shorter one as it is, without padding: "12.3456 pt"
// becomes "12.3456 ".
std::string fixedSize(std::string text) {
  if (text.size() > 8) text.resize(8);
  return text;
}

// The child's own attributes win and the passed defaults fill in for missing ones; underlining has
// no caller default and is off unless stated.
void readFont(TextBox::FontStruc& font, pugi::xml_node child, const std::string& sizeDefault,
              const std::string& boldDefault) {
  font.fontsize = fixedSize(XMLExtends::GetAttrValue(child, "fontsize", sizeDefault));
  font.bold = XMLExtends::ToBoolean(XMLExtends::GetAttrValue(child, "bold", boldDefault));
  font.underlined = XMLExtends::ToBoolean(XMLExtends::GetAttrValue(child, "underlined", "false"));
}

// Uses the first child with the tag, the same one SetData reads, and writes the flags as the words
// that readFont turns back into booleans.
void writeFont(pugi::xml_node box, const char* tag, const TextBox::FontStruc& font) {
  pugi::xml_node child = XMLExtends::GetChildWithTag(box, tag, 0);
  XMLExtends::AddOrUpdateAttribute(child, "fontsize", font.fontsize);
  XMLExtends::AddOrUpdateAttribute(child, "bold", font.bold ? "true" : "false");
  XMLExtends::AddOrUpdateAttribute(child, "underlined", font.underlined ? "true" : "false");
}

}  // namespace

// Bold is applied first, so underlining ends up outside: "Depth" with both gives
// "<u><b>Depth</b></u>". The text is not escaped, and an empty text still gets its tags.
std::string TextBox::FormatString(std::string_view text, const FontStruc& font) {
  std::string result(text);
  if (font.bold) result = "<b>" + result + "</b>";
  if (font.underlined) result = "<u>" + result + "</u>";
  return result;
}

void TextBox::SetData(pugi::xml_node element) {
  if (!element) throw NilObjectException("TextBox.SetData was given no element");
  x1 = XMLExtends::GetAttrValue(element, "x1", "0");
  y1 = XMLExtends::GetAttrValue(element, "y1", "0");
  Width = XMLExtends::GetAttrValue(element, "width", "7.05");
  NumCols = XMLExtends::GetAttrValue(element, "numcols", "2");
  ItemsPerCol = XMLExtends::GetAttrValue(element, "itemspercol", "");
  Type = XMLExtends::GetAttrValue(element, "type", "abbreviations");
  Title = XMLExtends::GetAttrValue(element, "title", "");
  // Box height and width fall back to the values already in the object, not to fixed texts, so a
  // second SetData on the same box keeps the earlier sizes where the attributes are missing.
  SBoxHeight = XMLExtends::GetAttrValue(element, "boxheight", SBoxHeight);
  SBoxWidth = XMLExtends::GetAttrValue(element, "boxwidth", SBoxWidth);
  SOffsetFromBox = XMLExtends::GetAttrValue(element, "offsetfrombox", "0.15");

  // The box's own "titlebold" and "itemfontsize" are only fallbacks for its font children.
  const std::string titleBold = XMLExtends::GetAttrValue(element, "titlebold", "true");
  readFont(TitleFont, XMLExtends::GetChildWithTag(element, "titlefont", 0), "8", titleBold);
  readFont(LabelFont, XMLExtends::GetChildWithTag(element, "labelfont", 0), "8", "true");
  // Kept in a variable because the line spacing is an attribute of this same child.
  pugi::xml_node description = XMLExtends::GetChildWithTag(element, "descriptionfont", 0);
  const std::string itemFontSize = XMLExtends::GetAttrValue(element, "itemfontsize", "8");
  readFont(DescriptionFont, description, itemFontSize, "false");
  LineSpacing = XMLExtends::GetAttrValue(description, "LineSpacing", "");
  // Assigned from a string object: GCC 12 warns wrongly (-Wrestrict) on the short literal here.
  if (qv::parseNumber(LineSpacing) == 0) LineSpacing = std::string("4");
  readFont(BoxFont, XMLExtends::GetChildWithTag(element, "boxfont", 0), "8", "false");

  // Emptied first, so reading again replaces the entries instead of adding to them.
  Item.clear();
  for (int i = 0; i < XMLExtends::numChildrenWithTag(element, "item"); ++i) {
    ::Item entry;
    entry.readFrom(XMLExtends::GetNthChildWithTag(element, "item", i, true));
    Item.push_back(std::move(entry));
  }
}

void TextBox::writeSettings(pugi::xml_node element) const {
  XMLExtends::AddOrUpdateAttribute(element, "x1", x1);
  XMLExtends::AddOrUpdateAttribute(element, "y1", y1);
  XMLExtends::AddOrUpdateAttribute(element, "width", Width);
  XMLExtends::AddOrUpdateAttribute(element, "numcols", NumCols);
  XMLExtends::AddOrUpdateAttribute(element, "itemspercol", ItemsPerCol);
  XMLExtends::AddOrUpdateAttribute(element, "type", Type);
  XMLExtends::AddOrUpdateAttribute(element, "title", Title);
  XMLExtends::AddOrUpdateAttribute(element, "boxheight", SBoxHeight);
  XMLExtends::AddOrUpdateAttribute(element, "boxwidth", SBoxWidth);
  XMLExtends::AddOrUpdateAttribute(element, "offsetfrombox", SOffsetFromBox);
  writeFont(element, "titlefont", TitleFont);
  writeFont(element, "labelfont", LabelFont);
  writeFont(element, "descriptionfont", DescriptionFont);
  // The spacing goes onto the description font's element, where SetData looks for it, not onto the
  // box.
  XMLExtends::AddOrUpdateAttribute(XMLExtends::GetChildWithTag(element, "descriptionfont", 0), "LineSpacing",
                                   LineSpacing);
  writeFont(element, "boxfont", BoxFont);
}
