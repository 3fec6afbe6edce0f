/*
 * Checks the hatch library from the bottom up: point lists of single primitives, then one hatch to
 * and from XML, then the whole library merged from the built-in entries and the user's file. The
 * library tests share one pattern: write the user file at appState().fHatch, Load, look at the
 * merged lists, and often Save and load again. The Source of an entry carries the merge result,
 * "default" for built-in and "overrides" for a user entry that won, and it decides what Save
 * writes. Hatches and primitives are held by shared pointers, so several tests take care not to
 * change a built-in entry through a copy.
 */
#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "LibraryFixture.h"
#include "base/TextUtil.h"
#include "model/XmlFile.h"
#include "patterns/clsHatchDefinitions.h"

namespace {

using qv::test::LibraryFixture;
using qv::test::readFile;
using qv::test::writeFile;

// UBound is inclusive, hence the <=; an empty shape lies below 0 and gives an empty list. Both
// coordinates must exist at each index, or the read throws.
std::vector<std::pair<double, double>> points(const clsHatchShape& shape) {
  std::vector<std::pair<double, double>> out;
  for (int i = 0; i <= shape.UBound(); ++i) out.emplace_back(shape.X(i), shape.Y(i));
  return out;
}

// The node returned is only a handle into doc, so the caller's document must outlive it.
pugi::xml_node parse(pugi::xml_document& doc, const std::string& text) {
  qv::loadXmlText(doc, text);
  return doc.document_element();
}

// Compares case exactly, unlike the library itself. Tests rely on this to tell a built-in "sand"
// from the user's "Sand". Gives null when nothing matches.
std::shared_ptr<clsHatch> find(const clsHatchDefinitions& lib, const std::string& name) {
  for (const auto& h : lib.Pattern)
    if (h->Name == name) return h;
  return nullptr;
}

// Points into the LineWeight vector, so the result is good only until that list is changed or
// loaded again.
const clsLineWeight* findWeight(const clsHatchDefinitions& lib, const std::string& name) {
  for (const auto& w : lib.LineWeight)
    if (w.Name == name) return &w;
  return nullptr;
}

TEST(HatchShape, PointListsReadInPairsAndNormalise) {
  // A number without a partner is dropped: "0,0,1" keeps one point. In "1,2\n\r3,4" the items are
  // 1, 2, empty, 3, 4, which pair as (1,2) and (0,3), and the 4 is left over. content is the
  // normalised text, with "0.50" written back as 0.5 and text that is no number as 0.
  struct Case {
    const char* text;
    std::vector<std::pair<double, double>> expected;
    const char* content;
  } cases[] = {
      {"0,0\n1,1\n", {{0, 0}, {1, 1}}, "0,0\n1,1\n"},
      {"0,0\r\n1,1\r\n", {{0, 0}, {1, 1}}, "0,0\n1,1\n"},
      {"0,0\r1,1\r", {{0, 0}, {1, 1}}, "0,0\n1,1\n"},
      {"0,0,1", {{0, 0}}, "0,0\n"},
      {"", {}, ""},
      {"0.50,abc", {{0.5, 0}}, "0.5,0\n"},
      // Every line end separates, "\r\n" as one: empty items between separators read as 0.
      {"1,2\n\r3,4", {{1, 2}, {0, 3}}, "1,2\n0,3\n"},
      {"\r\r\n1,1", {{0, 0}, {1, 1}}, "0,0\n1,1\n"},
  };
  for (const auto& c : cases) {
    clsHatchShape shape;
    shape.SetData(c.text);
    EXPECT_EQ(points(shape), c.expected) << c.text;
    EXPECT_EQ(shape.GetContent(), c.content) << c.text;
  }
}

TEST(HatchShape, AssigningPastTheEndGrowsBothListsAndReadingOutsideThrows) {
  clsHatchShape shape;
  shape.SetData("0,0\n");
  // Only the X list grows here, from one entry to three. UBound follows it to 2 while Y(2) still
  // throws, so a caller that sets X must set Y at the same index before walking the points.
  shape.X(2, "0.75");
  EXPECT_EQ(shape.UBound(), 2);
  EXPECT_EQ(shape.X(1), 0.0);  // the entry in between is empty and reads as 0
  EXPECT_EQ(shape.X(2), 0.75);
  EXPECT_THROW(shape.Y(2), std::out_of_range);
  EXPECT_THROW(shape.X(3), std::out_of_range);
  EXPECT_THROW(shape.X(-1), std::out_of_range);
  shape.Y(2, "1.00");
  // Row 1 was never assigned and is written as a bare comma. "1.00" keeps its zeros because only
  // SetData normalises numbers.
  EXPECT_EQ(shape.GetContent(), "0,0\n,\n0.75,1.00\n");  // assigned texts are kept as given
}

// The name of a hatch is its element name, and an attribute that is present but empty, like SIZE
// here, takes the default just as an absent one does.
TEST(Hatch, ReadsAttributesWithTheirDefaultsAndSkipsWhiteSpace) {
  pugi::xml_document doc;
  pugi::xml_node e = parse(doc,
                           "<root><Dots SIZE='' Fill='TRUE' Description='d'>\n"
                           "  <point>0.5,0.5\n</point>\n"
                           "  <!-- a comment is no primitive -->\n"
                           "  <circle Width='thick' pointsize='0.02 in'>0,0</circle>\n</Dots></root>")
                           .first_child();
  clsHatch h;
  h.SetData(e);
  EXPECT_EQ(h.Name, "Dots");
  EXPECT_EQ(h.Size, "1");
  EXPECT_EQ(h.PointSize, "0.01 in");
  EXPECT_EQ(h.Location, "full");
  EXPECT_EQ(h.Fill, "TRUE");
  EXPECT_EQ(h.FillColor, "solid");
  EXPECT_EQ(h.Width, "medium");
  EXPECT_EQ(h.Rotate, "0");
  EXPECT_EQ(h.Description, "d");
  // White space and the comment between the elements must not become primitives, or the indexes
  // below would shift.
  ASSERT_EQ(h.Shape.size(), 2u);
  EXPECT_EQ(h.Shape[0]->Type, "point");
  // The two settings differ: a primitive without a width keeps it empty, while one without a point
  // size takes over that of its hatch.
  EXPECT_EQ(h.Shape[0]->Width, "");
  EXPECT_EQ(h.Shape[0]->PointSize, "0.01 in");
  EXPECT_EQ(h.Shape[1]->Width, "thick");
  EXPECT_EQ(h.Shape[1]->PointSize, "0.02 in");
}

// Empty values are written as empty attributes, not left out and not replaced by the defaults that
// reading would supply. The primitive's "0.5 in" must not show up in the text.
TEST(Hatch, WritesAllEightAttributesInOrderAndPrimitivesWithoutPointSize) {
  clsHatch h;
  h.Name = "dots";
  h.Description = "";
  h.Fill = "";
  h.FillColor = "";
  h.Rotate = "";
  h.Size = "";
  h.Width = "";
  auto shape = std::make_shared<clsHatchShape>();
  shape->Type = "point";
  shape->PointSize = "0.5 in";
  shape->SetData("0.25,0.75");
  h.Shape.push_back(shape);
  pugi::xml_document doc = h.ToXML();
  EXPECT_EQ(qv::xmlText(doc.document_element()),
            "<dots description=\"\" fill=\"\" fillcolor=\"\" rotate=\"\" size=\"\" pointsize=\"\" width=\"\" "
            "location=\"\">\n  <point width=\"\">0.25,0.75\n</point>\n</dots>\n");
}

TEST(Hatch, CompareCoversAttributesAndPrimitivesAndCopiesSharePrimitives) {
  pugi::xml_document doc;
  pugi::xml_node e = parse(doc, "<r><grid size='0.1'><line>0,0\n1,0\n</line><line>0,0\n0,1\n</line></grid></r>").first_child();
  clsHatch a;
  a.SetData(e);
  // GetCopy gives the copy its own attributes but the same primitive objects, which is why
  // renaming the copy leaves a.Name alone while moving a point does not.
  auto copy = a.GetCopy();
  EXPECT_TRUE(a.Compare(*copy));
  copy->Source = "user";
  copy->Description = "";
  copy->Size = "0.1";
  EXPECT_TRUE(a.Compare(*copy));  // source takes no part
  copy->Name = "GRID";
  EXPECT_TRUE(a.Compare(*copy));  // case does not count
  copy->Name = "other";
  EXPECT_EQ(a.Name, "grid");
  EXPECT_FALSE(a.Compare(*copy));
  copy->Name = "grid";

  // Primitives are shared: a point changed through the copy changes the original.
  copy->Shape[0]->X(1, "0.5");
  EXPECT_EQ(a.Shape[0]->X(1), 0.5);

  // Equal attributes and primitive count but other geometry, width or kind: not the same hatch.
  clsHatch b;
  // Reading e again builds new primitives from the XML, which the change made through the copy
  // above did not touch.
  b.SetData(e);
  clsHatch c;
  c.SetData(e);
  EXPECT_TRUE(b.Compare(c));
  // Puts a separate shape object in the entry first, so that the changed point reaches c alone.
  c.Shape[1] = std::make_shared<clsHatchShape>(*c.Shape[1]);
  c.Shape[1]->Y(1, "0.5");
  EXPECT_FALSE(b.Compare(c));
  // Each case starts from a new reading of e, so that c differs from b in one respect only.
  c.SetData(e);
  c.Shape[0]->Width = "thick";
  EXPECT_FALSE(b.Compare(c));
  c.SetData(e);
  c.Shape[0]->Type = "shape";
  EXPECT_FALSE(b.Compare(c));
  c.SetData(e);
  c.Shape.pop_back();
  EXPECT_FALSE(b.Compare(c));
}

class HatchLibrary : public LibraryFixture {};

// With no overriding user entries, the sources must all read "default"; Save depends on that to
// leave built-in hatches out of the user's file.
TEST_F(HatchLibrary, BuiltInLibraryAloneLoadsWithDefaultSources) {
  clsHatchDefinitions lib;
  lib.Load();
  ASSERT_FALSE(lib.Pattern.empty());
  for (const auto& h : lib.Pattern) EXPECT_EQ(h->Source, "default") << h->Name;
  for (const char* weight : {"thin", "medium", "thick"}) {
    const clsLineWeight* w = findWeight(lib, weight);
    ASSERT_NE(w, nullptr) << weight;
    EXPECT_EQ(w->Source, "default");
  }
  // Loading again gives the same lists.
  std::vector<std::string> first;
  for (const auto& h : lib.Pattern) first.push_back(h->Name);
  // A second Load on the same object must replace the lists, not append to them; appending would
  // leave six weights instead of three.
  lib.Load();
  std::vector<std::string> second;
  for (const auto& h : lib.Pattern) second.push_back(h->Name);
  EXPECT_EQ(first, second);
  EXPECT_EQ(lib.LineWeight.size(), 3u);
}

TEST_F(HatchLibrary, UserEntriesReplaceBuiltInOnesOnlyWhenTheyDiffer) {
  clsHatchDefinitions builtIn;
  builtIn.Load();
  auto sand = find(builtIn, "sand");
  auto clay = find(builtIn, "clay");
  auto silt = find(builtIn, "silt");
  ASSERT_TRUE(sand && clay && silt);

  // clay: identical to the built-in one (and claims to be "default"); Sand: another description;
  // silt: the same attributes and primitive count, another geometry.
  pugi::xml_document user;
  pugi::xml_node root = user.append_child("hatchpatterns");
  // Same thickness as the built-in weight, so it must stay "default"; medium differs and hairline
  // is new.
  root.append_attribute("thin").set_value(findWeight(builtIn, "thin")->Thickness.c_str());
  root.append_attribute("medium").set_value("2 pt");
  root.append_attribute("hairline").set_value("0.1 pt");
  pugi::xml_document claySame = clay->ToXML();
  // The file's own source attribute is planted to show that the merge does not depend on it.
  root.append_copy(claySame.document_element()).append_attribute("source").set_value("default");
  // The copy shares its primitives with the built-in sand, which does no harm here since only its
  // name and description change.
  auto sandOther = sand->GetCopy();
  sandOther->Name = "Sand";
  sandOther->Description = "my sand";
  pugi::xml_document sandDoc = sandOther->ToXML();
  root.append_copy(sandDoc.document_element());
  clsHatch siltOther;
  {
    // Goes through XML instead of GetCopy to get primitives of its own. With shared ones, moving
    // the point below would also move it in builtIn.
    pugi::xml_document d = silt->ToXML();
    siltOther.SetData(d.document_element());
  }
  siltOther.Shape[0]->X(0, "0.3");
  pugi::xml_document siltDoc = siltOther.ToXML();
  // Give the primitives their built-in point sizes, which the writer leaves out, so that only
  // the geometry differs.
  pugi::xml_node siltCopy = root.append_copy(siltDoc.document_element());
  int i = 0;
  // Walks the child elements and the shapes in step, which works because ToXML writes one element
  // per shape in list order. Without these attributes the primitives would take the hatch's point
  // size on loading and might differ by that as well.
  for (pugi::xml_node p = siltCopy.first_child(); p; p = p.next_sibling(), ++i)
    p.append_attribute("pointsize").set_value(silt->Shape[static_cast<std::size_t>(i)]->PointSize.c_str());
  qv::saveXmlFile(user, qv::appState().fHatch);

  clsHatchDefinitions lib;
  lib.Load();
  EXPECT_EQ(find(lib, "clay")->Source, "default");
  // The built-in "sand" was removed although the user's entry is spelled "Sand"; the exact-case
  // find makes that visible.
  EXPECT_EQ(find(lib, "sand"), nullptr);
  ASSERT_GE(lib.Pattern.size(), 2u);
  // Overriding entries leave the built-in position and go to the end, in the order of the user's
  // file: Sand, then silt. Each replaces one entry, so the total stays the same.
  EXPECT_EQ(lib.Pattern[lib.Pattern.size() - 2]->Name, "Sand");
  EXPECT_EQ(lib.Pattern[lib.Pattern.size() - 2]->Source, "overrides");
  EXPECT_EQ(lib.Pattern.back()->Name, "silt");
  EXPECT_EQ(lib.Pattern.back()->Source, "overrides");
  EXPECT_EQ(lib.Pattern.back()->Shape[0]->X(0), 0.3);
  EXPECT_EQ(lib.Pattern.size(), builtIn.Pattern.size());

  EXPECT_EQ(findWeight(lib, "thin")->Source, "default");
  EXPECT_EQ(findWeight(lib, "medium")->Source, "overrides");
  EXPECT_EQ(findWeight(lib, "medium")->Thickness, "2 pt");
  // Weights follow the same rule: the changed medium moves behind the untouched ones, and the new
  // hairline comes after it.
  EXPECT_EQ(lib.LineWeight[lib.LineWeight.size() - 2].Name, "medium");
  EXPECT_EQ(lib.LineWeight.back().Name, "hairline");

  // Saving keeps the user's edits: both overriding hatches and every weight come back.
  lib.Save();
  clsHatchDefinitions again;
  again.Load();
  EXPECT_EQ(find(again, "Sand")->Description, "my sand");
  EXPECT_EQ(find(again, "silt")->Shape[0]->X(0), 0.3);
  pugi::xml_document saved;
  qv::loadXmlFile(saved, qv::appState().fHatch);
  int hatches = 0;
  for (pugi::xml_node c = saved.document_element().first_child(); c; c = c.next_sibling()) ++hatches;
  // Sand and silt only: clay came out of the merge as "default", so it is dropped from the user's
  // file.
  EXPECT_EQ(hatches, 2);
}

// Loading only some names gives exactly those entries of the whole library, in its order and
// with the user's overrides settled as for the whole.
TEST_F(HatchLibrary, LoadingSomeNamesKeepsWhatTheWholeLibraryHasOfThem) {
  clsHatchDefinitions builtIn;
  builtIn.Load();
  ASSERT_TRUE(find(builtIn, "sand") && find(builtIn, "clay"));
  pugi::xml_document user;
  pugi::xml_node root = user.append_child("hatchpatterns");
  root.append_attribute("medium").set_value("2 pt");
  auto sandOther = find(builtIn, "sand")->GetCopy();
  sandOther->Name = "Sand";
  sandOther->Description = "my sand";
  // The raw pointers stay valid through the loop because builtIn.Pattern still owns clay and
  // sandOther owns the other.
  for (const clsHatch* hatch : {find(builtIn, "clay").get(), sandOther.get()}) {
    pugi::xml_document d = hatch->ToXML();
    root.append_copy(d.document_element());
  }
  // Two user entries whose names differ only in case, to settle which one wins: the later, "MINE"
  // with the description "second".
  for (const char* description : {"first", "second"}) {
    clsHatch mine = *find(builtIn, "clay");
    mine.Name = std::string(description) == "first" ? "mine" : "MINE";
    mine.Description = description;
    pugi::xml_document d = mine.ToXML();
    root.append_copy(d.document_element());
  }
  qv::saveXmlFile(user, qv::appState().fHatch);

  clsHatchDefinitions whole;
  whole.Load();
  // Spellings differ in case from the library's on purpose, and an unknown name and an empty one
  // must simply match nothing.
  const std::vector<std::string> names = {"SAND", "clay", "Mine", "nothing", ""};
  clsHatchDefinitions some;
  some.Load(names);
  std::vector<std::shared_ptr<clsHatch>> expected;
  for (const auto& hatch : whole.Pattern)
    for (const std::string& name : names)
      if (qv::equalsIgnoreCase(name, hatch->Name)) {
        // Keeps library order, not the order of names. The break stops a hatch from being added
        // twice should two names match it.
        expected.push_back(hatch);
        break;
      }
  ASSERT_EQ(some.Pattern.size(), expected.size());
  // Guards against an empty comparison: the three are clay, Sand and MINE.
  EXPECT_EQ(expected.size(), 3u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(some.Pattern[i]->Compare(*expected[i])) << expected[i]->Name;
    // Compare ignores both the case of the name and the source, so these two need checks of their
    // own.
    EXPECT_EQ(some.Pattern[i]->Name, expected[i]->Name);
    EXPECT_EQ(some.Pattern[i]->Source, expected[i]->Source) << expected[i]->Name;
  }
  EXPECT_EQ(find(some, "MINE")->Description, "second");
  // The list of names restricts hatches only; the line weights still come in full, overrides
  // included.
  ASSERT_EQ(some.LineWeight.size(), whole.LineWeight.size());
  for (std::size_t i = 0; i < whole.LineWeight.size(); ++i) {
    EXPECT_EQ(some.LineWeight[i].Name, whole.LineWeight[i].Name);
    EXPECT_EQ(some.LineWeight[i].Thickness, whole.LineWeight[i].Thickness);
  }
}

TEST_F(HatchLibrary, SaveWritesEveryWeightAndOnlyNonDefaultHatches) {
  clsHatchDefinitions lib;
  lib.Load();
  // Has a name but no thickness set, and must not turn up among the saved attributes.
  clsLineWeight blank;
  blank.Name = "unnamed";
  lib.LineWeight.push_back(blank);
  auto mine = std::make_shared<clsHatch>();
  mine->Name = "mine";
  mine->Source = "user";
  auto shape = std::make_shared<clsHatchShape>();
  shape->Type = "point";
  shape->PointSize = "0.05 in";
  shape->SetData("0.5,0.5");
  mine->Shape.push_back(shape);
  lib.Pattern.push_back(mine);
  lib.Save();

  pugi::xml_document saved;
  qv::loadXmlFile(saved, qv::appState().fHatch);
  pugi::xml_node root = saved.document_element();
  EXPECT_STREQ(root.name(), "hatchpatterns");
  std::vector<std::string> attrs;
  for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute()) attrs.push_back(a.name());
  EXPECT_EQ(attrs, (std::vector<std::string>{"thin", "medium", "thick"}));
  ASSERT_TRUE(root.first_child());
  EXPECT_STREQ(root.first_child().name(), "mine");
  // A single child proves that none of the built-in hatches were written, although lib held them
  // all.
  EXPECT_FALSE(root.first_child().next_sibling());
  EXPECT_FALSE(root.first_child().first_child().attribute("pointsize"));

  // A primitive's own point size does not survive the round trip: it takes the hatch's.
  clsHatchDefinitions again;
  again.Load();
  EXPECT_EQ(find(again, "mine")->Shape[0]->PointSize, find(again, "mine")->PointSize);
}

TEST_F(HatchLibrary, NamesTheFileCannotHoldAreRefusedBeforeWriting) {
  const std::string before = "<?xml version=\"1.0\"?>\n<hatchpatterns thin=\"0.2 pt\"/>\n";
  writeFile(qv::appState().fHatch, before);
  // Each row has one name that cannot be an XML name, in the hatch, the weight or the primitive
  // kind, so each of the three checks is exercised separately.
  struct Case {
    const char* hatch;
    const char* weight;
    const char* kind;
  } cases[] = {{"two words", "thin", "line"}, {"a&b", "thin", "line"}, {"1st", "thin", "line"},
               {"ok", "<bad>", "line"},       {"ok", "thin", "a b"}};
  for (const auto& c : cases) {
    clsHatchDefinitions lib;
    lib.Load();
    // The braces fill Name, Source and Thickness in that order.
    lib.LineWeight.push_back({c.weight, "overrides", "1 pt"});
    auto h = std::make_shared<clsHatch>();
    h->Name = c.hatch;
    h->Source = "overrides";
    auto s = std::make_shared<clsHatchShape>();
    s->Type = c.kind;
    h->Shape.push_back(s);
    lib.Pattern.push_back(h);
    try {
      lib.Save();
      ADD_FAILURE() << "saved " << c.hatch << " / " << c.weight << " / " << c.kind;
    } catch (const qv::FileWriteError& e) {
      EXPECT_NE(std::string(e.what()).find("hatch.xml"), std::string::npos) << e.what();
    }
    // Refusing has to happen before the file is opened for writing; the text must still match byte
    // for byte.
    EXPECT_EQ(readFile(qv::appState().fHatch), before);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 3);  // no temporary left
}

TEST_F(HatchLibrary, UnreadableUserFileKeepsThePreviousLists) {
  clsHatchDefinitions lib;
  lib.Load();
  const std::size_t hatches = lib.Pattern.size();
  // Mismatched tags, an empty file and plain text each have to throw. The same lib is used
  // throughout, so a Load that cleared its lists before parsing would show in the counts below.
  for (const char* bad : {"<hatchpatterns><open></hatchpatterns>", "", "not xml"}) {
    writeFile(qv::appState().fHatch, bad);
    try {
      lib.Load();
      ADD_FAILURE() << "loaded " << bad;
    } catch (const qv::XmlReadError& e) {
      EXPECT_NE(std::string(e.what()).find("hatch.xml"), std::string::npos) << e.what();
    }
    EXPECT_EQ(lib.Pattern.size(), hatches);
    EXPECT_EQ(lib.LineWeight.size(), 3u);
  }
  std::filesystem::remove(qv::appState().fHatch);
  // An absent file is an error as well, not an empty user library.
  EXPECT_THROW(lib.Load(), qv::XmlReadError);
  EXPECT_EQ(lib.Pattern.size(), hatches);
}

TEST_F(HatchLibrary, FailedSaveLeavesTheFileAsItWas) {
  clsHatchDefinitions lib;
  lib.Load();
  auto h = std::make_shared<clsHatch>();
  h->Name = "mine";
  h->Source = "user";
  lib.Pattern.push_back(h);
  // Read before the folder is locked, to compare with after the failed Save.
  const std::string before = readFile(qv::appState().fHatch);
  qv::test::ReadOnlyGuard guard(dir_.path());
  // Some accounts can write despite the read-only setting; Save would then succeed and the test
  // would prove nothing.
  if (!guard.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  EXPECT_THROW(lib.Save(), qv::FileWriteError);
  EXPECT_EQ(readFile(qv::appState().fHatch), before);
}

// Plain byte order would put "C" first, since capitals sort before small letters. Nothing is
// loaded, so the three names are the whole list.
TEST_F(HatchLibrary, SortPatternsOrdersNamesWithoutRegardToCase) {
  clsHatchDefinitions lib;
  for (const char* name : {"b", "C", "a"}) {
    auto h = std::make_shared<clsHatch>();
    h->Name = name;
    lib.Pattern.push_back(h);
  }
  lib.SortPatterns();
  EXPECT_EQ(lib.Pattern[0]->Name, "a");
  EXPECT_EQ(lib.Pattern[1]->Name, "b");
  EXPECT_EQ(lib.Pattern[2]->Name, "C");
}

}  // namespace
