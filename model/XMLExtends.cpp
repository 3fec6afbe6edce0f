/*
 * Finds, reads, counts and changes attributes and child elements of a pugixml tree by name or
 * index. The node functions do the work; the document overloads find the root element and hand it
 * on to them. Names are compared through matches, except where pugixml's own case-sensitive
 * attribute lookup is used. Nothing is cached: a call walks the siblings afresh and sees what
 * earlier calls changed.
 */
#include "model/XMLExtends.h"

#include <cstring>

#include "base/TextUtil.h"
#include "model/AttributeSnapshot.h"

namespace XMLExtends {
namespace {

bool matches(const char* name, std::string_view wanted) {
  // A name longer than the wanted one is never measured to its end.
  return qv::xmlNameMatches(name, ::strnlen(name, wanted.size() + 1), wanted);
}

// pugixml quietly accepts calls on an empty handle, so without this an absent node would read like
// one holding no data.
void requireNode(pugi::xml_node node, const char* operation) {
  if (!node) throw NilObjectException(std::string(operation) + " was given no node");
}

pugi::xml_node rootOf(const pugi::xml_document& doc, const char* operation) {
  pugi::xml_node root = doc.document_element();
  if (!root) throw NilObjectException(std::string(operation) + " was given a document without a root element");
  return root;
}

}  // namespace

std::string GetAttrValue(pugi::xml_node node, std::string_view name, std::string_view defaultValue, bool exact) {
  if (exact) {
    if (!node) return std::string(defaultValue);
    pugi::xml_attribute a = node.attribute(std::string(name).c_str());
    // A present but empty attribute comes back as empty text here, not as the default.
    return a ? std::string(a.value()) : std::string(defaultValue);
  }
  requireNode(node, "GetAttrValue");
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (!matches(a.name(), name)) continue;
    const char* v = a.value();
    // The search ends at the first match even if it is empty: Top="" followed by top="5" gives the
    // default.
    return *v ? std::string(v) : std::string(defaultValue);
  }
  return std::string(defaultValue);
}

void AddOrUpdateAttribute(pugi::xml_node node, std::string_view name, std::string_view value, bool skip) {
  requireNode(node, "AddOrUpdateAttribute");
  std::string exactName(name);
  if (!skip) {
    // The exact spelling is removed too, so the attribute is appended anew below and ends up last.
    // With skip set, an existing one keeps its place.
    for (pugi::xml_attribute a = node.last_attribute(); a;) {
      pugi::xml_attribute before = a.previous_attribute();
      if (matches(a.name(), name)) node.remove_attribute(a);
      a = before;
    }
  }
  pugi::xml_attribute a = node.attribute(exactName.c_str());
  if (!a) a = node.append_attribute(exactName.c_str());
  if (!a) throw NilObjectException("AddOrUpdateAttribute could not set " + exactName);
  a.set_value(std::string(value).c_str());
}

int numAttributes(pugi::xml_node node) {
  requireNode(node, "numAttributes");
  int count = 0;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) ++count;
  return count;
}

pugi::xml_node GetNthChildWithTag(pugi::xml_node node, std::string_view tag, int n, bool create) {
  requireNode(node, "GetNthChildWithTag");
  int found = 0;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (!matches(child.name(), tag)) continue;
    if (found == n) return child;
    ++found;
  }
  if (!create) throw NilObjectException("no element \"" + std::string(tag) + "\" number " + std::to_string(n));
  // With one match and n = 2, found ends at 1 and the new element becomes match 1, not 2. A
  // negative n also lands here, as found never equals it.
  pugi::xml_node added = node.append_child(std::string(tag).c_str());
  if (!added) throw NilObjectException("the element \"" + std::string(tag) + "\" could not be added");
  return added;
}

pugi::xml_node GetNthChildWithTag(const pugi::xml_document& doc, std::string_view tag, int n) {
  return GetNthChildWithTag(rootOf(doc, "GetNthChildWithTag"), tag, n, true);
}

// A miss changes the document, since create is fixed to true; numChildrenWithTag tells beforehand
// whether match n exists.
pugi::xml_node GetChildWithTag(pugi::xml_node node, std::string_view tag, int n) {
  return GetNthChildWithTag(node, tag, n, true);
}

pugi::xml_node GetChildWithTag(const pugi::xml_document& doc, std::string_view tag, int n) {
  return GetNthChildWithTag(rootOf(doc, "GetChildWithTag"), tag, n, true);
}

int numChildrenWithTag(pugi::xml_node node, std::string_view tag) {
  requireNode(node, "numChildrenWithTag");
  int count = 0;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (matches(child.name(), tag)) ++count;
  return count;
}

int numChildrenWithTag(const pugi::xml_document& doc, std::string_view tag) {
  return numChildrenWithTag(rootOf(doc, "numChildrenWithTag"), tag);
}

pugi::xml_node GetChild(pugi::xml_node node, int index) {
  if (!node || index < 0) return {};
  pugi::xml_node child = node.first_child();
  // Text nodes count as well: in an element holding text and then b, index 1 is b. Running out of
  // siblings leaves the handle empty.
  for (int i = 0; child && i < index; ++i) child = child.next_sibling();
  return child;
}

pugi::xml_node GetChild(const pugi::xml_document& doc, int index) {
  return GetChild(doc.document_element(), index);
}

int NumChildren(pugi::xml_node node) {
  requireNode(node, "NumChildren");
  int count = 0;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) ++count;
  return count;
}

int NumChildren(const pugi::xml_document& doc) { return NumChildren(rootOf(doc, "NumChildren")); }

std::string GetValue(pugi::xml_node node, std::string_view tag, std::string_view defaultValue) {
  requireNode(node, "GetValue");
  if (!node.first_child()) return std::string(defaultValue);
  pugi::xml_node holder;
  if (tag.empty()) {
    holder = node.first_child();
  } else {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (matches(child.name(), tag)) {
        // A first match without content ends the search, so a later one holding text is not read.
        holder = child.first_child();
        break;
      }
    }
  }
  // An element as first child has no value of its own, so it reads as the default too.
  if (!holder || !*holder.value()) return std::string(defaultValue);
  return holder.value();
}

void SetValue(pugi::xml_node node, std::string_view tag, std::string_view value) {
  requireNode(node, "SetValue");
  // Empty text would be lost on saving and reloading, leaving an element without content that the
  // loop below passes over. GetValue returns this blank, not its default.
  std::string text = value.empty() ? std::string(" ") : std::string(value);
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (!matches(child.name(), tag)) continue;
    pugi::xml_node content = child.first_child();
    // An element without content, or whose first child is an element, cannot take a value;
    // the next match is tried, and failing all a new element is appended.
    if (content && content.set_value(text.c_str())) return;
  }
  AddChildNode(node, tag, text);
}

pugi::xml_node AddChildNode(pugi::xml_node node, std::string_view tag, std::string_view text) {
  requireNode(node, "AddChildNode");
  pugi::xml_node element = node.append_child(std::string(tag).c_str());
  if (!element) throw NilObjectException("the element \"" + std::string(tag) + "\" could not be added");
  element.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
  return element;
}

// Reads the first child only: text after a nested element is not joined on, and a leading element
// gives empty text.
std::string Content(pugi::xml_node node) {
  requireNode(node, "Content");
  pugi::xml_node first = node.first_child();
  return first ? std::string(first.value()) : std::string();
}

bool ToBoolean(std::string_view text) { return text == "1" || qv::equalsIgnoreCase(text, "true"); }

}  // namespace XMLExtends
