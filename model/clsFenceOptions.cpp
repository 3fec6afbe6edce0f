/*
 * Turns a "fence" XML element into plain settings and back again without losing content the
 * settings don't model. Construction fills the members through read(), using a default where a
 * value is missing, and keeps a copy of the element in kept_. GetData() builds a fresh element
 * from the members, then takes from kept_ what the name tables below don't list. Those tables,
 * read() and GetData() therefore have to agree on names. Copying carries kept_ along with the
 * settings, while MergeFenceOptions() moves settings only.
 */
#include "model/clsFenceOptions.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"

namespace {

using XMLExtends::AddChildNode;
using XMLExtends::AddOrUpdateAttribute;
using XMLExtends::GetAttrValue;
using XMLExtends::GetChildWithTag;
using XMLExtends::ToBoolean;

using Names = std::initializer_list<const char*>;

// The names each element carries; anything else in a "fence" element read is kept as it was.
constexpr Names kFenceAttributes = {"copiedtemplatevalues", "ignorecoordinates", "ignoreelevation", "fenceunits",
                                    "printcolor"};
// GetData() writes these children itself. A name missing here would make keepUnknown() copy the
// old element as well, so the result would hold two of that name, the new one first and the
// outdated one after it.
constexpr Names kFenceChildren = {"page", "section", "scales", "material", "plan", "fencekey", "titles", "data"};
constexpr Names kPageAttributes = {"x1", "y1", "x2", "y2", "papersizedesign", "papersizeoutput"};
constexpr Names kSectionAttributes = {"ew1", "ew2", "ns1", "ns2"};
// "horizontallength" and "verticallength" are listed although read() takes no value from them:
// they are worked out from the box edges at each save, so the stored ones must count as known.
constexpr Names kScalesAttributes = {"x1",
                                     "y1",
                                     "x2",
                                     "y2",
                                     "horizontalmin",
                                     "horizontalscale",
                                     "horizontallength",
                                     "horizontalfirstlabel",
                                     "horizontalstep",
                                     "horizontalgrid",
                                     "verticalmax",
                                     "verticalscale",
                                     "verticallength",
                                     "verticalfirstlabel",
                                     "verticalstep",
                                     "verticalgrid",
                                     "printscalehorizontal",
                                     "printscalevertical",
                                     "axisdatafontsize",
                                     "axislabelfontsize"};
constexpr Names kMaterialAttributes = {"x1", "x2", "y1", "y2", "printmaterial", "automaterials"};
constexpr Names kPlanAttributes = {"x1", "x2", "y1", "y2", "printsiteplan", "printscale"};
constexpr Names kFenceKeyAttributes = {"x1", "x2", "y1", "y2", "printfencekey"};
constexpr Names kTitlesAttributes = {"printtitleblock", "x1", "x2", "y2"};
// The seven text rows of the title block. Each is rewritten from its own member, so the old row
// must not be copied beside it.
constexpr Names kTitlesChildren = {"company", "title", "subtitle", "projecttitle", "figuretitle", "project", "figure"};
// Shared by all seven rows, including those that are written without one or both of these
// attributes.
constexpr Names kTitleRowAttributes = {"height", "print"};
// "logbackcolor" and "titlerotation" hold the two settings the fence dialog has always offered
// ("Print logs in front of grid", "Title rotation"), so they survive a save.
constexpr Names kDataAttributes = {"logwidth",      "datawidth",    "logtitleoffset", "datatitleoffset",
                                   "datafontsize", "logbackcolor", "titlerotation"};
// Both tags may occur several times in "data", one entry a column; naming a tag here covers all
// its entries.
constexpr Names kDataChildren = {"printleft", "printright"};

// A plain scan of the short list. Case is ignored, so "PrintColor" in a file counts as the known
// "printcolor" and is not carried over a second time.
bool isKnown(std::string_view name, Names known) {
  for (const char* k : known)
    if (qv::equalsIgnoreCase(name, k)) return true;
  return false;
}

// Only looks, and returns a null node when nothing matches. GetData() searches the kept element
// with this rather than with GetChildWithTag, which adds a missing child: saving must leave kept_
// unchanged. Where several elements share the name, the first in document order is taken.
pugi::xml_node firstElementNamed(pugi::xml_node parent, std::string_view name) {
  if (!parent) return {};
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && qv::equalsIgnoreCase(child.name(), name)) return child;
  return {};
}

// Copies from source into written the attributes and child elements the settings do not know.
void keepUnknown(pugi::xml_node written, pugi::xml_node source, Names knownAttributes, Names knownChildren) {
  // An element that was not in the source has nothing to keep. This lets callers pass the result
  // of firstElementNamed() on without a check.
  if (!source) return;
  for (pugi::xml_attribute a : source.attributes()) {
    if (isKnown(a.name(), knownAttributes)) continue;
    bool present = false;
    // Looks at what has been written so far, including attributes copied earlier in this loop. If
    // the source holds both "note" and "Note", the first is kept and the second is skipped, since
    // names here are equal without regard to case.
    for (pugi::xml_attribute w : written.attributes())
      if (qv::equalsIgnoreCase(w.name(), a.name())) present = true;
    if (!present) written.append_attribute(a.name()).set_value(a.value());
  }
  // Elements and comments are carried over, but text is not: the text of a title row comes from
  // its member, and copying the old text would put it beside the new. Copies are appended, so they
  // end up after the children already written; a comment that stood before "page" comes after
  // "data" once saved.
  for (pugi::xml_node child : source.children()) {
    if (child.type() == pugi::node_element && !isKnown(child.name(), knownChildren))
      written.append_copy(child);
    else if (child.type() == pugi::node_comment)
      written.append_copy(child);
  }
}

// The value of the attribute named (without regard to case) when it is there, empty or not.
std::optional<std::string> presentAttribute(pugi::xml_node node, std::string_view name) {
  // The result tells an absent attribute (nullopt) from one that is present but empty, which a
  // plain string could not. The value is copied, so it doesn't depend on the node's document.
  for (pugi::xml_attribute a : node.attributes())
    if (qv::equalsIgnoreCase(a.name(), name)) return std::string(a.value());
  return std::nullopt;
}

void setAttr(pugi::xml_node node, std::string_view name, std::string_view value) {
  AddOrUpdateAttribute(node, name, value, false);
}

// The lower-case spelling used for the switches on the "fence" element itself.
std::string boolWord(bool value) { return value ? "true" : "false"; }

// Reads the "printleft" or "printright" children into the two arrays. An entry whose index lies
// outside the three columns a side has is left out: it belongs to no column.
void readColumns(pugi::xml_node data, const char* tag, std::array<std::string, 3>& kinds,
                 std::array<std::string, 3>& titles) {
  const int n = XMLExtends::numChildrenWithTag(data, tag);
  for (int i = 0; i < n; ++i) {
    pugi::xml_node entry = XMLExtends::GetNthChildWithTag(data, tag, i, true);
    // A missing index reads as 0, the first column. Fractions are cut off toward zero, so "1.7"
    // means column 1 and "-0.4" means column 0.
    const double index = std::trunc(qv::parseNumber(GetAttrValue(entry, "index", "0")));
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // rejected too. The test has to come before the cast, because converting a negative, huge or
    // NaN double to an unsigned integer is undefined.
    if (!(index >= 0 && index <= 2)) continue;
    const auto k = static_cast<std::size_t>(index);
    // With two entries for the same index the later one wins. A column without an entry keeps what
    // the array held before, which is empty text during construction.
    kinds[k] = GetAttrValue(entry, "print", "");
    titles[k] = GetAttrValue(entry, "title", "");
  }
}

// Writes all three entries, empty columns too, with indexes 0 to 2, which readColumns() puts back
// in the same places. The entries are appended one by one because they share a single tag.
void writeColumns(pugi::xml_node data, const char* tag, const std::array<std::string, 3>& kinds,
                  const std::array<std::string, 3>& titles) {
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    pugi::xml_node entry = data.append_child(tag);
    setAttr(entry, "index", qv::integerToText(static_cast<std::int64_t>(i)));
    setAttr(entry, "print", kinds[i]);
    setAttr(entry, "title", titles[i]);
  }
}

// The distance from near to far, each converted to inches first, so the two may use different
// units: "8 in" and "108 pt" give 6.5 in. The result is negative when far lies before near.
// Rounding works on millionths of an inch: 0.99999999 becomes 999999.99, rounds to 1000000 and
// comes back as 1.
std::string lengthDifference(const std::string& far, const std::string& near) {
  const double d = MiscExtends::ConvertUnits(far, MiscExtends::Inches) - MiscExtends::ConvertUnits(near, MiscExtends::Inches);
  // The unit factors are single precision ("72 pt" is 0.99999999 in); six decimals of an inch
  // keep every meaningful digit and drop that noise.
  return qv::numberToText(std::round(d * 1e6) / 1e6) + " in";
}

}  // namespace

// Passes a null node on, so that default settings come from the same fallbacks in read() as an
// element with nothing in it.
clsFenceOptions::clsFenceOptions() : clsFenceOptions(pugi::xml_node()) {}

clsFenceOptions::clsFenceOptions(pugi::xml_node fence) {
  if (fence) {
    read(fence);
    // A deep copy, so these settings stay usable after the caller's document is gone. The empty
    // children read() may have added are copied as well, but their names are all in the tables, so
    // they never come back as unknown content.
    kept_.append_copy(fence);
  } else {
    // With no element given, an empty one is created inside kept_ and read there. read() needs a
    // real element to add the missing children to, and kept_ then has a root just as in the other
    // case.
    read(kept_.append_child("fence"));
  }
}

// Members start from their initializers and are then overwritten by the assignment, so the list of
// members to copy exists in one place only.
clsFenceOptions::clsFenceOptions(const clsFenceOptions& other) { *this = other; }

// Spelled out member by member because pugi::xml_document can't be copied by assignment, which
// rules out a defaulted operator. A setting added to the class must be added here too; if it is
// forgotten, the code still compiles and copies silently carry the default.
clsFenceOptions& clsFenceOptions::operator=(const clsFenceOptions& other) {
  // Needed for more than speed: resetting kept_ from itself would clear the tree before it could
  // be copied.
  if (this == &other) return *this;
  AutoMaterials = other.AutoMaterials;
  IgnoreCoordinates = other.IgnoreCoordinates;
  IgnoreElevation = other.IgnoreElevation;
  printBackColor = other.printBackColor;
  printColor = other.printColor;
  EW = other.EW;
  NS = other.NS;
  PrintLeft = other.PrintLeft;
  PrintLeftTitle = other.PrintLeftTitle;
  PrintRight = other.PrintRight;
  PrintRightTitle = other.PrintRightTitle;
  CopiedTemplateValues = other.CopiedTemplateValues;
  FenceUnits = other.FenceUnits;
  PageX1 = other.PageX1, PageY1 = other.PageY1, PageX2 = other.PageX2, PageY2 = other.PageY2;
  PaperSizeDesign = other.PaperSizeDesign, PaperSizeOutput = other.PaperSizeOutput;
  ScaleToPaper = other.ScaleToPaper;
  FenceX1 = other.FenceX1, FenceY1 = other.FenceY1, FenceX2 = other.FenceX2, FenceY2 = other.FenceY2;
  HorizontalMin = other.HorizontalMin, HorizontalScale = other.HorizontalScale;
  HorizontalFirstLabel = other.HorizontalFirstLabel, HorizontalStep = other.HorizontalStep;
  HorizontalGrid = other.HorizontalGrid;
  VerticalMax = other.VerticalMax, VerticalScale = other.VerticalScale;
  VerticalFirstLabel = other.VerticalFirstLabel, VerticalStep = other.VerticalStep;
  VerticalGrid = other.VerticalGrid;
  PrintScaleHorizontal = other.PrintScaleHorizontal, PrintScaleVertical = other.PrintScaleVertical;
  AxisDataFontSize = other.AxisDataFontSize, AxisLabelFontSize = other.AxisLabelFontSize;
  FenceLogBackColor = other.FenceLogBackColor;
  LogWidth = other.LogWidth, DataWidth = other.DataWidth;
  LogTitleOffset = other.LogTitleOffset, DataTitleOffset = other.DataTitleOffset;
  DataFontSize = other.DataFontSize, TitleRotation = other.TitleRotation;
  MaterialX1 = other.MaterialX1, MaterialY1 = other.MaterialY1, MaterialX2 = other.MaterialX2;
  MaterialY2 = other.MaterialY2, PrintMaterial = other.PrintMaterial;
  PlanX1 = other.PlanX1, PlanY1 = other.PlanY1, PlanX2 = other.PlanX2, PlanY2 = other.PlanY2;
  PrintSitePlan = other.PrintSitePlan, PrintScale = other.PrintScale;
  FenceKeyX1 = other.FenceKeyX1, FenceKeyY1 = other.FenceKeyY1, FenceKeyX2 = other.FenceKeyX2;
  FenceKeyY2 = other.FenceKeyY2, PrintFenceKey = other.PrintFenceKey;
  PrintTitleBlock = other.PrintTitleBlock, TitleBlockX1 = other.TitleBlockX1;
  TitleBlockX2 = other.TitleBlockX2, TitleBlockY2 = other.TitleBlockY2;
  Company = other.Company, CompanyHeight = other.CompanyHeight, PrintCompany = other.PrintCompany;
  Title = other.Title, TitleHeight = other.TitleHeight, PrintTitle = other.PrintTitle;
  SubTitle = other.SubTitle, SubtitleHeight = other.SubtitleHeight, PrintSubtitle = other.PrintSubtitle;
  ProjectTitle = other.ProjectTitle, ProjectTitleHeight = other.ProjectTitleHeight;
  Project = other.Project, ProjectHeight = other.ProjectHeight, PrintProject = other.PrintProject;
  FigureTitle = other.FigureTitle, Figure = other.Figure, PrintFigure = other.PrintFigure;
  // Drops the old tree and clones the other one, so the two objects share no nodes. Node handles
  // into the previous kept_ are no longer valid afterwards.
  kept_.reset(other.kept_);
  return *this;
}

// Meant for a freshly constructed object, and called from the constructors only. A few fallbacks
// are the members' current values rather than constants, and columns without an entry are not
// cleared, so a second call would mix old settings with new ones.
void clsFenceOptions::read(pugi::xml_node fence) {
  CopiedTemplateValues = GetAttrValue(fence, "copiedtemplatevalues", "false");
  IgnoreCoordinates = ToBoolean(GetAttrValue(fence, "ignorecoordinates", "false"));
  IgnoreElevation = ToBoolean(GetAttrValue(fence, "ignoreelevation", "false"));
  FenceUnits = GetAttrValue(fence, "fenceunits", "english");
  // The fallback is the member's own initial value, true, so an element without this attribute
  // means printing in colour.
  printColor = ToBoolean(GetAttrValue(fence, "printcolor", printColor ? "true" : "false"));

  // These calls add a child that is missing, so the lookups below all have an element to work on.
  // "titles" must be fetched before the rows, which are searched for inside it.
  pugi::xml_node data = GetChildWithTag(fence, "data");
  pugi::xml_node page = GetChildWithTag(fence, "page");
  pugi::xml_node section = GetChildWithTag(fence, "section");
  pugi::xml_node material = GetChildWithTag(fence, "material");
  pugi::xml_node plan = GetChildWithTag(fence, "plan");
  pugi::xml_node fencekey = GetChildWithTag(fence, "fencekey");
  pugi::xml_node scales = GetChildWithTag(fence, "scales");
  pugi::xml_node titles = GetChildWithTag(fence, "titles");
  pugi::xml_node company = GetChildWithTag(titles, "company");
  pugi::xml_node title = GetChildWithTag(titles, "title");
  pugi::xml_node subtitle = GetChildWithTag(titles, "subtitle");
  pugi::xml_node projecttitle = GetChildWithTag(titles, "projecttitle");
  pugi::xml_node project = GetChildWithTag(titles, "project");
  pugi::xml_node figuretitle = GetChildWithTag(titles, "figuretitle");
  pugi::xml_node figure = GetChildWithTag(titles, "figure");

  // Lengths stay as text with their unit, exactly as stored, so reading and saving does not alter
  // them. They are converted only where a calculation needs a number.
  PageX1 = GetAttrValue(page, "x1", "0.5 in");
  PageY1 = GetAttrValue(page, "y1", "1 in");
  PageX2 = GetAttrValue(page, "x2", "10.5 in");
  PageY2 = GetAttrValue(page, "y2", "8 in");
  PaperSizeDesign = GetAttrValue(page, "papersizedesign", "LetterR");
  PaperSizeOutput = GetAttrValue(page, "papersizeoutput", "LetterR");

  EW[0] = GetAttrValue(section, "ew1", "0");
  EW[1] = GetAttrValue(section, "ew2", "100");
  NS[0] = GetAttrValue(section, "ns1", "0");
  NS[1] = GetAttrValue(section, "ns2", "100");

  // The default box edges give a plot 8 - 1.5 = 6.5 in wide and 4.5 - 1.5 = 3 in high.
  FenceX1 = GetAttrValue(scales, "x1", "1.5 in");
  FenceY1 = GetAttrValue(scales, "y1", "1.5 in");
  FenceX2 = GetAttrValue(scales, "x2", "8 in");
  FenceY2 = GetAttrValue(scales, "y2", "4.5 in");
  HorizontalMin = GetAttrValue(scales, "horizontalmin", "0");
  HorizontalScale = GetAttrValue(scales, "horizontalscale", "480");
  // Must follow the line that reads HorizontalMin: without a first label of its own, the axis is
  // labelled from its minimum.
  HorizontalFirstLabel = GetAttrValue(scales, "horizontalfirstlabel", HorizontalMin);
  // The default step is a twenty-fourth of the scale, so it depends on HorizontalScale having been
  // read. The default scale of 480 gives 480 / 24 = 20; a stored scale of 120 without a step gives
  // 5.
  HorizontalStep = GetAttrValue(scales, "horizontalstep", qv::numberToText(qv::parseNumber(HorizontalScale) / 24));
  HorizontalGrid = GetAttrValue(scales, "horizontalgrid", "0");
  VerticalMax = GetAttrValue(scales, "verticalmax", "0");
  VerticalScale = GetAttrValue(scales, "verticalscale", "480");
  // The vertical axis is labelled from its maximum, so that is the fallback here, and VerticalMax
  // has to be read first.
  VerticalFirstLabel = GetAttrValue(scales, "verticalfirstlabel", VerticalMax);
  VerticalStep = GetAttrValue(scales, "verticalstep", qv::numberToText(qv::parseNumber(VerticalScale) / 24));
  VerticalGrid = GetAttrValue(scales, "verticalgrid", "0");
  PrintScaleHorizontal = GetAttrValue(scales, "printscalehorizontal", "0");
  PrintScaleVertical = GetAttrValue(scales, "printscalevertical", "0");
  AxisDataFontSize = GetAttrValue(scales, "axisdatafontsize", "6");
  AxisLabelFontSize = GetAttrValue(scales, "axislabelfontsize", "8");

  MaterialX1 = GetAttrValue(material, "x1", "1 in");
  MaterialX2 = GetAttrValue(material, "x2", "8.5 in");
  MaterialY1 = GetAttrValue(material, "y1", "5 in");
  MaterialY2 = GetAttrValue(material, "y2", "8 in");
  PrintMaterial = GetAttrValue(material, "printmaterial", "false");
  AutoMaterials = ToBoolean(GetAttrValue(material, "automaterials", "false"));

  PlanX1 = GetAttrValue(plan, "x1", "8.5 in");
  PlanX2 = GetAttrValue(plan, "x2", "10.5 in");
  PlanY1 = GetAttrValue(plan, "y1", "1 in");
  PlanY2 = GetAttrValue(plan, "y2", "2.5 in");
  PrintSitePlan = GetAttrValue(plan, "printsiteplan", "false");
  PrintScale = GetAttrValue(plan, "printscale", "false");

  FenceKeyX1 = GetAttrValue(fencekey, "x1", "8.5 in");
  FenceKeyX2 = GetAttrValue(fencekey, "x2", "10.5 in");
  FenceKeyY1 = GetAttrValue(fencekey, "y1", "2.5 in");
  FenceKeyY2 = GetAttrValue(fencekey, "y2", "4 in");
  PrintFenceKey = GetAttrValue(fencekey, "printfencekey", "false");

  PrintTitleBlock = GetAttrValue(titles, "printtitleblock", "true");
  TitleBlockX1 = GetAttrValue(titles, "x1", "8.5 in");
  TitleBlockX2 = GetAttrValue(titles, "x2", "10.5 in");
  TitleBlockY2 = GetAttrValue(titles, "y2", "8 in");
  Company = XMLExtends::GetValue(company, "", "");
  CompanyHeight = GetAttrValue(company, "height", "0.5 in");
  PrintCompany = GetAttrValue(company, "print", "true");
  Title = XMLExtends::GetValue(title, "", "");
  TitleHeight = GetAttrValue(title, "height", "0.5 in");
  PrintTitle = GetAttrValue(title, "print", "true");
  SubTitle = XMLExtends::GetValue(subtitle, "", "");
  SubtitleHeight = GetAttrValue(subtitle, "height", "0.5 in");
  PrintSubtitle = GetAttrValue(subtitle, "print", "true");
  ProjectTitle = XMLExtends::GetValue(projecttitle, "", "");
  ProjectTitleHeight = GetAttrValue(projecttitle, "height", "0.15 in");
  // One switch serves both project rows and is read from "projecttitle" alone. GetData() writes it
  // to "project" as well, so a different value found there is replaced on saving.
  PrintProject = GetAttrValue(projecttitle, "print", "true");
  FigureTitle = XMLExtends::GetValue(figuretitle, "", "");
  // The switch for both figure rows; it is stored on "figuretitle" only.
  PrintFigure = GetAttrValue(figuretitle, "print", "true");
  Project = XMLExtends::GetValue(project, "", "");
  ProjectHeight = GetAttrValue(project, "height", "0.35 in");
  Figure = XMLExtends::GetValue(figure, "", "");

  LogWidth = GetAttrValue(data, "logwidth", "0.2 in");
  DataWidth = GetAttrValue(data, "datawidth", "0.225 in");
  LogTitleOffset = GetAttrValue(data, "logtitleoffset", "0.2 in");
  DataTitleOffset = GetAttrValue(data, "datatitleoffset", "0.15 in");
  DataFontSize = GetAttrValue(data, "datafontsize", "4 pt");
  // An empty colour is a setting of its own (no fill behind the logs), so presence decides.
  FenceLogBackColor = presentAttribute(data, "logbackcolor").value_or(FenceLogBackColor);
  // As with the colour above, an attribute that is present but empty replaces the member's value;
  // only a missing one leaves it alone.
  TitleRotation = presentAttribute(data, "titlerotation").value_or(TitleRotation);
  readColumns(data, "printleft", PrintLeft, PrintLeftTitle);
  readColumns(data, "printright", PrintRight, PrintRightTitle);
}

// Builds the element anew instead of editing kept_, so the method can be const and known content
// has a fixed order whatever the order in the file read. The order of the calls below is the order
// in the saved text. Nodes taken from the result are valid only as long as the returned document
// lives.
pugi::xml_document clsFenceOptions::GetData() const {
  pugi::xml_document doc;
  pugi::xml_node fence = doc.append_child("fence");
  // The element as it was read, consulted below for unknown content only. Values of known settings
  // come from the members, which may have changed since.
  pugi::xml_node source = kept_.document_element();

  setAttr(fence, "copiedtemplatevalues", CopiedTemplateValues);
  setAttr(fence, "ignorecoordinates", boolWord(IgnoreCoordinates));
  setAttr(fence, "ignoreelevation", boolWord(IgnoreElevation));
  setAttr(fence, "fenceunits", FenceUnits);
  setAttr(fence, "printcolor", boolWord(printColor));

  pugi::xml_node page = fence.append_child("page");
  setAttr(page, "x1", PageX1);
  setAttr(page, "y1", PageY1);
  setAttr(page, "x2", PageX2);
  setAttr(page, "y2", PageY2);
  setAttr(page, "papersizedesign", PaperSizeDesign);
  setAttr(page, "papersizeoutput", PaperSizeOutput);
  // The empty list means that "page" has no child elements of its own, so each one found in the
  // source is kept. The same holds for the other elements that pass an empty list.
  keepUnknown(page, firstElementNamed(source, "page"), kPageAttributes, {});

  pugi::xml_node section = fence.append_child("section");
  setAttr(section, "ew1", EW[0]);
  setAttr(section, "ew2", EW[1]);
  setAttr(section, "ns1", NS[0]);
  setAttr(section, "ns2", NS[1]);
  keepUnknown(section, firstElementNamed(source, "section"), kSectionAttributes, {});

  pugi::xml_node scales = fence.append_child("scales");
  setAttr(scales, "x1", FenceX1);
  setAttr(scales, "y1", FenceY1);
  setAttr(scales, "x2", FenceX2);
  setAttr(scales, "y2", FenceY2);
  setAttr(scales, "horizontalmin", HorizontalMin);
  setAttr(scales, "horizontalscale", HorizontalScale);
  // Derived from x1 and x2 at the moment of saving and ignored by read(). To change the length,
  // change the box edges.
  setAttr(scales, "horizontallength", HorizontalLength());
  setAttr(scales, "horizontalfirstlabel", HorizontalFirstLabel);
  setAttr(scales, "horizontalstep", HorizontalStep);
  setAttr(scales, "horizontalgrid", HorizontalGrid);
  setAttr(scales, "verticalmax", VerticalMax);
  setAttr(scales, "verticalscale", VerticalScale);
  setAttr(scales, "verticallength", VerticalLength());
  setAttr(scales, "verticalfirstlabel", VerticalFirstLabel);
  setAttr(scales, "verticalstep", VerticalStep);
  setAttr(scales, "verticalgrid", VerticalGrid);
  setAttr(scales, "printscalehorizontal", PrintScaleHorizontal);
  setAttr(scales, "printscalevertical", PrintScaleVertical);
  setAttr(scales, "axisdatafontsize", AxisDataFontSize);
  setAttr(scales, "axislabelfontsize", AxisLabelFontSize);
  keepUnknown(scales, firstElementNamed(source, "scales"), kScalesAttributes, {});

  pugi::xml_node material = fence.append_child("material");
  setAttr(material, "x1", MaterialX1);
  setAttr(material, "x2", MaterialX2);
  setAttr(material, "y1", MaterialY1);
  setAttr(material, "y2", MaterialY2);
  setAttr(material, "printmaterial", PrintMaterial);
  // Capitalised, unlike the words boolWord() gives. Using that helper here would change the saved
  // text.
  setAttr(material, "automaterials", AutoMaterials ? "True" : "False");
  keepUnknown(material, firstElementNamed(source, "material"), kMaterialAttributes, {});

  pugi::xml_node plan = fence.append_child("plan");
  setAttr(plan, "x1", PlanX1);
  setAttr(plan, "x2", PlanX2);
  setAttr(plan, "y1", PlanY1);
  setAttr(plan, "y2", PlanY2);
  setAttr(plan, "printsiteplan", PrintSitePlan);
  setAttr(plan, "printscale", PrintScale);
  keepUnknown(plan, firstElementNamed(source, "plan"), kPlanAttributes, {});

  pugi::xml_node fencekey = fence.append_child("fencekey");
  setAttr(fencekey, "x1", FenceKeyX1);
  setAttr(fencekey, "x2", FenceKeyX2);
  setAttr(fencekey, "y1", FenceKeyY1);
  setAttr(fencekey, "y2", FenceKeyY2);
  setAttr(fencekey, "printfencekey", PrintFenceKey);
  keepUnknown(fencekey, firstElementNamed(source, "fencekey"), kFenceKeyAttributes, {});

  pugi::xml_node titles = fence.append_child("titles");
  setAttr(titles, "printtitleblock", PrintTitleBlock);
  setAttr(titles, "x1", TitleBlockX1);
  setAttr(titles, "x2", TitleBlockX2);
  setAttr(titles, "y2", TitleBlockY2);
  pugi::xml_node sourceTitles = firstElementNamed(source, "titles");
  // Writes one title row: its text, the attributes it has, then the unknown content of the source
  // row with the same tag. A null pointer for height or print means the row has no such setting
  // and the attribute is left out, which differs from passing an empty string.
  auto row = [&](const char* tag, const std::string& text, const std::string* height, const std::string* print) {
    pugi::xml_node element = AddChildNode(titles, tag, text);
    if (height) setAttr(element, "height", *height);
    if (print) setAttr(element, "print", *print);
    keepUnknown(element, firstElementNamed(sourceTitles, tag), kTitleRowAttributes, {});
  };
  row("company", Company, &CompanyHeight, &PrintCompany);
  row("title", Title, &TitleHeight, &PrintTitle);
  row("subtitle", SubTitle, &SubtitleHeight, &PrintSubtitle);
  row("projecttitle", ProjectTitle, &ProjectTitleHeight, &PrintProject);
  row("figuretitle", FigureTitle, nullptr, &PrintFigure);
  // Has a height of its own but shares PrintProject with "projecttitle", so both rows always carry
  // the same switch.
  row("project", Project, &ProjectHeight, &PrintProject);
  row("figure", Figure, nullptr, nullptr);
  // Comes after the rows so that unknown children of "titles" follow the known ones. The rows took
  // care of their own unknown content, so only this level is handled here.
  keepUnknown(titles, sourceTitles, kTitlesAttributes, kTitlesChildren);

  pugi::xml_node data = fence.append_child("data");
  setAttr(data, "logwidth", LogWidth);
  setAttr(data, "datawidth", DataWidth);
  setAttr(data, "logtitleoffset", LogTitleOffset);
  setAttr(data, "datatitleoffset", DataTitleOffset);
  setAttr(data, "datafontsize", DataFontSize);
  setAttr(data, "logbackcolor", FenceLogBackColor);
  setAttr(data, "titlerotation", TitleRotation);
  writeColumns(data, "printleft", PrintLeft, PrintLeftTitle);
  writeColumns(data, "printright", PrintRight, PrintRightTitle);
  keepUnknown(data, firstElementNamed(source, "data"), kDataAttributes, kDataChildren);

  // The same for the top level, and last for the same reason: elements that are not fence settings
  // end up behind "data".
  keepUnknown(fence, source, kFenceAttributes, kFenceChildren);
  return doc;
}

// Copies settings only. kept_ stays as it was, so a later GetData() combines the merged values
// with the unknown content of this object's own element, not of the other's. A new setting has to
// be placed in one of the two groups, or left out deliberately.
void clsFenceOptions::MergeFenceOptions(const clsFenceOptions& other, bool includeLayout) {
  CopiedTemplateValues = other.CopiedTemplateValues;
  printColor = other.printColor;
  PaperSizeDesign = other.PaperSizeDesign;
  PaperSizeOutput = other.PaperSizeOutput;
  HorizontalGrid = other.HorizontalGrid;
  VerticalGrid = other.VerticalGrid;
  PrintScaleHorizontal = other.PrintScaleHorizontal;
  PrintScaleVertical = other.PrintScaleVertical;
  FenceLogBackColor = other.FenceLogBackColor;
  AutoMaterials = other.AutoMaterials;
  HorizontalMin = other.HorizontalMin;
  HorizontalScale = other.HorizontalScale;
  HorizontalStep = other.HorizontalStep;
  HorizontalFirstLabel = other.HorizontalFirstLabel;
  VerticalMax = other.VerticalMax;
  VerticalScale = other.VerticalScale;
  VerticalStep = other.VerticalStep;
  VerticalFirstLabel = other.VerticalFirstLabel;
  AxisLabelFontSize = other.AxisLabelFontSize;
  AxisDataFontSize = other.AxisDataFontSize;
  // One loop serves both arrays because each holds two end points.
  for (std::size_t i = 0; i < NS.size(); ++i) {
    NS[i] = other.NS[i];
    EW[i] = other.EW[i];
  }
  // Without the layout, the boxes, texts and units stay untouched. The plot box is among them, so
  // the axes take on new scales while HorizontalLength() and VerticalLength() return what they did
  // before.
  if (!includeLayout) return;

  IgnoreCoordinates = other.IgnoreCoordinates;
  IgnoreElevation = other.IgnoreElevation;
  FenceUnits = other.FenceUnits;
  Company = other.Company;
  PrintCompany = other.PrintCompany;
  Title = other.Title;
  PrintTitle = other.PrintTitle;
  TitleRotation = other.TitleRotation;
  SubTitle = other.SubTitle;
  PrintSubtitle = other.PrintSubtitle;
  ProjectTitle = other.ProjectTitle;
  Project = other.Project;
  PrintProject = other.PrintProject;
  FigureTitle = other.FigureTitle;
  Figure = other.Figure;
  PrintFigure = other.PrintFigure;
  LogWidth = other.LogWidth;
  DataWidth = other.DataWidth;
  LogTitleOffset = other.LogTitleOffset;
  DataTitleOffset = other.DataTitleOffset;
  // The four arrays have the same three columns, so one index runs through them all. Kinds and
  // titles are taken together, which keeps each title with its column.
  for (std::size_t i = 0; i < PrintLeft.size(); ++i) {
    PrintLeft[i] = other.PrintLeft[i];
    PrintRight[i] = other.PrintRight[i];
    PrintLeftTitle[i] = other.PrintLeftTitle[i];
    PrintRightTitle[i] = other.PrintRightTitle[i];
  }
  DataFontSize = other.DataFontSize;
  PrintMaterial = other.PrintMaterial;
  MaterialX1 = other.MaterialX1;
  MaterialX2 = other.MaterialX2;
  MaterialY1 = other.MaterialY1;
  MaterialY2 = other.MaterialY2;
  PrintSitePlan = other.PrintSitePlan;
  PlanX1 = other.PlanX1;
  PlanY1 = other.PlanY1;
  PlanX2 = other.PlanX2;
  PlanY2 = other.PlanY2;
  PrintFenceKey = other.PrintFenceKey;
  FenceKeyX1 = other.FenceKeyX1;
  FenceKeyY1 = other.FenceKeyY1;
  FenceKeyX2 = other.FenceKeyX2;
  FenceKeyY2 = other.FenceKeyY2;
  PrintTitleBlock = other.PrintTitleBlock;
  TitleBlockX1 = other.TitleBlockX1;
  TitleBlockX2 = other.TitleBlockX2;
  TitleBlockY2 = other.TitleBlockY2;
  PageX1 = other.PageX1;
  PageY1 = other.PageY1;
  PageX2 = other.PageX2;
  PageY2 = other.PageY2;
  // Moving these edges also changes the two lengths, which are worked out from them on each call.
  FenceX1 = other.FenceX1;
  FenceX2 = other.FenceX2;
  FenceY1 = other.FenceY1;
  FenceY2 = other.FenceY2;
}

// Computed on every call rather than stored, so it can't disagree with the edges. The right edge
// goes first; swapping the two would turn 6.5 in into -6.5 in.
std::string clsFenceOptions::HorizontalLength() const { return lengthDifference(FenceX2, FenceX1); }

// Y2 is taken as the far edge, so the result is positive when Y2 is greater than Y1, as in the
// defaults: 4.5 - 1.5 = 3 in.
std::string clsFenceOptions::VerticalLength() const { return lengthDifference(FenceY2, FenceY1); }
