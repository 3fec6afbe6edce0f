/*
 * Pins down the free functions of MiscExtends: unit conversion, number and date text, truth
 * values, splitting, line breaks, folders and dialogs. Most tests are tables of input and expected
 * result, since odd spellings and stray blanks are where callers depend on exact behaviour. Folder
 * tests work inside a TempDir. ScriptedDialogs stands in for the user: it records messages and
 * questions and hands back the answers queued beforehand, so it has to exist before the call under
 * test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "model/MiscExtends.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"

using namespace MiscExtends;
namespace fs = std::filesystem;

// A number with no unit or an unknown word comes back unconverted whatever the code, so "5
// furlongs" gives 5. A doubled, leading or trailing blank around a unit gives 0 instead, as does a
// code that is not known, such as 3. With code 0 an inch is 72, hence 0.1 in gives 7.2.
TEST(MiscExtends, ConvertUnits) {
  struct Case {
    const char* text;
    int code;
    // The factors are floats widened to double. The double 0.39370078 is a slightly different
    // number, and EXPECT_DOUBLE_EQ, which allows only 4 units in the last place, would reject it.
    double expected;
  } cases[] = {
      {"0.1 in", 1, 0.1},
      {"0.1 in", 0, 7.2},
      {"0.1 IN", 0, 7.2},
      {"1 cm", 1, static_cast<double>(0.39370078f)},
      {"6 pt", 1, 6 * static_cast<double>(0.013888889f)},
      {"1 inch", 2, static_cast<double>(25.4f)},
      {"1 in", 4, static_cast<double>(2.54f)},
      {"1 in", 8, 1440},
      {"1 in", 16, 600},
      {"12", 0, 12},
      {"12", 16, 12},
      {"5 furlongs", 0, 5},
      {"1 in", 3, 0},
      {"1  in", 1, 0},
      {" 1 in", 1, 0},
      {"1 in ", 1, 0},
      {"1 in x", 1, 0},
      {"3 ", 1, 3},
      {"", 1, 0},
      {"abc in", 0, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ConvertUnits(c.text, c.code), c.expected) << c.text << " / " << c.code;
  // The table computes its expectation from the float factor; this states the same result as a
  // plain decimal, with a tolerance to match.
  EXPECT_NEAR(ConvertUnits("6 pt", 1), 0.0833333340, 1e-9);
}

// A length typed with a decimal comma is kept with a point, so that it reads as typed; a text
// that would not then read as its number in its own unit is kept exactly as typed.
TEST(MiscExtends, LengthWithPoint) {
  struct Case {
    const char* typed;
    const char* kept;
    double inches;  // what the kept text reads as
  } cases[] = {
      {"0,25 in", "0.25 in", 0.25},
      {"1,5", "1.5", 1.5},
      {"-0,5 in", "-0.5 in", -0.5},
      {"+1,5 in", "+1.5 in", 1.5},
      {"12,5 cm", "12.5 cm", 12.5 * static_cast<double>(0.39370078f)},
      {",5 in", ".5 in", 0.5},
      {"7,2 pt", "7.2 pt", 7.2 * static_cast<double>(0.013888889f)},
      {"0,25 IN", "0.25 IN", 0.25},
      {"2,5e1 mm", "2.5e1 mm", 25 * static_cast<double>(0.03937008f)},
      // A blank after the number and no word: the number alone.
      {"1,5 ", "1.5 ", 1.5},
      // Kept as typed: no comma, no number, a thousands mark, a list, more than a number and a unit.
      {"0.25 in", "0.25 in", 0.25},
      {"abc", "abc", 0},
      {"", "", 0},
      {"1,000.5 in", "1,000.5 in", 1},
      {"1.234,5", "1.234,5", 1.234},
      {"1,2,3", "1,2,3", 1},
      {"Arial,8,Bold", "Arial,8,Bold", 0},
      {",", ",", 0},
      {"0,25 in extra", "0,25 in extra", 0},
      {"0,25 in ", "0,25 in ", 0},
      {" 0,25 in", " 0,25 in", 0},
      {"1,5\tin", "1,5\tin", 1},
      // A word that is no unit, or a unit without a blank, would be read without it: "0.25cm" as
      // 0.25 in.
      {"12,5 ft", "12,5 ft", 12},
      {"0,25 furlongs", "0,25 furlongs", 0},
      {"0,25in", "0,25in", 0},
      {"0,25cm", "0,25cm", 0},
  };
  for (const Case& c : cases) {
    const std::string kept = LengthWithPoint(c.typed);
    EXPECT_EQ(kept, c.kept) << '"' << c.typed << '"';
    // Reading the kept text back shows why the comma matters: a number ends at a comma left in
    // place, so "12,5 ft" reads as 12 and "1,000.5 in" as 1, whereas "1,5" kept as "1.5" reads as
    // 1.5.
    EXPECT_DOUBLE_EQ(ConvertUnits(kept, Inches), c.inches) << '"' << c.typed << '"';
  }
}

// At most two decimals, no trailing zeros and no zero before the point. A value that rounds to
// zero gives an empty text, without a sign: -0.004 becomes "", not "-0". 1.999 rounds up to "2".
TEST(MiscExtends, FormatNumber) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{2.5, "2.5"}, {3, "3"}, {0.25, ".25"}, {-1.256, "-1.26"}, {1.999, "2"}, {0, ""},
               {0.004, ""},  {-0.004, ""}, {-0.25, "-.25"}, {10.1, "10.1"}, {100, "100"}};
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(MiscExtends, BooleansAndArrays) {
  for (const char* t : {"true", "TRUE", "TrUe", "1"}) EXPECT_TRUE(BoolVal(t)) << t;
  // Text is not trimmed or read as a number, so "01" and "1.0" are false although the number they
  // spell is not zero.
  for (const char* t : {" true", "01", "1.0", "yes", ""}) EXPECT_FALSE(BoolVal(t)) << t;
  EXPECT_TRUE(BoolVal(-3));
  EXPECT_FALSE(BoolVal(0));
  EXPECT_EQ(ToInt(true), 1);
  EXPECT_EQ(ToInt(false), 0);

  EXPECT_TRUE(Contains({"mastertemplate.tpl", "b"}, "MASTERTEMPLATE.TPL"));
  EXPECT_FALSE(Contains({}, "x"));
  EXPECT_EQ(Max({1, 3, 3, 2}), 3);
  EXPECT_EQ(min({4, -1, 2}), -1);
  // An empty list has no smallest or largest value; it throws rather than returning a number a
  // caller could mistake for one.
  EXPECT_THROW(min({}), std::out_of_range);
  EXPECT_THROW(Max({}), std::out_of_range);
}

// The second argument is a set of single characters, not one separator string: " -" cuts at a
// blank or a dash. Empty pieces are dropped, so doubled, leading and trailing delimiters leave no
// trace. An empty set returns the text whole, while an empty text returns no pieces at all.
TEST(MiscExtends, SplitTbl) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitTbl("sand--silt clay", " -"), (V{"sand", "silt", "clay"}));
  EXPECT_EQ(SplitTbl("-a-", "-"), (V{"a"}));
  EXPECT_EQ(SplitTbl("", "-"), V{});
  EXPECT_EQ(SplitTbl("a b", ""), (V{"a b"}));
  // Delimiters match in either case: the small x also cuts at X.
  EXPECT_EQ(SplitTbl("1x2X3", "x"), (V{"1", "2", "3"}));
  EXPECT_EQ(SplitTbl("a\r\n\r\nb\n", "\r\n"), (V{"a", "b"}));
  // Characters, not bytes: a delimiter that is one letter of several bytes.
  EXPECT_EQ(SplitTbl("aéb", "é"), (V{"a", "b"}));
  EXPECT_EQ(SplitTbl("aÉb", "é"), (V{"a", "b"}));
  // This is the first byte of é in UTF-8. It is no character by itself, and matching it would cut
  // the letter in half.
  EXPECT_EQ(SplitTbl("aéb", "\xC3"), (V{"aéb"}));
}

// Three marks become a line break: two backslashes, two slashes, and a backslash followed by n.
// Blanks next to a break and at the ends of the text are removed, but breaks themselves are not,
// so a mark at the very start or end still leaves its newline.
TEST(MiscExtends, ReplaceAllLineEndings) {
  EXPECT_EQ(ReplaceAllLineEndings("one \\\\ two"), "one\ntwo");
  EXPECT_EQ(ReplaceAllLineEndings("a//b\\nc"), "a\nb\nc");
  EXPECT_EQ(ReplaceAllLineEndings("  plain text  "), "plain text");
  EXPECT_EQ(ReplaceAllLineEndings("x\\\\ny"), "x\nny");  // two backslashes first, then the letter n stays
  // The two slashes of a web address are a mark like any other, so an address in such a text is
  // split over two lines.
  EXPECT_EQ(ReplaceAllLineEndings("see http://host"), "see http:\nhost");
  // Texts with no mark come back as they are; a mark anywhere in them, first or last, is read.
  EXPECT_EQ(ReplaceAllLineEndings("sand/gravel, 1/2 in / 3 in"), "sand/gravel, 1/2 in / 3 in");
  EXPECT_EQ(ReplaceAllLineEndings("ends in a slash/"), "ends in a slash/");
  EXPECT_EQ(ReplaceAllLineEndings("/starts/"), "/starts/");
  EXPECT_EQ(ReplaceAllLineEndings("a/b//"), "a/b\n");
  EXPECT_EQ(ReplaceAllLineEndings("//a"), "\na");
  EXPECT_EQ(ReplaceAllLineEndings("a\\\\"), "a\n");
  EXPECT_EQ(ReplaceAllLineEndings("a\nb"), "a\nb");
  EXPECT_EQ(ReplaceAllLineEndings("a \n b"), "a\nb");
  EXPECT_EQ(ReplaceAllLineEndings("one\\two"), "one\\two");
}

TEST(MiscExtends, GetOrCreateDirectory) {
  qv::test::TempDir tmp;
  qv::test::ScriptedDialogs dialogs;

  auto existing = GetOrCreateDirectory(tmp.path().string(), true);
  ASSERT_TRUE(existing);
  EXPECT_EQ(*existing, tmp.path());

  auto one = GetOrCreateDirectory((tmp / "new").string(), false);
  ASSERT_TRUE(one);
  EXPECT_TRUE(fs::is_directory(tmp / "new"));

  fs::path deep = tmp / "a" / "b" / "c";
  auto several = GetOrCreateDirectory(deep.string(), false);
  ASSERT_TRUE(several);
  EXPECT_EQ(*several, deep);
  EXPECT_TRUE(fs::is_directory(deep));

  qv::test::writeFile(tmp / "file", "x");
  // The flag decides whether a path that is a file gets reported: with false the result is just
  // empty, with true the user also sees a message.
  EXPECT_FALSE(GetOrCreateDirectory((tmp / "file").string(), false));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(GetOrCreateDirectory((tmp / "file").string(), true));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "This is not a directory path");

  // A level below a file cannot be created: reported whatever the flag.
  dialogs.messages.clear();
  std::string below = (tmp / "file" / "x" / "y").string();
  EXPECT_FALSE(GetOrCreateDirectory(below, false));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // rfind with position 0 succeeds only at the start of the text, so this is a prefix check. The
  // message names the full path and then the level that failed, here x; what follows the colon is
  // left open.
  EXPECT_EQ(dialogs.messages[0].rfind("There was an error in creating fTmp in GetOrCreateDirectory (" + below + ", x): ", 0),
            0u)
      << dialogs.messages[0];
}

TEST(MiscExtends, GetOrCreateDirectoryInReadOnlyFolderReportsAndCreatesNothing) {
  qv::test::TempDir tmp;
  qv::test::ScriptedDialogs dialogs;
  // Declared after tmp, so it is destroyed before the folder object is.
  qv::test::ReadOnlyGuard guard(tmp.path());
  // Permissions do not hold back every account, a superuser for example. There the call would
  // succeed and the test would prove nothing, so it is skipped.
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  EXPECT_FALSE(GetOrCreateDirectory((tmp / "x").string(), false));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].rfind("General error in GetOrCreateDirectory (" + (tmp / "x").string() + "): ", 0), 0u)
      << dialogs.messages[0];
  EXPECT_FALSE(fs::exists(tmp / "x"));
}

TEST(MiscExtends, GetDirectoryCreatesTheInitialFolderFirst) {
  qv::test::TempDir tmp;
  qv::test::ScriptedDialogs dialogs;
  // One answer is queued for two calls: the first GetDirectory uses it up, and the second finds
  // none and returns empty, as when the user cancels.
  dialogs.answerFolder(tmp / "chosen");
  auto chosen = GetDirectory("Select", "Select Data Folder", "prompt", (tmp / "initial").string());
  // The initial folder exists afterwards although a different one was chosen.
  EXPECT_TRUE(fs::is_directory(tmp / "initial"));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, tmp / "chosen");
  EXPECT_FALSE(GetDirectory("Select", "t", "p", ""));  // cancelled
}

TEST(MiscExtends, GetOldestFile) {
  qv::test::TempDir tmp;
  EXPECT_FALSE(GetOldestFile(tmp.path()));
  fs::create_directory(tmp / "sub");
  EXPECT_FALSE(GetOldestFile(tmp.path()));
  qv::test::writeFile(tmp / "new", "n");
  qv::test::writeFile(tmp / "old", "o");
  auto now = fs::file_time_type::clock::now();
  fs::last_write_time(tmp / "new", now);
  fs::last_write_time(tmp / "old", now - std::chrono::hours(24));
  // The subfolder is made older than both files, so a search that did not pass over folders would
  // return it instead of "old".
  fs::last_write_time(tmp / "sub", now - std::chrono::hours(48));
  auto oldest = GetOldestFile(tmp.path());
  ASSERT_TRUE(oldest);
  EXPECT_EQ(oldest->filename(), "old");
}

TEST(MiscExtends, GetDateString) {
  // tm_year counts from 1900 and tm_mon from 0, so month 2 is March and prints as 03. The first
  // flag puts the year in front instead of at the end; the second appends an underscore and the
  // time.
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 7;
  t.tm_sec = 3;
  EXPECT_EQ(GetDateString(true, true, t), "20260305_090703");
  EXPECT_EQ(GetDateString(false, false, t), "03052026");
  EXPECT_EQ(GetDateString(true, false, t), "20260305");
  // Without a time argument the current time is used, so only the shape can be checked: 8 digits,
  // an underscore and 6 digits make 15.
  std::string now = GetDateString(true, true);
  EXPECT_EQ(now.size(), 15u);
  EXPECT_EQ(now[8], '_');
}

TEST(MiscExtends, Dialogs) {
  qv::test::ScriptedDialogs dialogs;
  // A blank action caption is replaced by OK, while the other blank captions stay blank. With no
  // answer queued the result is Cancel, even though no cancel button was named.
  EXPECT_EQ(MsgDialog("Samples Updated", "msg", "", "", "", ""), qv::DialogButton::Cancel);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].actionCaption, "OK");
  EXPECT_EQ(dialogs.questions[0].cancelCaption, "");
  EXPECT_EQ(dialogs.questions[0].alternateCaption, "");
  EXPECT_EQ(dialogs.questions[0].icon, -1);

  dialogs.answer("Cancel");
  // MessageDialog turns the button into a number: 0 for cancel, 1 for the action, 2 for the
  // alternate. Queued answers are matched by caption.
  EXPECT_EQ(MessageDialog("Key Abbreviation Will Be Deleted", "m",
                          "This will permanently delete this abbreviation from this template", 1, "Delete", "Cancel", ""),
            0);
  dialogs.answer("Delete");
  EXPECT_EQ(MessageDialog("t", "m", "e", 1, "Delete", "Cancel", "Other"), 1);
  dialogs.answer("Other");
  EXPECT_EQ(MessageDialog("t", "m", "e", 1, "Delete", "Cancel", "Other"), 2);
  // Index 1, because the record runs through the whole test and index 0 is the MsgDialog question
  // above.
  EXPECT_EQ(dialogs.questions[1].icon, 1);
  EXPECT_EQ(dialogs.questions[1].explanation, "This will permanently delete this abbreviation from this template");
}
