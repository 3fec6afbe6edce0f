/*
 * Checks the conversion of Windows metafiles into PDF drawing operators. Test files are put
 * together record by record with a small builder, converted into a recorder that keeps each
 * operator as a text line, and compared line by line together with the returned problem text. The
 * tests cover scaling and origin, pens, brushes and fill modes, the numbering of objects, damaged
 * records, and input without a metafile header. An object is created first and then selected by
 * its slot number, so the order of the builder calls matters.
 */
#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "pdf/images/WmfConverter.h"

using namespace qv;
using namespace qv::test;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// Builds a metafile record by record: size in words, function, 16-bit parameters.
class Metafile {
 public:
  // The standard header of a disk metafile (type 2, 9 words, version 3.0), after the placeable
  // one when asked; none of their other fields is read.
  explicit Metafile(bool placeable = false) {
    // The placeable header is 22 bytes long and starts with the key 0x9AC6CDD7, stored low byte
    // first.
    if (placeable) bytes_ = {0xD7, 0xCD, 0xC6, 0x9A}, bytes_.resize(22, 0);
    raw({2, 0, 9, 0, 0, 3});
    // Twelve zero bytes bring the six above to 18, the 9 words that the header itself declares.
    bytes_.resize(bytes_.size() + 12, 0);
  }
  // The size counts the whole record: two words for the size itself, one for the function, then
  // the parameters. A triangle has a point count and six coordinates, so its size is 3 + 7 = 10.
  Metafile& add(std::uint16_t function, std::vector<std::int32_t> params) {
    const std::uint32_t size = 3 + static_cast<std::uint32_t>(params.size());
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    put(function);
    // The cast keeps the low 16 bits, which turns -10 into 0xFFF6, its two's complement form.
    for (std::int32_t p : params) put(static_cast<std::uint16_t>(p));
    return *this;
  }
  // Appends bytes just as given, with no size worked out, which is how the damaged records with
  // false sizes are made.
  Metafile& raw(const Bytes& b) {
    bytes_.insert(bytes_.end(), b.begin(), b.end());
    return *this;
  }
  // Window records hold y before x, the reverse of the arguments here.
  Metafile& org(int x, int y) { return add(0x020B, {y, x}); }
  Metafile& ext(int x, int y) { return add(0x020C, {y, x}); }
  // The colour takes two words, red in the low and green in the high byte of the first, blue in
  // the second. The 0 before them is the y part of the pen's width.
  Metafile& pen(int style, int width, int r, int g, int b) { return add(0x02FA, {style, width, 0, r | g << 8, b}); }
  Metafile& brush(int style, int r, int g, int b) { return add(0x02FC, {style, r | g << 8, b, 0}); }
  Metafile& select(int index) { return add(0x012D, {index}); }
  Metafile& remove(int index) { return add(0x01F0, {index}); }
  Metafile& font() { return add(0x02FB, {0, 0, 0}); }
  Metafile& fillMode(int mode) { return add(0x0106, {mode}); }
  // The point count goes in front of the coordinates and is worked out as half of their number, so
  // xy must hold whole x, y pairs.
  Metafile& poly(std::uint16_t function, std::vector<std::int32_t> xy) {
    std::vector<std::int32_t> params{static_cast<std::int32_t>(xy.size() / 2)};
    params.insert(params.end(), xy.begin(), xy.end());
    return add(function, params);
  }
  Metafile& polygon(std::vector<std::int32_t> xy) { return poly(0x0324, std::move(xy)); }
  Metafile& polyline(std::vector<std::int32_t> xy) { return poly(0x0325, std::move(xy)); }
  Metafile& end() { return add(0, {}); }
  const Bytes& bytes() const { return bytes_; }

 private:
  void put(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  Bytes bytes_;
};

struct Result {
  Lines lines;
  std::string problem;
};

// The recorder gets 72 points to the unit, so x = 1 and y = 2 become 72 and 144. A height of 0
// asks for it to follow from the width.
Result run(const Metafile& m, float x = 1, float y = 2, float w = 4, float h = 0) {
  RecordedContent out(72);
  std::string problem = convertWmf(m.bytes(), x, y, w, h, out);
  return {out.lines, problem};
}

// The pen is created first and takes slot 0, the brush slot 1, and both are selected, so a shape
// added next is stroked red and filled blue.
Metafile worked(bool placeable = false) {
  Metafile m(placeable);
  m.org(0, 0).ext(1000, 500).pen(0, 20, 255, 0, 0).select(0).brush(0, 0, 0, 255).select(1);
  return m;
}

}  // namespace

TEST(WmfConverter, WorkedExample) {
  // A width of 4 units is 288 points across an extent of 1000, hence 0.288 on both axes. The pen
  // width of 20 comes out as 1, and the points are written from last to first.
  const Lines expected = {"q", "0.288 0 0 0.288 72 144 cm", "1 0 0 1 0 0 cm", "[ ] 0 d", "1 0 0 RG", "1 w",
                          "0 0 1 rg", "50 60 m", "30 40 l", "10 20 l", "b", "Q"};
  EXPECT_EQ(run(worked().polygon({10, 20, 30, 40, 50, 60}).end()).lines, expected);
  // With a placeable header in front the records start 22 bytes later and read the same.
  EXPECT_EQ(run(worked(true).polygon({10, 20, 30, 40, 50, 60}).end()).lines, expected);
}

TEST(WmfConverter, PenBrushAndFillVariants) {
  // Drops q and the two cm lines, which are the same in all these variants. This relies on each
  // file setting both origin and extent.
  auto tail = [](const Metafile& m) {
    Lines l = run(m).lines;
    return Lines(l.begin() + 3, l.end());
  };
  const std::vector<std::int32_t> tri = {10, 20, 30, 40, 50, 60};
  const Lines points = {"50 60 m", "30 40 l", "10 20 l"};
  auto with = [&](Lines head, const std::string& op) {
    head.insert(head.end(), points.begin(), points.end());
    head.push_back(op);
    head.push_back("Q");
    return head;
  };
  Metafile evenOdd;
  evenOdd.fillMode(1).org(0, 0).ext(1000, 500).pen(0, 20, 255, 0, 0).select(0).brush(0, 0, 0, 255).select(1).polygon(tri);
  // Fill mode 1 selects the even-odd rule, which PDF marks with the star.
  EXPECT_EQ(tail(evenOdd), with({"[ ] 0 d", "1 0 0 RG", "1 w", "0 0 1 rg"}, "b*"));

  Metafile hollow;
  hollow.org(0, 0).ext(1000, 500).pen(0, 20, 255, 0, 0).select(0).brush(1, 0, 0, 255).select(1).polygon(tri);
  // Brush style 1 is hollow: no fill colour is written and the closed outline is only stroked.
  EXPECT_EQ(tail(hollow), with({"[ ] 0 d", "1 0 0 RG", "1 w"}, "s"));

  Metafile nothing;
  nothing.org(0, 0).ext(1000, 500).pen(5, 20, 255, 0, 0).select(0).brush(1, 0, 0, 255).select(1).polygon(tri);
  // Pen style 5 draws nothing, and with a hollow brush too the path is still written but ended
  // with n, which paints nothing.
  EXPECT_EQ(tail(nothing), with({}, "n"));

  Metafile fillOnly;
  fillOnly.org(0, 0).ext(1000, 500).pen(5, 20, 0, 0, 0).select(0).brush(0, 0, 255, 0).select(1).polygon(tri);
  EXPECT_EQ(tail(fillOnly), with({"0 1 0 rg"}, "f"));

  Metafile line;
  line.org(0, 0).ext(1000, 500).pen(1, 20, 0, 0, 0).select(0).brush(0, 0, 0, 0).select(1).polyline({-10, -20, 5, 5});
  // A polyline stays open and unfilled even with a solid brush selected, so it ends in S. Negative
  // coordinates come through with their sign.
  EXPECT_EQ(tail(line), (Lines{"[3 1] 0 d", "0 0 0 RG", "1 w", "0 0 0 rg", "5 5 m", "-10 -20 l", "S", "Q"}));

  Metafile oddPen;
  oddPen.org(0, 0).ext(1000, 500).pen(7, 20, 0, 0, 0).select(0).polyline({1, 2, 3, 4});
  // Pen style 7 is given no dash pattern, yet the line is still stroked.
  EXPECT_EQ(tail(oddPen), (Lines{"0 0 0 RG", "1 w", "3 4 m", "1 2 l", "S", "Q"}));
}

TEST(WmfConverter, ObjectTableReusesFreedSlots) {
  Metafile m;
  m.org(0, 0).ext(1000, 500).pen(0, 20, 0, 0, 0).brush(0, 0, 0, 255).remove(0).font().select(0).select(1).end();
  // Deleting the pen frees slot 0 and the font takes it, so selecting 0 writes no pen lines. The
  // brush keeps slot 1 and its blue appears.
  EXPECT_EQ(run(m).lines, (Lines{"q", "0.288 0 0 0.288 72 144 cm", "1 0 0 1 0 0 cm", "0 0 1 rg", "Q"}));
}

TEST(WmfConverter, WindowSetUp) {
  // The transform is computed when both values have been read; a later origin changes nothing.
  Metafile m;
  m.org(5, 6).ext(1000, 500).org(100, 100).polyline({1, 2, 3, 4}).org(7, 7).ext(1, 1).end();
  Lines l = run(m).lines;
  // Stops the test before l[2] is read from a shorter list.
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[2], "1 0 0 1 -5 -6 cm");
  // No origin before the first drawing record: no transform at all.
  Metafile bare;
  bare.ext(1000, 500).polyline({1, 2, 3, 4}).end();
  EXPECT_EQ(run(bare).lines, (Lines{"q", "3 4 m", "1 2 l", "S", "Q"}));
  // Both sides 0: one logical unit becomes 20/72 of a point.
  Metafile natural;
  natural.org(0, 0).ext(1000, 500).polyline({1, 2, 3, 4}).end();
  EXPECT_EQ(run(natural, 0, 0, 0, 0).lines[1], "0.278 0 0 0.278 0 0 cm");
  // Width from the height.
  EXPECT_EQ(run(natural, 0, 0, 0, 1).lines[1], "0.144 0 0 0.144 0 0 cm");
}

TEST(WmfConverter, DamagedFilesStillCloseTheState) {
  struct Case {
    const char* name;
    Metafile file;
    Lines lines;
    // True in each row: even a well-formed file that draws nothing, such as pens and brushes
    // alone, has to report a problem.
    bool problem;
  } cases[] = {
      {"header only", Metafile(), {"q", "Q"}, true},
      {"size 0 record ends", Metafile().raw({0, 0, 0, 0, 0x24, 0x03, 1, 2, 3}).polyline({1, 2, 3, 4}), {"q", "Q"}, true},
      {"size 2 record ends", Metafile().raw({2, 0, 0, 0, 0x24, 0x03}), {"q", "Q"}, true},
      {"select beyond the table", Metafile().org(0, 0).ext(10, 10).select(4), {"q", "0.72 0 0 0.72 72 144 cm", "1 0 0 1 0 0 cm", "Q"}, true},
      {"delete beyond the table", Metafile().remove(70), {"q", "Q"}, true},
      {"point count beyond the record", Metafile().add(0x0324, {50, 1, 2}), {"q", "Q"}, true},
      {"poly-polygon counts beyond the record", Metafile().add(0x0538, {2, 3, 9000, 0, 0}), {"q", "Q"}, true},
      {"pen record too short", Metafile().add(0x02FA, {0, 1}), {"q", "Q"}, true},
      {"record runs past the file", Metafile().raw({100, 0, 0, 0, 0x0B, 0x02, 1}), {"q", "Q"}, true},
      {"zero extent draws nothing", Metafile().org(0, 0).ext(0, 500).polyline({1, 2, 3, 4}), {"q", "Q"}, true},
      {"polygon without points", Metafile().polygon({}).end(), {"q", "Q"}, true},
      {"pens and brushes only", Metafile().pen(0, 1, 0, 0, 0).select(0).end(), {"q", "[ ] 0 d", "0 0 0 RG", "0.05 w", "Q"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = run(c.file, 1, 2, 0.1f, 0.1f);
    // A size of 0 would never move the reader forward, and anything under 3 words can't hold a
    // record's own header, so reading ends there and the polyline behind it isn't drawn. Lines
    // written before the damage stay, and Q still closes the q. For the 10 by 10 window the scale
    // is 0.1 * 72 / 10 = 0.72.
    EXPECT_EQ(r.lines, c.lines);
    EXPECT_EQ(!r.problem.empty(), c.problem) << r.problem;
  }
}

// Only a metafile is read as one: a file without the header of a memory or disk metafile writes
// nothing and says so.
TEST(WmfConverter, FilesWithoutAMetafileHeaderDrawNothing) {
  const Bytes drawing = worked().polygon({10, 20, 30, 40, 50, 60}).end().bytes();
  // Copies the valid drawing and alters one byte: offset 0 is the low byte of the type, offset 2
  // that of the header size.
  const auto changed = [&](std::size_t at, std::uint8_t value) {
    Bytes b = drawing;
    b[at] = value;
    return b;
  };
  const std::string text = "Sketch of the well vault, not to scale.\r\n";
  const struct Case {
    const char* name;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"text", Bytes(text.begin(), text.end())},
      {"type 0", changed(0, 0)},
      {"type 3", changed(0, 3)},
      {"header size 8", changed(2, 8)},
      {"header cut short", Bytes(drawing.begin(), drawing.begin() + 10)},
      {"placeable key alone", {0xD7, 0xCD, 0xC6, 0x9A}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedContent out(72);
    EXPECT_EQ(convertWmf(c.file, 1, 2, 4, 0, out), "no metafile header");
    // Not even q and Q are written, unlike for damaged records behind a valid header.
    EXPECT_EQ(out.lines, Lines{});
  }
  // Memory metafiles (type 1) and placeable ones read as before.
  RecordedContent memory(72), placeable(72);
  EXPECT_EQ(convertWmf(changed(0, 1), 1, 2, 4, 0, memory), "");
  // The same twelve lines as in the worked example, from q to Q.
  EXPECT_EQ(memory.lines.size(), 12u);
  EXPECT_EQ(convertWmf(worked(true).polygon({10, 20, 30, 40, 50, 60}).end().bytes(), 1, 2, 4, 0, placeable), "");
  EXPECT_EQ(placeable.lines, memory.lines);
}
