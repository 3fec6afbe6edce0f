// The walk that lays out a tagged box, for any source of fonts. layoutTaggedText and
// taggedTextFits walk with a TaggedBoxFonts; the writer walks with fonts of its own type, whose
// measures then cost no call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pdf/TextLayout.h"

namespace qv {

// The walk of the tagged box's layout. With a layout to fill it keeps the lines and makes the
// rest; without, it only tells whether anything is left over. Either way it returns whether all
// the text fitted.
template <typename Fonts>
bool walkTaggedText(std::string_view text, const std::vector<FontTag>& tags, const FontTag& base, float innerWidth,
                    float innerHeight, float indentation, Fonts& fonts, TaggedLayout* out) {
  TagStyleStack stack(base);
  std::string openTags{kTagOpen, '\0'};
  const double unit = fonts.unit();
  const auto length = static_cast<std::int64_t>(text.size());

  float accumulatedHeight = 0;
  std::int64_t lastEnd = 0;  // where the last line ended
  // The codes of the spans open at the last break and where the last line ended. The rest starts
  // there with those spans opened once; the codes read after it are part of the rest's own text.
  std::string openAtBreak, openAtEnd;
  const auto addLine = [&](const TaggedLine& line) {
    if (out != nullptr) out->lines.push_back(line);
    lastEnd = line.end;
    openAtEnd = openAtBreak;
    accumulatedHeight += line.height;
  };
  if (out != nullptr) {
    out->lines.reserve(8);
    out->lines.push_back(TaggedLine{});
  }

  // The rest is the text after the last line, behind the spans open there: all of them when the
  // box is full (and the walk stops), those before a blank code when a word is wider than the
  // box (and the walk goes on, a later word or a full box giving the rest in its place).
  bool full = false;
  bool wide = false;
  std::size_t wideTagsLength = 0;
  std::int64_t wideFrom = 0;
  std::string wideTags;

  float wordWidth = 0, wordHeight = 0, wordDescent = 0;
  float lineWidth = indentation, lineHeight = 0, lineDescent = 0;
  float blankWidth = 0;
  std::int64_t lastBreak = 0, blanks = 0;
  // The height and descent of the current level's font, worked out at its first character.
  bool levelMeasured = false;
  float levelHeight = 0, levelDescent = 0;

  bool stop = false;
  for (std::int64_t pos = 1; !stop; ++pos) {
    const char c = pos <= length ? text[static_cast<std::size_t>(pos - 1)] : '\0';
    if (c == kTagClose && pos < length) {
      if (stack.close()) {
        openTags.resize(openTags.size() - 2);
        levelMeasured = false;
      }
      ++pos;
    } else if (c == kTagOpen && pos < length) {
      const auto index = static_cast<unsigned char>(text[static_cast<std::size_t>(pos)]);
      openTags += text.substr(static_cast<std::size_t>(pos - 1), 2);
      ++pos;
      stack.open(index < tags.size() ? tags[index] : kUnknownTag, fonts, false);
      levelMeasured = false;
    } else {
      const TagLevel& level = stack.current();
      if (!levelMeasured) {
        const double size = level.FONTSIZE;
        levelHeight = static_cast<float>(static_cast<double>(fonts.fontHeight(level.FontIndex)) * size / 1000.0 / unit);
        levelDescent = static_cast<float>(static_cast<double>(fonts.fontBaseLine(level.FontIndex)) * size / 1000.0 / unit);
        levelMeasured = true;
      }
      const float charHeight = levelHeight;
      if (charHeight > wordHeight) {
        wordHeight = charHeight;
        wordDescent = levelDescent;
      }
      if (accumulatedHeight + charHeight > innerHeight) {
        full = true;
        break;
      }
      const float charWidth = c == '\r' ? 0.0f : fonts.charWidth(c, level.FontIndex, level.FONTSIZE);
      const auto takeWordHeight = [&] {
        if (wordHeight > lineHeight) {
          lineHeight = wordHeight;
          lineDescent = wordDescent;
        }
        wordHeight = 0;
      };
      if (c == '\r') {
        lastBreak = pos;
        openAtBreak.assign(openTags, 2);
        lineWidth += wordWidth;
        wordWidth = 0;
        // The next line starts with no blank to take off its first word.
        blankWidth = 0;
        takeWordHeight();
      } else if (c == ' ') {
        lastBreak = pos;
        openAtBreak.assign(openTags, 2);
        lineWidth += wordWidth;
        blankWidth = charWidth;
        wordWidth = 0;
        ++blanks;
        takeWordHeight();
      }
      wordWidth += charWidth;
    }

    if (wordWidth > innerWidth) {
      wide = true;
      wideFrom = lastEnd;
      const std::string_view spans = openAtEnd;
      const std::string_view beforeBlank = spans.substr(0, spans.find(' '));
      wideTagsLength = beforeBlank.size();
      if (out != nullptr) wideTags.assign(beforeBlank);
    }
    const bool tooWide = lineWidth + wordWidth > innerWidth;
    if (tooWide || pos >= length || c == '\r') {
      if (tooWide && pos >= length && c != '\r' && lastBreak > lastEnd) {
        // The text's last character made the line too wide: the line ends at its last blank as
        // any other would, and the last word goes below it, if there is room for it.
        addLine(TaggedLine{lastBreak, lineWidth, lineHeight, lineDescent, blanks - 1});
        wordWidth -= blankWidth;
        lineWidth = 0;
        lineHeight = 0;
        blanks = 0;
        if (accumulatedHeight + wordHeight > innerHeight) {
          full = true;
          break;
        }
      }
      if (pos < length && c != '\r') --blanks;
      if (pos >= length) {
        lineWidth += wordWidth;
        if (wordHeight > lineHeight) {
          lineHeight = wordHeight;
          lineDescent = wordDescent;
        }
        lastBreak = pos;
        openAtBreak.assign(openTags, 2);
        stop = true;
      }
      addLine(TaggedLine{lastBreak, lineWidth, lineHeight, lineDescent, blanks});
      wordWidth -= blankWidth;
      lineWidth = c == '\r' ? indentation : 0.0f;
      lineHeight = 0;
      blanks = 0;
    }
  }

  const auto restFrom = [&](std::int64_t end) {
    return end < length ? text.substr(static_cast<std::size_t>(end)) : std::string_view();
  };
  if (out != nullptr) {
    out->accumulatedHeight = accumulatedHeight;
    if (full) {
      out->result = openAtEnd;
      out->result += restFrom(lastEnd);
    } else if (wide) {
      out->result = std::move(wideTags);
      out->result += restFrom(wideFrom);
    }
  }
  if (full) return openAtEnd.empty() && lastEnd >= length;
  if (wide) return wideTagsLength == 0 && wideFrom >= length;
  return true;
}

}  // namespace qv
