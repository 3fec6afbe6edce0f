/*
 * Runs the depth sorts of LogData for layers, samples and well backfill, and checks the resulting
 * order, the adjusted tops and the dialog shown to the user. Logs are filled through the small
 * builders below, sorted, then compared as plain lists of text. Where dialogs matter, a
 * ScriptedDialogs object is set up before the sort, and its questions list shows what was asked.
 * Samples and backfill report a changed order once, while layers may also have their tops changed
 * to separate ties.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "model/LogData.h"
#include "support/ScriptedDialogs.h"

namespace {

// Turns a list into its Top texts in list order, so one comparison with a V checks both the order
// and the number of entries.
template <typename T>
std::vector<std::string> tops(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e->Top);
  return out;
}

std::shared_ptr<Sample> sample(const char* top) {
  auto s = std::make_shared<Sample>();
  s->Top = top;
  return s;
}

std::shared_ptr<Layer> layer(const char* top, const char* boundary = "Known", const char* soil = "") {
  auto l = std::make_shared<Layer>();
  l->Top = top;
  l->Boundary = boundary;
  l->SoilType = soil;
  return l;
}

std::shared_ptr<Backfill> backfill(const char* top, const char* bottom = "", const char* material = "") {
  auto b = std::make_shared<Backfill>();
  b->Top = top;
  b->Bottom = bottom;
  b->Material = material;
  return b;
}

using V = std::vector<std::string>;

}  // namespace

TEST(LogSorting, EmptyListsChangeNothingAndShowNothing) {
  qv::test::ScriptedDialogs dialogs;
  LogData log;
  // Cleared by hand so the test does not depend on which layers a new LogData starts with.
  log.Layers.clear();
  log.SortLayers();
  log.SortSamples();
  log.SortWellBackfill();
  EXPECT_TRUE(log.Layers.empty());
  EXPECT_TRUE(dialogs.questions.empty());
}

// A blank sample top does not count as 0 and has no fixed place: 5, blank, 3 becomes 3, 5, blank,
// yet 1, blank, 3 is accepted as it stands and shows no dialog.
TEST(LogSorting, SamplesGoInNumericOrderAndTheUserIsToldOnce) {
  struct Case {
    V before;
    V after;
    bool dialog;
  } cases[] = {
      {{"10", "2", "5"}, {"2", "5", "10"}, true},
      {{"5", "", "3"}, {"3", "5", ""}, true},
      {{"1", "", "3"}, {"1", "", "3"}, false},
      {{"4"}, {"4"}, false},
      {{"abc", "-1"}, {"-1", "abc"}, true},
  };
  for (const Case& c : cases) {
    qv::test::ScriptedDialogs dialogs;
    LogData log;
    for (const auto& t : c.before) log.Samples.push_back(sample(t.c_str()));
    // Held before sorting because the find below compares shared pointers: an equal copy in the
    // list would not satisfy it.
    auto first = log.Samples[0];
    log.SortSamples();
    EXPECT_EQ(tops(log.Samples), c.after);
    // An ASSERT, since the checks below index questions[0] and must not run on an empty list.
    ASSERT_EQ(dialogs.questions.size(), c.dialog ? 1u : 0u);
    if (c.dialog) {
      EXPECT_EQ(dialogs.questions[0].title, "Samples Updated");
      EXPECT_EQ(dialogs.questions[0].message, "The sample data has been reordered by depth.");
      EXPECT_EQ(dialogs.questions[0].actionCaption, "OK");
      EXPECT_EQ(dialogs.questions[0].cancelCaption, "");
      EXPECT_EQ(dialogs.questions[0].explanation, "");
    }
    // The same entries, not copies.
    EXPECT_NE(std::find(log.Samples.begin(), log.Samples.end(), first), log.Samples.end());
  }
}

TEST(LogSorting, EqualSampleTopsKeepTheirOrder) {
  qv::test::ScriptedDialogs dialogs;
  LogData log;
  // Equal as numbers but different as text, so a comparison of the strings would not see a tie
  // here.
  auto a = sample("3"), b = sample("3.0");
  log.Samples = {a, b};
  log.SortSamples();
  EXPECT_EQ(log.Samples[0], a);
  EXPECT_EQ(log.Samples[1], b);
  EXPECT_TRUE(dialogs.questions.empty());
  log.SortSamples();
  EXPECT_TRUE(dialogs.questions.empty());
}

TEST(LogSorting, Backfill) {
  {
    qv::test::ScriptedDialogs dialogs;
    LogData log;
    // An entry with a blank top but a material is kept, and it sorts before 5.
    log.Well.Backfill = {backfill("5", "6"), backfill("", "", "Sand")};
    log.SortWellBackfill();
    EXPECT_EQ(tops(log.Well.Backfill), (V{"", "5"}));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].title, "Well Backfill Updated");
    EXPECT_EQ(dialogs.questions[0].message, "The well backfill data has been reordered by depth.");
  }
  {
    qv::test::ScriptedDialogs dialogs;
    LogData log;
    // An entry blank in all its fields is removed. Removal alone is silent: the dialog depends on
    // the remaining entries changing order.
    log.Well.Backfill = {backfill("1", "2"), backfill(""), backfill("3", "4")};
    log.SortWellBackfill();
    EXPECT_EQ(tops(log.Well.Backfill), (V{"1", "3"}));
    EXPECT_TRUE(dialogs.questions.empty());
  }
  {
    qv::test::ScriptedDialogs dialogs;
    LogData log;
    log.Well.Backfill = {backfill(""), backfill("")};
    log.SortWellBackfill();
    EXPECT_TRUE(log.Well.Backfill.empty());
    EXPECT_TRUE(dialogs.questions.empty());
  }
}

TEST(LogSorting, LayersWithEqualTopsAreSeparatedByOneHundredth) {
  auto soils = [](const LogData& log) {
    V out;
    for (const auto& l : log.Layers) out.push_back(l->SoilType + "@" + l->Top);
    return out;
  };
  struct Case {
    std::vector<std::array<const char*, 3>> layers;  // top, boundary, name
    V after;
  } cases[] = {
      {{{{"5", "Known", "A"}}, {{"5", "Thin Layer (Bracketed)", "T"}}}, {"A@5", "T@5.01"}},
      {{{{"5", "Thin Layer (Bracketed)", "T"}}, {{"5", "Known", "A"}}}, {"A@5", "T@5.01"}},
      {{{{"5", "Known", "A"}}, {{"5", "Known", "B"}}}, {"B@5", "A@5.01"}},
      {{{{"5", "Known", "A"}}, {{"5", "BRACKETED", "T"}}, {{"5", "Known", "B"}}}, {"B@5", "A@5.01", "T@5.01"}},
      {{{{"", "Known", "E"}}, {{"0", "Known", "Z"}}}, {"Z@0", "E@0.01"}},
      {{{{"12", "Known", "A"}}, {{"12", "thin", "T"}}}, {"A@12", "T@12.01"}},
      {{{{"5", "Known", "A"}}, {{"5", " thin", "T"}}}, {"T@5", "A@5.01"}},
      {{{{"10", "Known", "A"}}, {{"2", "Known", "B"}}}, {"B@2", "A@10"}},
      // A separated tie can take a top past the ones after it: a later top below the separated
      // one still goes before it.
      {{{{"1", "Known", "A"}}, {{"1.005", "Known", "B"}}, {{"1", "Known", "C"}}, {{"1.008", "Known", "D"}}},
       {"C@1", "D@1.008", "A@1.01", "B@1.005"}},
      {{{{"1", "Known", "A"}}, {{"3", "Known", "B"}}, {{"2", "Known", "C"}}, {{"4", "Known", "D"}},
        {{"0", "Known", "E"}}},
       {"E@0", "A@1", "C@2", "B@3", "D@4"}},
  };
  for (const Case& c : cases) {
    LogData log;
    log.Layers.clear();
    for (const auto& l : c.layers) log.Layers.push_back(layer(l[0], l[1], l[2]));
    log.SortLayers();
    EXPECT_EQ(soils(log), c.after);
  }

  // Sorting again meets the adjusted tops: A and T now share 5.01.
  LogData log;
  log.Layers = {layer("5", "Known", "A"), layer("5", "Thin", "T"), layer("5", "Known", "B")};
  log.SortLayers();
  log.SortLayers();
  EXPECT_EQ(soils(log), (V{"B@5", "A@5.01", "T@5.02"}));
}
