// Line layout of the writer's two text boxes, kept apart from the writer so that it can be
// worked out and tested on plain text: the word-wrapped box breaks paragraphs at blanks, the
// tagged box walks text whose markup tags have been turned into two-character codes.
// All text here is in a font's single-byte encoding (see TextEncoding.h), one byte a character.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/FontTag.h"

namespace qv {

// ---- word-wrapped box ----

struct WrappedLine {
  std::string text;
  bool first = false;  // begins a paragraph (and is indented)
  bool last = false;   // holds the paragraph's last word
};

struct WrapResult {
  std::vector<WrappedLine> lines;  // at least one
  std::string rest;  // what did not fit; a leading NUL marks a paragraph cut in the middle
};

struct WrapSettings {
  std::int64_t flags = 0;        // 64 justify, 128 and 256 no line breaking
  float innerWidth = 0;          // user units
  float innerHeight = 0;         // user units
  float unit = 72;               // points per user unit
  float lineHeight = 0;          // points
  float indentation = 0;         // user units
  float blankWidth = 0;          // user units
};

// Breaks text into the lines of a box. measure gives a word's width in user units.
WrapResult wrapTextBox(std::string_view text, const WrapSettings& settings,
                       const std::function<float(const std::string&)>& measure);

// ---- tagged box ----

constexpr char kTagOpen = '\x01';
constexpr char kTagClose = '\x02';

// Every line end becomes CR, then for each tag slot 0..count "<name>" becomes the opening code
// and "</name>" the closing code (code 1 or 2 followed by the character of the slot number),
// names matched without regard to case. Tag names are compared in the text's encoding.
std::string encodeMarkupTags(std::string_view text, const std::vector<FontTag>& tags, std::int64_t count);

// One laid-out line of a tagged box.
struct TaggedLine {
  std::int64_t end = 0;  // 1-based position of the character that ends the line
  float width = 0;       // user units, indentation included on a paragraph's first line
  float height = 0;      // the tallest character of the line
  float descent = 0;     // negative, of the font that set the height
  std::int64_t blanks = 0;
};

// What the layout needs of the writer's fonts.
class TaggedBoxFonts {
 public:
  virtual ~TaggedBoxFonts() = default;
  // Selects the font (as SetFont with encoding 0 does) and gives its font-list index.
  virtual std::int64_t selectFont(const std::string& family, float size, std::int64_t style) = 0;
  // One character's width in user units, with the writer's spacing and scaling.
  virtual float charWidth(char c, std::int64_t fontIndex, float size) = 0;
  virtual std::int64_t fontHeight(std::int64_t fontIndex) = 0;
  virtual std::int64_t fontBaseLine(std::int64_t fontIndex) = 0;
  virtual float unit() = 0;  // points per user unit
};

// What a code of a slot beyond the tag table opens: a span of the enclosing level's font and
// colour.
inline const FontTag kUnknownTag;

// One level of the markup style stack. Its texts are those of the tag that opened it, of an
// enclosing level or of the base, so the tags a stack opens must outlive it.
struct TagLevel {
  const std::string* FontFamily;
  float FONTSIZE;
  std::int64_t FontStyle;
  const std::string* FontColor;
  std::int64_t FontIndex;
};

// The markup style stack: level 0 is the writer's state at the call. An opening tag makes the
// new depth the last level; a closing tag with no span open is ignored. The base and the tags
// opened must outlive the stack.
class TagStyleStack {
 public:
  explicit TagStyleStack(const FontTag& base);
  TagStyleStack(const TagStyleStack&) = delete;
  TagStyleStack& operator=(const TagStyleStack&) = delete;
  // Opens a span of tag and selects its font; returns the new level.
  const TagLevel& open(const FontTag& tag, TaggedBoxFonts& fonts, bool withColour);
  // Closes the innermost span; false (and nothing changes) when none is open.
  bool close();
  const TagLevel& current() const { return level(depth_); }
  const FontTag& base() const { return base_; }
  std::int64_t depth() const { return depth_; }

 private:
  static constexpr std::int64_t kNear = 8;  // levels kept without taking memory
  const TagLevel& level(std::int64_t depth) const {
    return depth < kNear ? near_[static_cast<std::size_t>(depth)] : far_[static_cast<std::size_t>(depth - kNear)];
  }
  TagLevel& level(std::int64_t depth) {
    return depth < kNear ? near_[static_cast<std::size_t>(depth)] : far_[static_cast<std::size_t>(depth - kNear)];
  }
  const FontTag& base_;
  std::array<TagLevel, kNear> near_;  // set as levels are opened
  std::vector<TagLevel> far_;
  std::int64_t depth_ = 0;
  std::int64_t kept_ = 1;  // levels 0..kept_-1 have been opened and not dropped by a later one
};

struct TaggedLayout {
  std::vector<TaggedLine> lines;  // entry 0 is the start (end 0); lines are 1..size()-1
  float accumulatedHeight = 0;
  std::string result;             // overflow text in encoded form; empty when all fitted
};

// Lays encoded text out in a box of the given inner width and height (user units) with the
// first-line indentation; reads nothing of the page and writes nothing.
TaggedLayout layoutTaggedText(std::string_view encoded, const std::vector<FontTag>& tags, const FontTag& base,
                              float innerWidth, float innerHeight, float indentation, TaggedBoxFonts& fonts);

// Whether layoutTaggedText would leave nothing over (its result empty), found by the same walk
// without keeping the lines or making the rest.
bool taggedTextFits(std::string_view encoded, const std::vector<FontTag>& tags, const FontTag& base,
                    float innerWidth, float innerHeight, float indentation, TaggedBoxFonts& fonts);

}  // namespace qv
