/*
 * Checks the helpers that find, read and change XML attributes and child elements whose names may
 * be spelled in any case. Tests parse a short text with parse() and call the helpers on the root
 * element or on the document itself. AttributeSnapshot and xmlNameMatches are quicker routes to
 * the same answers, so they are held against GetAttrValue and equalsIgnoreCase; a change to the
 * matching rule on one side has to be made on the other.
 */
#include <gtest/gtest.h>

#include "base/TextUtil.h"
#include "model/AttributeSnapshot.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"

using namespace XMLExtends;

namespace {

// Parses with the program's own options, plus extra flags for node kinds a test wants kept.
// Failure is reported with EXPECT because ASSERT cannot be used in a function that returns a
// value. Nodes point into the document, so callers must hold the returned object while they use
// them.
pugi::xml_document parse(const char* text, unsigned int extra = 0) {
  pugi::xml_document doc;
  auto r = doc.load_string(text, qv::xmlParseOptions() | extra);
  EXPECT_TRUE(r) << r.description();
  return doc;
}

}  // namespace

TEST(XMLExtends, AttributeNamesMatchInAnyCaseAndEmptyGivesDefault) {
  auto doc = parse(R"(<r Version="4" LABEL="x" empty="" a="" A="later"/>)");
  pugi::xml_node r = doc.document_element();
  EXPECT_EQ(GetAttrValue(r, "version", "n/a"), "4");
  EXPECT_EQ(GetAttrValue(r, "Label", "d"), "x");
  EXPECT_EQ(GetAttrValue(r, "Empty", "d"), "d");
  EXPECT_EQ(GetAttrValue(r, "missing", "d"), "d");
  // Only the first matching attribute counts, even when it is empty and a later one is not.
  EXPECT_EQ(GetAttrValue(r, "a", "d"), "d");
  // With the last argument true the default is returned outright, though the attribute holds "4".
  // That is also why the next line may pass a null node, which otherwise throws.
  EXPECT_EQ(GetAttrValue(r, "version", "d", true), "d");
  EXPECT_EQ(GetAttrValue(pugi::xml_node(), "x", "d", true), "d");
  EXPECT_THROW(GetAttrValue(pugi::xml_node(), "x", "d"), NilObjectException);
  EXPECT_EQ(numAttributes(r), 5);
}

TEST(XMLExtends, AddOrUpdateAttributeLeavesOneAttributeSpelledAsPassed) {
  auto doc = parse(R"(<r name="a" other="o" NAME="b"/>)");
  pugi::xml_node r = doc.document_element();
  // Both name and NAME are replaced by a single Name: of three attributes two go and one comes,
  // leaving 2.
  AddOrUpdateAttribute(r, "Name", "new");
  EXPECT_EQ(numAttributes(r), 2);
  EXPECT_STREQ(r.attribute("Name").value(), "new");
  // pugixml's own lookup is case-sensitive, so it shows which spelling is really in the element.
  EXPECT_FALSE(r.attribute("name"));

  // With the last argument true only the exact spelling counts as the same name, so OTHER is added
  // beside other instead of replacing it.
  AddOrUpdateAttribute(r, "OTHER", "skip", true);
  EXPECT_EQ(numAttributes(r), 3);
  EXPECT_STREQ(r.attribute("other").value(), "o");
}

TEST(XMLExtends, NthChildWithTagCountsMatchesAndAppendsOneWhenMissing) {
  auto doc = parse(R"(<r><Data i="0"/><other/><DATA i="1"/></r>)");
  pugi::xml_node r = doc.document_element();
  // The index counts matching elements only, from 0: the element between the two is passed over,
  // and DATA is number 1.
  EXPECT_STREQ(GetNthChildWithTag(r, "data", 1, false).attribute("i").value(), "1");
  EXPECT_EQ(numChildrenWithTag(r, "Data"), 2);
  // With false nothing is created, and an index past the end or below 0 throws.
  EXPECT_THROW(GetNthChildWithTag(r, "Data", 2, false), NilObjectException);
  EXPECT_THROW(GetNthChildWithTag(r, "Data", -1, false), NilObjectException);

  pugi::xml_node added = GetNthChildWithTag(r, "Data", 5, true);
  EXPECT_STREQ(added.name(), "Data");
  EXPECT_EQ(numChildrenWithTag(r, "data"), 3);  // one appended, not six
  EXPECT_EQ(added, r.last_child());
}

TEST(XMLExtends, DocumentFormsUseTheRootElementWhateverStandsBeforeIt) {
  // A comment and a processing instruction before the root must not hide the entries.
  auto doc = parse("<?xml version=\"1.0\"?><!-- saved by hand --><?pi x?><Document><Dataset/><Dataset/></Document>",
                   pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration);
  EXPECT_EQ(numChildrenWithTag(doc, "dataset"), 2);
  EXPECT_EQ(NumChildren(doc), 2);
  EXPECT_STREQ(GetChild(doc, 1).name(), "Dataset");
  // There is no fence yet, so this call creates it, under the root element rather than beside it.
  pugi::xml_node fence = GetChildWithTag(doc, "fence");
  EXPECT_EQ(fence.parent(), doc.document_element());
  EXPECT_EQ(numChildrenWithTag(doc, "fence"), 1);
  EXPECT_EQ(GetNthChildWithTag(doc, "Dataset", 1), doc.document_element().child("Dataset").next_sibling());

  pugi::xml_document empty;
  // Without a root these calls have nothing to search or append to and throw, whereas GetChild
  // just returns an empty node.
  EXPECT_THROW(numChildrenWithTag(empty, "x"), NilObjectException);
  EXPECT_THROW(GetChildWithTag(empty, "x"), NilObjectException);
  EXPECT_FALSE(GetChild(empty, 0));
}

TEST(XMLExtends, GetValueReadsFirstMatchOrDefault) {
  // The blank inside b is there to be read only because the program's parse options keep text made
  // of whitespace; pugixml drops it by default.
  auto doc = parse(R"(<r><a>one</a><a>two</a><e/><b> </b><c><x/></c></r>)");
  pugi::xml_node r = doc.document_element();
  EXPECT_EQ(GetValue(r, "A", "d"), "one");
  EXPECT_EQ(GetValue(r, "e", "d"), "d");        // no content
  EXPECT_EQ(GetValue(r, "missing", "d"), "d");
  EXPECT_EQ(GetValue(r, "b", "d"), " ");        // a blank is kept, not trimmed
  EXPECT_EQ(GetValue(r, "c", "d"), "d");        // element content has no value
  EXPECT_EQ(GetValue(r.child("e"), "x", "d"), "d");  // node without children
  // An empty tag name means the node's own text instead of a child's.
  EXPECT_EQ(GetValue(r.child("a"), "", "d"), "one");
  EXPECT_EQ(GetValue(r.child("e"), "", "d"), "d");
  EXPECT_EQ(Content(r.child("a")), "one");
  EXPECT_EQ(Content(r.child("e")), "");
}

TEST(XMLExtends, SetValueAndAddChildNode) {
  auto doc = parse(R"(<r><v>old</v><e/></r>)");
  pugi::xml_node r = doc.document_element();
  SetValue(r, "V", "new");
  EXPECT_EQ(GetValue(r, "v", "d"), "new");
  EXPECT_EQ(numChildrenWithTag(r, "v"), 1);

  // An empty value is stored as one blank, so the element still has text: reading it gives " " and
  // not the default.
  SetValue(r, "v", "");
  EXPECT_EQ(GetValue(r, "v", "d"), " ");

  // The empty element cannot take a value: a second one is appended holding it.
  SetValue(r, "e", "x");
  EXPECT_EQ(numChildrenWithTag(r, "e"), 2);
  EXPECT_EQ(Content(GetNthChildWithTag(r, "e", 1, false)), "x");

  pugi::xml_node added = AddChildNode(r, "n", "");
  // AddChildNode stores the empty text as it is, in a text node of its own. Reading such an
  // element gives the default, unlike one emptied through SetValue.
  EXPECT_EQ(NumChildren(added), 1);
  EXPECT_EQ(GetValue(r, "n", "d"), "d");
}

TEST(XMLExtends, GetChildOutsideTheChildrenIsNoNode) {
  auto doc = parse(R"(<r><a/><b/></r>)");
  EXPECT_STREQ(GetChild(doc.document_element(), 1).name(), "b");
  // A position outside the list, or a null parent, gives an empty node and no exception, so the
  // result has to be tested before it is relied on.
  EXPECT_FALSE(GetChild(doc.document_element(), 2));
  EXPECT_FALSE(GetChild(doc.document_element(), -1));
  EXPECT_FALSE(GetChild(pugi::xml_node(), 0));
}

TEST(XMLExtends, ToBoolean) {
  for (const char* t : {"true", "TRUE", "True", "tRuE", "1"}) EXPECT_TRUE(ToBoolean(t)) << t;
  // The text must match in full: blanks are not trimmed, and "01" or "1.0" is not read as the
  // number 1.
  for (const char* t : {"yes", "0", "01", " true", "true ", "", "1.0"}) EXPECT_FALSE(ToBoolean(t)) << t;
}

// The snapshot walks the attributes once, expecting the names in the order asked; in any other
// order, with other spellings, repeats and gaps it must still answer as GetAttrValue does.
TEST(XMLExtends, AttributeSnapshotAnswersAsGetAttrValue) {
  auto doc = parse(R"(<r Version="4" LABEL="x" empty="" a="" A="later" Café="1" lab1="a" LAB1="b" Lab10="c"/>)");
  pugi::xml_node r = doc.document_element();
  // The list mixes other spellings with a name that is absent, an empty name and "lab", which is
  // only the beginning of lab1 and Lab10 and must not match them.
  static constexpr std::string_view kNames[] = {"version", "Label", "EMPTY", "a", "missing", "CAFÉ",
                                                "Lab1",    "lab10", "lab",   ""};
  static constexpr std::string_view kReversed[] = {"", "lab", "lab10", "Lab1", "CAFÉ", "missing", "a",
                                                   "EMPTY", "Label", "version"};
  // Most attributes of the element are not asked for here, so the walk has to step over them.
  static constexpr std::string_view kFew[] = {"Lab1", "version"};
  for (std::span<const std::string_view> names : {std::span<const std::string_view>(kNames), std::span<const std::string_view>(kReversed),
                                                  std::span<const std::string_view>(kFew)}) {
    const qv::AttributeSnapshot snapshot(r, names);
    for (std::string_view name : names)
      EXPECT_EQ(snapshot.get(name, "d"), GetAttrValue(r, name, "d")) << name << " of " << names.size();
  }
  // Written as the program writes them, with the later ones repeated under other spellings.
  auto written = parse(R"(<Data Top="1" Type="" Bottom="3" top="9" TYPE="known" bottom="9"/>)");
  // The first match decides even when empty: Type="" comes before TYPE="known", so the answer is
  // the default, and the later top and bottom of 9 are ignored.
  static constexpr std::string_view kLayer[] = {"Top", "Type", "Bottom"};
  const qv::AttributeSnapshot layer(written.document_element(), kLayer);
  for (std::string_view name : kLayer)
    EXPECT_EQ(layer.get(name, "d"), GetAttrValue(written.document_element(), name, "d")) << name;

  EXPECT_THROW((qv::AttributeSnapshot{pugi::xml_node(), kFew}), NilObjectException);
  // A name outside the given list throws instead of returning the default, so a forgotten name
  // cannot pass for a missing attribute.
  EXPECT_THROW(qv::AttributeSnapshot(r, kFew).get("Label"), std::logic_error) << "a name it was not given";
}

// The name matcher takes shortcuts (same bytes, first and last letters); each must agree with
// the folding comparison, including a letter right after the lead byte of a Latin-1 letter,
// which folding leaves as it is.
TEST(XMLExtends, NameMatchingAgreesWithTheFoldingComparison) {
  // Some literals are split after \xC3 because a hex escape takes in every hex digit that follows,
  // and A is one. In those names the letter after the lead byte must be equal as it stands: A and
  // A match, A and a do not. A lead byte may also be the last byte of a name.
  const struct {
    const char* name;
    const char* wanted;
    bool matches;
  } cases[] = {
      {"Lab1", "Lab1", true},      {"LAB1", "lab1", true},       {"Lab1", "Lab2", false},
      {"Lab1", "lab10", false},    {"Top", "TOp", true},         {"Top", "Tip", false},
      {"Café", "CAFÉ", true},      {"cafÉ", "café", true},       {"Caf\xC3" "A", "caf\xC3" "a", false},
      {"\xC3" "A", "\xC3" "A", true}, {"x\xC3", "X\xC3", true},  {"", "", true},
      {"a", "A", true},            {"a", "b", false},
  };
  for (const auto& c : cases) {
    std::string_view name(c.name);
    // Both functions are checked against the table, not just against each other, so an error they
    // share would still be caught.
    EXPECT_EQ(qv::xmlNameMatches(name.data(), name.size(), c.wanted), c.matches) << c.name << " / " << c.wanted;
    EXPECT_EQ(qv::equalsIgnoreCase(name, c.wanted), c.matches) << c.name << " / " << c.wanted;
  }
}
