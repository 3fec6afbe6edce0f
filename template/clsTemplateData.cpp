/*
 * Loads a page template into the model, lays out its displayed columns, and writes the model back
 * into the loaded XML document. OpenTemplate replaces the document and then refills the members
 * from it; SaveTemplate checks every name it will use as an element tag, then updates the document
 * and saves it to File. The pages share one list of page items with the template. Editing is
 * handed to the window functions behind qv::templateEditors.
 */
#include "template/clsTemplateData.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"
#include "pdf/veDAD.h"
#include "template/TemplateEditors.h"
#include "base/XmlName.h"

namespace {

// The recovery column every template gets when it has none of its own.
constexpr const char* kRecoveryColumn = R"(<Template Template="false" Title="Quorvix" Version="3" printcolor="1">
<column>
<columntype>20</columntype>
<drawgridlines>0</drawgridlines>
<drawleft>1</drawleft>
<drawleftlabels>0</drawleftlabels>
<DrawLeftTicksLeft>0</DrawLeftTicksLeft>
<DrawLeftTicksRight>0</DrawLeftTicksRight>
<DrawRight>0</DrawRight>
<DrawRightLabels>0</DrawRightLabels>
<DrawRightTicksLeft>0</DrawRightTicksLeft>
<DrawRightTicksRight>0</DrawRightTicksRight>
<DrawTop>1</DrawTop>
<EnglishConvert>1</EnglishConvert>
<EnglishDescription>Percent Recovery</EnglishDescription>
<EnglishTitle>Recovery (percent)</EnglishTitle>
<FontSize>6 pt</FontSize>
<FontSizeTitle>8</FontSizeTitle>
<Justify>1</Justify>
<LineWidth>0.0125 in</LineWidth>
<LineWidthLeft>0.0125 in</LineWidthLeft>
<LineWidthRight>0.0125 in</LineWidthRight>
<LineWidthTop>0.0125 in</LineWidthTop>
<MetricConvert>1</MetricConvert>
<MetricDescription>Percent Recovery</MetricDescription>
<MetricTitle>Recovery (percent)</MetricTitle>
<PipeWidth>0.1 in</PipeWidth>
<PrintBoundary>0</PrintBoundary>
<PrintBoundarySample>0</PrintBoundarySample>
<RotateText>1</RotateText>
<ScreenTitle> </ScreenTitle>
<ShowWater>0</ShowWater>
<ShowWaterText>0</ShowWaterText>
<ShowWellKey>0</ShowWellKey>
<ShowWellKeyWater>0</ShowWellKeyWater>
<ShrinkText>0</ShrinkText>
<Visible>false</Visible>
<WaterOffset>0.25 in</WaterOffset>
<WaterSide>1</WaterSide>
<WaterSize>0.1 in</WaterSize>
<Width>0.4 in</Width>
</column>
</Template>)";

// The position here is the page index given to TemplatePage::SetData, and SaveTemplate pairs Page
// with the tags the same way, so the order must not change.
constexpr const char* kPageTags[3] = {"key", "firstpage", "remainingpages"};

// Tag names match in any letter case. The type test keeps out processing instructions, which also
// carry a name.
bool isElementNamed(pugi::xml_node node, const char* name) {
  return node.type() == pugi::node_element && qv::equalsIgnoreCase(node.name(), name);
}

// Only looks and creates nothing; without a match it returns an empty node, which remove_child
// simply declines.
pugi::xml_node firstChildNamed(pugi::xml_node parent, const char* name) {
  for (pugi::xml_node child : parent.children())
    if (isElementNamed(child, name)) return child;
  return {};
}

}  // namespace

clsTemplateData::clsTemplateData() : fd(std::make_shared<clsFileData>()) {}

// Defined here because the header only declares veDAD, and destroying the unique_ptr to it needs
// the complete class.
clsTemplateData::~clsTemplateData() = default;

std::vector<double> clsTemplateData::ArrayToDouble(const std::vector<std::string>& texts) {
  std::vector<double> numbers;
  numbers.reserve(texts.size());
  for (const std::string& t : texts) numbers.push_back(qv::parseNumber(t));
  return numbers;
}

std::optional<std::vector<std::string>> clsTemplateData::RemoveDuplicates(const std::vector<std::string>&) {
  return std::nullopt;
}

void clsTemplateData::OpenTemplate(const std::filesystem::path& file, bool columnsOnly) {
  File = file;
  // Parse into a document of our own first, so a broken file leaves the model as it was.
  pugi::xml_document loaded;
  qv::loadXmlFile(loaded, file, true);
  // The nodes of the previously opened document end here, so no node handle may be kept from one
  // opening to the next.
  xml = std::move(loaded);
  pugi::xml_node root = xml.document_element();

  FencePage = qv::buildFenceSheet(fd.get(), XMLExtends::GetChildWithTag(root, "fence", 0));

  Column.clear();
  pugi::xml_node columns = XMLExtends::GetChildWithTag(root, "columns", 0);
  for (pugi::xml_node child : columns.children()) {
    if (!isElementNamed(child, "column")) continue;
    ::Column c;
    c.SetData(child);
    Column.push_back(std::move(c));
  }
  const bool hasRecovery = std::any_of(Column.begin(), Column.end(), [](const ::Column& c) {
    return qv::equalsIgnoreCase(c.getColumnType(), "recovery");
  });
  // The built-in column goes through the same SetData as the file's own. It joins Column like
  // them, so the next save writes it into the template, but it is not added to Displayed.
  if (!hasRecovery) {
    pugi::xml_document builtIn;
    qv::loadXmlText(builtIn, kRecoveryColumn);
    ::Column c;
    c.SetData(XMLExtends::GetChildWithTag(builtIn.document_element(), "column", 0));
    Column.push_back(std::move(c));
  }
  // Past this point a columns-only opening leaves the earlier colours, page items, title block,
  // pages, display order and headers in place, and does not lay the new columns out.
  if (columnsOnly) return;

  printColor = XMLExtends::ToBoolean(XMLExtends::GetAttrValue(root, "printcolor", "true"));
  printBackColor = XMLExtends::ToBoolean(XMLExtends::GetAttrValue(root, "printbackcolor", "false"));

  // Only elements are page items: a comment among them is kept by nobody, but it must not turn
  // into an item without a type that the next save could not write.
  PageItem->clear();
  for (pugi::xml_node child : XMLExtends::GetChildWithTag(root, "pageitems", 0).children()) {
    if (child.type() != pugi::node_element) continue;
    ::PageItem item;
    item.readFrom(child);
    PageItem->push_back(std::move(item));
  }

  TitleBlock = std::make_unique<clsTitleBlock>();
  // A title block that cannot be read does not stop the opening. A new object is made so that
  // nothing half-read remains, and the empty node gives it the defaults.
  try {
    TitleBlock->SetData(XMLExtends::GetChildWithTag(root, "titleblock", 0));
  } catch (const std::exception&) {
    TitleBlock = std::make_unique<clsTitleBlock>();
    TitleBlock->SetData(pugi::xml_node());
  }

  Page.clear();
  for (int index = 0; index < 3; ++index) {
    TemplatePage page;
    page.SetData(XMLExtends::GetChildWithTag(root, kPageTags[index], 0), index);
    // Replaces the page's own empty list with the template's, so a change made through one page
    // shows in the others and in what is saved.
    page.PageItem = PageItem;
    Page.push_back(std::move(page));
  }

  BlowCountChartMargin = XMLExtends::GetAttrValue(columns, "blowcountchartmargin", "0.05 in");

  // The columns are not reset first: after opening, a column that is not displayed keeps the
  // place of a new column, "-1 in" to "0 in", which the printing passes over.
  Displayed.clear();
  for (pugi::xml_node child : XMLExtends::GetChildWithTag(columns, "displayed", 0).children())
    if (isElementNamed(child, "displaycolumn")) Displayed.push_back(XMLExtends::Content(child));
  // Needs both Column and Displayed filled, so it comes after the two reading loops.
  layoutDisplayedColumns();

  readHeaders(root);
}

// Reads the header fields, then adjusts the first three to fit the title block, so TitleBlock must
// be set before the call. A company panel of "-2" leaves the fields as read.
void clsTemplateData::readHeaders(pugi::xml_node root) {
  Headers.clear();
  for (pugi::xml_node child : XMLExtends::GetChildWithTag(root, "headers", 0).children()) {
    if (!isElementNamed(child, "header")) continue;
    ::Header h;
    h.readFrom(child);
    Headers.push_back(std::move(h));
  }
  // The first three fields sit beside the title block's company information.
  if (!TitleBlock || TitleBlock->CompanyInfoPanel == "-2") return;
  const bool companyInPanel = MiscExtends::BoolVal(TitleBlock->ShowCompanyInfo) &&
                              qv::parseNumber(TitleBlock->CompanyInfoPanel) >= 0;
  for (std::size_t i = 0; i < std::min<std::size_t>(3, Headers.size()); ++i) {
    ::Header& h = Headers[i];
    // Low fields are stacked at an even pitch: the third one (i = 2), with a height of "0.2 in",
    // gets "0.2333 in" and a y1 of 0.4666, written without a unit.
    if (qv::parseNumber(h.Height) < 0.25) {
      h.Height = "0.2333 in";
      h.y1 = qv::numberToText(static_cast<double>(i) * 0.2333);
    }
    // Only wide fields are narrowed, and only while the company information is shown in a panel
    // numbered 0 or higher.
    if (companyInPanel && qv::parseNumber(h.Width) >= 2.4) h.Width = "2.35 in";
  }
}

// SetX1 takes the start of a column and returns where the next one begins. A name without a
// matching column takes no room, and of several columns with the same type only the first is
// placed.
void clsTemplateData::layoutDisplayedColumns() {
  std::string x = "0 in";
  for (const std::string& name : Displayed) {
    for (::Column& c : Column) {
      if (qv::equalsIgnoreCase(c.getColumnType(), name)) {
        x = c.SetX1(x);
        break;
      }
    }
  }
}

void clsTemplateData::checkNamesBeforeSave() const {
  // A columns-only opening of a new object leaves Page empty and TitleBlock null, so saving after
  // it is refused here.
  if (Page.size() != 3 || !TitleBlock || !FencePage || !xml.document_element())
    throw std::logic_error("SaveTemplate needs a template that has been opened in full");
  // Always throws, so the first unusable name ends the check, before SaveTemplate has touched the
  // document.
  auto refuse = [this](const std::string& what, const std::string& name) {
    throw qv::FileWriteError("The template \"" + File.filename().string() + "\" cannot be saved: the " + what +
                                " \"" + name + "\" cannot be stored as an XML element name.");
  };
  for (const ::PageItem& item : *PageItem)
    if (!qv::isXmlName(item.Type)) refuse("page item type", item.Type);
  for (const TemplatePage& page : Page) {
    for (const ::Section& section : page.Section) {
      if (!qv::isXmlName(section.Name)) refuse("section name", section.Name);
      for (const ::Shape& shape : section.Shape)
        if (!qv::isXmlName(shape.Type)) refuse("shape type", shape.Type);
    }
  }
}

void clsTemplateData::SaveTemplate() {
  checkNamesBeforeSave();
  pugi::xml_node root = xml.document_element();

  for (int index = 0; index < 3; ++index)
    Page[static_cast<std::size_t>(index)].SaveData(XMLExtends::GetChildWithTag(root, kPageTags[index], 0));

  TitleBlock->writeTo(XMLExtends::GetChildWithTag(root, "titleblock", 0));

  pugi::xml_node headers = XMLExtends::GetChildWithTag(root, "headers", 0);
  // Collected first because removing a child while walking the children would break the iteration.
  // Only "header" elements go; other children of the element stay.
  std::vector<pugi::xml_node> oldHeaders;
  for (pugi::xml_node child : headers.children())
    if (isElementNamed(child, "header")) oldHeaders.push_back(child);
  for (pugi::xml_node child : oldHeaders) headers.remove_child(child);
  for (const ::Header& h : Headers) h.writeTo(headers.append_child("header"));

  // The element is rebuilt whole and appended at the end of the root, so its place among the
  // root's children can change. The display order lives inside it and is therefore written again
  // below.
  root.remove_child(firstChildNamed(root, "columns"));
  pugi::xml_node columns = root.append_child("columns");
  XMLExtends::AddOrUpdateAttribute(columns, "blowcountchartmargin", BlowCountChartMargin);
  for (const ::Column& c : Column) c.SaveData(columns.append_child("column"));
  pugi::xml_node displayed = columns.append_child("displayed");
  for (const std::string& name : Displayed) XMLExtends::AddChildNode(displayed, "displaycolumn", name);

  XMLExtends::AddOrUpdateAttribute(root, "printcolor", printColor ? "True" : "False");
  XMLExtends::AddOrUpdateAttribute(root, "printbackcolor", printBackColor ? "True" : "False");

  root.remove_child(firstChildNamed(root, "pageitems"));
  pugi::xml_node pageItems = root.append_child("pageitems");
  for (const ::PageItem& item : *PageItem) item.writeTo(pageItems.append_child(item.Type.c_str()));

  root.remove_child(firstChildNamed(root, "fence"));
  // The defaults are saved, not the settings the sheet prints with. The returned document must
  // stay alive until append_copy has made its deep copy.
  pugi::xml_document fence = FencePage->FenceOptionsDefault.GetData();
  root.append_copy(fence.document_element());

  qv::saveXmlFile(xml, File);
}

bool clsTemplateData::EditPage() { return qv::templateEditors().editPage(*this); }

bool clsTemplateData::EditColumns() {
  const bool confirmed = qv::templateEditors().editColumns(*this);
  // Every column goes back to zero first, so one just taken out of the display does not keep its
  // old place. This happens even when the window was cancelled.
  for (::Column& c : Column) {
    c.x1 = "0 in";
    c.x2 = "0 in";
  }
  layoutDisplayedColumns();
  return confirmed;
}

// Takes for each number k the first unplaced field with that index. Indices 2, 1, 2, 9 give the
// second field, then the first; the repeated 2 and the 9, which is above the count of four, follow
// in their old order.
void clsTemplateData::SortHeaders() {
  std::vector<::Header> old = std::move(Headers);
  Headers.clear();
  std::vector<bool> placed(old.size(), false);
  for (std::size_t k = 1; k <= old.size(); ++k) {
    for (std::size_t i = 0; i < old.size(); ++i) {
      if (!placed[i] && qv::parseNumber(old[i].ScreenCaptionIndex) == static_cast<double>(k)) {
        Headers.push_back(old[i]);
        placed[i] = true;
        break;
      }
    }
  }
  // Fields the numbering has no place for keep their old order after the others instead of
  // being lost.
  for (std::size_t i = 0; i < old.size(); ++i)
    if (!placed[i]) Headers.push_back(old[i]);
}
