/*
 * Checks both directions of a log's Dataset element: what LogData writes and what it reads back.
 * Writer tests fill a log, call GetData and examine the resulting pugixml tree, or compare its
 * text with a stored fixture. Reader tests wrap a small fragment in a Dataset tag, pass it to
 * SetData on a new log and look at the fields. Round-trip tests join the two and compare texts, so
 * a value lost on either side shows as a difference. The tests build their own logs and share only
 * the helpers below.
 */
#include <gtest/gtest.h>

#include "SampleProject.h"
#include "model/LogData.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"
#include "support/TestSupport.h"

namespace {

// Comparing logs through this text makes the order and spelling of elements and attributes count,
// as well as their values.
std::string element(const LogData& log) { return qv::xmlText(log.GetData()); }

// SetData runs on a log fresh from its constructor, so a field the reader leaves alone still shows
// the constructor's value.
std::unique_ptr<LogData> readBack(const std::string& text) {
  auto log = std::make_unique<LogData>();
  log->SetData(text);
  return log;
}

// The attributes go inside the opening tag and the inner text between the tags. With both empty
// the text is "<Dataset ></Dataset>", an element with nothing in it, which is how the default
// values are tested.
std::unique_ptr<LogData> readDataset(const std::string& inner, const std::string& attributes = "") {
  return readBack("<Dataset " + attributes + ">" + inner + "</Dataset>");
}

}  // namespace

// The fixture holds the whole text, so a changed default, a new attribute or another order fails
// here. An intended change of the format needs the fixture changed with it.
TEST(DatasetWriter, NewLogGivesTheFullElement) {
  LogData log;
  EXPECT_EQ(element(log), qv::test::readFile(qv::test::fixturesDir() / "datafile" / "new-log-dataset.xml"));
}

// East goes to X and ew, north to Y and ns. Both elements are called Coords and child() finds only
// the first, so the second is reached through next_sibling.
TEST(DatasetWriter, CoordinatesUnderBothPairsOfNames) {
  LogData log;
  log.CoordN = "N";
  log.CoordE = "E";
  pugi::xml_document doc = log.GetData();
  pugi::xml_node ds = doc.document_element();
  pugi::xml_node first = ds.child("Coords"), second = first.next_sibling("Coords");
  EXPECT_STREQ(first.attribute("X").value(), "E");
  EXPECT_STREQ(first.attribute("Y").value(), "N");
  EXPECT_STREQ(second.attribute("ns").value(), "N");
  EXPECT_STREQ(second.attribute("ew").value(), "E");
}

TEST(DatasetWriter, SkipsOnlyBlankWellEntries) {
  LogData log;
  auto bf = [](const char* t, const char* b, const char* m) {
    auto e = std::make_shared<Backfill>();
    e->Top = t;
    e->Bottom = b;
    e->Material = m;
    return e;
  };
  // An entry is left out only when its texts are all empty. The single space in the last Top
  // counts as text, so two of these three are written.
  log.Well.Backfill = {bf("", "", "Sand"), bf("", "", ""), bf(" ", "", "")};
  auto label = [](const char* t, const char* p, const char* l, const char* f) {
    auto e = std::make_shared<WellLabel>();
    e->Top = t;
    e->PointsTo = p;
    e->Label = l;
    e->FontSize = f;
    return e;
  };
  // A font size alone does not make a label worth writing: "12" with nothing else is dropped,
  // while "cap" in PointsTo is enough to keep the other.
  log.Well.Labels = {label("", "cap", "", "Default"), label("", "", "", "12")};
  for (int k = 0; k < 3; ++k) log.Well.Pipes.push_back(std::make_shared<Pipe>());
  auto si = [](const char* t, const char* b) {
    auto e = std::make_shared<SlottedInterval>();
    e->Top = t;
    e->Bottom = b;
    return e;
  };
  // An interval with just one end, like the last one, is kept; only the pair without text goes,
  // which leaves two SlottedSections.
  log.Well.Pipes[0]->SlottedIntervals = {si("1", "2"), si("", ""), si("", "5")};

  pugi::xml_document doc = log.GetData();
  pugi::xml_node well = doc.document_element().child("Well_Completion");
  EXPECT_EQ(XMLExtends::numChildrenWithTag(well, "Backfill"), 2);
  EXPECT_STREQ(well.child("Backfill").attribute("Backfill").value(), "Sand");
  // This tests that the attribute exists, not that it has text: the Sand entry has an empty Top,
  // and it must be written all the same.
  EXPECT_TRUE(well.child("Backfill").attribute("Top"));
  EXPECT_EQ(XMLExtends::numChildrenWithTag(well, "Labels"), 1);
  std::vector<std::string> tags;
  for (pugi::xml_node c : well.children()) tags.push_back(c.name());
  // Pipes carry their number, counted from 1, in the tag name, and an untouched pipe is still
  // written. Leaving it out would shift the numbers of those after it.
  EXPECT_EQ(tags, (std::vector<std::string>{"Backfill", "Backfill", "Labels", "Pipe1", "Pipe2", "Pipe3"}));
  EXPECT_EQ(XMLExtends::numChildrenWithTag(well.child("Pipe1"), "SlottedSections"), 2);
  std::vector<std::string> pipeAttributes;
  for (pugi::xml_attribute a : well.child("Pipe3").attributes()) pipeAttributes.push_back(a.name());
  EXPECT_EQ(pipeAttributes, (std::vector<std::string>{"enabled", "depth", "stickupheight", "protectorheight", "endcap",
                                                      "casingelevation", "wellbox", "wellboxtop", "wellboxbottom",
                                                      "doublecased"}));
}

// The sample is untouched, so this also shows that values nobody set still get their attributes.
TEST(DatasetWriter, SampleCarriesSevenLabValuesInOrder) {
  LogData log;
  log.Samples.push_back(std::make_shared<Sample>());
  pugi::xml_document doc = log.GetData();
  std::vector<std::string> names;
  for (pugi::xml_attribute a : doc.document_element().child("Samples").child("Data").attributes())
    names.push_back(a.name());
  EXPECT_EQ(names, (std::vector<std::string>{"Top", "Type", "Number", "Length", "Blows", "Consistency", "Lab1", "Lab2",
                                             "Lab3", "Lab4", "Lab5", "Lab6", "Lab7", "Remarks", "Style", "Offset",
                                             "VerticalPosition", "FontSize"}));
}

// Every layer and sample element carries each of its values under its own name, in a fixed
// order, however many entries there are.
TEST(DatasetWriter, LayersAndSamplesCarryEachValueUnderItsName) {
  // Each value is a prefix of its own plus the entry's number, such as "st0" and "st1", so
  // swapping two fields or mixing up two entries cannot go unnoticed.
  LogData log;
  log.Layers.clear();
  log.Samples.clear();
  for (int n = 0; n < 2; ++n) {
    std::string k = std::to_string(n);
    auto l = std::make_shared<Layer>();
    l->Top = "t" + k;
    l->Boundary = "b" + k;
    l->Bottom = "";
    l->SoilType = "st" + k;
    l->Consistency = "c" + k;
    // The ampersand, angle bracket and quote must come through unchanged. The comparison below is
    // made in the tree, where values stand unescaped.
    l->Description = "d&<\"" + k;
    l->FontSize = "f" + k;
    l->ColorOverride = "co" + k;
    l->BackColorOverride = "bc" + k;
    l->Shrink = "s" + k;
    l->ShowOnDepthColumn = "sd" + k;
    l->ShowOnElevationColumn = "se" + k;
    log.Layers.push_back(l);
    auto s = std::make_shared<Sample>();
    s->Constructor();
    s->Top = "t" + k;
    s->SampleType = "ty" + k;
    s->Label = "n" + k;
    s->Length = "";
    s->BlowCount = "bl" + k;
    s->Consistency = "c" + k;
    for (int c = 0; c < Sample::kCustomColumns; ++c) s->CustomColumn[static_cast<std::size_t>(c)] = "lab" + std::to_string(c + 1) + k;
    s->Remarks = "r" + k;
    s->Position = "p" + k;
    s->Offset = "o" + k;
    s->VerticalPosition = "v" + k;
    s->FontSize = "f" + k;
    log.Samples.push_back(s);
  }
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // Keeps the attributes in document order, so comparing two lists checks names, values and order
  // at once.
  auto pairs = [](pugi::xml_node d) {
    Pairs out;
    for (pugi::xml_attribute a : d.attributes()) out.emplace_back(a.name(), a.value());
    return out;
  };
  pugi::xml_document doc = log.GetData();
  pugi::xml_node ds = doc.document_element();
  std::vector<std::string> sections;
  for (pugi::xml_node child : ds.children()) sections.push_back(child.name());
  // Units and Coords each appear twice, at different places. Code that looks a section up by name
  // alone reaches only the first of each.
  EXPECT_EQ(sections, (std::vector<std::string>{"Template", "Units", "Coords", "Units", "Figure", "FreeFormProjectInfo",
                                                "Coords", "Header", "HeaderChecks", "Soil_Layers", "Water", "Samples",
                                                "Recoveries", "Images", "Well_Completion"}));
  // n serves as the number of the expected entry and as a count. Without the check for 2 after the
  // loop, an empty section would pass, since the loop body would not run.
  int n = 0;
  for (pugi::xml_node d : ds.child("Soil_Layers").children()) {
    std::string k = std::to_string(n++);
    EXPECT_STREQ(d.name(), "Data");
    EXPECT_EQ(pairs(d), (Pairs{{"Top", "t" + k}, {"Type", "b" + k}, {"Bottom", ""}, {"Soil_Type", "st" + k},
                               {"Consistency", "c" + k}, {"Description", "d&<\"" + k}, {"FontSize", "f" + k},
                               {"ColorOverride", "co" + k}, {"BackColorOverride", "bc" + k}, {"Shrink", "s" + k},
                               {"ShowOnDepthColumn", "sd" + k}, {"ShowOnElevationColumn", "se" + k}}));
  }
  EXPECT_EQ(n, 2);
  n = 0;
  for (pugi::xml_node d : ds.child("Samples").children()) {
    std::string k = std::to_string(n++);
    EXPECT_STREQ(d.name(), "Data");
    Pairs expected{{"Top", "t" + k}, {"Type", "ty" + k}, {"Number", "n" + k}, {"Length", ""}, {"Blows", "bl" + k},
                   {"Consistency", "c" + k}};
    // Attribute names count from 1 but CustomColumn from 0: column 0 of the second sample holds
    // "lab11" and is written as Lab1.
    for (int c = 1; c <= Sample::kCustomColumns; ++c)
      expected.emplace_back("Lab" + std::to_string(c), "lab" + std::to_string(c) + k);
    // The attribute called Style holds the sample's Position, hence the prefix "p".
    for (const Pairs::value_type& p : Pairs{{"Remarks", "r"}, {"Style", "p"}, {"Offset", "o"}, {"VerticalPosition", "v"},
                                            {"FontSize", "f"}})
      expected.emplace_back(p.first, p.second + k);
    EXPECT_EQ(pairs(d), expected);
  }
  EXPECT_EQ(n, 2);
}

TEST(DatasetWriter, BrokenEntryFailsWithoutAHalfElement) {
  LogData log;
  auto s = std::make_shared<Sample>();
  // The writer needs seven lab columns, so a list of three makes it fail in the middle of a
  // sample.
  s->CustomColumn.resize(3);
  log.Samples.push_back(s);
  pugi::xml_document target;
  pugi::xml_node root = target.append_child("Document");
  EXPECT_ANY_THROW(log.AppendDataTo(root));
  // After the failure the parent has no child at all: a caller that catches the exception is not
  // left with part of a log in its document.
  EXPECT_FALSE(root.first_child());
  // This replaces the short sample, so the null entry alone causes the next exception.
  log.Samples = {nullptr};
  EXPECT_THROW(log.GetData(), NilObjectException);
}

TEST(DatasetRoundTrip, EverythingComesBackAndWritesTheSameText) {
  auto log = qv::test::richLog("B-1");
  log->OnFence = "false";
  log->OnPlan = "false";
  std::string first = element(*log);
  auto back = readBack(first);
  // The source log had "false" in both flags, yet the copy has the constructor's "true" and still
  // writes the same text further down. The two flags are therefore not part of this element.
  EXPECT_EQ(back->OnFence, "true");
  EXPECT_EQ(back->OnPlan, "true");
  EXPECT_EQ(back->FreeFormProjectInfo, log->FreeFormProjectInfo);
  EXPECT_EQ(back->Layers[0]->Description, log->Layers[0]->Description);
  EXPECT_EQ(back->Layers[0]->Shrink, "True");
  EXPECT_EQ(back->Well.Labels[0]->Label, "2\" PVC");
  EXPECT_EQ(back->Header, log->Header);
  // The Label attribute belongs to the project reader.
  EXPECT_EQ(back->Label, "New Log");
  // The label is written into the element but SetData does not take it back, so it has to be
  // copied by hand before the texts can match.
  back->Label = log->Label;
  EXPECT_EQ(element(*back), first);
  // A second pass shows that the text is stable: reading and writing again adds nothing, and the
  // header list stays at 19 entries.
  auto again = readBack(element(*back));
  again->Label = log->Label;
  EXPECT_EQ(element(*again), first);
  EXPECT_EQ(again->Header.size(), 19u);
}

// The PrintedOffset attribute of the Dataset wins over the OffsetDepth of Well_Completion: with
// "4" and "3" given, the result is "4". OffsetDepth serves when the attribute is missing, and "0"
// when both are. Spaces around the number are removed, so " 2.5 " gives "2.5".
TEST(DatasetReader, PrintedOffsetAndFirstTick) {
  EXPECT_EQ(readDataset(R"(<Well_Completion OffsetDepth="3"/>)")->PrintedOffset, "3");
  EXPECT_EQ(readDataset(R"(<Well_Completion OffsetDepth="3"/>)", R"(PrintedOffset="4")")->PrintedOffset, "4");
  EXPECT_EQ(readDataset("")->PrintedOffset, "0");
  EXPECT_EQ(readDataset("", R"(PrintedOffset=" 2.5 " FirstTick=" 1 ")")->PrintedOffset, "2.5");
  EXPECT_EQ(readDataset("", R"(FirstTick=" 1 ")")->FirstTick, "1");
  EXPECT_EQ(readDataset("")->FirstTick, "0");
}

// The ending .tpl is added unless the name already has it in either case: "site" becomes
// "site.tpl" but "SITE.TPL" stays. An empty or missing name gives just ".tpl".
TEST(DatasetReader, TemplateUnitsAndCoordinates) {
  EXPECT_EQ(readDataset(R"(<Template Name="site"/>)")->TemplateName, "site.tpl");
  EXPECT_EQ(readDataset(R"(<Template Name="SITE.TPL"/>)")->TemplateName, "SITE.TPL");
  EXPECT_EQ(readDataset(R"(<Template Name=""/>)")->TemplateName, ".tpl");
  EXPECT_EQ(readDataset("")->TemplateName, ".tpl");

  auto none = readDataset("");
  EXPECT_EQ(none->UnitsIn, "english");
  EXPECT_EQ(none->UnitsOut, "english");
  // The two elements contradict each other on purpose. The first one decides, so the result is
  // metric in and english out.
  auto units = readDataset(R"(<Units Input="metric" Output="english"/><units input="english" output="metric"/>)");
  EXPECT_EQ(units->UnitsIn, "metric");
  EXPECT_EQ(units->UnitsOut, "english");

  // Again the first element is used: north is its Y, "2", and not the "3" of the second.
  auto coords = readDataset(R"(<Coords X="1" Y="2"/><Coords ns="3" ew="4"/>)");
  EXPECT_EQ(coords->CoordN, "2");
  EXPECT_EQ(coords->CoordE, "1");
  // Within one element ns comes before y, so "100" is taken and "200" ignored; y is read only when
  // ns is missing.
  EXPECT_EQ(readDataset(R"(<coords ns="100" y="200"/>)")->CoordN, "100");
  EXPECT_EQ(readDataset(R"(<coords y="200"/>)")->CoordN, "200");
}

// A boring whose coordinates nobody typed keeps them empty through reading and saving: read as
// "0" it would stand at east 0, north 0 on every site plan. A stored "0" is a coordinate.
TEST(DatasetReader, CoordinatesKeepTheirTextThroughReadingAndSaving) {
  // North comes before east here, while the XML names X, which is east, first. Keep this in mind
  // when adding a row.
  struct Case {
    const char* name;
    const char* element;
    const char* north;
    const char* east;
  };
  const Case cases[] = {
      {"missing element", "", "", ""},
      {"missing attributes", "<Coords/><Coords/>", "", ""},
      {"empty", R"(<Coords X="" Y=""/><Coords ns="" ew=""/>)", "", ""},
      {"one empty", R"(<Coords X="" Y="12"/><Coords ns="12" ew=""/>)", "12", ""},
      {"zero", R"(<Coords X="0" Y="0"/><Coords ns="0" ew="0"/>)", "0", "0"},
      {"numbers", R"(<Coords X="1200.75" Y="-4500.25"/><Coords ns="-4500.25" ew="1200.75"/>)", "-4500.25", "1200.75"},
  };
  for (const Case& c : cases) {
    // Adds the row's name to a failure message, since all rows fail on the same lines.
    SCOPED_TRACE(c.name);
    auto log = readDataset(c.element);
    EXPECT_EQ(log->CoordN, c.north);
    EXPECT_EQ(log->CoordE, c.east);
    // Both Coords elements are checked after saving, because a default slipped into just one of
    // them would otherwise stay hidden.
    pugi::xml_document saved = log->GetData();
    pugi::xml_node first = saved.document_element().child("Coords"), second = first.next_sibling("Coords");
    EXPECT_STREQ(first.attribute("X").value(), c.east);
    EXPECT_STREQ(first.attribute("Y").value(), c.north);
    EXPECT_STREQ(second.attribute("ns").value(), c.north);
    EXPECT_STREQ(second.attribute("ew").value(), c.east);
    auto again = readBack(element(*log));
    EXPECT_EQ(again->CoordN, c.north);
    EXPECT_EQ(again->CoordE, c.east);
  }
}

// Index counts from 1 and the list from 0: Index 17 lands in Header[16]. Zero, negative and
// non-numeric indexes are skipped, an entry without Value gives an empty text, and Index 25
// stretches the list from 19 entries to 25.
TEST(DatasetReader, HeaderEntries) {
  auto log = readDataset(
      R"(<Header><Data Index="1" Value="p"/><!-- kept by hand --><Data Index="17" Value="125"/><Data Index="0" Value="x"/>
         <Data Index="-2" Value="x"/><Data Index="abc" Value="x"/><Data Index="4"/><Data Index="25" Value="far"/></Header>)");
  EXPECT_EQ(log->Header.size(), 25u);
  EXPECT_EQ(log->Header[0], "p");
  EXPECT_EQ(log->Header[16], "125");
  EXPECT_EQ(log->Header[3], "");
  EXPECT_EQ(log->Header[24], "far");
  EXPECT_EQ(std::count(log->Header.begin(), log->Header.end(), "x"), 0);

  // A crafted index cannot make the list huge.
  auto crafted = readDataset(R"(<Header><Data Index="2000000000" Value="x"/><Data Index="1001" Value="x"/></Header>)");
  // The limit is 1000: Index 1001 leaves the list at 19 entries, while 1000 is still taken and
  // stretches it to 1000.
  EXPECT_EQ(crafted->Header.size(), 19u);
  EXPECT_EQ(readDataset(R"(<Header><Data Index="1000" Value="x"/></Header>)")->Header.size(), 1000u);
}

TEST(DatasetReader, EntriesAreTakenAmongMatchingChildrenOnly) {
  // White space, comments and stray elements between entries shift nothing.
  auto log = readDataset(R"(<Soil_Layers>
      <Data Top="7" Soil_Type="C"/>
      <note/>
      <Data Top="2" Soil_Type="A"/>
      <Data Top="5" Soil_Type="B"/>
    </Soil_Layers>
    <Samples><Data Top="1"/><x/><Data Top="2"/></Samples>)");
  ASSERT_EQ(log->Layers.size(), 3u);
  // Layers come back ordered by Top, not as they stand in the text: 7, 2, 5 becomes 2, 5, 7, hence
  // A, B, C.
  EXPECT_EQ(log->Layers[0]->SoilType, "A");
  EXPECT_EQ(log->Layers[1]->SoilType, "B");
  EXPECT_EQ(log->Layers[2]->SoilType, "C");
  ASSERT_EQ(log->Samples.size(), 2u);
  EXPECT_EQ(log->Samples[1]->Top, "2");
  // The element has no Lab attributes, yet the list has its full seven columns, which the writer
  // relies on.
  EXPECT_EQ(log->Samples[1]->CustomColumn.size(), 7u);
}

TEST(DatasetReader, MissingSectionsGiveDefaults) {
  auto log = readDataset("");
  EXPECT_TRUE(log->Layers.empty());  // the constructor's layer is gone
  EXPECT_TRUE(log->Samples.empty());
  // Reading sets "0" where the text says nothing. A new log that was never read has an empty
  // AutoDepth instead.
  EXPECT_EQ(log->AutoSampler, "0");
  EXPECT_EQ(log->AutoDepth, "0");
  EXPECT_TRUE(log->Well.Pipes.empty());
  // The lookups added the missing elements to the log's own document.
  pugi::xml_node root = log->Data->document_element();
  EXPECT_STREQ(root.name(), "Dataset");
  EXPECT_TRUE(root.child("Well_Completion"));
  EXPECT_TRUE(root.child("Soil_Layers"));
}

TEST(DatasetReader, LowerCaseNamesReadTheSame) {
  auto log = qv::test::richLog("B-1");
  std::string text = element(*log);
  std::string lower;
  // Lower-case every tag and attribute name, leaving values alone.
  bool inValue = false, inTag = false;
  // This simple scan relies on quotes and angle brackets inside values being escaped, as in
  // 2&quot; PVC. A raw quote would flip inValue and lower-case values from there on.
  for (char c : text) {
    if (c == '"') inValue = !inValue;
    if (c == '<') inTag = true;
    if (c == '>') inTag = false;
    // The cast to unsigned char matters for bytes above 127: std::tolower has undefined behaviour
    // for negative values other than EOF.
    lower.push_back(inTag && !inValue ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c);
  }
  auto back = readBack(lower);
  back->Label = log->Label;
  // The writer uses its usual names again, so equal texts mean that each written value was found
  // under its lower-case name.
  EXPECT_EQ(element(*back), text);
}

// Parsing comes before any field is set. A failed read therefore empties the document but leaves
// values such as Figure as they were.
TEST(DatasetReader, TextThatIsNotXmlRaisesAndEmptiesTheDocument) {
  LogData log;
  log.Figure = "kept";
  EXPECT_THROW(log.SetData("<Dataset><Header>"), qv::XmlReadError);
  EXPECT_THROW(log.SetData("not xml at all"), qv::XmlReadError);
  EXPECT_FALSE(log.Data->first_child());
  EXPECT_EQ(log.Figure, "kept");
}
