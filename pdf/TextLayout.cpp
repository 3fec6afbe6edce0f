#include "pdf/TextLayout.h"

#include <algorithm>

#include "base/TextUtil.h"

namespace qv {
namespace {

std::string replaceEvery(std::string text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t hit; (hit = text.find(from, start)) != std::string::npos; start = hit + from.size()) {
    out.append(text, start, hit - start);
    out += to;
  }
  out.append(text, start, std::string::npos);
  return out;
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

WrapResult wrapTextBox(std::string_view input, const WrapSettings& s,
                       const std::function<float(const std::string&)>& measure) {
  std::string text(input);
  bool firstMarkAllowed = true;
  if (!text.empty() && text[0] == '\0') {
    text.erase(0, 1);
    firstMarkAllowed = false;
  }
  const bool justify = (s.flags & 64) != 0;
  const bool oneLine = (s.flags & 128) != 0 || (s.flags & 256) != 0;
  if (justify) {
    while (text.find("  ") != std::string::npos) text = replaceEvery(text, "  ", " ");
  }
  text = replaceEvery(text, "\r\n", "\r");
  while (text.find("\r\r") != std::string::npos) text = replaceEvery(text, "\r\r", "\r \r");
  const std::vector<std::string> paragraphs = splitAt(text, '\r');

  WrapResult result;
  for (std::size_t p = 0; p < paragraphs.size(); ++p) {
    const std::vector<std::string> words = splitAt(paragraphs[p], ' ');
    std::vector<float> widths;
    widths.reserve(words.size());
    for (const auto& w : words) widths.push_back(measure(w));

    std::size_t next = 0;
    bool paragraphStart = true;
    while (next < words.size()) {
      WrappedLine line;
      float running = paragraphStart ? s.indentation : 0.0f;
      line.text = words[next];
      running += widths[next];
      ++next;
      for (std::int64_t n = 0; next < words.size(); ++n) {
        const bool joins =
            oneLine || running + static_cast<float>(n + 1) * s.blankWidth + widths[next] <= s.innerWidth;
        if (!joins) break;
        line.text += ' ';
        line.text += words[next];
        running += widths[next];
        ++next;
      }
      line.first = paragraphStart && firstMarkAllowed;
      line.last = next == words.size();
      firstMarkAllowed = true;
      paragraphStart = false;
      result.lines.push_back(std::move(line));

      const auto k = static_cast<float>(result.lines.size());
      if ((k + 1) * s.lineHeight > s.innerHeight * s.unit) {
        std::string rest;
        if (next < words.size()) {
          rest += '\0';
          for (std::size_t w = next; w < words.size(); ++w) {
            if (w > next) rest += ' ';
            rest += words[w];
          }
        }
        for (std::size_t q = p + 1; q < paragraphs.size(); ++q) {
          if (!rest.empty()) rest += "\r\n";
          rest += paragraphs[q];
        }
        result.rest = std::move(rest);
        return result;
      }
    }
  }
  return result;
}

std::string encodeMarkupTags(std::string_view input, const std::vector<FontTag>& tags, std::int64_t count) {
  // Every line end becomes CR. The character after a tag code is a slot number, not text: a
  // returned rest passed in again keeps its spans (slot 10 would otherwise turn into slot 13).
  // Most texts hold neither line ends nor codes and are read as they are.
  const auto special = [](char c) {
    return static_cast<unsigned char>(c) <= '\r' && (c == '\r' || c == '\n' || c == kTagOpen || c == kTagClose);
  };
  std::string_view text = input;
  std::string normalised;
  if (std::any_of(input.begin(), input.end(), special)) {
    normalised.reserve(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
      const char c = input[i];
      if ((c == kTagOpen || c == kTagClose) && i + 1 < input.size()) {
        normalised += c;
        normalised += input[++i];
      } else if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') {
        normalised += '\r';
        ++i;
      } else {
        normalised += c == '\n' ? '\r' : c;
      }
    }
    text = normalised;
  }

  // A name is matched without regard to case against the slots in turn, the first one named so
  // taking it; a text is mostly passed over without a "<" in it, and a tag costs a few
  // comparisons of short names, nothing made.
  std::size_t i = text.find('<');
  if (i == std::string_view::npos) return std::string(text);
  const auto slotCount = static_cast<std::size_t>(std::max<std::int64_t>(
      0, std::min<std::int64_t>(count + 1, static_cast<std::int64_t>(tags.size()))));
  const auto slotOf = [&](std::string_view name) -> std::size_t {
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
      const std::string& tagName = tags[slot].TagName;
      if (tagName.size() == name.size() && equalsIgnoreCase(tagName, name)) return slot;
    }
    return slotCount;
  };

  std::string out;
  out.reserve(text.size());
  out.append(text.substr(0, i));
  std::size_t close = 0;
  // Here text[i] is a "<"; the text up to the next one is copied as it is.
  while (true) {
    if (close <= i) close = text.find('>', i);
    if (close == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    const bool closing = i + 1 < close && text[i + 1] == '/';
    const std::size_t nameStart = i + (closing ? 2 : 1);
    const std::size_t slot = slotOf(text.substr(nameStart, close - nameStart));
    if (slot < slotCount) {
      out += closing ? kTagClose : kTagOpen;
      out += static_cast<char>(slot);
      i = close + 1;
    } else {
      out += '<';
      ++i;
    }
    const std::size_t next = text.find('<', i);
    out.append(text.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i));
    if (next == std::string_view::npos) break;
    i = next;
  }
  return out;
}

namespace {

// The texts of a level no tag has given one.
const std::string kNoText;
// What a code of a slot beyond the table opens: the enclosing level's font and colour.
const FontTag kNoTag;

}  // namespace

TagStyleStack::TagStyleStack(const FontTag& base) : base_(base) {
  near_[0] = TagLevel{&base_.FontFamily, base_.FONTSIZE, base_.FontStyle, &base_.FontColor, base_.FontIndex};
}

const TagLevel& TagStyleStack::open(const FontTag& tag, TaggedBoxFonts& fonts, bool withColour) {
  const TagLevel parent = current();
  ++depth_;
  if (depth_ >= kept_) {
    if (depth_ >= kNear && far_.size() <= static_cast<std::size_t>(depth_ - kNear)) {
      far_.resize(static_cast<std::size_t>(depth_ - kNear) + 1);
    }
    level(depth_) = TagLevel{&kNoText, 0, 0, &kNoText, 0};
  }
  kept_ = depth_ + 1;
  TagLevel& level = this->level(depth_);
  level.FontFamily = tag.FontFamily.empty() ? parent.FontFamily : &tag.FontFamily;
  level.FONTSIZE = tag.FONTSIZE == 0 ? parent.FONTSIZE : tag.FONTSIZE;
  level.FontStyle = tag.FontStyle == -1 ? parent.FontStyle : (tag.FontStyle | parent.FontStyle);
  // The layout keeps the colour a reused level had; only the drawing sets it.
  if (withColour) level.FontColor = tag.FontColor.empty() ? parent.FontColor : &tag.FontColor;
  level.FontIndex = fonts.selectFont(*level.FontFamily, level.FONTSIZE, level.FontStyle);
  return level;
}

bool TagStyleStack::close() {
  // A closing tag with no span open would leave the stack without a level to measure with.
  if (depth_ == 0) return false;
  --depth_;
  return true;
}

namespace {

// The walk of the tagged box's layout. With a layout to fill it keeps the lines and makes the
// rest; without, it only tells whether anything is left over. Either way it returns whether all
// the text fitted.
bool walkTaggedText(std::string_view text, const std::vector<FontTag>& tags, const FontTag& base, float innerWidth,
                    float innerHeight, float indentation, TaggedBoxFonts& fonts, TaggedLayout* out) {
  TagStyleStack stack(base);
  std::string openTags{kTagOpen, '\0'};
  const double unit = fonts.unit();
  const auto length = static_cast<std::int64_t>(text.size());

  float accumulatedHeight = 0;
  std::int64_t lastEnd = 0;  // where the last line ended
  const auto addLine = [&](const TaggedLine& line) {
    if (out != nullptr) out->lines.push_back(line);
    lastEnd = line.end;
    accumulatedHeight += line.height;
  };
  if (out != nullptr) {
    out->lines.reserve(8);
    out->lines.push_back(TaggedLine{});
  }

  // The rest is the text after the last line, behind the spans still open: all of them when the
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
      stack.open(index < tags.size() ? tags[index] : kNoTag, fonts, false);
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
        lineWidth += wordWidth;
        wordWidth = 0;
        takeWordHeight();
      } else if (c == ' ') {
        lastBreak = pos;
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
      const std::string_view spans = std::string_view(openTags).substr(2);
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
      out->result.assign(openTags, 2);
      out->result += restFrom(lastEnd);
    } else if (wide) {
      out->result = std::move(wideTags);
      out->result += restFrom(wideFrom);
    }
  }
  if (full) return openTags.size() == 2 && lastEnd >= length;
  if (wide) return wideTagsLength == 0 && wideFrom >= length;
  return true;
}

}  // namespace

TaggedLayout layoutTaggedText(std::string_view text, const std::vector<FontTag>& tags, const FontTag& base,
                              float innerWidth, float innerHeight, float indentation, TaggedBoxFonts& fonts) {
  TaggedLayout out;
  walkTaggedText(text, tags, base, innerWidth, innerHeight, indentation, fonts, &out);
  return out;
}

bool taggedTextFits(std::string_view text, const std::vector<FontTag>& tags, const FontTag& base, float innerWidth,
                    float innerHeight, float indentation, TaggedBoxFonts& fonts) {
  return walkTaggedText(text, tags, base, innerWidth, innerHeight, indentation, fonts, nullptr);
}

}  // namespace qv
