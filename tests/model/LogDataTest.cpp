/*
 * Checks the parts of LogData that work without XML: the values a new log starts with, and the
 * methods that interpret units, check boxes, header texts, depths and sampler types. Most tests
 * run a table of inputs against a new log for each row, so no row sees the state of another.
 * Several methods read fixed places in the Header list, which the tests fill directly.
 */
#include <gtest/gtest.h>

#include "model/LogData.h"

// A new log already has one layer, with an empty Top, and 19 empty header entries. Its XML
// document exists but holds nothing, so Data can be used without a null check.
TEST(LogData, NewLogHasItsDefaults) {
  LogData log;
  EXPECT_EQ(log.Header, std::vector<std::string>(19));
  EXPECT_EQ(log.Label, "New Log");
  EXPECT_EQ(log.FirstTick, "0");
  EXPECT_EQ(log.UnitsIn, "english");
  EXPECT_EQ(log.UnitsOut, "english");
  EXPECT_EQ(log.OnFence, "true");
  EXPECT_EQ(log.OnPlan, "true");
  ASSERT_TRUE(log.Data);
  EXPECT_FALSE(log.Data->first_child());
  EXPECT_TRUE(log.Well.Pipes.empty() && log.Well.Backfill.empty() && log.Well.Labels.empty());
  ASSERT_EQ(log.Layers.size(), 1u);
  EXPECT_EQ(log.Layers[0]->Boundary, "Known");
  EXPECT_EQ(log.Layers[0]->Top, "");
  EXPECT_TRUE(log.Samples.empty() && log.Water.empty() && log.Recoveries.empty() && log.Images.empty());
  EXPECT_EQ(log.AutoDepth, "");
  EXPECT_EQ(log.PrintedOffset, "");
}

// Only certain spellings mean metric, among them "m", "cm", "m/cm" and "metric" in any case. Other
// text, including "metres" and the empty text, gives english. Spaces are not removed, so " metric"
// is english too.
TEST(LogData, SetUnitsLowerCasesBeforeComparing) {
  struct Case {
    const char* in;
    const char* out;
    const char* unitsIn;
    const char* unitsOut;
  } cases[] = {{"M", "FT/IN", "metric", "english"},
               {"cm", "m/cm", "metric", "metric"},
               {"", "metres", "english", "english"},
               {"Metric", "english", "metric", "english"},
               {" metric", "feet", "english", "english"}};
  for (const Case& c : cases) {
    LogData log;
    log.SetUnits(c.in, c.out);
    EXPECT_EQ(log.UnitsIn, c.unitsIn) << c.in;
    EXPECT_EQ(log.UnitsOut, c.unitsOut) << c.out;
  }
}

// The two directions treat unknown values differently: an unknown state becomes 0, unchecked, but
// an unknown number becomes Indeterminate.
TEST(LogData, CheckBoxStates) {
  EXPECT_EQ(LogData::GetState(CheckBoxState::Checked), 1);
  EXPECT_EQ(LogData::GetState(CheckBoxState::Indeterminate), 2);
  EXPECT_EQ(LogData::GetState(CheckBoxState::Unchecked), 0);
  EXPECT_EQ(LogData::GetState(static_cast<CheckBoxState>(5)), 0);
  EXPECT_EQ(LogData::SetState(-1), CheckBoxState::Indeterminate);
  EXPECT_EQ(LogData::SetState(7), CheckBoxState::Indeterminate);
  for (CheckBoxState s : {CheckBoxState::Unchecked, CheckBoxState::Checked, CheckBoxState::Indeterminate})
    EXPECT_EQ(LogData::SetState(LogData::GetState(s)), s);
}

// The number is a plain list position counted from 0, so 3 means Header[3], which the Dataset
// element stores under Index 4.
TEST(LogData, UpdateHeaderThreeAlsoRenamesTheLog) {
  LogData log;
  log.UpdateHeader(3, "B-7");
  EXPECT_EQ(log.Label, "B-7");
  EXPECT_EQ(log.Header[3], "B-7");
  log.UpdateHeader(2, "site");
  EXPECT_EQ(log.Label, "B-7");
}

// The elevation is read from Header[16]. The number must start the text and may be followed by a
// foot mark or by a space and more words; "125ft" and " 125" give -1234, the answer for no
// elevation. A wanted unit converts from UnitsIn, so 100 feet give 30.48 metres; an empty one
// converts nothing.
TEST(LogData, GetElevation) {
  struct Case {
    const char* header;
    const char* unitsIn;
    const char* wanted;
    double expected;
  } cases[] = {
      {"125.4", "english", "", 125.4},     {"125'", "english", "", 125},        {"125.4 ft MSL", "english", "", 125.4},
      {" 125", "english", "", -1234},      {"el 125", "english", "", -1234},    {"125ft", "english", "", -1234},
      {"5'6\"", "english", "", -1234},     {"", "english", "", -1234},          {"-1234", "english", "", -1234},
      {"100", "english", "m", 30.48},      {"100", "metric", "m", 100},         {"30.48", "metric", "feet", 100},
      {"30.48", "Metric", "english", 100}, {"100", "english", "f", 100},        {"100", "metric", "", 100},
  };
  for (const Case& c : cases) {
    LogData log;
    log.Header[16] = c.header;
    log.UnitsIn = c.unitsIn;
    EXPECT_NEAR(log.GetElevation(c.wanted), c.expected, 1e-9) << c.header << " / " << c.wanted;
  }
}

// The result is the largest of the layers' tops and bottoms and Header[15], but at least 0, so
// layers at -3 and -1 give 0.
TEST(LogData, GetMaxDepth) {
  auto layer = [](const char* top, const char* bottom = "") {
    auto l = std::make_shared<Layer>();
    l->Top = top;
    l->Bottom = bottom;
    return l;
  };
  LogData log;
  log.Layers = {layer("0"), layer("5"), layer("12.5")};
  EXPECT_EQ(log.GetMaxDepth(), 12.5);
  log.Header[15] = "20";
  EXPECT_EQ(log.GetMaxDepth(), 20);
  log.Header[15] = "";
  // The new layer's top, 10, lies above the 12.5 already there; its bottom, 14, sets the result.
  log.Layers.push_back(layer("10", "14"));
  EXPECT_EQ(log.GetMaxDepth(), 14);
  log.Layers.clear();
  EXPECT_EQ(log.GetMaxDepth(), 0);
  log.Layers = {layer("-3"), layer("-1")};
  EXPECT_EQ(log.GetMaxDepth(), 0);
}

// Names are sorted, joined with a comma and a space, and listed once; empty types are skipped.
// Case is ignored when looking for duplicates, and "Core" keeps the spelling met first.
TEST(LogData, GetAllSamplers) {
  auto samplers = [](std::vector<const char*> types) {
    LogData log;
    for (const char* t : types) {
      auto s = std::make_shared<Sample>();
      s->SampleType = t;
      log.Samples.push_back(s);
    }
    return log.GetAllSamplers();
  };
  EXPECT_EQ(samplers({"SS", "ST", "SS", ""}), "SS, ST");
  EXPECT_EQ(samplers({"ST", "SS"}), "SS, ST");
  EXPECT_EQ(samplers({"ST"}), "ST");
  EXPECT_EQ(samplers({"", ""}), "");
  EXPECT_EQ(samplers({}), "");
  EXPECT_EQ(samplers({"Core", "core"}), "Core");
}
