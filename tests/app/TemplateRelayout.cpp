#include "TemplateRelayout.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include <pugixml.hpp>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XmlFile.h"
#include "template/TemplatePage.h"

namespace qv::test {
namespace {

double inchesOf(std::string_view length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); }

std::string inchText(double value) { return numberToText(std::round(value * 10000) / 10000) + " in"; }

bool named(pugi::xml_node e, std::string_view name) {
  return e.type() == pugi::node_element && equalsIgnoreCase(e.name(), name);
}

pugi::xml_attribute attributeNamed(pugi::xml_node e, std::string_view name) {
  for (pugi::xml_attribute a : e.attributes())
    if (equalsIgnoreCase(a.name(), name)) return a;
  return {};
}

double attributeInches(pugi::xml_node e, std::string_view name) { return inchesOf(attributeNamed(e, name).value()); }

// Where a position on the design paper lands on the new one. Across, every position stretches by
// the ratio of the papers' widths. Down, the title block keeps its height: the program reads its
// first three fields into rows of a fixed height whatever the block's height, so no design has
// a lower one. The rest of the page, above and below it, stretches to fill the new paper's height.
struct Stretch {
  double across = 1;
  double above = 1, below = 1;  // down, above and below the title block
  double blockTop = 0, blockBottom = 0;
  double down(double y) const {
    if (y <= blockTop) return y * above;
    if (y <= blockBottom) return blockTop * above + (y - blockTop);
    return blockTop * above + (blockBottom - blockTop) + (y - blockBottom) * below;
  }
  // A length down from a position, both on the design paper.
  double downFrom(double y, double length) const { return down(y + length) - down(y); }
};

void setInches(pugi::xml_attribute a, double value) {
  if (a) a.set_value(inchText(value).c_str());
}

void stretchAcross(pugi::xml_node e, std::initializer_list<std::string_view> names, const Stretch& s) {
  for (const std::string_view name : names)
    if (pugi::xml_attribute a = attributeNamed(e, name); a && *a.value()) setInches(a, inchesOf(a.value()) * s.across);
}

// A box whose position is given from (originX, originY) on the design paper, the page's corner
// or its section's. A section's or a divider line's "width" is the width of its line, which keeps.
void stretchBox(pugi::xml_node e, const Stretch& s, double originY, bool widthIsExtent,
                std::string_view topName = "y1", std::string_view bottomName = "y2") {
  stretchAcross(e, {"x1", "x2", "xcoord", "labelwidth"}, s);
  if (widthIsExtent) stretchAcross(e, {"width"}, s);
  const double top = attributeInches(e, topName) + originY;
  const double newTop = s.down(top) - s.down(originY);
  if (pugi::xml_attribute h = attributeNamed(e, "height"); h && *h.value())
    setInches(h, s.downFrom(top, inchesOf(h.value())));
  if (pugi::xml_attribute b = attributeNamed(e, bottomName); b && *b.value())
    setInches(b, s.down(inchesOf(b.value()) + originY) - s.down(originY));
  setInches(attributeNamed(e, topName), newTop);
}

void stretchSection(pugi::xml_node section, const Stretch& s) {
  const double top = attributeInches(section, "y1");
  const double columnTop = attributeInches(section, "columntop");
  const double columnLength = attributeInches(section, "columnlength");
  for (pugi::xml_node shape : section.children())
    if (shape.type() == pugi::node_element) stretchBox(shape, s, top, false);
  stretchBox(section, s, 0, false);
  setInches(attributeNamed(section, "columntop"), s.downFrom(top, columnTop));
  setInches(attributeNamed(section, "columnlength"), s.downFrom(top + columnTop, columnLength));
}

pugi::xml_node sectionNamed(pugi::xml_node page, std::string_view name) {
  for (pugi::xml_node section : page.child("sections").children())
    if (named(section, name)) return section;
  return {};
}

Stretch stretchOf(pugi::xml_node page, const std::string& paper) {
  TemplatePage sizes;
  sizes.PaperSizeDesign(attributeNamed(page, "PaperSizeDesign").as_string("letter"));
  sizes.PaperSizeOutput(paper);
  Stretch s;
  s.across = sizes.xScale();
  s.above = sizes.yScale();
  const pugi::xml_node block = sectionNamed(page, "top");
  s.blockTop = attributeInches(block, "y1");
  s.blockBottom = std::max(s.blockTop, attributeInches(block, "y2"));
  const double height = sizes.pageHeightDesign() / 2.54, newHeight = height * sizes.yScale();
  s.below = (newHeight - s.down(s.blockBottom)) / (height - s.blockBottom);
  return s;
}

void stretchPage(pugi::xml_node page, const std::string& paper) {
  const Stretch s = stretchOf(page, paper);
  if (pugi::xml_attribute a = attributeNamed(page, "SpaceBetween")) setInches(a, inchesOf(a.value()) * s.below);
  for (pugi::xml_node child : page.children())
    if (named(child, "textbox") || named(child, "symbollegend")) stretchBox(child, s, 0, true);
  for (pugi::xml_node section : page.child("sections").children())
    if (section.type() == pugi::node_element && !named(section, "keytitles")) stretchSection(section, s);
  attributeNamed(page, "PaperSizeDesign").set_value(paper.c_str());
}

}  // namespace

void layOutOnPaper(const std::filesystem::path& templateFile, const std::string& paper) {
  pugi::xml_document doc;
  loadXmlFile(doc, templateFile, true);
  pugi::xml_node root = doc.document_element();
  // What the three pages share is stretched as the key page is; the header fields stand in the
  // title block (the first four) or the header block of the first page.
  const pugi::xml_node key = root.child("key");
  const Stretch s = stretchOf(key, paper);
  const double blockTop = attributeInches(sectionNamed(key, "top"), "y1");
  const double headersTop = attributeInches(sectionNamed(root.child("firstpage"), "headers"), "y1");
  for (pugi::xml_node part : root.children()) {
    if (named(part, "titleblock"))
      for (pugi::xml_node box : part.children()) stretchBox(box, s, 0, false);
    if (named(part, "headers"))
      for (pugi::xml_node header : part.children())
        if (named(header, "header"))
          stretchBox(header, s, parseNumber(attributeNamed(header, "ScreenCaptionIndex").value()) <= 4 ? blockTop
                                                                                                   : headersTop,
                     true, "ycoord");
    if (named(part, "pageitems"))
      for (pugi::xml_node item : part.children())
        if (item.type() == pugi::node_element) stretchBox(item, s, 0, true);
    if (named(part, "columns"))
      for (pugi::xml_node column : part.children())
        for (pugi::xml_node value : column.children())
          if (named(value, "width")) value.text().set(inchText(inchesOf(value.text().get()) * s.across).c_str());
  }
  for (pugi::xml_node part : root.children())
    if (named(part, "key") || named(part, "firstpage") || named(part, "remainingpages")) stretchPage(part, paper);
  saveXmlFile(doc, templateFile);
}

}  // namespace qv::test
