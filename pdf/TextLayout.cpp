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
  std::string text;
  text.reserve(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    const char c = input[i];
    if ((c == kTagOpen || c == kTagClose) && i + 1 < input.size()) {
      text += c;
      text += input[++i];
    } else if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') {
      text += '\r';
      ++i;
    } else {
      text += c == '\n' ? '\r' : c;
    }
  }

  // A name is matched without regard to case against the slots in turn, the first one named so
  // taking it; a text is mostly passed over without a "<" in it, and a tag costs a few
  // comparisons of short names, nothing made.
  const auto slotCount = static_cast<std::size_t>(std::max<std::int64_t>(
      0, std::min<std::int64_t>(count + 1, static_cast<std::int64_t>(tags.size()))));
  const auto slotOf = [&](std::string_view name) -> std::size_t {
    for (std::size_t i = 0; i < slotCount; ++i) {
      const std::string& tagName = tags[i].TagName;
      if (tagName.size() == name.size() && equalsIgnoreCase(tagName, name)) return i;
    }
    return slotCount;
  };

  std::string out;
  out.reserve(text.size());
  std::size_t close = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (close <= i) close = text.find('>', i);
      if (close == std::string::npos) {
        out.append(text, i, std::string::npos);
        break;
      }
      const bool closing = i + 1 < close && text[i + 1] == '/';
      const std::size_t nameStart = i + (closing ? 2 : 1);
      const std::size_t slot = slotOf(std::string_view(text).substr(nameStart, close - nameStart));
      if (slot < slotCount) {
        out += closing ? kTagClose : kTagOpen;
        out += static_cast<char>(slot);
        i = close + 1;
        continue;
      }
    }
    out += text[i];
    ++i;
  }
  return out;
}

const FontTag& TagStyleStack::open(const FontTag& tag, TaggedBoxFonts& fonts, bool withColour) {
  const FontTag parent = current();
  ++depth_;
  levels_.resize(static_cast<std::size_t>(depth_) + 1);
  FontTag& level = levels_.back();
  level.TagName = tag.TagName;
  level.FontFamily = tag.FontFamily.empty() ? parent.FontFamily : tag.FontFamily;
  level.FONTSIZE = tag.FONTSIZE == 0 ? parent.FONTSIZE : tag.FONTSIZE;
  level.FontStyle = tag.FontStyle == -1 ? parent.FontStyle : (tag.FontStyle | parent.FontStyle);
  // The layout keeps the colour a reused level had; only the drawing sets it.
  if (withColour) level.FontColor = tag.FontColor.empty() ? parent.FontColor : tag.FontColor;
  level.FontIndex = fonts.selectFont(level.FontFamily, level.FONTSIZE, level.FontStyle);
  return level;
}

bool TagStyleStack::close() {
  // A closing tag with no span open would leave the stack without a level to measure with.
  if (depth_ == 0) return false;
  --depth_;
  return true;
}

TaggedLayout layoutTaggedText(std::string_view text, const std::vector<FontTag>& tags, const FontTag& base,
                              float innerWidth, float innerHeight, float indentation, TaggedBoxFonts& fonts) {
  TaggedLayout out;
  out.lines.push_back(TaggedLine{});
  TagStyleStack stack(base);
  std::string openTags{kTagOpen, '\0'};
  const double unit = fonts.unit();
  const auto length = static_cast<std::int64_t>(text.size());

  float wordWidth = 0, wordHeight = 0, wordDescent = 0;
  float lineWidth = indentation, lineHeight = 0, lineDescent = 0;
  float blankWidth = 0;
  std::int64_t lastBreak = 0, blanks = 0;
  const auto restAfterLastLine = [&]() -> std::string {
    const auto from = static_cast<std::size_t>(out.lines.back().end);
    return from < text.size() ? std::string(text.substr(from)) : std::string();
  };

  bool stop = false;
  for (std::int64_t pos = 1; !stop; ++pos) {
    const char c = pos <= length ? text[static_cast<std::size_t>(pos - 1)] : '\0';
    if (c == kTagClose && pos < length) {
      if (stack.close()) openTags.resize(openTags.size() - 2);
      ++pos;
    } else if (c == kTagOpen && pos < length) {
      const auto index = static_cast<unsigned char>(text[static_cast<std::size_t>(pos)]);
      openTags += text.substr(static_cast<std::size_t>(pos - 1), 2);
      ++pos;
      const FontTag tag = index < tags.size() ? tags[index] : FontTag{};
      stack.open(tag, fonts, false);
    } else {
      const FontTag& level = stack.current();
      const double size = level.FONTSIZE;
      const auto charHeight = static_cast<float>(static_cast<double>(fonts.fontHeight(level.FontIndex)) * size / 1000.0 / unit);
      if (charHeight > wordHeight) {
        wordHeight = charHeight;
        wordDescent = static_cast<float>(static_cast<double>(fonts.fontBaseLine(level.FontIndex)) * size / 1000.0 / unit);
      }
      if (out.accumulatedHeight + charHeight > innerHeight) {
        out.result = openTags.substr(2) + restAfterLastLine();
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
      out.result = split(openTags.substr(2), " ")[0] + restAfterLastLine();
    }
    const bool tooWide = lineWidth + wordWidth > innerWidth;
    if (tooWide || pos >= length || c == '\r') {
      if (tooWide && pos >= length && c != '\r' && lastBreak > out.lines.back().end) {
        // The text's last character made the line too wide: the line ends at its last blank as
        // any other would, and the last word goes below it, if there is room for it.
        out.lines.push_back(TaggedLine{lastBreak, lineWidth, lineHeight, lineDescent, blanks - 1});
        wordWidth -= blankWidth;
        out.accumulatedHeight += lineHeight;
        lineWidth = 0;
        lineHeight = 0;
        blanks = 0;
        if (out.accumulatedHeight + wordHeight > innerHeight) {
          out.result = openTags.substr(2) + restAfterLastLine();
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
      out.lines.push_back(TaggedLine{lastBreak, lineWidth, lineHeight, lineDescent, blanks});
      wordWidth -= blankWidth;
      out.accumulatedHeight += lineHeight;
      lineWidth = c == '\r' ? indentation : 0.0f;
      lineHeight = 0;
      blanks = 0;
    }
  }
  return out;
}

}  // namespace qv
