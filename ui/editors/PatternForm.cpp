/*
 * Carries patterns and hatches between their definition libraries and the plain values a window
 * edits. The show functions fill a form from an entry; updatePattern and storeHatch write it back,
 * putting a new object in the library where the content differs. The name functions only report or
 * propose, and the storing functions do not call them, so a caller has to check names first.
 */
#include "ui/editors/PatternForm.h"

#include <cmath>
#include <cstdio>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "base/XmlName.h"
#include "model/XMLExtends.h"
#include "patterns/clsHatch.h"
#include "patterns/clsHatchDefinitions.h"
#include "patterns/clsHatchShape.h"
#include "patterns/clsLineWeight.h"
#include "patterns/clsPattern.h"
#include "patterns/clsPatternDefinitions.h"

namespace patternform {

// Reads "&h" with hexadecimal digits, or plain decimal digits, and keeps the low 24 bits:
// "&hFF336699" gives 0x336699 and "255" gives 0x0000FF. An empty text, "&h" alone, a sign or any
// other character gives nothing.
std::optional<std::uint32_t> readColor(const std::string& raw) {
  std::string text = qv::trim(raw);
  std::uint64_t value = 0;
  if (text.size() >= 2 && text[0] == '&' && (text[1] == 'h' || text[1] == 'H')) {
    if (text.size() == 2) return std::nullopt;
    for (std::size_t i = 2; i < text.size(); ++i) {
      char c = text[i];
      int digit = (c >= '0' && c <= '9')   ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
      if (digit < 0) return std::nullopt;
      // The mask holds the running value to 32 bits, so a text of any length cannot overflow it.
      value = ((value << 4) | static_cast<std::uint64_t>(digit)) & 0xFFFFFFFFull;
    }
    return static_cast<std::uint32_t>(value & 0xFFFFFF);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = (value * 10 + static_cast<std::uint64_t>(c - '0')) & 0xFFFFFFFFull;
  }
  return static_cast<std::uint32_t>(value & 0xFFFFFF);
}

std::string colorText(std::uint32_t rgb) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "&h00%06X", rgb & 0xFFFFFF);
  return buffer;
}

// Returns the library's own entry, not a copy, so a change made through the pointer changes the
// library.
std::shared_ptr<clsPattern> findPattern(const clsPatternDefinitions& library, const std::string& key) {
  for (const auto& entry : library.Pattern)
    if (qv::equalsIgnoreCase(entry->ID, key)) return entry;
  return nullptr;
}

PatternForm showPattern(const clsPattern& entry, int onKeyState, int inUSCSState) {
  PatternForm f;
  f.Name = entry.ID;
  f.Description = entry.Description;
  // A colour that cannot be read shows as black.
  f.BackColor = readColor(entry.BackColor).value_or(0);
  f.BackColorShown = entry.BackColor;
  // A negative state means the caller has none to impose, and the entry's stored text decides; 0
  // is off and any positive number is on.
  f.OnKey = onKeyState >= 0 ? onKeyState != 0 : XMLExtends::ToBoolean(entry.OnKey);
  f.InUSCS = inUSCSState >= 0 ? inUSCSState != 0 : XMLExtends::ToBoolean(entry.InUSCS);
  for (const auto& layer : entry.Hatch) {
    // Layers named "none" never reach the form, so they are also gone from an entry rebuilt from
    // it.
    if (qv::equalsIgnoreCase(layer->Name, "none")) continue;
    f.Hatch.push_back({layer->Name, layer->Location, layer->FillColor});
  }
  return f;
}

// Builds a complete new entry, then looks from the end of the library for the one stored under
// key. An equal entry stays as it is, a differing one is removed and the new one appended, and
// when none is found the new one is simply appended.
void updatePattern(clsPatternDefinitions& library, const std::string& key, const PatternForm& form) {
  auto n = std::make_shared<clsPattern>();
  n->ID = form.Name;
  n->Description = form.Description;
  n->OnKey = form.OnKey ? "True" : "False";
  n->InUSCS = form.InUSCS ? "True" : "False";
  // A colour the user left as shown keeps its stored text, so viewing an entry changes nothing.
  std::optional<std::uint32_t> shown = readColor(form.BackColorShown);
  // With "255" shown and the colour still 0x0000FF, "255" is stored again rather than
  // "&h000000FF". An unreadable text counts as black here as in showPattern, so it survives while
  // the colour stays black.
  n->BackColor = (!form.BackColorShown.empty() && shown.value_or(0) == form.BackColor) ? form.BackColorShown
                                                                                       : colorText(form.BackColor);
  for (const HatchRow& row : form.Hatch) {
    if (row.Hatch.empty() || qv::equalsIgnoreCase(row.Hatch, "none")) continue;
    auto layer = std::make_shared<clsHatch>();
    layer->Name = row.Hatch;
    layer->Location = row.Position;
    layer->FillColor = row.Color;
    n->Hatch.push_back(layer);
  }
  n->Source = "new";
  for (std::size_t i = library.Pattern.size(); i-- > 0;) {
    const auto& e = library.Pattern[i];
    if (!qv::equalsIgnoreCase(e->ID, key)) continue;
    // Copied before the comparison, so both entries carry the same Source when compared, and
    // before the erase, after which e no longer refers to this entry.
    n->Source = e->Source;
    if (e->Compare(*n)) return;
    library.Pattern.erase(library.Pattern.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  // A changed "default" entry becomes an "override"; any other source, including "new", is kept.
  if (qv::equalsIgnoreCase(n->Source, "default")) n->Source = "override";
  library.Pattern.push_back(n);
}

std::optional<std::string> nameRefusal(const clsPatternDefinitions& library, const std::string& key,
                                       const std::string& name, const std::string& what) {
  const std::string ask = " Please enter a unique " + what + " name.";
  if (qv::trim(name).empty()) return "A " + what + " needs a name." + ask;
  // An entry may keep its own name or change only its case; this must come before the search,
  // which would find the entry itself.
  if (qv::equalsIgnoreCase(name, key)) return std::nullopt;
  if (std::shared_ptr<clsPattern> holder = findPattern(library, name))
    return "There is already a " + what + " named \"" + holder->ID + "\"." + ask;
  return std::nullopt;
}

std::string duplicateName(const std::string& name, const std::vector<std::string>& symbols) {
  // With "Clay_new" already taken, "Clay" becomes "Clay_new_new". Each round lengthens the name,
  // so the loop ends.
  std::string result = name + "_new";
  auto taken = [&symbols](const std::string& candidate) {
    for (const std::string& s : symbols)
      if (qv::equalsIgnoreCase(s, candidate)) return true;
    return false;
  };
  while (taken(result)) result += "_new";
  return result;
}

HatchForm showHatch(const clsHatch& hatch) {
  HatchForm f;
  f.Name = hatch.Name;
  f.Size = hatch.Size;
  f.Description = hatch.Description;
  f.Filled = XMLExtends::ToBoolean(hatch.Fill);
  f.FillColor = hatch.FillColor;
  f.Width = hatch.Width;
  f.Rotate = hatch.Rotate;
  f.PointSize = hatch.PointSize;
  // Widths are kept by position; storeHatch writes them back by the same index, so their order
  // must not change in between.
  for (const auto& shape : hatch.Shape) f.ShapeWidths.push_back(shape->Width);
  return f;
}

std::string formatCoordinate(double value) {
  std::string text = qv::formatFixed(value, 10);
  // Zeros are stripped only after a decimal point, so a whole number keeps its own. 2.5 goes from
  // "2.5000000000" to "2.5", and -0.000000000001 ends as "-0", which becomes "0" below.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

std::optional<std::string> badLineWeightName(const std::vector<LineWeightRow>& rows) {
  for (const LineWeightRow& row : rows) {
    // A half-filled row is passed over because storeHatch does not store it either.
    if (row.Weight.empty() || row.Thickness.empty()) continue;
    if (!qv::isXmlName(row.Weight)) return row.Weight;
  }
  return std::nullopt;
}

// Without a working hatch only the line weights are replaced. Otherwise the form is written into
// the working hatch, which then takes the place of the last library hatch that has its name but
// differs from it.
void storeHatch(clsHatchDefinitions& library, const std::shared_ptr<clsHatch>& working, const HatchForm& form,
                const std::vector<LineWeightRow>& lineWeights) {
  if (working) {
    clsHatch& w = *working;
    w.Name = form.Name;
    w.Size = form.Size;
    w.Description = form.Description;
    w.Fill = form.Filled ? "True" : "False";
    w.FillColor = form.FillColor;
    w.Width = form.Width;
    w.Rotate = form.Rotate;
    w.PointSize = form.PointSize;
    // The working copy shares its shapes with the library's hatch: their widths reach it at once.
    for (std::size_t i = 0; i < w.Shape.size() && i < form.ShapeWidths.size(); ++i) w.Shape[i]->Width = form.ShapeWidths[i];
    for (std::size_t i = library.Pattern.size(); i-- > 0;) {
      const auto& h = library.Pattern[i];
      if (!qv::equalsIgnoreCase(h->Name, w.Name) || h->Compare(w)) continue;
      w.Source = "overrides";
      library.Pattern.erase(library.Pattern.begin() + static_cast<std::ptrdiff_t>(i));
      // The library now holds the working object itself, so later changes to it reach the library
      // directly.
      library.Pattern.push_back(working);
      break;
    }
  }
  // The list is rebuilt from the rows, so a line weight without a complete row disappears.
  library.LineWeight.clear();
  for (const LineWeightRow& row : lineWeights) {
    if (row.Weight.empty() || row.Thickness.empty()) continue;
    clsLineWeight weight;
    weight.Name = row.Weight;
    weight.Thickness = row.Thickness;
    library.LineWeight.push_back(weight);
  }
}

void duplicateHatch(clsHatchDefinitions& library, const std::string& selected, const std::string& newName) {
  // Going backwards keeps the loop clear of its own insertions: the copy takes position i, the
  // original moves to i + 1, and the next step looks at i - 1. Each hatch with the selected name
  // gets a copy just before it.
  for (std::size_t i = library.Pattern.size(); i-- > 0;) {
    if (!qv::equalsIgnoreCase(library.Pattern[i]->Name, selected)) continue;
    std::shared_ptr<clsHatch> copy = library.Pattern[i]->GetCopy();
    copy->Name = newName;
    copy->Source = "user";
    library.Pattern.insert(library.Pattern.begin() + static_cast<std::ptrdiff_t>(i), copy);
  }
}

void removeHatch(clsHatchDefinitions& library, const std::string& selected) {
  // Removes every match; going backwards, an erase shifts only entries already looked at.
  for (std::size_t i = library.Pattern.size(); i-- > 0;)
    if (qv::equalsIgnoreCase(library.Pattern[i]->Name, selected))
      library.Pattern.erase(library.Pattern.begin() + static_cast<std::ptrdiff_t>(i));
}

std::optional<std::string> nameProblem(const std::string& name, const std::string& what) {
  if (qv::isXmlName(name)) return std::nullopt;
  return "\"" + name + "\" cannot be used as a " + what +
         " name. A name begins with a letter or \"_\" and holds only letters, digits, \"_\", \"-\" and \".\".";
}

}  // namespace patternform
