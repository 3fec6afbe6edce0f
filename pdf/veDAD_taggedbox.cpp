// The tagged text box: text with markup tags laid out in a box (the layout is worked out by
// qv::layoutTaggedText) and then written line by line in runs of one font and colour.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "base/TextUtil.h"
#include "pdf/TaggedWalk.h"
#include "pdf/TextEncoding.h"
#include "pdf/TextLayout.h"
#include "pdf/veDAD.h"

namespace {

// The font and text colour a box last gave the writer. SetFont and SetColorText given again
// what they were given last change nothing, as long as nothing else changed the font or the
// colour in between: the runs and spans of a box would otherwise give them again and again.
class GivenFontAndColour {
 public:
  explicit GivenFontAndColour(veDAD& writer) : writer_(writer) {}
  void font(const std::string& family, float size, std::int64_t style) {
    if (fontGiven_ && size == size_ && style == style_ && family == family_) return;
    writer_.SetFont(family, size, style, 0);
    fontGiven_ = true;
    family_ = family;
    size_ = size;
    style_ = style;
  }
  // The writer's size was set to size: the font last given is now the font at that size.
  void sizeSet(float size) {
    size_ = size;
    // SetFont takes no size of 0.
    if (size == 0) fontGiven_ = false;
  }
  void colour(const std::string& colour) {
    if (colourGiven_ && colour == colour_) return;
    writer_.SetColorText(colour);
    colourGiven_ = true;
    colour_ = colour;
  }

 private:
  veDAD& writer_;
  bool fontGiven_ = false;
  std::string family_;
  float size_ = 0;
  std::int64_t style_ = 0;
  bool colourGiven_ = false;
  std::string colour_;
};

}  // namespace

template <typename Select>
class veDAD::zzWriterFonts final : public qv::TaggedBoxFonts {
 public:
  zzWriterFonts(const veDAD& writer, Select select) : writer_(writer), select_(std::move(select)) {}
  std::int64_t selectFont(const std::string& family, float size, std::int64_t style) override {
    return select_(family, size, style);
  }
  float charWidth(char c, std::int64_t fontIndex, float size) override {
    return writer_.zzCharLength(c, fontIndex, size);
  }
  std::int64_t fontHeight(std::int64_t fontIndex) override { return font(fontIndex).Height; }
  std::int64_t fontBaseLine(std::int64_t fontIndex) override { return font(fontIndex).BaseLine; }
  float unit() override { return writer_.mvarKUnit; }

 private:
  const FontDescriptor& font(std::int64_t fontIndex) const { return writer_.aFONT.at(static_cast<std::size_t>(fontIndex)); }
  const veDAD& writer_;
  Select select_;
};

FontTag veDAD::zzTaggedBoxBase() const {
  FontTag base;
  base.FontFamily = mvarFontFamily;
  base.FontStyle = mvarFontStyle;
  base.FONTSIZE = mvarFontSize;
  base.FontIndex = mvarFontIndex;
  base.FontColor = mvarColorText;
  return base;
}

float veDAD::zzCharLength(char ch, std::int64_t fontIndex, float size) const {
  // The same terms in the same order as zzTextLength's, so that a text measured a character at
  // a time comes out as it always has. It is here, beside its one user, to be worked out in line.
  if (fontIndex <= 0) return 0;
  if (fontIndex >= static_cast<std::int64_t>(aFONT.size())) throw std::logic_error("veDAD: font index beyond the font list");
  const auto c = static_cast<unsigned char>(ch);
  float sum = 0;
  sum += static_cast<float>(aFONT[static_cast<std::size_t>(fontIndex)].Widths[c]);
  float blanks = 0;
  if (c == 32) blanks += 1;
  const auto n = static_cast<float>(std::size_t{1});
  return ((sum * size) / 1000.0f + blanks * mvarWordSpacing + n * mvarCharSpacing) * (mvarTextScaling / 100.0f) / mvarKUnit;
}

veDAD::TaggedBoxArea veDAD::zzTaggedBoxArea(float x, float y, float width, float height) const {
  const double K = mvarKUnit;
  if (width == 0) width = GetPageWidth(true) - x;
  TaggedBoxArea area;
  area.left = static_cast<float>(x + mvarTextPaddingL / K);
  area.top = static_cast<float>(y + mvarTextPaddingT / K);
  area.width = static_cast<float>(width - (mvarTextPaddingL + mvarTextPaddingR) / K);
  area.height = static_cast<float>((height == 0 ? GetPageHeight(true) - y : height) -
                                   (mvarTextPaddingT + mvarTextPaddingB) / K);
  area.indentation = static_cast<float>(mvarTextIndentation / K);
  return area;
}

std::string veDAD::zzEncodeTaggedText(const std::string& text) {
  // Tags are replaced in the writer's text; the codes then pass into the font encoding unchanged,
  // as does all of a text in ASCII.
  std::string encoded = qv::encodeMarkupTags(text, aFTAG, mvarFTAGCount);
  unsigned char largest = 0;
  for (const char c : encoded) largest = std::max(largest, static_cast<unsigned char>(c));
  if (largest >= 0x80) encoded = qv::toFontEncoding(encoded, 0);
  if (mvarFTAGCount == 0) aFTAG.assign(1, FontTag{});
  return encoded;
}

std::string veDAD::DrawTaggedBox(float x, float y, float width, float height, const std::string& text,
                                 std::int64_t align, std::int64_t style, float radius, std::int64_t mask) {
  const double K = mvarKUnit;
  if (width == 0) width = GetPageWidth(true) - x;
  const TaggedBoxArea area = zzTaggedBoxArea(x, y, width, height);
  const float innerLeft = area.left;
  const float innerTop = area.top;
  const float innerWidth = area.width;
  const float innerHeight = area.height;
  const float indentation = area.indentation;

  if (qv::isBlank(text)) {
    SetXY(x, y);
    if (style != 1) DrawRect(x, y, width, height, style, radius, mask);
    return "";
  }
  if (style != 1) DrawRect(x, y, width, height, style, radius, mask);

  const FontTag base = zzTaggedBoxBase();

  GivenFontAndColour given(*this);
  zzWriterFonts fonts(*this, [this, &given](const std::string& family, float size, std::int64_t fontStyle) {
    given.font(family, size, fontStyle);
    return mvarFontIndex;
  });

  const KeptTaggedLayout& kept = zzTaggedBoxLayout(area, text, base, fonts);
  const std::string& encoded = kept.encoded;
  const qv::TaggedLayout& layout = kept.layout;

  const auto restoreBase = [&] {
    given.font(base.FontFamily, base.FONTSIZE, base.FontStyle);
    given.colour(base.FontColor);
  };
  restoreBase();
  // A document written nowhere wants the layout only: setting the lines would change nothing.
  if (mvarMeasuring) return qv::fromFontEncoding(layout.result, 0);

  const auto lineCount = static_cast<std::int64_t>(layout.lines.size()) - 1;
  // Where a line starting at s sets off: at s, or as far along as its alignment across puts it.
  const auto alignedX = [&](const qv::TaggedLine& L, float s) {
    if ((align & 2) != 0) return (innerWidth - L.width) + s;
    if ((align & 4) != 0) return static_cast<float>((static_cast<double>(innerWidth) - L.width) / 2 + s);
    return s;
  };
  if (lineCount >= 1) {
    if (height == 0) height = static_cast<float>(layout.accumulatedHeight + (mvarTextPaddingT + mvarTextPaddingB) / K);
    double f = 0;
    if ((align & 32) != 0) {
      f = (static_cast<double>(innerHeight) - layout.accumulatedHeight) / 2;
    } else if ((align & 16) != 0) {
      f = innerHeight - layout.accumulatedHeight;
    }
    SetXY(innerLeft, static_cast<float>(innerTop + f));
  }
  if (lineCount >= 1 && kept.oneRun && (align & 64) == 0) {
    // The one line as the walk below sets it, without walking it: the run is the whole text, in
    // the box's own font and colour, which are given already.
    const qv::TaggedLine& L = layout.lines[1];
    const float s = indentation + innerLeft;
    const float b = GetY() + L.height + L.descent;
    SetXY(alignedX(L, s), b);
    zzDrawText(static_cast<float>(static_cast<double>(mvarCurrX) / K),
               static_cast<float>(static_cast<double>(mvarCurrY) / K), 0, encoded, 0, 1, false);
  } else if (lineCount >= 1) {
    qv::TagStyleStack stack(base);
    const auto length = static_cast<std::int64_t>(encoded.size());
    const auto at = [&](std::int64_t pos) { return encoded[static_cast<std::size_t>(pos - 1)]; };
    std::string run;
    const auto flush = [&] {
      if (!run.empty()) {
        const qv::TagLevel& level = stack.current();
        given.font(*level.FontFamily, level.FONTSIZE, level.FontStyle);
        given.colour(*level.FontColor);
      }
      zzDrawText(static_cast<float>(static_cast<double>(mvarCurrX) / K),
                 static_cast<float>(static_cast<double>(mvarCurrY) / K), 0, run, 0, 1, false);
      run.clear();
    };

    std::int64_t line = 1;
    bool newLine = true;
    bool positionedAny = false;
    float indentFactor = 1;
    float firstLineFactor = 1;
    float extraBlank = 0;
    for (std::int64_t pos = 1; pos <= length && line <= lineCount; ++pos) {
      if (newLine) {
        // Records that hold no characters (left by a word wider than the box) are passed over.
        while (line <= lineCount && layout.lines[static_cast<std::size_t>(line)].end < pos) ++line;
        if (line > lineCount) break;
        if (positionedAny) firstLineFactor = 0;
        positionedAny = true;
        const qv::TaggedLine& L = layout.lines[static_cast<std::size_t>(line)];
        const float s = indentation * indentFactor + innerLeft;
        const float b = GetY() + L.height + L.descent * firstLineFactor;
        const bool endsInCR = L.end >= 1 && L.end <= length && at(L.end) == '\r';
        const float lineX = alignedX(L, s);
        if ((align & (2 | 4)) == 0 && (align & 64) != 0) {
          extraBlank = 0;
          const bool stretch = line == lineCount ? !layout.result.empty() : !endsInCR;
          if (L.blanks > 0 && stretch) {
            extraBlank = static_cast<float>((static_cast<double>(innerWidth) - L.width) / static_cast<double>(L.blanks));
          }
        }
        SetXY(lineX, b);
        indentFactor = endsInCR ? 1.0f : 0.0f;
        newLine = false;
      }
      const char c = at(pos);
      if ((c == qv::kTagOpen || c == qv::kTagClose) && pos < length) {
        flush();
        if (c == qv::kTagClose) {
          stack.close();
        } else {
          const auto index = static_cast<unsigned char>(at(pos + 1));
          stack.open(index < aFTAG.size() ? aFTAG[index] : qv::kUnknownTag, fonts, true);
        }
        ++pos;
        continue;
      }
      // The characters before the next code, the line's end or (on a stretched line) the next
      // blank only go into the run: they go in together, the last of them as any character does.
      // A line end ends its line and is no character of it: shown, it would be copied with the text.
      const std::int64_t lineEnd = layout.lines[static_cast<std::size_t>(line)].end;
      std::int64_t last = pos;
      while (last < length && last != lineEnd && at(last) != '\r' && !(extraBlank != 0 && at(last) == ' ')) {
        const char next = at(last + 1);
        if ((next == qv::kTagOpen || next == qv::kTagClose) && last + 1 < length) break;
        ++last;
      }
      const auto taken = static_cast<std::size_t>(last - pos + (at(last) == '\r' ? 0 : 1));
      run.append(encoded, static_cast<std::size_t>(pos - 1), taken);
      pos = last;
      if (extraBlank != 0 && at(pos) == ' ') {
        flush();
        SetXY(GetX() + extraBlank, GetY());
      }
      if (pos == lineEnd) {
        flush();
        ++line;
        newLine = true;
      }
    }
  }

  if (style == 1) {
    SetXY(x, static_cast<float>(static_cast<double>(mvarCurrY) / K));
  } else {
    SetXY(x, y + height);
  }
  restoreBase();
  return qv::fromFontEncoding(layout.result, 0);
}

double veDAD::FitTaggedBox(float x, float y, float width, float height, const std::string& text, double step,
                           double smallest, bool* fitsAtSize) {
  double size = GetFontSize();
  if (fitsAtSize != nullptr) *fitsAtSize = true;
  // DrawTaggedBox leaves no rest of a blank text.
  if (qv::isBlank(text)) return size;
  const TaggedBoxArea area = zzTaggedBoxArea(x, y, width, height);
  std::string encoded = zzEncodeTaggedText(text);

  // A font a tag selects is found by its family and style alone (the size does not choose it):
  // each is looked up once, the first time selecting it as DrawTaggedBox would, which writes
  // the font at its first use.
  struct Chosen {
    std::string family;
    std::int64_t style;
    std::int64_t index;
  };
  std::vector<Chosen> chosen;
  GivenFontAndColour given(*this);
  zzWriterFonts fonts(*this, [this, &chosen, &given](const std::string& family, float fontSize, std::int64_t fontStyle) {
    for (const Chosen& c : chosen)
      if (c.style == fontStyle && c.family == family) return c.index;
    given.font(family, fontSize, fontStyle);
    chosen.push_back({family, fontStyle, mvarFontIndex});
    return mvarFontIndex;
  });

  // The layout takes every font and size from the levels of its style stack, level 0 being the
  // writer's font: the writer's state in between is not read. What is left over is empty only
  // when everything fitted (each character of a rest is at least one byte of UTF-8).
  FontTag base = zzTaggedBoxBase();
  const auto fits = [&] {
    return qv::walkTaggedText(encoded, aFTAG, base, area.width, area.height, area.indentation, fonts, nullptr);
  };
  const auto restoreBase = [&] {
    given.font(base.FontFamily, base.FONTSIZE, base.FontStyle);
    given.colour(base.FontColor);
  };
  bool fitted = fits();
  restoreBase();
  // DrawTaggedBox puts the font back by family and style in the WinAnsi encoding, and every later
  // size starts from that font; a first laying out with no tag defined leaves a table of one
  // empty tag, which the text is read against from then on.
  base.FontFamily = mvarFontFamily;
  base.FontStyle = mvarFontStyle;
  base.FontIndex = mvarFontIndex;
  base.FontColor = mvarColorText;
  if (mvarFTAGCount == 0) encoded = zzEncodeTaggedText(text);
  while (!fitted) {
    double next = size - step;
    if (smallest > 0) {
      // The last try is at the smallest size itself, wherever the steps would pass it.
      if (!(size > smallest)) break;
      if (next < smallest) next = smallest;
    } else if (!(next > 0)) {
      break;
    }
    size = next;
    SetFontSize(static_cast<float>(size));
    given.sizeSet(mvarFontSize);
    base.FONTSIZE = mvarFontSize;
    fitted = fits();
  }
  restoreBase();
  if (fitsAtSize != nullptr) *fitsAtSize = fitted;
  return size;
}

std::size_t veDAD::zzAppendTaggedKey(std::string& key, const std::string& text) const {
  // Written in one piece: a box's key is made for every box set. The members are laid out with
  // no gap between them, so that the key holds no byte of no value.
  struct Settings {
    std::int64_t style, index, fonts, tags, tagChanges;
    std::uint64_t familyLength;
    float unit, charSpacing, wordSpacing, scaling, size, none;
  };
  static_assert(sizeof(Settings) == 6 * sizeof(std::int64_t) + 6 * sizeof(float));
  const Settings settings{mvarFontStyle,   mvarFontIndex,   mvarFONTCount,   mvarFTAGCount,
                          static_cast<std::int64_t>(mvarTagChanges), mvarFontFamily.size(),
                          mvarKUnit,       mvarCharSpacing, mvarWordSpacing, mvarTextScaling,
                          mvarFontSize,    0};
  const std::size_t fontCountAt = key.size() + offsetof(Settings, fonts);
  key.reserve(key.size() + sizeof settings + mvarFontFamily.size() + text.size());
  key.append(reinterpret_cast<const char*>(&settings), sizeof settings);
  key += mvarFontFamily;
  key += text;
  return fontCountAt;
}

template <typename Fonts>
const veDAD::KeptTaggedLayout& veDAD::zzTaggedBoxLayout(const TaggedBoxArea& area, const std::string& text,
                                                        const FontTag& base, Fonts& fonts) {
  std::string& key = mvarTaggedLayoutKey;
  key.clear();
  for (const float value : {area.width, area.height, area.indentation})
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  const std::size_t fontCountAt = zzAppendTaggedKey(key, text);
  // A writer of no size takes the sizes the text's fonts leave it: such a text is laid out anew.
  const bool keep = mvarFontSize != 0;
  if (const KeptTaggedLayout* found = keep ? mvarTaggedLayouts.find(key) : nullptr) {
    // What encoding the text leaves the writer: the tag list made.
    if (mvarFTAGCount == 0) aFTAG.assign(1, FontTag{});
    return *found;
  }
  KeptTaggedLayout& made = mvarTaggedLayoutMade;
  made.encoded = zzEncodeTaggedText(text);
  made.layout = qv::TaggedLayout{};
  qv::walkTaggedText(made.encoded, aFTAG, base, area.width, area.height, area.indentation, fonts, &made.layout);
  constexpr char kSpanOrLineEnd[] = {qv::kTagOpen, qv::kTagClose, '\r'};
  made.oneRun = made.layout.lines.size() == 2 &&
                made.layout.lines[1].end == static_cast<std::int64_t>(made.encoded.size()) &&
                made.encoded.find_first_of(std::string_view(kSpanOrLineEnd, 3)) == std::string::npos;
  if (!keep) return made;
  // Bounded by what the entries hold, the map's own share counted: past the bound what is kept is
  // dropped and laid out anew. A print's pages hold fewer different boxes than this.
  constexpr std::size_t kMostBytes = 128 * 1024;
  made.layout.lines.shrink_to_fit();
  const std::size_t bytes = sizeof(std::pair<const std::string, KeptTaggedLayout>) + 2 * sizeof(void*) + key.size() +
                            made.encoded.capacity() + made.layout.result.capacity() +
                            made.layout.lines.capacity() * sizeof(qv::TaggedLine);
  if (mvarTaggedLayoutBytes + bytes > kMostBytes) {
    mvarTaggedLayouts.clear();
    mvarTaggedLayoutBytes = 0;
  }
  // The fonts the text selected are on the list now: the key names the list as it is.
  const std::int64_t fontCount = mvarFONTCount;
  std::memcpy(key.data() + fontCountAt, &fontCount, sizeof fontCount);
  mvarTaggedLayoutBytes += bytes;
  return mvarTaggedLayouts.insert(key, std::move(made));
}

float veDAD::TaggedTextHeight(float width, const std::string& text) {
  if (qv::isBlank(text)) return 0;
  // What the layout reads: the box's width, paddings and indentation, the spacings, the font the
  // text starts in, the tags and the font list (unchanged while no font is added).
  std::string& key = mvarTextHeightKey;
  key.clear();
  for (const float value : {width, mvarTextPaddingL, mvarTextPaddingT, mvarTextPaddingR, mvarTextPaddingB,
                            mvarTextIndentation})
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  const std::size_t fontCountAt = zzAppendTaggedKey(key, text);
  // A writer of no size takes the sizes the text's fonts leave it: such a text is measured anew.
  const bool keep = mvarFontSize != 0;
  if (const float* found = keep ? mvarTextHeights.find(key) : nullptr) {
    // What measuring leaves the writer as it is: the tag list made, the font and colour set again.
    if (mvarFTAGCount == 0) aFTAG.assign(1, FontTag{});
    const std::string family = mvarFontFamily, colour = mvarColorText;
    SetFont(family, mvarFontSize, mvarFontStyle, 0);
    SetColorText(colour);
    return *found;
  }
  const float measured = zzTaggedTextHeight(width, text);
  if (keep) {
    // Bounded: past the bound what is kept is dropped and measured anew.
    constexpr std::size_t kMostBytes = 64 * 1024;
    if (mvarTextHeightBytes + key.size() > kMostBytes) {
      mvarTextHeights.clear();
      mvarTextHeightBytes = 0;
    }
    // The fonts the text selected are on the list now: the key names the list as it is.
    const std::int64_t fonts = mvarFONTCount;
    std::memcpy(key.data() + fontCountAt, &fonts, sizeof fonts);
    mvarTextHeightBytes += key.size();
    mvarTextHeights.insert(key, measured);
  }
  return measured;
}

const veDAD::KeptTaggedLayout& veDAD::zzLayOutWhole(TaggedBoxArea area, const std::string& text) {
  GivenFontAndColour given(*this);
  zzWriterFonts fonts(*this, [this, &given](const std::string& family, float fontSize, std::int64_t fontStyle) {
    given.font(family, fontSize, fontStyle);
    return mvarFontIndex;
  });
  const FontTag base = zzTaggedBoxBase();
  // A box no text of a page can fill: every line is laid out.
  constexpr float kEndless = 1.0e6f;
  area.height = kEndless;
  const KeptTaggedLayout& kept = zzTaggedBoxLayout(area, text, base, fonts);
  given.font(base.FontFamily, base.FONTSIZE, base.FontStyle);
  given.colour(base.FontColor);
  return kept;
}

float veDAD::zzTaggedTextHeight(float width, const std::string& text) {
  const qv::TaggedLayout& layout = zzLayOutWhole(zzTaggedBoxArea(0, 0, width, 1), text).layout;
  return static_cast<float>(layout.accumulatedHeight + (mvarTextPaddingT + mvarTextPaddingB) / mvarKUnit);
}

std::vector<veDAD::TaggedLineBox> veDAD::TaggedLineBoxes(float x, float y, float width, const std::string& text,
                                                         std::int64_t align) {
  std::vector<TaggedLineBox> boxes;
  if (qv::isBlank(text)) return boxes;
  const TaggedBoxArea area = zzTaggedBoxArea(x, y, width, 1);
  const KeptTaggedLayout& kept = zzLayOutWhole(area, text);
  const std::string& encoded = kept.encoded;
  const qv::TaggedLayout& layout = kept.layout;
  // As DrawTaggedBox sets them, each line takes its height below the one before.
  const auto length = static_cast<std::int64_t>(encoded.size());
  float top = area.top;
  float indentFactor = 1;
  for (std::size_t k = 1; k < layout.lines.size(); ++k) {
    const qv::TaggedLine& line = layout.lines[k];
    const float start = area.indentation * indentFactor + area.left;
    const bool endsInCR = line.end >= 1 && line.end <= length && encoded[static_cast<std::size_t>(line.end - 1)] == '\r';
    indentFactor = endsInCR ? 1.0f : 0.0f;
    float left = start, right = area.left + line.width;
    if ((align & 2) != 0) {
      left = area.width - line.width + start;
      right = left + line.width;
    } else if ((align & 4) != 0) {
      left = (area.width - line.width) / 2 + start;
      right = left + line.width;
    } else if ((align & 64) != 0 && k + 1 < layout.lines.size() && !endsInCR) {
      right = area.left + area.width;
    }
    boxes.push_back({left, top, right, top + line.height});
    top += line.height;
  }
  return boxes;
}
