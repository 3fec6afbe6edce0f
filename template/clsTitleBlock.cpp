/*
 * Reads the title block's panel count, company box and project box from XML and writes them back
 * as child elements. SetData starts from placeholder values and overwrites them part by part,
 * while writeTo empties the element and builds it anew. Positions are kept as texts and never
 * parsed here.
 */
#include "template/clsTitleBlock.h"

#include <exception>

#include "model/XMLExtends.h"

std::string clsTitleBlock::companyInfoPlaceholder() {
  return "<b><12>Your Company, LLC</12></b>\n"
         "<8>1001 Main Street\n"
         "Your City, State  00000\n"
         "(012) 345-6789</8>";
}

// Without an element only these two members are set; the others keep what the object already held.
// With an element, the placeholder gives way to the stored text, or to an empty one if none is
// stored.
void clsTitleBlock::SetData(pugi::xml_node element) {
  CompanyInfo = companyInfoPlaceholder();
  // Assigned from a string object: GCC 12 warns wrongly (-Wrestrict) on the short literal here.
  FreeFormProjectInfo = std::string("0");
  if (!element) return;
  // Each step stands alone: a damaged part of the element costs only the members it holds.
  try {
    NumPanels = XMLExtends::GetValue(element, "numpanels", NumPanels);
  } catch (const std::exception&) {
  }
  try {
    CompanyInfo = XMLExtends::GetValue(element, "companyinfo", "");
  } catch (const std::exception&) {
  }
  // Members are assigned in order, so if a step throws, those before it keep their new values and
  // those after it their old ones.
  try {
    pugi::xml_node company = XMLExtends::GetChildWithTag(element, "companyinfo", 0);
    CompanyInfoPanel = XMLExtends::GetAttrValue(company, "companyinfopanel", CompanyInfoPanel);
    ShowCompanyInfo = XMLExtends::GetAttrValue(company, "showcompanyinfo", ShowCompanyInfo);
    x1 = XMLExtends::GetAttrValue(company, "x1", x1);
    x2 = XMLExtends::GetAttrValue(company, "x2", x2);
    y1 = XMLExtends::GetAttrValue(company, "y1", y1);
    y2 = XMLExtends::GetAttrValue(company, "y2", y2);
  } catch (const std::exception&) {
  }
  try {
    pugi::xml_node project = XMLExtends::GetChildWithTag(element, "projectinfo", 0);
    FreeFormProjectInfo = XMLExtends::GetAttrValue(project, "freeformprojectinfo", FreeFormProjectInfo);
    ProjectX1 = XMLExtends::GetAttrValue(project, "x1", ProjectX1);
    ProjectX2 = XMLExtends::GetAttrValue(project, "x2", ProjectX2);
    ProjectY1 = XMLExtends::GetAttrValue(project, "y1", ProjectY1);
    ProjectY2 = XMLExtends::GetAttrValue(project, "y2", ProjectY2);
  } catch (const std::exception&) {
  }
}

// Clearing the element first prevents duplicate children when it is saved repeatedly, and also
// drops any child not written below.
void clsTitleBlock::writeTo(pugi::xml_node element) const {
  while (pugi::xml_node last = element.last_child()) element.remove_child(last);
  XMLExtends::AddChildNode(element, "numpanels", NumPanels);
  XMLExtends::AddChildNode(element, "companyinfo", CompanyInfo);
  // Fetches the element just added, so that the attributes sit on the one holding the company
  // text, where SetData reads them.
  pugi::xml_node company = XMLExtends::GetChildWithTag(element, "companyinfo", 0);
  XMLExtends::AddOrUpdateAttribute(company, "showcompanyinfo", ShowCompanyInfo);
  XMLExtends::AddOrUpdateAttribute(company, "companyinfopanel", CompanyInfoPanel);
  XMLExtends::AddOrUpdateAttribute(company, "x1", x1);
  XMLExtends::AddOrUpdateAttribute(company, "x2", x2);
  XMLExtends::AddOrUpdateAttribute(company, "y1", y1);
  XMLExtends::AddOrUpdateAttribute(company, "y2", y2);
  pugi::xml_node project = XMLExtends::AddChildNode(element, "projectinfo", "");
  XMLExtends::AddOrUpdateAttribute(project, "freeformprojectinfo", FreeFormProjectInfo);
  // The project box is read from the file; writing it back when it is set keeps it from being
  // lost at the first save.
  const std::pair<const char*, const std::string*> box[] = {
      {"x1", &ProjectX1}, {"x2", &ProjectX2}, {"y1", &ProjectY1}, {"y2", &ProjectY2}};
  // An empty value writes no attribute, so SetData then keeps the member's own default: with only
  // ProjectX1 set, only x1 is written.
  for (const auto& [name, value] : box)
    if (!value->empty()) XMLExtends::AddOrUpdateAttribute(project, name, *value);
}
