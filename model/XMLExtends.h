// The operations every XML reader and writer of the program goes through. Tag and attribute
// names match without regard to case; a missing or empty value reads as the caller's default;
// a child element that is looked up and missing is added, empty, to the document in memory.
//
// The document forms work on the document element, so a comment, processing instruction or
// white space before the root element changes nothing.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "model/NilObjectException.h"

namespace XMLExtends {

// The attribute's value; the default when the attribute is missing or empty. Only the first
// attribute whose name matches is looked at. With exact set, the name must match exactly and
// an absent node gives the default instead of raising.
std::string GetAttrValue(pugi::xml_node node, std::string_view name, std::string_view defaultValue = "",
                         bool exact = false);

// Leaves the node with exactly one attribute of that name, spelled as given. With skip set,
// attributes whose names differ only in case stay.
void AddOrUpdateAttribute(pugi::xml_node node, std::string_view name, std::string_view value, bool skip = false);

int numAttributes(pugi::xml_node node);

// Match number n (from 0) among the children named tag. When there are fewer matches and create
// is set, one new element (named as passed) is appended and returned, whatever n is; without
// create a NilObjectException is raised.
pugi::xml_node GetNthChildWithTag(pugi::xml_node node, std::string_view tag, int n, bool create);
pugi::xml_node GetNthChildWithTag(const pugi::xml_document& doc, std::string_view tag, int n);
pugi::xml_node GetChildWithTag(pugi::xml_node node, std::string_view tag, int n = 0);
pugi::xml_node GetChildWithTag(const pugi::xml_document& doc, std::string_view tag, int n = 0);

int numChildrenWithTag(pugi::xml_node node, std::string_view tag);
int numChildrenWithTag(const pugi::xml_document& doc, std::string_view tag);

// The child at an index counted over all children; an empty handle when there is none.
pugi::xml_node GetChild(pugi::xml_node node, int index);
pugi::xml_node GetChild(const pugi::xml_document& doc, int index);

int NumChildren(pugi::xml_node node);
int NumChildren(const pugi::xml_document& doc);

// The text of the first child named tag (of the node itself when tag is empty); the default when
// that element is missing, has no content or its text is empty. Not trimmed.
std::string GetValue(pugi::xml_node node, std::string_view tag, std::string_view defaultValue = "");

// Stores the text in the first child named tag that has content, else in a new element of that
// tag. An empty value is stored as one blank.
void SetValue(pugi::xml_node node, std::string_view tag, std::string_view value);

pugi::xml_node AddChildNode(pugi::xml_node node, std::string_view tag, std::string_view text);

std::string Content(pugi::xml_node node);

// "true" in any case, or exactly "1".
bool ToBoolean(std::string_view text);

}  // namespace XMLExtends
