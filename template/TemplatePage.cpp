/*
 * Loads a template page from its XML element, saves it back, and works out the scale between
 * design and output paper. SetData fills the settings, then the key boxes, the legends and three
 * sections in a fixed order. SaveData updates the element in place and matches the "textbox" and
 * "symbollegend" children to the lists by position, whereas section elements are removed and
 * written anew. Paper names lead through a paper code to a size, which the scale methods recompute
 * from the names on each call.
 */
#include "template/TemplatePage.h"

#include <algorithm>
#include <array>
#include <exception>

#include "base/TextUtil.h"
#include "model/NilObjectException.h"
#include "model/XMLExtends.h"

namespace {

struct Paper {
  const char* name;
  int code;
};

// Names sharing a code are synonyms, such as tabloid and ledger; a final r gives the same sheet
// turned, so letter is 612 by 792 points and letterr 792 by 612. Each code needs a row in
// kPageSizes, or paperSize leaves its results unchanged.
constexpr std::array<Paper, 12> kPapers{{
    {"letter", 8},   {"letterr", 9}, {"tabloid", 10}, {"ledger", 10}, {"tabloidr", 11}, {"ledgerr", 11},
    {"legal", 12},   {"legalr", 13}, {"a4", 0},       {"a4r", 1},     {"a5", 2},         {"a5r", 3},
}};

struct PageSize {
  int code;
  double width;  // points
  double height;
};

// The PDF writer's page sizes by code.
constexpr std::array<PageSize, 10> kPageSizes{{
    {0, 596, 842},
    {1, 842, 596},
    {2, 421, 596},
    {3, 596, 421},
    {8, 612, 792},
    {9, 792, 612},
    {10, 792, 1224},
    {11, 1224, 792},
    {12, 612, 1008},
    {13, 1008, 612},
}};

// The page size of a paper name in centimetres, as a fresh writer (which measures in centimetres
// and reports single-precision sizes) gives it.
void paperSize(const std::string& name, double& width, double& height) {
  constexpr double kPointsPerCentimetre = 28.346457;
  // Unknown names arrive here as code 8 and so measure as letter: 612 / 28.346457 gives 21.59 cm,
  // and 792 gives 27.94 cm.
  const int code = TemplatePage::ConvertToPDFPaperSize(name);
  for (const PageSize& s : kPageSizes) {
    if (s.code == code) {
      width = static_cast<float>(s.width / kPointsPerCentimetre);
      height = static_cast<float>(s.height / kPointsPerCentimetre);
      return;
    }
  }
}

void removeChildrenNamed(pugi::xml_node parent, const std::string& name) {
  // Collected first, because removing a child during the walk would invalidate the iterator
  // standing on it.
  std::vector<pugi::xml_node> doomed;
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && qv::equalsIgnoreCase(child.name(), name)) doomed.push_back(child);
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) parent.remove_child(*it);
}

// Only the "item" children are replaced; attributes and other children of the element stay.
void replaceItems(pugi::xml_node element, const std::vector<Item>& items) {
  removeChildrenNamed(element, "item");
  for (const Item& item : items) {
    pugi::xml_document copy = item.GetXML();
    // append_copy makes a deep copy, needed because the temporary document and its nodes die at
    // the end of each round.
    element.append_copy(copy.first_child());
  }
}

}  // namespace

// Name and size change together, so the stored design size is current as soon as the name is set.
void TemplatePage::PaperSizeDesign(const std::string& name) {
  mPaperSizeDesign = name;
  SetDesignPaperSizes();
}

void TemplatePage::PaperSizeOutput(const std::string& name) {
  mPaperSizeOutput = name;
  SetOutputPaperSizes();
}

int TemplatePage::ConvertToPDFPaperSize(const std::string& name) {
  for (const Paper& p : kPapers)
    if (qv::equalsIgnoreCase(name, p.name)) return p.code;
  return 8;
}

void TemplatePage::SetDesignPaperSizes() { paperSize(mPaperSizeDesign, PageWidthDesign, PageHeightDesign); }

void TemplatePage::SetOutputPaperSizes() { paperSize(mPaperSizeOutput, PageWidthOutput, PageHeightOutput); }

// The unit cancels out: a letter design on tabloid output gives 792 / 612, about 1.29, across and
// 1224 / 792, about 1.55, down. ScaleToPaper is not consulted here.
double TemplatePage::xScale() {
  SetDesignPaperSizes();
  SetOutputPaperSizes();
  return PageWidthOutput / PageWidthDesign;
}

double TemplatePage::yScale() {
  SetDesignPaperSizes();
  SetOutputPaperSizes();
  return PageHeightOutput / PageHeightDesign;
}

// An empty element is refused before anything changes, but a throw from a section comes after the
// settings and lists were replaced and leaves the page partly loaded.
void TemplatePage::SetData(pugi::xml_node element, int pageIndex) {
  if (!element) throw NilObjectException("TemplatePage.SetData was given no element");
  ScaleToPaper = XMLExtends::GetAttrValue(element, "scaletopaper", "true");
  PaperSizeDesign(XMLExtends::GetAttrValue(element, "PaperSizeDesign", "letter"));
  PaperSizeOutput(XMLExtends::GetAttrValue(element, "PaperSizeOutput", "letter"));
  KeyTitle = XMLExtends::GetAttrValue(element, "title", "Key to Log of Boring");
  Figure = XMLExtends::GetAttrValue(element, "figure", "");
  SpaceBetween = XMLExtends::GetAttrValue(element, "SpaceBetween", "0.1 in");
  AutoMaterials = XMLExtends::ToBoolean(XMLExtends::GetAttrValue(element, "AutoMaterials", "false"));
  AutoSamplers = XMLExtends::ToBoolean(XMLExtends::GetAttrValue(element, "AutoSamplers", "false"));
  // LogAmount and TickInterval keep their present values when missing, unlike the settings above,
  // which return to fixed defaults.
  LogAmount = XMLExtends::GetAttrValue(element, "logamount", LogAmount);
  TickInterval = XMLExtends::GetAttrValue(element, "TickInterval", TickInterval);
  // Without its own value the minor tick count follows the tick interval.
  MinorTicksPerMajor = TickInterval;
  MinorTicksPerMajor = XMLExtends::GetAttrValue(element, "MinorTicksPerMajor", MinorTicksPerMajor);

  TextBox.clear();
  for (int i = 0; i < XMLExtends::numChildrenWithTag(element, "textbox"); ++i) {
    ::TextBox box;
    box.SetData(XMLExtends::GetNthChildWithTag(element, "textbox", i, true));
    TextBox.push_back(std::move(box));
  }
  SymbolLegend.clear();
  for (int i = 0; i < XMLExtends::numChildrenWithTag(element, "symbollegend"); ++i) {
    ::SymbolLegend legend;
    legend.SetData(XMLExtends::GetNthChildWithTag(element, "symbollegend", i, true));
    SymbolLegend.push_back(std::move(legend));
  }

  Section.clear();
  pugi::xml_node sections = XMLExtends::GetChildWithTag(element, "sections", 0);
  pugi::xml_node top = XMLExtends::GetChildWithTag(sections, "top", 0);
  pugi::xml_node headers = XMLExtends::GetChildWithTag(sections, "headers", 0);
  pugi::xml_node log = XMLExtends::GetChildWithTag(sections, "log", 0);
  pugi::xml_node keyTitles = XMLExtends::GetChildWithTag(sections, "keytitles", 0);

  ::Section topSection;
  if (pageIndex == 0) {
    // Damaged key titles must not cost the page its top section: read it again without them.
    try {
      topSection.SetData(top, false, KeyTitle, "", keyTitles);
    } catch (const std::exception&) {
      // This second pass runs over the partly filled section; lines already listed are not added
      // again. An empty handle for "top" is not cured by it and still throws.
      topSection.SetData(top, false, KeyTitle, "", pugi::xml_node());
    }
  } else {
    topSection.SetData(top, false, "", "", pugi::xml_node());
  }
  // The list ends up as 0 top, 1 headers, 2 log.
  Section.push_back(std::move(topSection));

  ::Section headerSection;
  headerSection.SetData(headers, false, "", "", pugi::xml_node());
  Section.push_back(std::move(headerSection));

  ::Section logSection;
  try {
    logSection.SetData(log, false, "", "", keyTitles);
  } catch (const std::exception&) {
    logSection.SetData(log, false, "", "", pugi::xml_node());
  }
  Section.push_back(std::move(logSection));
}

void TemplatePage::SaveData(pugi::xml_node element) const {
  if (!element) throw NilObjectException("TemplatePage.SaveData was given no element");
  XMLExtends::AddOrUpdateAttribute(element, "ScaleToPaper", ScaleToPaper);
  XMLExtends::AddOrUpdateAttribute(element, "PaperSizeDesign", mPaperSizeDesign);
  XMLExtends::AddOrUpdateAttribute(element, "PaperSizeOutput", mPaperSizeOutput);
  XMLExtends::AddOrUpdateAttribute(element, "Title", KeyTitle);
  XMLExtends::AddOrUpdateAttribute(element, "Figure", Figure);
  XMLExtends::AddOrUpdateAttribute(element, "SpaceBetween", SpaceBetween);
  XMLExtends::AddOrUpdateAttribute(element, "AutoMaterials", AutoMaterials ? "True" : "False");
  XMLExtends::AddOrUpdateAttribute(element, "AutoSamplers", AutoSamplers ? "True" : "False");
  XMLExtends::AddOrUpdateAttribute(element, "LogAmount", LogAmount);
  XMLExtends::AddOrUpdateAttribute(element, "TickInterval", TickInterval);
  XMLExtends::AddOrUpdateAttribute(element, "MinorTicksPerMajor", MinorTicksPerMajor);

  // The i-th key box was read from the i-th "textbox" element and goes back into it, so two
  // boxes of one type keep their own titles and entries; a box without an element gets a new one
  // carrying all its settings.
  for (std::size_t i = 0; i < TextBox.size(); ++i) {
    const ::TextBox& box = TextBox[i];
    const int index = static_cast<int>(i);
    pugi::xml_node e;
    // With two elements and three boxes, boxes 0 and 1 reuse their elements and box 2 is appended,
    // which raises the count to three.
    if (index < XMLExtends::numChildrenWithTag(element, "textbox")) {
      e = XMLExtends::GetNthChildWithTag(element, "textbox", index, true);
      // A missing type counts as "abbreviations", so a box of that type does not gain the
      // attribute just by being saved.
      if (!qv::equalsIgnoreCase(XMLExtends::GetAttrValue(e, "type", "abbreviations"), box.Type))
        XMLExtends::AddOrUpdateAttribute(e, "type", box.Type);
    } else {
      e = element.append_child("textbox");
      box.writeSettings(e);
    }
    XMLExtends::AddOrUpdateAttribute(e, "title", box.Title);
    replaceItems(e, box.Item);
  }

  // Likewise for the legends. A page always keeps at least one "symbollegend" element; one made
  // here for a page without legends gets the empty title that the next save would give it, so
  // that saving again changes nothing.
  const std::size_t legendElements = std::max<std::size_t>(1, SymbolLegend.size());
  for (std::size_t i = 0; i < legendElements; ++i) {
    const int index = static_cast<int>(i);
    // Decided before the lookup below, after which the count could no longer show whether the
    // element had been there.
    const bool isNew = index >= XMLExtends::numChildrenWithTag(element, "symbollegend");
    pugi::xml_node e = XMLExtends::GetNthChildWithTag(element, "symbollegend", index, true);
    if (i >= SymbolLegend.size()) {
      if (isNew) XMLExtends::AddOrUpdateAttribute(e, "title", "");
      break;
    }
    const ::SymbolLegend& legend = SymbolLegend[i];
    if (isNew) legend.writeSettings(e);
    XMLExtends::AddOrUpdateAttribute(e, "title", legend.Title);
    replaceItems(e, legend.Item);
  }

  pugi::xml_node sections = XMLExtends::GetChildWithTag(element, "sections", 0);
  // Removing inside the loop works only because the break follows at once; going on would use an
  // iterator to a removed node.
  for (pugi::xml_node child : sections.children()) {
    if (child.type() == pugi::node_element && qv::equalsIgnoreCase(child.name(), "keytitles")) {
      sections.remove_child(child);
      break;
    }
  }
  for (const ::Section& c : Section) {
    // The old element is dropped and the new one appended, so the sections end up behind the other
    // children, in list order.
    removeChildrenNamed(sections, c.Name);
    pugi::xml_document sectionXml = c.GetXML();
    sections.append_copy(sectionXml.first_child());
    // The log section supplies the saved titles: SetData hands it the key titles for any page
    // index, whereas the top section gets them for index 0 only.
    if (qv::equalsIgnoreCase(c.Name, "log")) {
      pugi::xml_document titles = c.GetTitlesXML();
      sections.append_copy(titles.first_child());
    }
  }
}
