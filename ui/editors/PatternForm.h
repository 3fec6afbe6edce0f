// What the material and sampler manager's form and the hatch editor's form show, as plain
// values, and the storing of each into its library: plain functions over these values, so they
// can be judged without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class clsHatch;
class clsHatchDefinitions;
class clsPatternDefinitions;
class clsPattern;

namespace patternform {

// ---- colour texts ----
// A colour text read as a number: decimal digits, or "&h" and hexadecimal digits; the low 24
// bits are red, green and blue. Nothing for a text that is no number (a colour word, "").
std::optional<std::uint32_t> readColor(const std::string& text);
// A colour as the editors write it: "&h00" and red, green and blue in upper case.
std::string colorText(std::uint32_t rgb);

// ---- the material and sampler form ----
struct HatchRow {
  std::string Hatch;
  std::string Position;
  std::string Color;
};

struct PatternForm {
  std::string Name;
  std::string Description;
  bool OnKey = true;
  bool InUSCS = true;
  // The colour in the swatch, and the stored text it was shown from: a colour the user did not
  // change is stored back as that text.
  std::uint32_t BackColor = 0xFFFFFF;
  std::string BackColorShown;
  std::vector<HatchRow> Hatch;
};

// The first entry whose ID equals the key without regard to case, or null.
std::shared_ptr<clsPattern> findPattern(const clsPatternDefinitions& library, const std::string& key);

// The form for an entry (its flags replaced by onKey and inUSCS where those are 0 or more).
PatternForm showPattern(const clsPattern& entry, int onKeyState, int inUSCSState);

// Stores the form as the entry named by key (the selected row's Symbol): an unchanged entry stays
// as it is; a changed one moves to the end of the list, a built-in one becoming "override"; a key
// without an entry adds a "new" one.
void updatePattern(clsPatternDefinitions& library, const std::string& key, const PatternForm& form);

// Why the form cannot be stored under `name` as the entry named by key (what: "material" or
// "sampler"): a name that is empty or blank, or that another entry holds (case ignored). Logs
// name their materials and samplers, so two entries of one name would make them ambiguous.
// Nothing when the name can be stored.
std::optional<std::string> nameRefusal(const clsPatternDefinitions& library, const std::string& key,
                                       const std::string& name, const std::string& what);

// The name "Duplicate" gives: the name with "_new" appended until no symbol equals it (case
// ignored).
std::string duplicateName(const std::string& name, const std::vector<std::string>& symbols);

// ---- the hatch form ----
struct HatchForm {
  std::string Name;
  std::string Size;
  std::string Description;
  bool Filled = false;
  std::string FillColor;
  std::string Width;
  std::string Rotate;
  std::string PointSize;
  // The "Width" cell of each row of the shape list, in row order.
  std::vector<std::string> ShapeWidths;
};

struct LineWeightRow {
  std::string Weight;
  std::string Thickness;
};

HatchForm showHatch(const clsHatch& hatch);

// A point coordinate as the point list shows it: at least one digit before the point, at most
// ten after it, no trailing zeros ("##0.##########").
std::string formatCoordinate(double value);

// The first name of the rows that cannot be a line weight's name in the hatch file (an XML name);
// nothing when every filled row's name can.
std::optional<std::string> badLineWeightName(const std::vector<LineWeightRow>& rows);

// Stores the form into the working copy, the shapes' widths into its shapes, replaces the
// library's hatch of that name when it differs, and rebuilds the line weights from the rows that
// have both cells filled. The working copy may be null (no hatch shown): then only the line
// weights are stored.
void storeHatch(clsHatchDefinitions& library, const std::shared_ptr<clsHatch>& working, const HatchForm& form,
                const std::vector<LineWeightRow>& lineWeights);

// Inserts before every hatch named `selected` a copy named `newName` with the source "user",
// its location included.
void duplicateHatch(clsHatchDefinitions& library, const std::string& selected, const std::string& newName);
// Removes every hatch named `selected`.
void removeHatch(clsHatchDefinitions& library, const std::string& selected);

// The message for a name that cannot be written into the library file, or nothing.
std::optional<std::string> nameProblem(const std::string& name, const std::string& what);

}  // namespace patternform
