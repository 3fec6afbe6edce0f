#include <gtest/gtest.h>

#include <sstream>

#include "ImageTestSupport.h"
#include "pdf/images/EpsConverter.h"

using namespace qv;
using namespace qv::test;

namespace {

using Lines = std::vector<std::string>;

Lines run(const std::string& file, float x = 1, float y = 1, float w = 2, float h = 1) {
  std::istringstream in(file);
  RecordedContent out(72);
  convertEps(in, x, y, w, h, out);
  return out.lines;
}

}  // namespace

TEST(EpsConverter, WorkedExample) {
  const std::string file =
      "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 144 72\n%%EndProlog\n0 g\n10 10 m\n134 10 L\n134 62 L\nF\nS\n"
      "%%PageTrailer\n10 10 m\n";
  const Lines expected = {"q", "1 0 0 1 72 72 cm", "1 0 0 -1 0 72 cm", "0 g", "10 10 m", "134 10 l", "134 62 l",
                          "f*", "Q"};
  EXPECT_EQ(run(file), expected);
  // Line ends of any platform read the same.
  std::string crlf, cr;
  for (char c : file) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    cr += c == '\n' ? '\r' : c;
  }
  EXPECT_EQ(run(crlf), expected);
  EXPECT_EQ(run(cr), expected);
}

TEST(EpsConverter, OperatorLines) {
  struct Case {
    const char* line;
    Lines written;
  } cases[] = {
      {"  10 10 m", {"  10 10 m"}},
      {"10 10 m ", {}},
      {"10 10\tm", {}},
      {"0 J 0 j 1 w 4 M []0 d", {"0 J 0 j 1 w 4 M []0 d"}},
      {"0 0 1 XA", {"0 0 1 rg"}},
      {"0 0 1 Xa", {"0 0 1 rg"}},
      {"0 XR", {"0 G"}},
      {"Xa", {}},
      {"*u", {}},
      {"/m", {}},
      {"(text) m", {}},
      {" %not a comment l", {" %not a comment l"}},
      {"1 2 3 4 5 6 C", {"1 2 3 4 5 6 c"}},
      {"0.5 k", {"0.5 k"}},
      {"0.5 K", {"0.5 K"}},
      {"Q", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Lines l = run(std::string("%%EndSetup\n") + c.line + "\n");
    EXPECT_EQ(l, c.written);
  }
}

TEST(EpsConverter, PaintFlags) {
  EXPECT_EQ(run("%%EndProlog\n1 1 m\nF\nS\n"), (Lines{"1 1 m", "f*"}));
  EXPECT_EQ(run("%%EndProlog\n1 1 m\nF\n0 G\nS\n"), (Lines{"1 1 m", "f*", "0 G", "S"}));
  EXPECT_EQ(run("%%EndProlog\n1 1 m\nf\nf\n"), (Lines{"1 1 m", "f*"}));
  EXPECT_EQ(run("%%EndProlog\nN\nf\n"), (Lines{"n", "f*"}));
  EXPECT_EQ(run("%%EndProlog\n1 1 m\nB\n1 1 m\nb\n"), (Lines{"1 1 m", "B*", "1 1 m", "b*"}));
}

TEST(EpsConverter, BoundingBoxes) {
  // Lower case keyword; width given, height from the proportions.
  EXPECT_EQ(run("%%boundingbox: 0 0 100 50\n", 0, 0, 2, 0), (Lines{"q", "1.44 0 0 1.44 0 0 cm", "1 0 0 -1 0 50 cm", "Q"}));
  // Both sides 0: 20/72 of the drawing's own size.
  EXPECT_EQ(run("%%BoundingBox: 0 0 100 50\n", 0, 0, 0, 0)[1], "0.278 0 0 0.278 0 0 cm");
  // Two blanks make an empty field: the drawing is mirrored as the fields say.
  EXPECT_EQ(run("%%BoundingBox: 10 20  300 400\n", 0, 0, 1, 1)[2], "1 0 0 -1 -10 300 cm");
  // A second box saves again and closes twice.
  EXPECT_EQ(run("%%BoundingBox: 0 0 10 10\n%%BoundingBox: 0 0 10 10\n", 0, 0, 1, 1).size(), 8u);
  // After the end of the page nothing is converted.
  EXPECT_EQ(run("%%BoundingBox: 0 0 10 10\n1 1 m\nshowpage\n2 2 m\n", 0, 0, 1, 1),
            (Lines{"q", "7.2 0 0 7.2 0 0 cm", "1 0 0 -1 0 10 cm", "1 1 m", "Q"}));
}

TEST(EpsConverter, BoxGivenAtTheEnd) {
  const std::string file =
      "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: (atend)\n%%EndProlog\n1 1 m\n2 2 l\nS\n%%Trailer\n"
      "%%BoundingBox: 0 0 144 72\n%%EOF\n";
  EXPECT_EQ(run(file), (Lines{"q", "1 0 0 1 72 72 cm", "1 0 0 -1 0 72 cm", "1 1 m", "2 2 l", "S", "Q"}));
  // Without a real box later the line is passed over.
  EXPECT_EQ(run("%%BoundingBox: (atend)\n%%EndProlog\n1 1 m\n"), (Lines{"1 1 m"}));
  EXPECT_EQ(run("%%BoundingBox:\n"), Lines{});
}

TEST(EpsConverter, ZeroSizedBoxPlacesNothing) {
  EXPECT_EQ(run("%%BoundingBox: 0 0 0 72\n%%EndProlog\n1 1 m\n"), Lines{});
  EXPECT_EQ(run("%%BoundingBox: 5 5 100 5\n1 1 m\n", 0, 0, 0, 0), Lines{});
  // An operator file without any start comment writes nothing.
  EXPECT_EQ(run("1 1 m\n2 2 l\nS\n"), Lines{});
}

// What gives no line of drawing is reported, so the writer can say the picture was left out; a
// file that draws reports nothing.
TEST(EpsConverter, FilesWithoutDrawingAreReported) {
  const struct Case {
    const char* name;
    std::string file;
    const char* problem;
  } cases[] = {
      {"empty", "", "no drawing in the file"},
      {"text", "Sketch of the well vault, not to scale.\n", "no drawing in the file"},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "no drawing in the file"},
      {"box only", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 72\n%%EOF\n", "no drawing in the file"},
      {"box of no size", "%%BoundingBox: 0 0 0 72\n%%EndProlog\n1 1 m\n", "no drawing in the file"},
      {"operators before any start", "1 1 m\n2 2 l\nS\n", "no drawing in the file"},
      {"a drawing", "%%BoundingBox: 0 0 72 72\n%%EndProlog\n1 1 m\n2 2 l\nS\n", ""},
      {"a drawing without a box", "%%EndProlog\n1 1 m\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.file);
    RecordedContent out(72);
    EXPECT_EQ(convertEps(in, 1, 1, 2, 1, out), c.problem);
  }
}
