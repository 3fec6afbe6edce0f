#include "pdf/TextLayout.h"

#include <algorithm>

#include "base/TextUtil.h"
#include "pdf/TaggedWalk.h"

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
  // The smallest byte tells, in one quick pass, whether a line end or a code can be there.
  unsigned char smallest = 0xFF;
  for (const char c : input) smallest = std::min(smallest, static_cast<unsigned char>(c));
  std::string_view text = input;
  std::string normalised;
  if (smallest <= '\r' && std::any_of(input.begin(), input.end(), special)) {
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
