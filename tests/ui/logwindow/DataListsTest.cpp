// The data lists of the log window on their own: how a log fills each list and how each list is
// copied back into the log, which rows become entries, what the cells no column shows carry
// through an edit, and the pipe flags.
#include <QComboBox>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <memory>

#include "model/LogData.h"
#include "support/ScriptedDialogs.h"
#include "ui/controls/ZtListBox.h"
#include "ui/logwindow/DataLists.h"
#include "ui/logwindow/LogDataControls.h"
#include "ui/logwindow/LogDataRows.h"

namespace {

// Only the top and description are set, so every other field keeps what a new Layer starts with.
// The inserted row in the test below is checked against that difference: its fields must come back
// empty instead.
std::shared_ptr<Layer> layer(const std::string& top, const std::string& description) {
  auto l = std::make_shared<Layer>();
  l->Top = top;
  l->Description = description;
  return l;
}

std::shared_ptr<Sample> sample(const std::string& top, const std::string& id) {
  auto s = std::make_shared<Sample>();
  s->Top = top;
  s->Label = id;
  return s;
}

// Reads by cell index without asking for the column count, so it can also reach cells stored past
// the last visible column, such as cells 14 to 17 of the samples list.
std::vector<std::string> rowTexts(const ZtListBox& list, int row, int cells) {
  std::vector<std::string> out;
  for (int c = 0; c < cells; ++c) out.push_back(list.Cell(row, c));
  return out;
}

TEST(LayersList, EditKeepsTheFieldsWithoutAColumnAndDropsRowsWithoutTop) {
  LogData log;
  // Clearing first makes indexes 0 and 1 the two layers pushed here, whatever a new log starts
  // with.
  log.Layers.clear();
  log.Layers.push_back(layer("0", "Sand"));
  log.Layers.push_back(layer("5", "Clay"));
  log.Layers[0]->ShowOnDepthColumn = "1";
  log.Layers[0]->ShowOnElevationColumn = "0";
  log.Layers[0]->Shrink = "1";
  log.Layers[1]->setBoundary("thin layer");
  log.Layers[1]->ColorOverride = "&cFFFFFF";
  ZtListBox list;
  qv::lists::prepareLayers(list);
  DisplayLayers(log, list);
  ASSERT_EQ(list.RowCount(), 2);
  EXPECT_EQ(rowTexts(list, 1, 9), (std::vector<std::string>{"5", "thin layer", "", "", "", "Clay", "Default", "&cFFFFFF", "&hFFFFFF"}));

  // The user inserts a row above the clay, types a top into it, and clears nothing else.
  list.InsertRow(1, "2.50");
  // The list now has five rows: sand, the inserted 2.50, clay, the empty row and the blank-top
  // row.
  list.AddRow(std::string());  // an empty row the list added below the last
  list.AddRow(std::vector<std::string>{" ", "", "", "", "", "blank top"});
  const std::vector<std::shared_ptr<Layer>>* array = &log.Layers;
  // Holding the old layer keeps its memory in use. Without this reference a new layer could be
  // given the same address, and the pointer comparison below would fail by chance.
  std::shared_ptr<Layer> before = log.Layers[0];
  UpdateLayers(log, list);

  // Five rows give four layers because only the row whose top is the empty string is dropped. Row
  // 4 of the list therefore becomes layer 3.
  ASSERT_EQ(log.Layers.size(), 4u);
  EXPECT_EQ(&log.Layers, array);
  EXPECT_NE(log.Layers[0], before) << "every update makes new layers";
  // These three fields have no column, so their values can only return if the list carried them
  // along with the row. They must follow the sand row even though new layers are built and another
  // row was inserted.
  EXPECT_EQ(log.Layers[0]->ShowOnDepthColumn, "1");
  EXPECT_EQ(log.Layers[0]->ShowOnElevationColumn, "0");
  EXPECT_EQ(log.Layers[0]->Shrink, "1");
  // The inserted row has only a top: every other field empty, not a new layer's defaults.
  EXPECT_EQ(log.Layers[1]->Top, "2.50");
  EXPECT_EQ(log.Layers[1]->Boundary, "");
  EXPECT_EQ(log.Layers[1]->FontSize, "");
  EXPECT_EQ(log.Layers[1]->ColorOverride, "");
  EXPECT_EQ(log.Layers[1]->ShowOnDepthColumn, "");
  EXPECT_EQ(log.Layers[2]->Boundary, "thin layer");
  // The boundary is held both as text and as an enum value, and rebuilding the layer from its cell
  // has to set the two in step.
  EXPECT_EQ(log.Layers[2]->BoundaryT, Layer::ThinLayer);
  EXPECT_EQ(log.Layers[2]->ColorOverride, "&cFFFFFF");
  EXPECT_EQ(log.Layers[3]->Top, " ") << "a single blank is a top";
}

TEST(SamplesList, HiddenCellsCarryPlacementThroughAnEditAndLabValuesKeepTheirColumns) {
  LogData log;
  auto s = sample("2", "S-1");
  s->Position = "Left";
  s->Offset = "0.2";
  s->FontSize = "8";
  s->VerticalPosition = "bottom";
  // Laboratory value i is shown in column 6 + i: index 2 lands in column 8, under the heading
  // Lab3. The seven values fill columns 6 to 12, which puts the remarks in column 13.
  s->CustomColumn[2] = "23%";
  s->Remarks = "wet";
  log.Samples.push_back(s);
  ZtListBox list;
  qv::lists::prepareSamples(list);
  EXPECT_EQ(list.ColumnCount(), 14);
  EXPECT_EQ(list.Heading(8), "Lab3");
  DisplaySamples(log, list);
  ASSERT_EQ(list.RowCount(), 1);
  EXPECT_EQ(list.Cell(0, 8), "23%");
  EXPECT_EQ(list.Cell(0, 13), "wet");
  // The list has 14 columns, numbered 0 to 13, so cells 14 and up are hidden. They hold the
  // placement fields, which a user cannot see but an edit must not lose.
  EXPECT_EQ(rowTexts(list, 0, 18)[14], "Left");
  EXPECT_EQ(rowTexts(list, 0, 18)[17], "bottom");

  list.setCell(0, 2, "S-1a");
  // This row has two cells, far fewer than the list's columns. The missing ones must read as empty
  // text, and the new sample must still get all seven laboratory values, since other code indexes
  // them.
  list.AddRow(std::vector<std::string>{"4", "SPT"});
  UpdateSamples(log, list);
  ASSERT_EQ(log.Samples.size(), 2u);
  EXPECT_EQ(log.Samples[0]->Label, "S-1a");
  EXPECT_EQ(log.Samples[0]->CustomColumn[2], "23%");
  EXPECT_EQ(log.Samples[0]->Position, "Left");
  EXPECT_EQ(log.Samples[0]->Offset, "0.2");
  EXPECT_EQ(log.Samples[0]->FontSize, "8");
  EXPECT_EQ(log.Samples[0]->VerticalPosition, "bottom");
  EXPECT_EQ(log.Samples[1]->CustomColumn.size(), 7u);
  EXPECT_EQ(log.Samples[1]->Position, "");
  EXPECT_EQ(log.Samples[1]->VerticalPosition, "");
}

TEST(SamplesList, AFailureWhileFillingIsReportedAndKeepsTheRowsSoFar) {
  qv::test::ScriptedDialogs dialogs;
  LogData log;
  log.Samples.push_back(sample("1", "A"));
  log.Samples.push_back(sample("2", "B"));
  // Only indexes 0 to 2 remain, so filling the row fails on the fourth value, after the label in
  // column 2 has been written.
  log.Samples[1]->CustomColumn.resize(3);  // a sample short of laboratory values
  ZtListBox list;
  qv::lists::prepareSamples(list);
  DisplaySamples(log, list);
  // Comparing the whole vector also proves that the failure is reported once and that the first,
  // complete sample raises no message.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Oops...out of bounds error."});
  ASSERT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.Cell(1, 2), "B") << "the failing row keeps what it got";

  log.Samples.push_back(nullptr);
  // Removing the short sample leaves sample A followed by the null one, so the second display can
  // fail only on the null pointer.
  log.Samples.erase(log.Samples.begin() + 1);
  DisplaySamples(log, list);
  // The messages pile up across both displays, hence the look at the last one. A null sample gets
  // the general message, not the out of bounds one.
  EXPECT_EQ(dialogs.messages.back(), "Some error happened.");
}

struct WaterCase {
  const char* depth;
  bool kept;
};

TEST(WaterList, OnlyRowsWithANumericDepthBecomeLevels) {
  // The whole text has to be a number, apart from blanks around it. "5-7" and "12 ft" begin with a
  // number and are still refused, and so is "nan", although common parsers such as strtod accept
  // it.
  const WaterCase cases[] = {{"12.5", true}, {"-3", true},   {"+4.", true},   {"1e2", true}, {" 7 ", true},
                             {"", false},    {"abc", false}, {"5-7", false},  {"12 ft", false}, {"nan", false}};
  for (const WaterCase& c : cases) {
    LogData log;
    ZtListBox list;
    qv::lists::prepareWater(list);
    list.AddRow(std::vector<std::string>{c.depth, "", "note"});
    UpdateWater(log, list);
    // This must be an ASSERT, because the checks below index the first element.
    ASSERT_EQ(log.Water.size(), c.kept ? 1u : 0u) << "depth \"" << c.depth << "\"";
    if (c.kept) {
      // The depth is stored as typed, not as the parsed number: " 7 " keeps its blanks and "1e2"
      // does not become 100.
      EXPECT_EQ(log.Water[0]->Depth, c.depth);
      EXPECT_EQ(log.Water[0]->WaterType, "") << "an empty symbol type stays empty, not solid";
    }
  }
}

TEST(WaterList, DisplayReplacesEveryRowAndKeepsUnknownSymbolTypes) {
  LogData log;
  auto w = std::make_shared<Water>();
  w->Depth = "8";
  w->WaterType = "dashed";
  log.Water.push_back(w);
  ZtListBox list;
  qv::lists::prepareWater(list);
  // Two rows are in the list before the display, so a display that appended would end with three
  // rows, not one.
  list.AddRow(std::vector<std::string>{"junk", "open", "x"});
  list.AddRow(std::string());
  DisplayWater(log, list);
  ASSERT_EQ(list.RowCount(), 1);
  EXPECT_EQ(rowTexts(list, 0, 3), (std::vector<std::string>{"8", "dashed", ""}));
  ASSERT_EQ(list.MyMenuContents.size(), 2u);
  // "dashed" is not among the choices, yet the cell above shows it. The menu limits what can be
  // picked, not what a log may already contain.
  EXPECT_EQ(*list.MyMenuContents[1]->GetList(), (std::vector<std::string>{"open", "solid"}));
}

TEST(ImageAndRecoveryLists, RowsAreKeptByTheirOwnTests) {
  LogData log;
  ZtListBox images;
  qv::lists::prepareImages(images);
  images.AddRow(std::vector<std::string>{"", "Remarks", "center", "2", "/pics/a.jpg"});  // path only: kept
  images.AddRow(std::vector<std::string>{"3", "", "", "", ""});                          // top only: kept
  images.AddRow(std::vector<std::string>{"", "Custom Column 2", "right", "4", ""});      // neither: dropped
  UpdateImages(log, images);
  ASSERT_EQ(log.Images.size(), 2u);
  EXPECT_EQ(log.Images[0]->Filename, "/pics/a.jpg");
  EXPECT_EQ(log.Images[1]->Align, "") << "an empty Justify stays empty";
  EXPECT_EQ(*images.MyMenuContents[1]->GetList(), qv::rows::imageColumnItems());
  EXPECT_EQ(images.ColumnType(4), ZtListBox::TypeButton);

  ZtListBox recoveries;
  qv::lists::prepareRecoveries(recoveries);
  recoveries.AddRow(std::vector<std::string>{"", "lost"});
  // "two" is accepted: a recovery needs only a length that is not empty, unlike a water level,
  // whose depth must be numeric.
  recoveries.AddRow(std::vector<std::string>{"two", "90%"});
  UpdateRecoveries(log, recoveries);
  ASSERT_EQ(log.Recoveries.size(), 1u);
  EXPECT_EQ(log.Recoveries[0]->Length, "two");
  EXPECT_EQ(recoveries.AlternateRowColor, QColor(0xF2, 0xF2, 0xF2));
}

// The controls of the well tab, prepared once and shared by show and store. After changing the
// popup's index, call show before store, so that the controls hold the chosen pipe's values when
// they are written back.
struct Well {
  ZtListBox backfill, labels, pipe, slotted;
  QComboBox popup;
  Well() {
    popup.addItems({"Pipe 1", "Pipe 2", "Pipe 3", "Pipe 4", "Pipe 5"});
    popup.setCurrentIndex(0);
    qv::lists::preparePipe(pipe);
    qv::lists::prepareSlotted(slotted);
    qv::lists::prepareBackfill(backfill);
    // The popup has to be filled before this line, because the labels list is prepared from its
    // item count, here 5.
    qv::lists::prepareLabels(labels, popup.count());
  }
  void show(LogData& log) { DisplayWell(log, backfill, labels, popup.currentIndex(), popup, pipe, slotted); }
  void store(LogData& log) { UpdateWell(log, backfill, labels, popup, pipe, slotted); }
};

TEST(WellTab, ANewLogShowsOneDefaultPipeAndEmptyLists) {
  LogData log;
  Well w;
  // Preparing leaves 31 rows in these two lists. The display must remove them, as a blank backfill
  // row would otherwise be stored as an entry.
  EXPECT_EQ(w.backfill.RowCount(), 31);
  EXPECT_EQ(w.labels.RowCount(), 31);
  EXPECT_EQ(w.labels.MyMenuContents[1]->GetList()->size(), 15u);
  w.show(log);
  // The test adds no pipe itself; displaying the well creates the first one in the log.
  ASSERT_EQ(log.Well.Pipes.size(), 1u);
  EXPECT_EQ(w.backfill.RowCount(), 0);
  EXPECT_EQ(w.labels.RowCount(), 0);
  EXPECT_EQ(w.slotted.RowCount(), 0);
  ASSERT_EQ(w.pipe.RowCount(), 10);
  std::vector<bool> checks;
  // In column 1, rows 0, 1, 2 and 9 are check boxes and rows 3 to 8 are text, so the two kinds are
  // collected separately.
  for (int r : {0, 1, 2, 9}) checks.push_back(w.pipe.CellCheck(r, 1));
  EXPECT_EQ(checks, (std::vector<bool>{false, true, false, false}));
  std::vector<std::string> texts;
  for (int r = 3; r <= 8; ++r) texts.push_back(w.pipe.Cell(r, 1));
  EXPECT_EQ(texts, (std::vector<std::string>{"-0.5", "0", "", "", "", "0"}));
  EXPECT_EQ(w.pipe.Cell(9, 0), "Double Cased (2 pipes only)");
}

struct FlagCase {
  const char* stored;
  CheckBoxState shown;
  const char* storedBack;
};

// The leading number is cut toward zero: "0.9" and "-0.5" give 0, "1.7x" gives 1, and text with no
// number, even "true", gives 0. Zero is unchecked, one is checked, and any other value, such as -1
// or 1e300, is mixed and stored as "2".
TEST(WellTab, PipeFlagsReadByLeadingNumberAndStoreAsZeroOneOrTwo) {
  const FlagCase cases[] = {{"true", CheckBoxState::Unchecked, "0"},  {"false", CheckBoxState::Unchecked, "0"},
                            {"", CheckBoxState::Unchecked, "0"},      {"0.9", CheckBoxState::Unchecked, "0"},
                            {"-0.5", CheckBoxState::Unchecked, "0"},  {"1", CheckBoxState::Checked, "1"},
                            {"1.7x", CheckBoxState::Checked, "1"},    {"2", CheckBoxState::Indeterminate, "2"},
                            {"-1", CheckBoxState::Indeterminate, "2"}, {"1e300", CheckBoxState::Indeterminate, "2"}};
  for (const FlagCase& c : cases) {
    EXPECT_EQ(qv::rows::flagState(c.stored), c.shown) << c.stored;
    LogData log;
    log.Well.Pipes.push_back(std::make_shared<Pipe>());
    log.Well.Pipes[0]->Enabled = c.stored;
    Well w;
    w.show(log);
    // CellCheck is false for a mixed box as well as for an unchecked one. Only the value stored
    // back tells those two apart.
    EXPECT_EQ(w.pipe.CellCheck(0, 1), c.shown == CheckBoxState::Checked) << c.stored;
    // Row 5 is the casing depth. Storing rewrites the untouched flag too, so "1.7x" comes back as
    // "1" after an edit that had nothing to do with it.
    w.pipe.setCell(5, 1, "12");  // an edit of another cell of the tab
    w.store(log);
    EXPECT_EQ(log.Well.Pipes[0]->Enabled, c.storedBack) << c.stored;
    EXPECT_EQ(log.Well.Pipes[0]->CasingDepth, "12");
  }
}

TEST(WellTab, AClickOnAMixedBoxTurnsItOnThenOff) {
  LogData log;
  log.Well.Pipes.push_back(std::make_shared<Pipe>());
  log.Well.Pipes[0]->WellBox = "2";
  Well w;
  w.show(log);
  w.pipe.setCellCheck(2, 1, true);
  w.store(log);
  EXPECT_EQ(log.Well.Pipes[0]->WellBox, "1");
  // There is no show in between, so this starts from the checked state left by the first click.
  // The mixed state must not return once the user has clicked.
  w.pipe.setCellCheck(2, 1, false);
  w.store(log);
  EXPECT_EQ(log.Well.Pipes[0]->WellBox, "0");
}

TEST(WellTab, ChoosingAPipeAddsPipesAndEditsTouchOnlyTheChosenPipe) {
  LogData log;
  Well w;
  w.show(log);
  w.slotted.AddRow(std::vector<std::string>{"10", "20"});
  // The first pipe's interval has to reach the log before the popup moves, because the next show
  // refills the slotted list from another pipe.
  w.store(log);
  w.popup.setCurrentIndex(2);
  w.show(log);
  // Index 2 needs three pipes, so the display adds the two that are missing.
  ASSERT_EQ(log.Well.Pipes.size(), 3u);
  EXPECT_EQ(w.slotted.RowCount(), 0);
  w.slotted.AddRow(std::vector<std::string>{"30", "40"});
  w.backfill.AddRow(std::string());  // a blank row is an entry
  w.store(log);
  ASSERT_EQ(log.Well.Pipes[0]->SlottedIntervals.size(), 1u);
  EXPECT_EQ(log.Well.Pipes[0]->SlottedIntervals[0]->Top, "10");
  // The pipe that was skipped over exists but received nothing from either store.
  EXPECT_EQ(log.Well.Pipes[1]->SlottedIntervals.size(), 0u);
  ASSERT_EQ(log.Well.Pipes[2]->SlottedIntervals.size(), 1u);
  EXPECT_EQ(log.Well.Pipes[2]->SlottedIntervals[0]->Bottom, "40");
  // Backfill belongs to the well as a whole, not to the chosen pipe.
  EXPECT_EQ(log.Well.Backfill.size(), 1u);
  EXPECT_EQ(log.Well.Backfill[0]->Material, "");
}

TEST(WellTab, MaterialChoicesSortWithoutRegardToCaseAndKeepTheOtherColumns) {
  ZtListBox backfill;
  qv::lists::prepareBackfill(backfill);
  // A plain byte-wise sort would put "Clay" and "GW" ahead of "asphalt", so this input shows that
  // case is ignored.
  qv::lists::setMaterialChoices(backfill, qv::rows::sortedMaterialIds({"sand", "Clay", "GW", "asphalt"}));
  ASSERT_EQ(backfill.MyMenuContents.size(), 3u);
  EXPECT_EQ(*backfill.MyMenuContents[2]->GetList(), (std::vector<std::string>{"asphalt", "Clay", "GW", "sand"}));
  EXPECT_TRUE(backfill.MyMenuContents[0]->GetList()->empty());
}

// ---- the header panel's small rules ----

TEST(HeaderRules, CalendarWritesOnlyRealDates) {
  // A null text marks a date that must be refused. 1900 is not a leap year but 2000 is, being
  // divisible by 400. Accepted dates are written without leading zeros.
  struct Case {
    int month, day, year;
    const char* text;
  } cases[] = {{3, 7, 2021, "3/7/2021"}, {12, 31, 1999, "12/31/1999"}, {2, 29, 2024, "2/29/2024"},
               {2, 29, 2023, nullptr},   {2, 29, 1900, nullptr},       {2, 29, 2000, "2/29/2000"},
               {4, 31, 2021, nullptr},   {5, 0, 2021, nullptr},        {13, 1, 2021, nullptr}};
  for (const Case& c : cases) {
    auto got = qv::rows::calendarDate(c.month, c.day, c.year);
    if (c.text) EXPECT_EQ(got, std::optional<std::string>(c.text));
    else EXPECT_FALSE(got) << c.month << "/" << c.day << "/" << c.year;
  }
}

// The items come first, in the order given and not sorted. With no items their separator goes too,
// so the menu never opens with a line.
TEST(HeaderRules, QuickFillMenuSeparatesItemsOnlyWhenThereAreSome) {
  EXPECT_EQ(qv::rows::quickFillMenuCaptions({}), (std::vector<std::string>{"Add/Edit", "Calendar", "-"}));
  EXPECT_EQ(qv::rows::quickFillMenuCaptions({"Smith", "Jones"}),
            (std::vector<std::string>{"Smith", "Jones", "-", "Add/Edit", "Calendar", "-"}));
}

TEST(HeaderRules, FlagsUnitsIndexesAndCaptions) {
  for (const char* set : {"1", "true", "TRUE", "Auto", "auto"}) EXPECT_TRUE(qv::rows::autoFlagSet(set)) << set;
  // Case is ignored for the words, but blanks are not trimmed, so " 1" counts as clear.
  for (const char* clear : {"", "0", "false", " 1", "yes"}) EXPECT_FALSE(qv::rows::autoFlagSet(clear)) << clear;
  EXPECT_EQ(qv::rows::unitsRowText("MeTrIc"), "m/cm");
  // The trailing blank stops the match, and anything that is not exactly "metric", in any case,
  // falls back to feet and inches.
  EXPECT_EQ(qv::rows::unitsRowText("metric "), "ft/in");
  EXPECT_EQ(qv::rows::unitsRowText(""), "ft/in");
  // Stored numbers run from 1 to 18 and become indexes 0 to 17. Fractions are cut first, so "4.9"
  // becomes 4 and then index 3; anything outside the range or without a number gives no index.
  EXPECT_EQ(qv::rows::headerInputIndex("1"), 0);
  EXPECT_EQ(qv::rows::headerInputIndex("18"), 17);
  EXPECT_EQ(qv::rows::headerInputIndex("4.9"), 3);
  EXPECT_FALSE(qv::rows::headerInputIndex("19"));
  EXPECT_FALSE(qv::rows::headerInputIndex(""));
  EXPECT_FALSE(qv::rows::headerInputIndex("x"));
  EXPECT_FALSE(qv::rows::headerInputIndex("-3"));
  EXPECT_EQ(qv::rows::figureCaption("Figure"), "Figure:");
  // The literal holds two backslashes once C++ has read the escapes. They disappear along with the
  // blanks on both sides, and the colon is added last.
  EXPECT_EQ(qv::rows::figureCaption("Plate \\\\ No."), "PlateNo.:");
}

// The arguments come as name, number, location, while the text puts location before number. Three
// different values make a swapped pair show up.
TEST(HeaderRules, ProjectBlockPairsEachLabelWithItsOwnField) {
  EXPECT_EQ(qv::rows::composedProjectInfo("Dam", "P-12", "Springfield"),
            "<9><b>Project: </b>Dam\n<b>Project Location: </b>Springfield\n<b>Project Number: </b>P-12</9>");
}

}  // namespace
