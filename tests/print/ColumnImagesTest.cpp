// The pictures of a log in their columns: fitted between their depths and the column's insets,
// aligned, and left out without harm when their file is missing or cannot be read.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ColumnPageFixture.h"
#include "print/JobNotes.h"

namespace qv::test {
namespace {

// A 24-bit Windows bitmap of one colour.
std::string solidBmp(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(rowBytes * height);
  std::string file;
  auto u16 = [&](std::uint32_t v) {
    file += static_cast<char>(v & 0xFF);
    file += static_cast<char>((v >> 8) & 0xFF);
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  file += "BM";
  u32(54 + imageSize);
  u32(0);
  u32(54);
  u32(40);
  u32(static_cast<std::uint32_t>(width));
  u32(static_cast<std::uint32_t>(height));
  u16(1);
  u16(24);
  u32(0);
  u32(imageSize);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
    row.resize(static_cast<std::size_t>(rowBytes), '\0');
    file += row;
  }
  return file;
}

class ColumnImages : public ColumnPage {
 protected:
  void addPicture(const std::filesystem::path& file, const std::string& top, const std::string& length,
                  const std::string& columnName, const std::string& align) {
    auto image = std::make_shared<Image>();
    image->Filename = file.string();
    image->Top = top;
    image->Length = length;
    image->Column = columnName;
    image->Align = align;
    log_.Images.push_back(image);
  }
  // The remarks column from 1.5 in to 3 in; pictures stand between 1.61 in and 2.89 in.
  Column remarks() { return column(ztColumnType::Remarks, 1, 1.5); }
  std::vector<std::vector<std::string>> pages_;  // the job's notes of each page a test prints
};

auto red = [](const Rgb& p) { return p.r > 200 && p.g < 60 && p.b < 60; };
auto blue = [](const Rgb& p) { return p.b > 200 && p.r < 60 && p.g < 60; };
auto inked = [](const Rgb& p) { return !p.isWhite(); };

TEST_F(ColumnImages, JpegAndBmpPicturesLandInTheirBoxes) {
  const std::filesystem::path bmp = dir_ / "core.bmp";
  writeFile(bmp, solidBmp(300, 200, 230, 0, 0));
  const std::filesystem::path jpeg = dir_ / "photo.JPG";
  if (!toolAvailable("convert")) GTEST_SKIP() << "ImageMagick is needed to make a JPEG picture";
  ASSERT_EQ(runCommand("convert -size 300x200 xc:#0000F0 " + shellQuote(jpeg.string())).exitCode, 0);

  // 2 ft on a scale of 0.2 in per foot: 0.4 in high, so 0.6 in wide, centred between the insets.
  addPicture(bmp, "4", "2", "Remarks", "Center");
  // 3 ft: 0.6 in high and 0.9 in wide, against the right inset.
  addPicture(jpeg, "20", "3", "remarks", "right");
  // 20 ft: 4 in high would be 6 in wide; the column's 1.28 in between its insets decide.
  addPicture(jpeg, "25", "20", "Remarks", "left");
  // Another column's picture and one starting above the page are not drawn here.
  addPicture(bmp, "10", "2", "Well Log", "left");
  addPicture(bmp, "-1", "5", "Remarks", "left");
  Column column = remarks();
  print(column, 0, 40);
  finish();

  PageRaster page = render(1, 100);
  ASSERT_TRUE(page.ok()) << page.error();
  const double y4 = yOf(4, 0, 40);
  EXPECT_GT(page.count(1.97, y4 + 0.02, 2.53, y4 + 0.38, red), 0.95 * 56 * 36);
  EXPECT_EQ(page.count(1.62, y4 + 0.02, 1.93, y4 + 0.38, inked), 0);
  EXPECT_EQ(page.count(2.57, y4 + 0.02, 2.88, y4 + 0.38, inked), 0);
  EXPECT_EQ(page.count(1.97, y4 + 0.42, 2.53, y4 + 0.6, inked), 0) << "nothing below the interval";

  const double y20 = yOf(20, 0, 40);
  EXPECT_GT(page.count(2.01, y20 + 0.02, 2.87, y20 + 0.58, blue), 0.9 * 86 * 56);
  EXPECT_EQ(page.count(1.62, y20 + 0.02, 1.97, y20 + 0.58, inked), 0);

  const double y25 = yOf(25, 0, 40);
  EXPECT_GT(page.count(1.63, y25 + 0.02, 2.87, y25 + 0.83, blue), 0.9 * 124 * 81);
  EXPECT_EQ(page.count(1.63, y25 + 0.87, 2.87, y25 + 1.2, inked), 0) << "the width decides the height";

  EXPECT_EQ(page.count(1.55, kTop, 2.95, y4 - 0.02, inked), 0) << "the picture from above the page";
  EXPECT_EQ(page.count(1.55, yOf(10, 0, 40) + 0.02, 2.95, y20 - 0.05, inked), 0) << "the well's picture";
}

TEST_F(ColumnImages, APictureThatCannotBeReadLeavesItsBoxEmpty) {
  const std::filesystem::path broken = dir_ / "broken.jpg";
  writeFile(broken, std::string("\xFF\xD8\xFF\xE0") + " this is no picture");
  const std::filesystem::path bmp = dir_ / "fine.bmp";
  writeFile(bmp, solidBmp(40, 40, 230, 0, 0));
  const std::filesystem::path truncated = dir_ / "short.bmp";
  writeFile(truncated, solidBmp(40, 40, 230, 0, 0).substr(0, 70));
  addPicture(broken, "2", "4", "Remarks", "left");
  addPicture(dir_ / "moved away.bmp", "8", "4", "Remarks", "left");
  addPicture(truncated, "14", "4", "Remarks", "left");
  addPicture(dir_.path(), "18", "4", "Remarks", "left");
  addPicture(bmp, "22", "0", "Remarks", "left");
  // The job goes on with the next picture.
  addPicture(bmp, "30", "4", "Remarks", "left");
  // Starting on the page's last depth, a picture would hang below the column: nothing of it
  // shows past the column's bottom line (the next page, which starts there, shows it).
  addPicture(bmp, "40", "4", "Remarks", "left");
  log_.Label = "B-9";
  std::vector<std::string> notes;
  {
    const print::JobNotesScope scope(notes);
    Column first = remarks();
    print(first, 0, 40);
    // A second column of the kind meets the same pictures: each is named once.
    Column second = column(ztColumnType::Remarks, 4, 1.5);
    print(second, 0, 40);
  }
  finish();
  // The pictures that exist but cannot be read are named; the missing ones are the job's to name.
  EXPECT_EQ(notes, (std::vector<std::string>{
                       "The picture \"" + broken.string() + "\" of log B-9 could not be read; the log is printed without it.",
                       "The picture \"" + truncated.string() + "\" of log B-9 could not be read; the log is printed without it.",
                   }));

  PageRaster page = render(1, 100);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_EQ(page.count(1.55, kTop + 0.02, 2.95, yOf(30, 0, 40) - 0.02, inked), 0);
  EXPECT_GT(page.count(1.62, yOf(30, 0, 40) + 0.02, 2.4, yOf(34, 0, 40) - 0.02, red), 0);
  EXPECT_EQ(page.count(1.62, kBottom + 0.02, 2.4, kBottom + 0.78, red), 0);
}

// A sample's remark at the depth of a picture in the remarks column: the remark stands off the
// picture, as off anything else drawn in the column (beside its depth with a leader), or is left
// out and named; never over it, where the picture hides its words. A remark clear of the picture
// keeps its place.
TEST_F(ColumnImages, ARemarkStandsOffAPictureInItsColumn) {
  const std::filesystem::path bmp = dir_ / "sketch.bmp";
  writeFile(bmp, solidBmp(300, 200, 230, 0, 0));
  struct Case {
    const char* length;  // of the picture from 14 ft, on a scale of 0.2 in per foot
    const char* align;
    const char* remarkTop;
  };
  const Case cases[] = {
      {"1", "left", "14"},    // 0.2 in high: room above and below it for the remark
      {"3", "center", "14"},  // 0.6 in high
      {"3", "right", "15"},   // the remark's sample starts inside the picture's stretch
      {"30", "left", "14"},   // as wide as the column between its insets, and 0.85 in high
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("a picture ") + c.length + " ft long, " + c.align + ", the remark at " + c.remarkTop);
    if (&c != cases) nextPage();
    log_.Images.clear();
    log_.Samples.clear();
    addPicture(bmp, "14", c.length, "Remarks", c.align);
    const auto sample = [&](const char* top, const char* remark) {
      auto s = std::make_shared<Sample>();
      s->Top = top;
      s->Length = "1.5";
      s->Label = "S";
      s->Remarks = remark;
      s->VerticalPosition = "Top";
      log_.Samples.push_back(s);
    };
    sample(c.remarkTop, "photo at right");
    sample("4", "far above");
    log_.Label = "B-1";
    std::vector<std::string> notes;
    {
      const print::JobNotesScope scope(notes);
      Column column = remarks();
      print(column, 0, 40);
    }
    pages_.push_back(notes);
  }
  finish();

  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE(std::string("a picture ") + c.length + " ft long, " + c.align + ", the remark at " + c.remarkTop);
    const int page = static_cast<int>(n) + 1;
    // The picture's box: its height the interval's, its width half as much again, fitted to the
    // column's 1.28 in between the insets, and aligned there.
    const double top = yOf(14, 0, 40);
    const double width = std::min((yOf(14 + std::stod(c.length), 0, 40) - top) * 1.5, 1.28), height = width / 1.5;
    const double left = std::string(c.align) == "left" ? 1.61 : std::string(c.align) == "right" ? 2.89 - width
                                                                                                : 2.25 - width / 2;
    PageRaster drawn = render(page, 100);
    ASSERT_TRUE(drawn.ok()) << drawn.error();
    EXPECT_GT(drawn.count(left + 0.02, top + 0.02, left + width - 0.02, top + height - 0.02, red),
              0.9 * (width - 0.04) * (height - 0.04) * 10000)
        << "the picture is drawn whole";
    const std::vector<PlacedWord> all = words(page);
    bool shown = false;
    for (const PlacedWord& w : all) {
      const bool remark = w.text == "photo" || w.text == "at" || w.text == "right";
      shown = shown || w.text == "photo";
      if (remark)
        EXPECT_FALSE(w.xMax > left && w.xMin < left + width && w.yMax > top && w.yMin < top + height)
            << "\"" << w.text << "\" at " << w.xMin << ", " << w.yMin << " stands on the picture";
    }
    const std::vector<std::string>& notes = pages_[n];
    const bool named = std::any_of(notes.begin(), notes.end(), [](const std::string& note) {
      return note.find("the remarks \"photo at right\" of log B-1") != std::string::npos;
    });
    EXPECT_TRUE(shown || named) << "the remark is neither shown nor named";
    EXPECT_FALSE(shown && named);
    const auto far = std::find_if(all.begin(), all.end(), [](const PlacedWord& w) { return w.text == "far"; });
    ASSERT_NE(far, all.end());
    EXPECT_NEAR(far->yMin, yOf(4, 0, 40), 0.05) << "a remark clear of the picture keeps its place";
  }
  // A picture 0.2 in high leaves the remark room beside its depth.
  EXPECT_TRUE(pages_[0].empty()) << pages_[0].front();
}

}  // namespace
}  // namespace qv::test
