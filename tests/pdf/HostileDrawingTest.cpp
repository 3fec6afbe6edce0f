// Calls with values no drawing needs (infinite or huge angle ranges, absurd side counts, tiling
// ends without a beginning, fonts the size of a disk) leave the document small and sound.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <unistd.h>

#include "pdf/DrawGeometry.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using qv::test::TempDir;

class Writer : public veDAD {
 public:
  using veDAD::mvarBufferPage;
  using veDAD::mvarSHResource;
  using veDAD::mvarXREFCount;
  using veDAD::zzBStringValue;
  std::string content() const { return zzBStringValue(mvarBufferPage); }
};

void expectSound(const fs::path& pdf) {
  for (const std::string& p : qv::test::checkPdfStructure(qv::test::readFile(pdf))) ADD_FAILURE() << p;
  if (!qv::test::pdfToolsAvailable()) return;
  const auto check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(HostileDrawing, ArcsAndPolygonsThatWouldTakeMillionsOfPointsDrawNothing) {
  struct Arc {
    float start, end;
    std::int64_t step;
  };
  for (const Arc& a : {Arc{0, kInf, 1}, Arc{-kInf, 0, 1}, Arc{0, kNaN, 1}, Arc{kInf, 0, -1}, Arc{0, 1e9f, 1},
                       Arc{0, 3e7f, 100}, Arc{1e9f, 0, -1}}) {
    SCOPED_TRACE(std::to_string(a.start) + " to " + std::to_string(a.end) + " by " + std::to_string(a.step));
    EXPECT_FALSE(qv::arcDrawable(a.start, a.end, a.step));
    EXPECT_TRUE(qv::arcPoints(1, 1, 1, a.start, a.end, 1, a.step).empty());
  }
  EXPECT_EQ(qv::arcPoints(1, 1, 1, 0, 360, 1, 1).size(), 361u);
  EXPECT_EQ(qv::arcPoints(1, 1, 1, 0, 90000, 1, 1).size(), 90001u);
  for (std::int64_t sides : {std::int64_t{1000000}, std::numeric_limits<std::int64_t>::max(),
                             std::numeric_limits<std::int64_t>::min() + 1, std::int64_t{-1000000}}) {
    SCOPED_TRACE(sides);
    EXPECT_TRUE(qv::polygonVertices(1, 1, 1, sides).empty());
  }
  EXPECT_EQ(qv::polygonVertices(1, 1, 1, 6).size(), 6u);

  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "figures.pdf").string());
  w.BeginPage(0);
  const std::string before = w.content();
  w.DrawArc(2, 2, 1, 0, kInf, 1, false, 1, 0);
  w.DrawArc(2, 2, 1, 0, 1e9f, 1, true, 1, 0);
  w.DrawPolygon(2, 2, 1, std::numeric_limits<std::int64_t>::max(), 0);
  EXPECT_EQ(w.content(), before);
  w.DrawArc(2, 2, 1, 0, 90, 1, true, 10, 0);
  w.DrawPolygon(2, 2, 1, 5, 0);
  EXPECT_GT(w.content().size(), before.size());
  w.EndDoc();
  EXPECT_LT(fs::file_size(dir / "figures.pdf"), 100000u);
  expectSound(dir / "figures.pdf");
}

// EndTiling without a pattern begun once wrote an object with no dictionary and a nameless
// pattern; a second EndTiling wrote the pattern again under its name.
TEST(HostileDrawing, EndTilingEndsOnlyAnOpenPatternAndEachNameIsWrittenOnce) {
  TempDir dir;
  const fs::path pdf = dir / "tiling.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  const std::int64_t objects = w.mvarXREFCount;
  w.EndTiling();
  EXPECT_EQ(w.mvarXREFCount, objects);
  EXPECT_EQ(w.mvarSHResource, "");

  w.BeginTiling("hatch", 0, 0, 0.1f, 0.1f, 0.1f, 0.1f, 0);
  w.DrawLine(0, 0, 0.1f, 0.1f, 0);
  w.EndTiling();
  w.EndTiling();
  // The same name begun again keeps the first pattern.
  w.BeginTiling("Hatch", 0, 0, 0.2f, 0.2f, 0.2f, 0.2f, 0);
  w.DrawLine(0, 0.2f, 0.2f, 0, 0);
  w.EndTiling();
  w.BeginTiling("dots", 0, 0, 0.1f, 0.1f, 0.1f, 0.1f, 0);
  w.DrawCircle(0.05f, 0.05f, 0.02f, 1);
  w.EndTiling();
  EXPECT_EQ(w.mvarSHResource, "/HATCH " + std::to_string(objects + 1) + " 0 R \r/DOTS " +
                                  std::to_string(objects + 2) + " 0 R \r");
  w.BeginPage(0);
  w.SetColorFill("Pattern:hatch");
  w.DrawRect(1, 1, 2, 2, 1, 0, 255);
  w.EndDoc();
  expectSound(pdf);
}

// A font file is checked before it is read: one larger than any real font is refused at once,
// with nothing added.
TEST(HostileDrawing, AFontFileLargerThanAnyFontIsRefusedUnread) {
  TempDir dir;
  const fs::path huge = dir / "huge.ttf";
  qv::test::writeFile(huge, "");
  ASSERT_EQ(::truncate(huge.c_str(), 65ll << 20), 0);  // sparse: no disk space is taken
  Writer w;
  w.BeginDoc((dir / "font.pdf").string());
  const std::int64_t objects = w.mvarXREFCount;
  EXPECT_EQ(w.AddFont(huge.string(), "Huge", true, 0), "");
  EXPECT_EQ(w.mvarXREFCount, objects);
  w.EndDoc();
}

}  // namespace
