#include "pdf/images/EpsConverter.h"

#include <optional>
#include <vector>

#include "base/NumberText.h"
#include "base/TextUtil.h"

namespace qv {

namespace {

// Longer lines are hex image data or damage; they hold no operator we convert, and keeping
// them would let one line take any amount of memory.
constexpr std::size_t kLongestLine = 1 << 20;

// One line without its end; false at the end of the input. An overlong line comes back empty.
bool readLine(std::istream& in, std::string& line) {
  line.clear();
  bool any = false, overlong = false;
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      break;
    }
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      if (buf->sgetc() == '\n') buf->sbumpc();
      break;
    }
    if (line.size() < kLongestLine) line.push_back(static_cast<char>(c));
    else overlong = true;
  }
  if (overlong) line.clear();
  return any;
}

struct Box {
  float llx = 0, lly = 0, width = 0, height = 0;
};

constexpr std::string_view kBoundingBox = "%%BoundingBox:";

// The four numbers of a bounding-box comment, or nothing when the comment does not hold them
// (the structuring conventions' "(atend)" says they follow at the end of the file).
std::optional<Box> parseBox(const std::string& line) {
  const std::vector<std::string> fields = split(trim(std::string_view(line).substr(kBoundingBox.size())), " ");
  if (fields.size() < 4) return std::nullopt;
  Box box;
  box.llx = static_cast<float>(parseNumber(fields[0]));
  box.lly = static_cast<float>(parseNumber(fields[1]));
  box.width = static_cast<float>(parseNumber(fields[2]) - box.llx);
  box.height = static_cast<float>(parseNumber(fields[3]) - box.lly);
  return box;
}

bool isBoundingBox(const std::string& line) { return startsWithIgnoreCase(line, kBoundingBox); }

class Converter {
 public:
  Converter(std::istream& in, float x, float y, float w, float h, PictureContent& out)
      : in_(in), x_(x), y_(y), w_(w), h_(h), out_(out) {}

  void line(const std::string& text) {
    if (text.empty()) return;
    if (text[0] == '%') {
      comment(text);
      return;
    }
    if (startsWithIgnoreCase(text, "showpage")) {
      state_ = State::stopped;
      return;
    }
    if (state_ == State::converting) operatorLine(text);
  }

  void finish() {
    for (int i = 0; i < saves_; ++i) out_.addLine("Q");
  }

  // True once a line of the drawing itself went into the content.
  bool drewAnything() const { return drawn_ > 0; }

 private:
  enum class State { waiting, converting, stopped };

  void comment(const std::string& text) {
    if (isBoundingBox(text)) {
      std::optional<Box> box = parseBox(text);
      if (!box) {
        // The box follows later: place the drawing now with it, so that the lines in between
        // land in the box, and pass over that later line when it comes.
        if (saves_ > 0 || skipNextBox_) return;
        box = lookAhead();
        if (!box) return;
        skipNextBox_ = true;
      } else if (skipNextBox_) {
        skipNextBox_ = false;
        return;
      }
      place(*box);
      if (state_ != State::stopped) state_ = State::converting;
    } else if (startsWithIgnoreCase(text, "%%EndSetup") || startsWithIgnoreCase(text, "%%EndProlog")) {
      if (state_ != State::stopped) state_ = State::converting;
    } else if (startsWithIgnoreCase(text, "%%PageTrailer")) {
      state_ = State::stopped;
    }
  }

  std::optional<Box> lookAhead() {
    const std::istream::pos_type here = in_.tellg();
    if (here == std::istream::pos_type(-1)) return std::nullopt;
    std::optional<Box> found;
    std::string text;
    while (readLine(in_, text)) {
      if (isBoundingBox(text)) {
        found = parseBox(text);
        if (found) break;
      }
    }
    in_.clear();
    in_.seekg(here);
    if (!in_) return std::nullopt;
    return found;
  }

  void place(const Box& box) {
    const double k = out_.pointsPerUnit();
    // A drawing without extent has nothing to show, and scaling it would divide by zero.
    if (box.width == 0 || box.height == 0 || !(k > 0)) {
      state_ = State::stopped;
      return;
    }
    float boxWidth = w_, boxHeight = h_;
    if (w_ == 0 && h_ == 0) {
      boxWidth = static_cast<float>(20.0 * box.width / (72.0 * k));
      boxHeight = static_cast<float>(20.0 * box.height / (72.0 * k));
    } else if (w_ == 0) {
      boxWidth = static_cast<float>(static_cast<double>(h_) * box.width / box.height);
    } else if (h_ == 0) {
      boxHeight = static_cast<float>(static_cast<double>(w_) * box.height / box.width);
    }
    const float sx = static_cast<float>(k * boxWidth / box.width);
    const float sy = static_cast<float>(k * boxHeight / box.height);
    out_.addLine("q");
    ++saves_;
    out_.addLine(out_.number(sx) + " 0 0 " + out_.number(sy) + " " + out_.points(x_) + " " + out_.points(y_) + " cm");
    out_.addLine("1 0 0 -1 " + out_.number(-box.llx) + " " +
                 out_.number(static_cast<float>(static_cast<double>(box.lly) + box.height)) + " cm");
  }

  void draw(const std::string& line) {
    out_.addLine(line);
    ++drawn_;
  }

  void operatorLine(const std::string& text) {
    if (isBlank(text) || text[0] == '/' || text[0] == '(') return;
    const std::size_t n = text.size();
    std::string op;
    if (n == 1 || text[n - 2] == ' ') op = text.substr(n - 1);
    else if (n >= 3 && text[n - 3] == ' ') op = text.substr(n - 2);
    else return;

    if (op.size() == 1) {
      switch (op[0]) {
        case 'm': case 'l': case 'c': case 'v': case 'y': case 'n': case 'k': case 'K':
        case 'g': case 'G': case 'J': case 'j': case 'w': case 'M': case 'd':
          draw(text);
          painted_ = false;
          pathPending_ = true;
          break;
        case 's': case 'S':
          if (!painted_) draw(text);
          break;
        case 'L': case 'C': case 'V': case 'Y': case 'N':
          draw(text.substr(0, n - 1) + static_cast<char>(op[0] - 'A' + 'a'));
          pathPending_ = true;
          break;
        case 'f': case 'F':
        case 'b': case 'B':
          if (!painted_ && pathPending_) draw(op[0] == 'b' || op[0] == 'B' ? std::string(1, op[0]) + "*" : "f*");
          painted_ = true;
          pathPending_ = false;
          break;
        default:
          break;
      }
    } else if (equalsIgnoreCase(op, "Xa")) {
      draw(text.substr(0, n - 2) + "rg");
    } else if (equalsIgnoreCase(op, "XR")) {
      draw(text.substr(0, n - 2) + "G");
    }
  }

  std::istream& in_;
  float x_, y_, w_, h_;
  PictureContent& out_;
  State state_ = State::waiting;
  bool painted_ = false, pathPending_ = false, skipNextBox_ = false;
  int saves_ = 0;
  long drawn_ = 0;
};

}  // namespace

std::string convertEps(std::istream& in, float x, float y, float w, float h, PictureContent& out) {
  Converter converter(in, x, y, w, h, out);
  std::string text;
  while (readLine(in, text)) converter.line(text);
  converter.finish();
  if (in.bad()) return "the file could not be read to its end";
  // A file that gives no line of drawing (none of the kind, or one whose drawing has no size)
  // is as good as none to whoever placed it.
  return converter.drewAnything() ? "" : "no drawing in the file";
}

}  // namespace qv
