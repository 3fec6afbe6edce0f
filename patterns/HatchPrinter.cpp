/*
 * Resolves a material, sampler or hatch name to a library entry and draws the entry's layers into
 * a rectangle. HatchLayer does the lookup and the choice of colours, then sends each layer to
 * fill; hatch is the direct way there and converts its colours first. A name that is not found
 * sends HatchLayer into itself with single words and then with trimmed words. Two pieces of state
 * tie the calls together: fillsDrawn_ tells the recursion whether a background is still needed,
 * and hatchList gathers the pattern names to be written into the document later.
 */
#include "patterns/HatchPrinter.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include <pugixml.hpp>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "patterns/PatternLibraryCache.h"
#include "patterns/clsPatternDefinitions.h"
#include "pdf/veDAD.h"

namespace {

bool isHexText(std::string_view digits) {
  return !digits.empty() &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// A colour written as a number: decimal, or "&h" (or "&c") and hexadecimal digits.
bool isNumberColour(std::string_view text) {
  // The length test keeps text[1] in range and demands at least one digit, so a bare "&h" is left
  // to the number test.
  if (text.size() > 2 && text[0] == '&' && (text[1] == 'h' || text[1] == 'H' || text[1] == 'c' || text[1] == 'C'))
    return isHexText(text.substr(2));
  return qv::parseNumberStrict(text).has_value();
}

bool isWhiteColour(std::string_view text) {
  for (const char* white : {"white", "16777215", "&hFFFFFF", "&cFFFFFF", "&h00FFFFFF"})
    if (qv::equalsIgnoreCase(text, white)) return true;
  return false;
}

// The document of one entry that draws the hatch or type of that name. Built node by node, so
// a name holding "&" or "<" is carried as text instead of breaking the document.
pugi::xml_document byNameDocument(const std::string& name) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("UTF-8");
  pugi::xml_node entry = doc.append_child("materials").append_child("material");
  entry.append_attribute("source").set_value("new");
  // The name serves as id, so that readHatchEntry finds the entry HatchLayer asks for, and below
  // as the layer's type, which says what to draw.
  XMLExtends::AddChildNode(entry, "id", name);
  XMLExtends::AddChildNode(entry, "description", name);
  XMLExtends::AddChildNode(entry, "onkey", "True");
  XMLExtends::AddChildNode(entry, "inuscs", "0");
  pugi::xml_node layer = entry.append_child("hatch");
  XMLExtends::AddChildNode(layer, "type", name);
  XMLExtends::AddChildNode(layer, "location", "full");
  XMLExtends::AddChildNode(layer, "color", "black");
  return doc;
}

}  // namespace

HatchPrinter::HatchPrinter(veDAD& writer, bool /*unused*/)
    : pdf(&writer), libraries(qv::PatternLibraryCache::current()) {}

std::string HatchPrinter::CvtColorVB2Web(std::string_view colorText) {
  if (!colorText.empty() && colorText[0] == '&')
    return std::string(colorText.size() <= 6 ? colorText : colorText.substr(colorText.size() - 6));
  // The result is bounded before the cast, because converting a NaN or a double outside the range
  // of uint64_t is undefined; 1.8e19 lies just below 2^64.
  double value = qv::parseNumber(colorText);
  // Colours are whole non-negative numbers; anything else keeps only what fits three bytes.
  std::uint64_t whole = value > 0 && value < 1.8e19 ? static_cast<std::uint64_t>(value) : 0;
  static const char* kHex = "0123456789ABCDEF";
  std::string hex;
  // Takes the low 24 bits, highest digit first. 33023 is 0x0080FF, so hex is "0080FF" and the
  // result "FF8000".
  for (int shift = 20; shift >= 0; shift -= 4) hex.push_back(kHex[(whole >> shift) & 0xF]);
  // The number holds blue, green, red from its high byte down: swap to red, green, blue.
  return hex.substr(4, 2) + hex.substr(2, 2) + hex.substr(0, 2);
}

std::string HatchPrinter::writerColour(std::string colorText) {
  if (isNumberColour(colorText)) return "#" + CvtColorVB2Web(colorText);
  return colorText;
}

void HatchPrinter::hatch(double x1, double y1, double x2, double y2, ztHatchTypes hatchType, std::string color,
                         std::string backColor, const std::string& patternName) {
  fill(x1, y1, x2, y2, hatchType, writerColour(std::move(color)), writerColour(std::move(backColor)), patternName);
}

void HatchPrinter::fill(double x1, double y1, double x2, double y2, ztHatchTypes hatchType, const std::string& color,
                        const std::string& backColor, const std::string& patternName) {
  // Corners may come in either order; afterwards y1 is the upper edge, as the shapes below treat
  // the larger y as lower.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const double w = x2 - x1, h = y2 - y1;
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  // Counts every call, also one whose background is "clear" or whose type draws nothing.
  ++fillsDrawn_;

  if (!qv::equalsIgnoreCase(backColor, "clear")) {
    pdf->SetColorFill(backColor);
    pdf->DrawRect(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(w), static_cast<float>(h), 4, 0,
                  255);
  }

  auto polygons = [&](std::initializer_list<std::vector<double>> shapes) {
    for (const auto& points : shapes) {
      pdf->SetColorFill(color);
      pdf->DrawPolyline(points, 6);
    }
    pdf->SetColorFill("white");
  };
  auto line = [&](double ax, double ay, double bx, double by) {
    pdf->DrawLine(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx), static_cast<float>(by), 0);
  };

  switch (hatchType) {
    case ztHatchTypes::Solid:
      pdf->SetColorFill(color);
      pdf->DrawRect(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(w), static_cast<float>(h), 4, 0,
                    255);
      break;
    case ztHatchTypes::LeftRightTriangles:
      // In a rectangle from (0, 0) to (10, 4) the tips meet at (5, 2): the left triangle is (0,
      // 0), (5, 2), (0, 4), the right one (10, 0), (5, 2), (10, 4).
      polygons({{x1, y1, mx, my, x1, y2}, {x2, y1, mx, my, x2, y2}});
      break;
    case ztHatchTypes::TopBottomTriangles:
      polygons({{x1, y1, mx, my, x2, y1}, {x1, y2, mx, my, x2, y2}});
      break;
    case ztHatchTypes::LowerLeft:
      // The right angle sits at (x1, y2), the lower left corner; the next three cases follow the
      // same scheme with their own corner.
      polygons({{x1, y1, x2, y2, x1, y2}});
      break;
    case ztHatchTypes::LowerRight:
      polygons({{x2, y1, x2, y2, x1, y2}});
      break;
    case ztHatchTypes::UpperLeft:
      polygons({{x1, y1, x1, y2, x2, y1}});
      break;
    case ztHatchTypes::UpperRight:
      polygons({{x1, y1, x2, y1, x2, y2}});
      break;
    case ztHatchTypes::LeftHalf:
      polygons({{x1, y1, mx, y1, mx, y2, x1, y2}});
      break;
    case ztHatchTypes::RightHalf:
      polygons({{x2, y1, mx, y1, mx, y2, x2, y2}});
      break;
    case ztHatchTypes::MidlineVertical:
      line(mx, y1, mx, y2);
      break;
    case ztHatchTypes::Cross:
      line(x1, y1, x2, y2);
      line(x2, y1, x1, y2);
      break;
    case ztHatchTypes::NamedPattern: {
      // The fill refers to the tiling pattern by name, joined to the colour with ";". The pattern
      // itself is written later from hatchList, so a name not recorded there would have none.
      pdf->SetColorFill(patternName + ";" + color);
      const auto width = pdf->GetLineWidth();
      pdf->SetLineWidth(0.001f);
      pdf->DrawRect(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(w), static_cast<float>(h), 5, 0,
                    255);
      pdf->SetLineWidth(static_cast<float>(width));
      bool known = std::any_of(hatchList.begin(), hatchList.end(),
                               [&](const std::string& name) { return qv::equalsIgnoreCase(name, patternName); });
      if (!known) hatchList.push_back(patternName);
      break;
    }
    default:
      break;
  }
}

void HatchPrinter::hatchCustom(double x1, double y1, double x2, double y2, const std::string& color,
                               const std::string& patternName) {
  hatch(x1, y1, x2, y2, ztHatchTypes::NamedPattern, color, "white", patternName);
}

std::vector<std::string>& HatchPrinter::HatchLayer(double x1, double y1, double x2, double y2,
                                                   const std::string& patternID, bool keyFlag1, bool keyFlag2,
                                                   bool isSampler, std::string colorOverride, std::string backColor,
                                                   bool splitWord, bool suffixTrimmed, bool byHatchName) {
  if (colorOverride.empty()) colorOverride = "white";
  if (backColor.empty()) backColor = "white";
  std::string id = patternID;
  // One pair of brackets is dropped: "(SM)" is looked up as "sm".
  if (id.size() >= 2 && id.front() == '(' && id.back() == ')') id = id.substr(1, id.size() - 2);
  id = qv::toLowerCase(id);

  // The pointer entry owns nothing: own keeps an entry read for this call alive until its layers
  // are drawn.
  std::optional<qv::HatchEntry> own;
  const qv::HatchEntry* entry = nullptr;
  if (isSampler || !byHatchName) {
    if (libraries) {
      entry = libraries->entry(isSampler, id);
    } else {
      clsPatternDefinitions lib(isSampler ? clsPatternDefinitions::sampler : clsPatternDefinitions::material);
      lib.Load();
      own = qv::readHatchEntry(lib.GetXML(true), isSampler ? "sampler" : "material", id);
    }
  } else {
    own = qv::readHatchEntry(byNameDocument(id), "material", id);
  }
  if (own) entry = &*own;

  if (entry) {
    // Counted before the layer test: an entry without layers is found, draws nothing, not even a
    // background, and stops the search by words.
    ++entriesFound_;
    if (entry->layers.empty()) return hatchList;
    // White is tested before the conversion, since writerColour turns "&hFFFFFF" into "#FFFFFF",
    // which isWhiteColour does not know.
    if (printBackColor && isWhiteColour(backColor)) {
      backColor = entry->backColor;
      if (backColor.empty()) backColor = "&hFFFFFF";
    }
    backColor = writerColour(std::move(backColor));
    // A colour other than white given for the name is every layer's; without colours all are black.
    std::string colour;
    // White stands for "no colour given", which is also what an empty override became above.
    const bool ownColours = printColor && isWhiteColour(colorOverride);
    if (!printColor) colour = "black";
    else if (!ownColours) colour = writerColour(std::move(colorOverride));
    static const std::string kClear = "clear";
    const double mx = (x1 + x2) / 2;
    bool first = true;
    for (const qv::HatchEntry::Layer& layer : entry->layers) {
      double left = x1, right = x2;
      if (layer.place == qv::HatchEntry::Place::Left) right = mx;
      else if (layer.place == qv::HatchEntry::Place::Right) left = mx;
      // Only the first layer gets the background; painting it again would cover what is already
      // drawn.
      fill(left, y1, right, y2, layer.kind.type, ownColours ? layer.colour : colour, first ? backColor : kClear,
           layer.kind.patternName);
      first = false;
    }
    return hatchList;
  }

  // The two flags end the recursion: whole name, then words, then trimmed words, then nothing. A
  // "silty sand" that is not held is tried as "silty" and "sand", and an unknown "silty" as
  // "silt".
  if (!splitWord) {
    // The words of a name are drawn one over the other: the first word that draws anything
    // paints the background, the later ones lie over it.
    const long before = fillsDrawn_;
    for (const std::string& word : MiscExtends::SplitTbl(id, " -/\\")) {
      // The last argument is false, so words are looked up in the library even when the whole name
      // was a hatch name. Colours go on unconverted, as the white tests need them.
      HatchLayer(x1, y1, x2, y2, word, keyFlag1, keyFlag2, isSampler, colorOverride,
                 fillsDrawn_ == before ? backColor : std::string("clear"), true, false, false);
    }
  } else if (!suffixTrimmed) {
    std::string trimmed = id;
    // "clayey" becomes "clay" and "sandy" becomes "sand"; "clay" itself is spared, as it would
    // turn into "cla".
    if (qv::endsWithIgnoreCase(trimmed, "ey")) trimmed.resize(trimmed.size() - 2);
    else if (qv::endsWithIgnoreCase(trimmed, "y") && trimmed != "clay") trimmed.pop_back();
    HatchLayer(x1, y1, x2, y2, trimmed, keyFlag1, keyFlag2, isSampler, colorOverride, backColor, true, true, false);
  }
  return hatchList;
}
