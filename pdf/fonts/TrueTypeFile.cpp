/*
 * Reads a TrueType file's metrics for 256 character codes, scaled to thousandths of the em.
 * readTrueTypeMetrics first locates the tables, then maps each code to a glyph through cmap, and
 * from the glyph takes the width and the outline box. The cmap step also settles whether the font
 * is symbolic, which later picks the name record, so it has to come before both. Each read is
 * bounds-checked and throws TrueTypeError, so a read past the end of the file ends the call
 * without a result.
 */
#include "pdf/fonts/TrueTypeFile.h"

#include <cmath>
#include <cstdlib>

#include "pdf/PdfText.h"

namespace qv {
namespace {

// Rounds half away from zero.
std::int64_t roundAway(double v) { return static_cast<std::int64_t>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

// Holds a reference, so the vector must outlive the reader.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& data) : data_(data) {}
  std::int64_t u16(std::int64_t p) const { return readBigEndian(data_, p, 2, true); }
  std::int64_t s16(std::int64_t p) const { return readBigEndian(data_, p, 2, false); }
  std::int64_t u32(std::int64_t p) const { return readBigEndian(data_, p, 4, true); }
  std::int64_t s32(std::int64_t p) const { return readBigEndian(data_, p, 4, false); }
  std::uint8_t byte(std::int64_t p) const {
    if (p < 0 || p >= static_cast<std::int64_t>(data_.size())) throw TrueTypeError("read beyond the end of the font file");
    return data_[static_cast<std::size_t>(p)];
  }

 private:
  const std::vector<std::uint8_t>& data_;
};

// The glyph of a character in a format-4 subtable at t, 0 when it has none.
std::int64_t lookupFormat4(const Reader& r, std::int64_t t, std::uint32_t cp) {
  const std::int64_t segCount = r.u16(t + 6) / 2;
  for (std::int64_t s = 0; s < segCount; ++s) {
    const std::int64_t end = r.u16(t + 14 + 2 * s);
    // Segments are sorted by end code, so the first that ends at or after cp is the only
    // candidate; a start beyond cp means that cp falls in a gap.
    if (cp > end) continue;
    // Two bytes of padding sit between the end codes and the start codes, hence 16 rather than 14.
    const std::int64_t start = r.u16(t + 16 + 2 * (segCount + s));
    if (cp < start) return 0;
    const std::int64_t idDelta = r.s16(t + 16 + 4 * segCount + 2 * s);
    const std::int64_t q = t + 16 + 6 * segCount + 2 * s;
    const std::int64_t idRangeOffset = r.u16(q);
    // Glyph numbers wrap modulo 65536: delta -29 turns code 65 into glyph 36.
    if (idRangeOffset == 0) return (idDelta + cp) & 0xFFFF;
    // The offset counts from its own position q: with q 100, offset 8 and the third code of the
    // segment, the glyph is read at 112.
    const std::int64_t glyph = r.u16(q + idRangeOffset + 2 * (cp - start));
    return glyph == 0 ? 0 : (glyph + idDelta) & 0xFFFF;
  }
  return 0;
}

}  // namespace

std::int64_t readBigEndian(const std::vector<std::uint8_t>& data, std::int64_t offset, int bytes, bool isUnsigned) {
  // Any other width gives 0 without touching the data.
  if (bytes != 2 && bytes != 4) return 0;
  if (offset < 0 || offset + bytes > static_cast<std::int64_t>(data.size())) {
    throw TrueTypeError("read beyond the end of the font file");
  }
  std::int64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v * 256 + data[static_cast<std::size_t>(offset + i)];
  if (!isUnsigned) {
    // Two's complement by hand: FF FE reads as 65534 and becomes -2.
    if (bytes == 2 && v > 32767) v -= 65536;
    if (bytes == 4 && v > 2147483647) v -= 4294967296LL;
  }
  return v;
}

TrueTypeMetrics readTrueTypeMetrics(const std::vector<std::uint8_t>& data, bool winAnsi) {
  const Reader r(data);
  const std::int64_t version = r.u32(0);
  if (version != 0x00010000 && version != 0x74727565) throw TrueTypeError("not a TrueType font file");

  std::int64_t os2 = -1, head = -1, hhea = -1, hmtx = -1, glyf = -1, loca = -1, post = -1, name = -1, cmap = -1;
  const std::int64_t numTables = r.u16(4);
  for (std::int64_t i = 0; i < numTables; ++i) {
    const std::int64_t entry = 12 + 16 * i;
    std::string tag;
    for (int k = 0; k < 4; ++k) tag += static_cast<char>(r.byte(entry + k));
    // Read as signed, so an offset of 2 GiB or more turns negative and fails the check below like
    // a missing table.
    const std::int64_t offset = r.s32(entry + 8);
    if (tag == "OS/2") os2 = offset;
    else if (tag == "head") head = offset;
    else if (tag == "hhea") hhea = offset;
    else if (tag == "hmtx") hmtx = offset;
    else if (tag == "glyf") glyf = offset;
    else if (tag == "loca") loca = offset;
    else if (tag == "post") post = offset;
    else if (tag == "name") name = offset;
    else if (tag == "cmap") cmap = offset;
  }
  for (std::int64_t t : {os2, head, hhea, hmtx, glyf, loca, post, name, cmap}) {
    if (t < 0) throw TrueTypeError("the font file lacks a table the writer needs");
  }

  TrueTypeMetrics m;
  const std::int64_t unitsPerEm = r.u16(head + 18);
  if (unitsPerEm == 0) throw TrueTypeError("the font's units per em are 0");
  const float k = 1000.0f / static_cast<float>(unitsPerEm);
  // With 2048 units per em, k is 0.48828125 and a value of 1139 becomes 556.
  const auto scaled = [k](std::int64_t v) { return roundAway(static_cast<double>(k) * static_cast<double>(v)); };

  m.avgWidth = scaled(r.s16(os2 + 2));
  m.ascent = scaled(r.u16(os2 + 74));
  m.descent = scaled(-r.u16(os2 + 76));
  m.weight = r.u16(os2 + 4);
  const bool shortOffsets = r.s16(head + 50) == 0;
  m.maxWidth = scaled(r.u16(hhea + 10));
  const std::int64_t longMetrics = r.u16(hhea + 34);
  m.missingWidth = scaled(r.u16(hmtx));
  // A 16.16 fixed-point number whose fraction counts upward even when the value is negative: -12.5
  // is stored as -13 and 32768. The result is rounded to hundredths.
  m.italicAngle = static_cast<float>(
      static_cast<double>(roundAway(100.0 * (static_cast<double>(r.s16(post + 4)) + static_cast<double>(r.u16(post + 6)) / 65536.0))) / 100.0);
  m.fixedPitch = r.u32(post + 12) != 0;

  // The first Windows subtable of format 4 maps the codes.
  std::int64_t subtable = -1;
  const std::int64_t records = r.u16(cmap + 2);
  for (std::int64_t i = 0; i < records; ++i) {
    const std::int64_t rec = cmap + 4 + 8 * i;
    if (r.u16(rec) != 3) continue;
    m.symbolic = r.u16(rec + 2) == 0;
    const std::int64_t t = cmap + r.u32(rec + 4);
    if (r.u16(t) != 4) continue;
    subtable = t;
    break;
  }

  std::array<std::int64_t, 256> glyphs{};
  // Without a usable subtable every code keeps glyph 0 and so its width.
  if (subtable >= 0) {
    for (std::uint32_t code = 0; code < 256; ++code) {
      std::uint32_t cp = code;
      if (m.symbolic) {
        // A symbol font places its glyphs at 0xF020 to 0xF0FF.
        glyphs[code] = lookupFormat4(r, subtable, 0xF000 + code);
        // A code missing from that range is looked up once more under its plain value below.
        if (glyphs[code] != 0) continue;
      } else if (winAnsi && code >= 0x80 && code < 0xA0) {
        cp = static_cast<std::uint32_t>(winAnsiCodePoint(static_cast<unsigned char>(code)));
      }
      glyphs[code] = lookupFormat4(r, subtable, cp);
    }
  }

  for (int code = 0; code < 256; ++code) {
    const std::int64_t g = glyphs[static_cast<std::size_t>(code)];
    // Glyphs past the long metrics share the advance of the last one.
    const std::int64_t metric = longMetrics > 0 && g >= longMetrics ? longMetrics - 1 : g;
    m.widths[static_cast<std::size_t>(code)] = scaled(r.u16(hmtx + 4 * metric));
    // Short offsets are stored halved: 150 means byte 300. The table holds one entry past the last
    // glyph, so the last glyph has an end too.
    const std::int64_t glyphOffset = shortOffsets ? 2 * r.u16(loca + 2 * g) : r.u32(loca + 4 * g);
    const std::int64_t nextOffset = shortOffsets ? 2 * r.u16(loca + 2 * g + 2) : r.u32(loca + 4 * g + 4);
    if (nextOffset <= glyphOffset) continue;  // a glyph without outline has no box
    const std::int64_t o = glyf + glyphOffset;
    // A negative contour count marks a composite glyph; its width is kept, but its box does not
    // count.
    if (r.s16(o) < 0) continue;
    // The box starts at the origin and grows from there.
    const std::int64_t x0 = r.s16(o + 2), y0 = r.s16(o + 4), x1 = r.s16(o + 6), y1 = r.s16(o + 8);
    m.xMin = std::min(m.xMin, x0);
    m.yMin = std::min(m.yMin, y0);
    m.xMax = std::max(m.xMax, x1);
    m.yMax = std::max(m.yMax, y1);
  }
  m.xMin = scaled(m.xMin);
  m.yMin = scaled(m.yMin);
  m.xMax = scaled(m.xMax);
  m.yMax = scaled(m.yMax);

  // The full name (name ID 4) from a Windows record, an English one preferred.
  const std::int64_t count = r.u16(name + 2);
  const std::int64_t stringOffset = r.u16(name + 4);
  const std::int64_t wantedEncoding = m.symbolic ? 0 : 1;
  bool taken = false;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t rec = name + 6 + 12 * i;
    if (r.u16(rec) != 3 || r.u16(rec + 2) != wantedEncoding || r.u16(rec + 6) != 4) continue;
    const std::int64_t language = r.u16(rec + 4);
    const bool english = language == 1033 || language == 2057 || language == 3081 || language == 4105 ||
                         language == 5129 || language == 6153;
    // The first match is kept until an English one replaces it and ends the search; later matches
    // in other languages are passed over.
    if (taken && !english) continue;
    const std::int64_t length = r.u16(rec + 8);
    const std::int64_t start = name + stringOffset + r.u16(rec + 10);
    std::string text;
    // The text is UTF-16 big-endian, so the odd offsets hold the low bytes: 00 41 00 72 gives Ar.
    for (std::int64_t j = 1; j <= length - 1; j += 2) {
      const auto c = static_cast<char>(r.byte(start + j));
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f') text += c;
    }
    m.name = text;
    if (taken) break;
    taken = true;
  }
  return m;
}

}  // namespace qv
