/*
 * Holds a primitive's points as two parallel lists of texts, one for x and one for y, and turns a
 * text into a number only when a coordinate is read. SetData fills both lists evenly from the
 * library text, GetContent joins them again, and ToXML and SameAs both build on that joined text.
 */
#include "patterns/clsHatchShape.h"

#include <stdexcept>

#include "base/NumberText.h"
#include "base/TextUtil.h"

namespace {

void assign(std::vector<std::string>& list, int index, std::string text) {
  if (index < 0) throw std::out_of_range("A point index may not be negative.");
  // Setting index 3 in an empty list makes four entries, of which 0 to 2 are empty texts.
  if (static_cast<std::size_t>(index) >= list.size()) list.resize(static_cast<std::size_t>(index) + 1);
  list[static_cast<std::size_t>(index)] = std::move(text);
}

double read(const std::vector<std::string>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    throw std::out_of_range("The point index " + std::to_string(index) + " is outside the primitive's points.");
  return qv::parseNumber(list[static_cast<std::size_t>(index)]);
}

}  // namespace

std::string clsHatchShape::GetContent() const {
  std::string out;
  // The x list decides how many points there are, as it does in UBound. The setters grow only
  // their own list, so a missing y is written as empty text and a y beyond the last x is left out.
  for (std::size_t i = 0; i < mX.size(); ++i) {
    out += mX[i];
    out += ',';
    out += i < mY.size() ? mY[i] : std::string();
    out += '\n';
  }
  return out;
}

void clsHatchShape::SetData(std::string_view text) {
  // Items are separated by commas and by line ends of any kind, "\r\n" counting as one.
  std::vector<std::string_view> items;
  if (!text.empty()) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c != ',' && c != '\r' && c != '\n') continue;
      items.push_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
    items.push_back(text.substr(start));
  }
  // A closing line feed leaves an empty last item: "0,0\n1,1\n" splits into five items, and
  // dropping the fifth leaves two whole points. An x without a y goes the same way.
  if (items.size() % 2 == 1) items.pop_back();
  mX.clear();
  mY.clear();
  mX.reserve(items.size() / 2);
  mY.reserve(items.size() / 2);
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
    // Going through a number and back gives equal numbers the same text, which SameAs relies on
    // when it compares contents as strings.
    mX.push_back(qv::numberToText(qv::parseNumber(items[i])));
    mY.push_back(qv::numberToText(qv::parseNumber(items[i + 1])));
  }
}

pugi::xml_document clsHatchShape::ToXML() const {
  pugi::xml_document doc;
  pugi::xml_node element = doc.append_child(Type.c_str());
  element.append_attribute("width").set_value(Width.c_str());
  element.append_child(pugi::node_pcdata).set_value(GetContent().c_str());
  return doc;
}

int clsHatchShape::UBound() const { return static_cast<int>(mX.size()) - 1; }

double clsHatchShape::X(int index) const { return read(mX, index); }
double clsHatchShape::Y(int index) const { return read(mY, index); }
void clsHatchShape::X(int index, std::string text) { assign(mX, index, std::move(text)); }
void clsHatchShape::Y(int index, std::string text) { assign(mY, index, std::move(text)); }

bool clsHatchShape::SameAs(const clsHatchShape& other) const {
  if (!qv::equalsIgnoreCase(Type, other.Type) || !qv::equalsIgnoreCase(Width, other.Width) ||
      !qv::equalsIgnoreCase(PointSize, other.PointSize))
    return false;
  return GetContent() == other.GetContent();
}
