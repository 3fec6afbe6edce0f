/*
 * Exercises the pattern, sampler and hatch libraries from XML text to saved file. The first tests
 * need no files: they Import parsed text and look at the resulting Pattern list, at GetXML and at
 * Compare. The fixture tests go through Load and Save, which find the user's libraries by the
 * paths in qv::appState(), so a test changes what is loaded by writing to those paths first. Load
 * puts the user's entries over the built-in ones, and Source tells the two apart afterwards. The
 * last test reads the same files through PatternLibraryCache.
 */
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "LibraryFixture.h"
#include "base/TextUtil.h"
#include "model/XmlFile.h"
#include "patterns/PatternLibraryCache.h"
#include "patterns/clsHatchDefinitions.h"
#include "patterns/clsPatternDefinitions.h"

namespace {

using qv::test::LibraryFixture;
using qv::test::readFile;
using qv::test::writeFile;

// The document is handed back by value, which works by move or elision because a
// pugi::xml_document cannot be copied.
pugi::xml_document parse(const std::string& text) {
  pugi::xml_document doc;
  qv::loadXmlText(doc, text);
  return doc;
}

// Both arguments go into the text unescaped. That lets `extra` carry whole child elements, but an
// id containing "<" or "&" would break the XML.
std::string entry(const std::string& id, const std::string& extra = "") {
  return "<material><id>" + id + "</id>" + extra + "</material>";
}

std::vector<std::string> ids(const clsPatternDefinitions& lib) { return lib.GetArray(); }

// The flag of Import decides the Source of an entry that names none itself: false gives "default",
// true gives "new".
TEST(PatternLibraryImport, EntriesArePlacedByIdAndReplacedInPlace) {
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Import(parse("<materials>" + entry("Sand") + entry("Clay") + "</materials>"), false);
  EXPECT_EQ(ids(lib), (std::vector<std::string>{"Clay", "Sand"}));
  // "clay" meets the existing "Clay" and takes over its place with the new spelling, while
  // "gravel" is inserted between it and "Sand". The order ignores case: by character code "Sand"
  // would come before both.
  lib.Import(parse("<materials>" + entry("gravel") + entry("clay", "<description>mine</description>") + "</materials>"),
             true);
  EXPECT_EQ(ids(lib), (std::vector<std::string>{"clay", "gravel", "Sand"}));
  EXPECT_EQ(lib.Pattern[0]->Source, "new");
  EXPECT_EQ(lib.Pattern[0]->Description, "mine");
  EXPECT_EQ(lib.Pattern[2]->Source, "default");

  // Within one document the later of two equal IDs wins, at the earlier one's place; entries
  // without an ID, and nodes that are no entries, are dropped.
  clsPatternDefinitions one(clsPatternDefinitions::material);
  // Six nodes go in and two entries come out: "B" takes the place of "b" and "a" sorts ahead of
  // it.
  one.Import(parse("<materials>" + entry("b", "<description>first</description>") + entry("a") + "<!-- note -->" +
                   entry("") + "<material/>" + entry("B", "<description>second</description>") + "</materials>"),
             false);
  EXPECT_EQ(ids(one), (std::vector<std::string>{"a", "B"}));
  EXPECT_EQ(one.Pattern[1]->Description, "second");
}

TEST(PatternLibraryImport, MissingOrEmptyValuesReadAsTheirDefaults) {
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  // An element that is present but empty counts as missing, so the empty onkey reads as "1". The
  // space in the hatch type turns into an underscore, and a hatch without a type is still kept as
  // a layer, with an empty name.
  lib.Import(parse("<materials><material><id>x</id><onkey></onkey><hatch><type>sandy silt</type></hatch>"
                   "<hatch><location>left</location><color>red</color></hatch></material></materials>"),
             false);
  ASSERT_EQ(lib.Pattern.size(), 1u);
  const clsPattern& p = *lib.Pattern[0];
  EXPECT_EQ(p.OnKey, "1");
  EXPECT_EQ(p.InUSCS, "1");
  EXPECT_EQ(p.BackColor, "&hFFFFFF");
  EXPECT_EQ(p.Description, "");
  EXPECT_EQ(p.Source, "default");
  ASSERT_EQ(p.Hatch.size(), 2u);
  EXPECT_EQ(p.Hatch[0]->Name, "sandy_silt");
  EXPECT_EQ(p.Hatch[0]->Location, "full");
  EXPECT_EQ(p.Hatch[0]->FillColor, "&h000000");
  EXPECT_EQ(p.Hatch[1]->Name, "");
  EXPECT_EQ(p.Hatch[1]->Location, "left");
  EXPECT_EQ(p.Hatch[1]->FillColor, "red");
}

TEST(PatternLibraryImport, NamesMatchWithoutRegardToCaseAndRootNamesAreNotExamined) {
  clsPatternDefinitions lib(clsPatternDefinitions::sampler);
  // A sampler library accepts a root called "materials" holding "material" elements. The Source
  // attribute in the text outranks the false flag, which would otherwise give "default", and the
  // note between the two hatches is skipped without ending the list.
  lib.Import(parse("<materials><material Source='override'><ID>SS</ID><InUSCS>1</InUSCS><HATCH><Type>solid</Type>"
                   "</HATCH><note/><hatch><type>x</type></hatch></material></materials>"),
             false);
  ASSERT_EQ(lib.Pattern.size(), 1u);
  EXPECT_EQ(lib.Pattern[0]->ID, "SS");
  EXPECT_EQ(lib.Pattern[0]->Source, "override");
  EXPECT_EQ(lib.Pattern[0]->InUSCS, "0");  // a sampler is never a USCS soil
  ASSERT_EQ(lib.Pattern[0]->Hatch.size(), 2u);
  EXPECT_EQ(lib.Pattern[0]->Hatch[1]->Name, "x");

  // Writing uses the library's own element names in lower case, whatever the input used, and
  // spells out the values that were filled in as defaults. The "&" of a colour such as &hFFFFFF
  // has to appear as &amp; in the text.
  pugi::xml_document doc = lib.GetXML(true);
  EXPECT_EQ(qv::xmlText(doc),
            "<?xml version=\"1.0\"?>\n<samplers>\n  <sampler source=\"override\">\n    <id>SS</id>\n"
            "    <description></description>\n    <onkey>1</onkey>\n    <inuscs>0</inuscs>\n"
            "    <backcolor>&amp;hFFFFFF</backcolor>\n    <hatch>\n      <type>solid</type>\n"
            "      <location>full</location>\n      <color>&amp;h000000</color>\n    </hatch>\n    <hatch>\n"
            "      <type>x</type>\n      <location>full</location>\n      <color>&amp;h000000</color>\n"
            "    </hatch>\n  </sampler>\n</samplers>\n");
}

TEST(PatternCompare, EqualUpToCaseSourceAndFlagSpelling) {
  // Builds a fresh pattern on each call, since every case alters its own copy and must not affect
  // the next one.
  auto make = [] {
    clsPattern p;
    p.ID = "Sand";
    p.Description = "Sand";
    p.InUSCS = "1";
    p.OnKey = "0";
    p.BackColor = "&hFFFFFF";
    p.Source = "default";
    p.AddHatch("sand", "full", "&h000000");
    return p;
  };
  clsPattern a = make();
  // The lambdas capture nothing, so they convert to the plain function pointer held in `change`.
  struct Case {
    const char* what;
    void (*change)(clsPattern&);
    bool equal;
  } cases[] = {
      {"case", [](clsPattern& p) { p.ID = "SAND"; p.Description = "sand"; p.BackColor = "&hffffff"; }, true},
      {"source", [](clsPattern& p) { p.Source = "new"; }, true},
      {"flag spelling", [](clsPattern& p) { p.InUSCS = "True"; p.OnKey = ""; }, true},
      {"layer case", [](clsPattern& p) { p.Hatch[0]->Name = "SAND"; }, true},
      {"flag", [](clsPattern& p) { p.OnKey = "1"; }, false},
      {"description", [](clsPattern& p) { p.Description = "Fine sand"; }, false},
      {"layer count", [](clsPattern& p) { p.AddHatch("clay", "full", "&h000000"); }, false},
      {"layer colour", [](clsPattern& p) { p.Hatch[0]->FillColor = "&h0000FF"; }, false},
      {"layer location", [](clsPattern& p) { p.Hatch[0]->Location = "left"; }, false},
  };
  // In the flag case an empty OnKey equals "0". This differs from Import, where an empty onkey
  // element becomes "1", so the two rules must not be merged.
  for (const auto& c : cases) {
    clsPattern b = make();
    c.change(b);
    EXPECT_EQ(a.Compare(b), c.equal) << c.what;
  }
}

class PatternLibrary : public LibraryFixture {};

// With nothing from the user, the list holds built-in entries alone. Comparing each neighbour pair
// for strictly less proves both the order and that no two IDs are equal when case is ignored.
TEST_F(PatternLibrary, EmptyUserFileGivesTheBuiltInEntries) {
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  ASSERT_FALSE(lib.Pattern.empty());
  for (const auto& p : lib.Pattern) EXPECT_EQ(p->Source, "default") << p->ID;
  for (std::size_t i = 1; i < lib.Pattern.size(); ++i)
    EXPECT_LT(qv::compareIgnoreCase(lib.Pattern[i - 1]->ID, lib.Pattern[i]->ID), 0);
  // Passing false leaves out entries whose Source is "default", so here the root element has no
  // children.
  EXPECT_FALSE(lib.GetXML(false).document_element().first_child());
  int all = 0;
  for (pugi::xml_node n = lib.GetXML(true).document_element().first_child(); n; n = n.next_sibling()) ++all;
  EXPECT_EQ(all, static_cast<int>(lib.Pattern.size()));

  clsPatternDefinitions empty(clsPatternDefinitions::sampler);
  EXPECT_TRUE(empty.GetArray().empty());
}

TEST_F(PatternLibrary, UserEntriesOverrideAndOnlyTheyAreSaved) {
  // The first entry collides with the built-in "SP", the second is unknown to the built-in list.
  // Their source attributes differ from what Load will report, which is "new" for both.
  writeFile(qv::appState().fMaterials,
            "<materials><material source='override'><id>sp</id><description>Beach sand</description>"
            "<onkey></onkey><backcolor></backcolor><hatch><type>sand</type></hatch></material>"
            "<material source='default'><id>Zeolite</id></material></materials>");
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  clsPatternDefinitions builtIn(clsPatternDefinitions::material);
  writeFile(dir_ / "empty.xml", emptyLibrary("materials"));
  {
    // The path is switched to an empty library just for this Load, giving the built-in entries for
    // comparison. It has to be put back before lib.Save() below, which writes to the same path.
    auto saved = qv::appState().fMaterials;
    qv::appState().fMaterials = dir_ / "empty.xml";
    builtIn.Load();
    qv::appState().fMaterials = saved;
  }
  // The index is found in the built-in list and then used on the merged one. That works because
  // "sp" replaces "SP" in place and "Zeolite" is added at the end.
  std::size_t spAt = 0;
  while (spAt < builtIn.Pattern.size() && builtIn.Pattern[spAt]->ID != "SP") ++spAt;
  ASSERT_LT(spAt, builtIn.Pattern.size());
  // Two user entries make the list longer by one, as the other one replaces an entry.
  EXPECT_EQ(lib.Pattern.size(), builtIn.Pattern.size() + 1);
  EXPECT_EQ(lib.Pattern[spAt]->ID, "sp");
  EXPECT_EQ(lib.Pattern[spAt]->Source, "new");
  EXPECT_EQ(lib.Pattern[spAt]->OnKey, "1");
  EXPECT_EQ(lib.Pattern[spAt]->BackColor, "&hFFFFFF");
  EXPECT_EQ(lib.Pattern.back()->ID, "Zeolite");
  EXPECT_EQ(lib.Pattern.back()->Source, "new");

  // An edited built-in entry is saved with its source and comes back as "new".
  for (auto& p : lib.Pattern)
    if (p->ID == "GW") {
      // Changing the description alone would not get the entry saved: Source must also leave
      // "default".
      p->Description = "edited";
      p->Source = "override";
    }
  lib.Save();
  pugi::xml_document saved;
  qv::loadXmlFile(saved, qv::appState().fMaterials);
  std::vector<std::string> savedIds;
  for (pugi::xml_node n = saved.document_element().first_child(); n; n = n.next_sibling())
    savedIds.push_back(n.child("id").text().get());
  // The file keeps the order of the library, so the built-in "GW" precedes the user's two entries.
  EXPECT_EQ(savedIds, (std::vector<std::string>{"GW", "sp", "Zeolite"}));
  EXPECT_STREQ(saved.document_element().first_child().attribute("source").value(), "override");
  clsPatternDefinitions again(clsPatternDefinitions::material);
  again.Load();
  for (auto& p : again.Pattern)
    if (p->ID == "GW") {
      EXPECT_EQ(p->Description, "edited");
      EXPECT_EQ(p->Source, "new");
    }
}

TEST_F(PatternLibrary, UnreadableUserFileKeepsThePreviousEntries) {
  clsPatternDefinitions lib(clsPatternDefinitions::sampler);
  lib.Load();
  auto before = lib.GetArray();
  ASSERT_FALSE(before.empty());
  // The sampler element is never closed, so the text is not well-formed XML. The list loaded
  // before must survive the failed attempt unchanged.
  writeFile(qv::appState().fSamplers, "<samplers><sampler><id>x</id></samplers>");
  // A try block is used instead of EXPECT_THROW because the message is checked too: it has to name
  // the file.
  try {
    lib.Load();
    ADD_FAILURE() << "a malformed library loaded";
  } catch (const qv::XmlReadError& e) {
    EXPECT_NE(std::string(e.what()).find("samplers.xml"), std::string::npos) << e.what();
  }
  EXPECT_EQ(lib.GetArray(), before);
}

// A FIFO in place of a user library would block the program for ever: it is refused at once and
// the entries stay.
TEST_F(PatternLibrary, AFifoInPlaceOfALibraryIsRefusedWithoutWaiting) {
  clsHatchDefinitions hatches;
  hatches.Load();
  const auto before = hatches.Pattern.size();
  std::filesystem::remove(qv::appState().fHatch);
  // mkfifo fails when the path exists, hence the removal just before. Opening a FIFO for reading
  // normally waits for a writer, and none ever comes here.
  ASSERT_EQ(::mkfifo(qv::appState().fHatch.c_str(), 0600), 0);
  ::alarm(20);  // ends the test program if the load blocks
  try {
    hatches.Load();
    ADD_FAILURE() << "a FIFO was read as a library";
  } catch (const qv::XmlReadError& e) {
    EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
  }
  ::alarm(0);
  EXPECT_EQ(hatches.Pattern.size(), before);
}

TEST_F(PatternLibrary, FailedSaveLeavesTheFileAsItWas) {
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  // Gives the save an entry to write, so a file that had been rewritten would differ from the text
  // read below.
  lib.Pattern[0]->Source = "override";
  const std::string before = readFile(qv::appState().fMaterials);
  qv::test::ReadOnlyGuard guard(dir_.path());
  // Permission bits do not stop every user, root for one. Without this check the save would
  // succeed there and the test would fail for no fault of the library.
  if (!guard.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  EXPECT_THROW(lib.Save(), qv::FileWriteError);
  EXPECT_EQ(readFile(qv::appState().fMaterials), before);
}

}  // namespace


namespace {

// Lists the IDs in document order; a node without an id child contributes an empty string.
std::vector<std::string> cachedIds(const pugi::xml_document& doc) {
  std::vector<std::string> out;
  for (pugi::xml_node n = doc.document_element().first_child(); n; n = n.next_sibling())
    out.push_back(n.child("id").text().get());
  return out;
}

// A print job reads each library once; the next job sees what was saved in between, and a
// library that failed to load is read again at the next use.
TEST_F(PatternLibrary, AJobCacheLoadsEachLibraryOnce) {
  qv::PatternLibraryCache job;
  auto first = cachedIds(job.library(false));
  ASSERT_FALSE(first.empty());
  writeFile(qv::appState().fMaterials, "<materials><material><id>Zz</id></material></materials>");
  // The file has changed, but this cache goes on returning what it read first.
  EXPECT_EQ(cachedIds(job.library(false)), first);
  qv::PatternLibraryCache next;
  // The argument false selects materials and true selects samplers. "Zz" comes last because the
  // built-in entries are present as well and the list is sorted.
  EXPECT_EQ(cachedIds(next.library(false)).back(), "Zz");

  writeFile(qv::appState().fSamplers, "<samplers>");
  qv::PatternLibraryCache failing;
  // The failed load must not be remembered: the same object succeeds below once the file is
  // readable, and returns the built-in samplers.
  EXPECT_THROW(failing.library(true), qv::XmlReadError);
  writeFile(qv::appState().fSamplers, emptyLibrary("samplers"));
  EXPECT_FALSE(cachedIds(failing.library(true)).empty());
}

}  // namespace
