/*
 * Walks a metafile's records in file order and turns the supported ones into lines of PDF content.
 * convertWmf checks the header, cuts out each record by its size and hands the parameters to one
 * Converter, which carries the object table, window, fill mode, pen and brush from record to
 * record. The window is only remembered until the first selection or shape. A read outside a
 * record or the object table throws CutShort, which ends the walk and becomes the returned text.
 */
#include "pdf/images/WmfConverter.h"

#include <vector>

#include "pdf/images/ByteView.h"
#include "pdf/images/WMFObj.h"

namespace qv {

namespace {

enum : std::uint16_t {
  kEof = 0,
  kSetPolyFillMode = 0x0106,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kCreatePen = 0x02FA,
  kCreateBrush = 0x02FC,
  kDeleteObject = 0x01F0,
  kSelectObject = 0x012D,
  kPolyline = 0x0325,
  kPolygon = 0x0324,
  kPolyPolygon = 0x0538,
};

// Objects of these kinds are never painted with, but each takes a table slot; without it later
// objects would sit one index too low.
bool createsPlaceholder(std::uint16_t function) {
  switch (function) {
    case 0x00F7: case 0x00F8: case 0x0142: case 0x01F9: case 0x02FB: case 0x02FD: case 0x06FE: case 0x06FF:
      return true;
    default:
      return false;
  }
}

// Selecting counts too, since it writes colours, dashes and widths. Window records after the first
// of these are ignored: a second cm would multiply onto the first, not replace it.
bool isDrawing(std::uint16_t function) {
  return function == kSelectObject || function == kPolyline || function == kPolygon || function == kPolyPolygon;
}

struct CutShort {};

// The parameters of one record; a read past them means the record is damaged.
class Params {
 public:
  explicit Params(std::span<const std::uint8_t> bytes) : view_(bytes) {}
  std::uint16_t u16(std::uint64_t at) const {
    if (!view_.has(at, 2)) throw CutShort{};
    return view_.le16(at);
  }
  std::int16_t s16(std::uint64_t at) const { return static_cast<std::int16_t>(u16(at)); }
  std::uint8_t u8(std::uint64_t at) const {
    if (!view_.has(at, 1)) throw CutShort{};
    return view_.u8(at);
  }
  bool has(std::uint64_t at, std::uint64_t count) const { return view_.has(at, count); }

 private:
  ByteView view_;
};

class Converter {
 public:
  Converter(float x, float y, float w, float h, PictureContent& out) : x_(x), y_(y), w_(w), h_(h), out_(out) {}

  // False when the record ends the conversion.
  bool record(std::uint16_t function, const Params& p) {
    // Runs ahead of each record, so origin and extent may come in either order and are evaluated
    // before the shape that needs them.
    checkTransform();
    if (isDrawing(function) && !drawing_) {
      if (zeroSize_) return false;  // a drawing without size places nothing
      if (!transform_.empty()) {
        out_.addLine(transform_);
        out_.addLine(originShift_);
      }
      drawing_ = true;
    }
    switch (function) {
      case kEof: return false;
      case kSetPolyFillMode: fillMode_ = p.u16(0); break;
      case kSetWindowOrg:
        if (!drawing_) {
          originY_ = p.s16(0);
          originX_ = p.s16(2);
          originRead_ = true;
        }
        break;
      case kSetWindowExt:
        if (!drawing_) {
          extentY_ = p.s16(0);
          extentX_ = p.s16(2);
          extentRead_ = true;
        }
        break;
      case kCreatePen: {
        WMFObj& pen = create();
        pen.SubType = "P";
        pen.Style = p.u16(0);
        // With one point per unit, width 10 becomes 36; under the 20/72 scale of an unsized
        // drawing that paints about 10 points wide.
        pen.Width = static_cast<float>(p.u16(2) * 72.0 / (20.0 * out_.pointsPerUnit()));
        pen.R = p.u8(6);
        pen.G = p.u8(7);
        pen.B = p.u8(8);
        break;
      }
      case kCreateBrush: {
        WMFObj& brush = create();
        brush.SubType = "B";
        brush.Style = p.u16(0);
        brush.R = p.u8(2);
        brush.G = p.u8(3);
        brush.B = p.u8(4);
        break;
      }
      case kDeleteObject: slot(p.u16(0)).Empty = true; break;
      case kSelectObject: select(slot(p.u16(0))); break;
      case kPolyline:
      case kPolygon: {
        const std::uint16_t n = p.u16(0);
        // Checked before the first line goes out, so a damaged record leaves no half path. Three
        // points need 2 + 12 bytes.
        if (!p.has(2, 4u * n)) throw CutShort{};
        if (n == 0) break;  // no path to paint
        writePoints(p, 2, n);
        paint(function == kPolyline);
        break;
      }
      case kPolyPolygon: {
        const std::uint16_t m = p.u16(0);
        // The point counts come first, then the points of all polygons in a row: for m = 2 the
        // counts stand at 2 and 4 and the points start at 6.
        std::uint64_t at = 2 + 2u * m;
        std::uint64_t total = 0;
        for (std::uint16_t j = 0; j < m; ++j) total += p.u16(2 + 2u * j);
        if (!p.has(at, 4 * total)) throw CutShort{};
        if (total == 0) break;
        for (std::uint16_t j = 0; j < m; ++j) {
          const std::uint16_t n = p.u16(2 + 2u * j);
          writePoints(p, at, n);
          at += 4u * n;
        }
        // One operator paints all the polygons, so the fill rule sees them together and an
        // even-odd ring can enclose a hole.
        paint(false);
        break;
      }
      default:
        if (createsPlaceholder(function)) create().SubType = "D";
        break;
    }
    return true;
  }

  // True once a path went into the content.
  bool drewAnything() const { return paths_ > 0; }

 private:
  // Works out the transform once both origin and extent are in, then clears the flags so that a
  // further pair before the first drawing replaces it.
  void checkTransform() {
    if (drawing_ || !originRead_ || !extentRead_) return;
    originRead_ = extentRead_ = false;
    const double k = out_.pointsPerUnit();
    transform_.clear();
    // Each extent is a divisor below; the negated test also catches a scale that is not a number.
    zeroSize_ = extentX_ == 0 || extentY_ == 0 || !(k > 0);
    if (zeroSize_) return;
    float width = w_, height = h_;
    // For w 100, h 0 and an extent of 2000 by 1000 the height becomes 50, and with one point per
    // unit both scales are 0.05.
    if (w_ == 0 && h_ == 0) {
      width = static_cast<float>(20.0 * extentX_ / (72.0 * k));
      height = static_cast<float>(20.0 * extentY_ / (72.0 * k));
    } else if (w_ == 0) {
      width = static_cast<float>(static_cast<double>(h_) * extentX_ / extentY_);
    } else if (h_ == 0) {
      height = static_cast<float>(static_cast<double>(w_) * extentY_ / extentX_);
    }
    const float sx = static_cast<float>(k * width / extentX_);
    const float sy = static_cast<float>(k * height / extentY_);
    transform_ = out_.number(sx) + " 0 0 " + out_.number(sy) + " " + out_.points(x_) + " " + out_.points(y_) + " cm";
    // PDF applies the later cm to the coordinates first: the window origin moves to 0, 0, and the
    // scaling matrix then puts it at (x, y).
    originShift_ = "1 0 0 1 " + out_.number(static_cast<float>(-originX_)) + " " +
                   out_.number(static_cast<float>(-originY_)) + " cm";
  }

  // The metafile's object index i lives in slot i + 1.
  WMFObj& slot(std::uint16_t index) {
    const std::size_t s = std::size_t{index} + 1;
    if (s >= table_.size()) throw CutShort{};
    return table_[s];
  }

  // Takes the lowest free slot, because the file's later indexes count on it: after objects 0, 1
  // and 2, deleting 1 gives the next object index 1. The reference holds only until the next
  // create, which may move the table.
  WMFObj& create() {
    for (std::size_t s = 1; s < table_.size(); ++s) {
      if (table_[s].Empty) {
        table_[s].Empty = false;
        return table_[s];
      }
    }
    if (table_.empty()) table_.emplace_back();
    table_.emplace_back();
    return table_.back();
  }

  // Copies what painting needs into flags and content, so deleting the object later does not
  // change the current pen or brush.
  void select(const WMFObj& o) {
    if (o.SubType == "B") {
      nullBrush_ = o.Style == 1;
      if (!nullBrush_) out_.addLine(colour(o) + " rg");
    } else if (o.SubType == "P") {
      nullPen_ = false;
      switch (o.Style) {
        case 0: out_.addLine("[ ] 0 d"); break;
        case 1: out_.addLine("[3 1] 0 d"); break;
        case 2: out_.addLine("[0.5 0.5] 0 d"); break;
        case 3: out_.addLine("[2 1 0.5 1] 0 d"); break;
        case 4: out_.addLine("[2 1 0.5 1 0.5 1] 0 d"); break;
        case 5: nullPen_ = true; break;
        default: break;
      }
      if (!nullPen_) {
        out_.addLine(colour(o) + " RG");
        out_.addLine(out_.number(o.Width) + " w");
      }
    }
  }

  std::string colour(const WMFObj& o) const {
    return out_.colourByte(o.R) + " " + out_.colourByte(o.G) + " " + out_.colourByte(o.B);
  }

  // Points go out last to first, the last with "m".
  void writePoints(const Params& p, std::uint64_t at, std::uint16_t n) {
    if (n > 0) ++paths_;
    for (int k = n - 1; k >= 0; --k) {
      const float px = p.s16(at + 4u * k);
      const float py = p.s16(at + 4u * k + 2);
      out_.addLine(out_.number(px) + " " + out_.number(py) + (k == n - 1 ? " m" : " l"));
    }
  }

  // Each branch writes an operator, because a PDF path must be ended even when nothing is painted,
  // which is what n does. Lower-case s and b close the path; S leaves a polyline open. Fill mode 1
  // means even-odd, any other value nonzero winding.
  void paint(bool open) {
    const bool evenOdd = fillMode_ == 1;
    if (open) out_.addLine(nullPen_ ? "n" : "S");
    else if (!nullPen_ && !nullBrush_) out_.addLine(evenOdd ? "b*" : "b");
    else if (!nullPen_) out_.addLine("s");
    else if (!nullBrush_) out_.addLine(evenOdd ? "f*" : "f");
    else out_.addLine("n");
  }

  float x_, y_, w_, h_;
  PictureContent& out_;
  std::vector<WMFObj> table_;
  std::int64_t originX_ = 0, originY_ = 0, extentX_ = 0, extentY_ = 0;
  bool originRead_ = false, extentRead_ = false;
  bool drawing_ = false, zeroSize_ = false;
  bool nullPen_ = false, nullBrush_ = false;
  std::uint16_t fillMode_ = 0;
  long paths_ = 0;
  std::string transform_, originShift_;
};

}  // namespace

std::string convertWmf(std::span<const std::uint8_t> file, float x, float y, float w, float h, PictureContent& out) {
  const ByteView b(file);
  // The standard header, after the placeable one when there is one: a memory or disk metafile
  // (type 1 or 2) whose header is 9 words long. Anything else is no metafile, and nothing of it
  // is drawn.
  const std::uint64_t header = b.le32(0) == 0x9AC6CDD7u ? 22 : 0;
  const std::uint16_t type = b.le16(header);
  if (!b.has(header, 18) || (type != 1 && type != 2) || b.le16(header + 2) != 9) return "no metafile header";

  Converter converter(x, y, w, h, out);
  std::string problem;
  out.addLine("q");
  std::uint64_t pos = header + 18;
  try {
    while (b.has(pos, 6)) {
      const std::uint32_t size = b.le32(pos);
      const std::uint16_t function = b.le16(pos + 4);
      // A record shorter than its own size and function fields cannot be stepped over.
      if (size < 3) {
        if (function != kEof) problem = "record size below 3 words";
        break;
      }
      // Sizes count 16-bit words, head included: size 5 is 10 bytes, 4 of them parameters. The
      // 64-bit factor keeps a huge size from wrapping.
      const std::uint64_t end = pos + 2ull * size;
      // A record running past the file gets what is there; it fails only if it needs the missing
      // part.
      const std::uint64_t available = end <= file.size() ? end : file.size();
      if (!converter.record(function, Params(file.subspan(pos + 6, available - (pos + 6))))) break;
      pos = end;
    }
  } catch (const CutShort&) {
    problem = "record cut short or object index out of range";
  }
  out.addLine("Q");
  // A metafile that paints nothing is as good as none to whoever placed it.
  if (problem.empty() && !converter.drewAnything()) problem = "no drawing in the metafile";
  return problem;
}

}  // namespace qv
