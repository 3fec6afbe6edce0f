// Text: single runs, the text state and its measurement, and the word-wrapped box.
//
// Text reaches these operations as UTF-8. It is turned into the current font's single-byte
// encoding once, at the public entry, and from there on measured and written byte by byte, so
// that what is measured is exactly what the viewer sets.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/TextEncoding.h"
#include "pdf/TextLayout.h"
#include "pdf/veDAD.h"

// Index 0 stands for no font, so usable indices run from 1 to aFONT.size() - 1. Outside that range
// encoding 0 is used instead of throwing, which lets TextLength give 0 before a font is selected.
std::string veDAD::zzEncodeText(std::string_view text) const {
  const bool hasFont = mvarFontIndex > 0 && mvarFontIndex < static_cast<std::int64_t>(aFONT.size());
  return qv::toFontEncoding(text, hasFont ? aFONT[static_cast<std::size_t>(mvarFontIndex)].Encoding : 0);
}

// Returns a reference into aFONT, not a copy.
const FontDescriptor& veDAD::zzCurrentFont() const {
  // After AbortDoc the list's records stay and the index still names one, as it did before.
  if (mvarFontIndex <= 0 || mvarFontIndex >= static_cast<std::int64_t>(aFONT.size())) {
    throw std::logic_error("veDAD: text needs a current font; BeginDoc selects one");
  }
  return aFONT[static_cast<std::size_t>(mvarFontIndex)];
}

// ---- text state and measurement ----

void veDAD::SetCharSpacing(float value) {
  // The spacing is kept as well as written: the operator steers the viewer, the member steers
  // zzTextLength. Changing one without the other would make measured widths differ from what is
  // set.
  mvarCharSpacing = value;
  zzAddData(zzFSng(value) + " Tc");
}

void veDAD::SetWordSpacing(float value) {
  mvarWordSpacing = value;
  zzAddData(zzFSng(value) + " Tw");
}

void veDAD::SetTextHorizontalScaling(float percent) {
  // A percentage, 100 being the natural width; zzTextLength divides it by 100.
  mvarTextScaling = percent;
  zzAddData(zzFSng(percent) + " Tz");
}

// No member is set here, as measuring does not depend on the mode.
void veDAD::SetTextMode(std::int64_t mode) { zzAddData(qv::integerToText(mode) + " Tr"); }

void veDAD::SetTextBoxStyle(float lineSpacing, float indentation, float paddingLeft, float paddingTop,
                            float paddingRight, float paddingBottom, std::int64_t border) {
  // A negative line spacing leaves the present one standing, while 0 is taken as given. The other
  // settings are overwritten at each call.
  if (lineSpacing >= 0) mvarLineSpacing = lineSpacing;
  // Indentation and paddings are stored multiplied by mvarKUnit, so readers must divide by it:
  // with a unit of 2, a padding of 3 is kept as 6 and read back as 3.
  mvarTextIndentation = mvarKUnit * indentation;
  mvarTextPaddingL = mvarKUnit * paddingLeft;
  mvarTextPaddingT = mvarKUnit * paddingTop;
  mvarTextPaddingR = mvarKUnit * paddingRight;
  mvarTextPaddingB = mvarKUnit * paddingBottom;
  mvarBoxBorder = border;
}

// Font heights are in thousandths of the font size: a Height of 1200 at size 10 and unit 1 gives
// 12. Line spacing is not included; callers multiply by it themselves.
float veDAD::TextHeight() const {
  if (mvarFontIndex <= 0) return 0;
  return static_cast<float>(zzCurrentFont().Height) * mvarFontSize / 1000.0f / mvarKUnit;
}

float veDAD::TextDescent() const {
  if (mvarFontIndex <= 0) return 0;
  // BaseLine is negative for a font reaching below its baseline: -200 at size 10 and unit 1 gives
  // 2. A positive one counts as no descent.
  return static_cast<float>(std::max<std::int64_t>(-zzCurrentFont().BaseLine, 0)) * mvarFontSize / 1000.0f / mvarKUnit;
}

float veDAD::FiguresMiddle() const {
  if (mvarFontIndex <= 0) return 0;
  // Figures are taken as 0.7 of the font size tall, whatever the font.
  constexpr float kFigureHeight = 0.7f;
  // Where a box sets the baseline of its first line, below the box's top.
  const float baseLine = static_cast<float>(zzCurrentFont().Height + zzCurrentFont().BaseLine) * mvarFontSize / 1000.0f;
  // Half a figure's height above the baseline. With Height 1000, BaseLine -200, size 10 and unit
  // 1, the baseline is 8 below the top and the middle 8 - 3.5 = 4.5.
  return (baseLine - kFigureHeight * mvarFontSize / 2) / mvarKUnit;
}

float veDAD::TextLength(const std::string& text) { return zzTextLength(zzEncodeText(text), mvarFontIndex, mvarFontSize); }

// Takes text already in the font's encoding, one byte to a character; UTF-8 would be counted byte
// by byte.
float veDAD::zzTextLength(const std::string& text, std::int64_t fontIndex, float size) const {
  if (fontIndex <= 0) return 0;
  if (fontIndex >= static_cast<std::int64_t>(aFONT.size())) throw std::logic_error("veDAD: font index beyond the font list");
  const FontDescriptor& font = aFONT[static_cast<std::size_t>(fontIndex)];
  float sum = 0;
  float blanks = 0;
  for (char ch : text) {
    // Where char is signed, a byte from 0x80 up would be a negative index into Widths.
    const auto c = static_cast<unsigned char>(ch);
    sum += static_cast<float>(font.Widths[c]);
    if (c == 32) blanks += 1;
  }
  const auto n = static_cast<float>(text.size());
  // Character spacing counts after the last character too. Three characters with widths 500, 250
  // (the blank) and 500 at size 10 give 12.5; word spacing 1 and character spacing 0.5 make it 15,
  // and a scaling of 50 halves that to 7.5. zzCharLength must keep the same terms in the same
  // order.
  return ((sum * size) / 1000.0f + blanks * mvarWordSpacing + n * mvarCharSpacing) * (mvarTextScaling / 100.0f) / mvarKUnit;
}

// ---- text runs ----

void veDAD::DrawText(float x, float y, const std::string& text, std::int64_t flags) {
  // The mask drops the justifying and fitting bits, which need a width. As the width passed is 0,
  // flag 2 makes the text end at x and flag 4 centres it on x.
  zzDrawText(x, y, 0, zzEncodeText(text), 0, flags & 7, false);
}

void veDAD::WriteTextLn(const std::string& text) { zzDrawText(GetX(), GetY(), 0, zzEncodeText(text), 0, 1, true); }

// Writes a run at the current position, for modes 1 to 3 at percent of the font size. Size and
// vertical position are put back afterwards, but the horizontal position stays behind the run, so
// further text continues on the old line.
void veDAD::WriteText(const std::string& text, std::int64_t mode, float percent) {
  const float keptSize = mvarFontSize;
  const float keptY = mvarCurrY;
  float y = mvarCurrY / mvarKUnit;
  if (mode != 0) {
    // Taken before the size changes, because mode 1 raises the run by half the full-size height.
    const float h = TextHeight();
    mvarFontSize = mvarFontSize * percent / 100.0f;
    const auto b = static_cast<float>(zzCurrentFont().BaseLine);
    const float s = mvarFontSize;
    switch (mode) {
      case 3: y = mvarCurrY / mvarKUnit; break;
      // y runs down the page and b is normally negative, so this lowers the run: b = -200, size 10
      // and percent 50 give 200 * 15 / 1000 = 3 downwards.
      case 2: y = (mvarCurrY - b * (keptSize + s) / 1000.0f) / mvarKUnit; break;
      case 1: y = (mvarCurrY - b * s / 1000.0f) / mvarKUnit - h / 2.0f; break;
      default: y = 0; break;
    }
  }
  // The reduced size must not outlive a failure in encoding or drawing.
  try {
    zzDrawText(mvarCurrX / mvarKUnit, y, 0, zzEncodeText(text), 0, 1, false);
  } catch (...) {
    mvarFontSize = keptSize;
    mvarCurrY = keptY;
    throw;
  }
  mvarCurrY = keptY;
  mvarFontSize = keptSize;
}

// Sets one encoded run with its baseline at y, then moves the current position. x, y, width and
// indent are in user units, mvarCurrX and mvarCurrY in those times mvarKUnit. The width matters
// just to the aligned, justified and fitted modes.
void veDAD::zzDrawText(float x, float y, float width, const std::string& input, float indent, std::int64_t flags,
                       bool newLine) {
  const FontDescriptor& font = zzCurrentFont();
  // 455 is 256 + 128 + 64 + 4 + 2 + 1. It removes the vertical alignment bits 16 and 32 that
  // DrawTextBox passes along, since the switch below compares whole values.
  const std::int64_t mode = flags & 455;
  std::string text = input;

  // Justified runs are measured without their blanks, which take up the spread.
  float measured = 0;
  float runWidth = 0;
  float blankWidth = 0;
  std::int64_t blankCount = 0;
  const float keptScaling = mvarTextScaling;
  bool scalingSet = false;
  if ((flags & 64) == 64) {
    while (text.find("  ") != std::string::npos) text = zzReplace(text, "  ", " ");
    // A blank left at the end would take a share of the spread and keep the last word off the
    // right edge.
    if (!text.empty() && text.back() == ' ') text.pop_back();
    const auto width = [&](unsigned char c) {
      return static_cast<float>(font.Widths[c]) * mvarFontSize / 1000.0f * (mvarTextScaling / 100.0f) / mvarKUnit;
    };
    float sum = 0;
    for (char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      if (c == 32) {
        ++blankCount;
      } else {
        sum += width(c);
      }
    }
    blankWidth = width(32);
    measured = sum;
    runWidth = sum + static_cast<float>(blankCount) * blankWidth;
  } else {
    if ((flags & 128) != 0 || (flags & 256) != 0) {
      // The Tz written below replaces the scaling in force, so its percentage has to be worked out
      // from the width at 100.
      mvarTextScaling = 100;
      scalingSet = true;
    }
    measured = runWidth = zzTextLength(text, mvarFontIndex, mvarFontSize);
  }
  if (indent != 0) measured += indent;

  // The operators around the run that justify or fit it, and where it starts.
  std::string prefix, suffix;
  float offset = 0;
  bool writeRun = true;
  switch (mode) {
    case 64:
      // A single word has no blank to widen, and the spread would be divided by zero.
      if (blankCount >= 1) {
        // With width 100, words of 80 and four blanks of 2.5, the spread is 100 - 80 - 10 = 10, so
        // each blank gets 2.5 more. Tw adds to a blank's own width, hence the blanks are
        // subtracted first.
        const float spread = (width - measured) - static_cast<float>(blankCount) * blankWidth;
        prefix = zzFScale(spread / static_cast<float>(blankCount)) + " Tw ";
        suffix = std::string(" ") + zzFSng(mvarWordSpacing) + " Tw";
        runWidth += spread;
      }
      break;
    case 128:
    case 256:
      if (text.empty() || measured <= 0) {
        // Nothing to squeeze or stretch: an empty run would ask for an infinite scaling.
        writeRun = false;
      } else if (width < measured) {
        // A run of 80 in a width of 50 is squeezed to 62.5 percent. Flag 256 also stretches: the
        // same run in 100 gets 125, where flag 128 leaves it alone.
        prefix = zzFSng(100 * width / measured) + " Tz ";
        suffix = std::string(" ") + zzFSng(keptScaling) + " Tz";
      } else if ((flags & 256) != 0) {
        prefix = zzFSng(100 * width / measured) + " Tz ";
        suffix = std::string("  ") + zzFSng(keptScaling) + " Tz";
      }
      break;
    case 2:
      offset = width - measured;
      break;
    case 4:
      offset = (width - measured) / 2;
      break;
    default:
      break;
  }
  // The indent is already part of measured, so adding it here keeps the right edge: width 100,
  // text 30 and indent 10 give 100 - 40 + 10 = 70 with flag 2, and the run ends at 100.
  if (indent != 0) offset += indent;

  // The run's rectangle for a following link, y upwards.
  const float d = static_cast<float>(font.BaseLine) * mvarFontSize / 1000.0f;
  zzSetLinkRect(mvarKUnit * (x + offset), d + (mvarPageHeight - mvarKUnit * y), (x + offset + measured) * mvarKUnit,
                d + mvarPageHeight + (TextHeight() * mvarLineSpacing - y) * mvarKUnit);

  if (writeRun) {
    // The text is filled in the text colour.
    const std::string keptFill = mvarColorFill;
    const std::string keptFillStencil = mvarColorFillStencil;
    SetColorFill(mvarColorText + ";" + mvarColorTextStencil);
    zzAddData("BT");
    zzAddData(std::string("/") + qv::escapePdfName(mvarFontObj) + " " + zzFSng(mvarFontSize) + " Tf " + zzFSng(mvarFontSize) + " TL");
    // The page's content has y running down; the -1 turns the glyphs upright again.
    zzAddData(std::string("1 0 0 -1 ") + zzFSng(mvarKUnit * (x + offset)) + " " + zzFScale(y) + " Tm");
    // The run's bytes are carried through the content buffer as characters of the same codes.
    zzAddData(prefix + "(" + qv::bytesAsText(zzToPdfStr(text)) + ") Tj" + suffix);
    zzAddData("ET");
    SetColorFill(keptFill + ";" + keptFillStencil);

    // Lines under, over and through the run.
    if ((mvarFontStyle & (4 | 8 | 16)) != 0) {
      const std::string keptLine = mvarColorLine;
      const std::string keptLineStencil = mvarColorLineStencil;
      // q and Q confine the line width and the shifted origin to these lines.
      zzAddData("q");
      SetColorLine(mvarColorText + ";" + mvarColorTextStencil);
      zzAddData(zzFSng(mvarFontSize / 16.0f) + " w ");
      zzAddData(std::string("1 0 0 1 ") + zzFSng(mvarKUnit * (x + offset)) + " " + zzFScale(y) + " cm");
      const std::string length = zzFScale(runWidth);
      const auto line = [&](float v) { zzAddData(std::string("0 ") + zzFSng(v) + " m " + length + " " + zzFSng(v) + " l S"); };
      // Offsets are from the baseline, positive downwards. At size 16 the line under the run lies
      // 2 below, the one over it 12.8 above and the one through it 4.8 above, each 1 thick.
      if ((mvarFontStyle & 4) != 0) line(mvarFontSize / 8.0f);
      if ((mvarFontStyle & 8) != 0) line(-0.8f * mvarFontSize);
      if ((mvarFontStyle & 16) != 0) line(-0.3f * mvarFontSize);
      SetColorLine(keptLine + ";" + keptLineStencil);
      zzAddData("Q");
    }
  }

  if (newLine) {
    // A new line starts at the page's left edge, not at the x of this run.
    mvarCurrX = 0;
    mvarCurrY = mvarKUnit * y + mvarKUnit * TextHeight() * mvarLineSpacing;
  } else {
    mvarCurrX = mvarKUnit * (x + runWidth);
    mvarCurrY = mvarKUnit * y;
  }
  // The suffix restores the scaling in the content; the member must follow, or later text would be
  // measured at 100.
  if (scalingSet) mvarTextScaling = keptScaling;
}

// ---- word-wrapped box ----

float veDAD::TextBoxHeight(float width, const std::string& text) {
  // Gives the height of the wrapped lines alone: the paddings narrow the text but are not added.
  // Unlike in DrawTextBox, a width of 0 does not stand for the rest of the page.
  if (qv::isBlank(text)) return 0;
  const float K = mvarKUnit;
  const float LH = TextHeight() * K * mvarLineSpacing;
  // A box no text of a page can fill: every line is laid out.
  constexpr float kEndless = 1.0e6f;
  const qv::WrapSettings settings{.flags = 1,
                                  .innerWidth = width - (mvarTextPaddingL + mvarTextPaddingR) / K,
                                  .innerHeight = kEndless,
                                  .unit = K,
                                  .lineHeight = LH,
                                  .indentation = mvarTextIndentation / K,
                                  .blankWidth = zzTextLength(" ", mvarFontIndex, mvarFontSize)};
  const qv::WrapResult wrapped =
      qv::wrapTextBox(qv::toFontEncoding(text, zzCurrentFont().Encoding), settings,
                      [this](const std::string& word) { return zzTextLength(word, mvarFontIndex, mvarFontSize); });
  return static_cast<float>(wrapped.lines.size()) * LH / K;
}

// Wraps the text, draws the box, sets the lines and returns in UTF-8 what did not fit. A width of
// 0 reaches to the page's right edge; a height of 0 lets the text run to the page's bottom, and
// the box then takes the height of its lines.
std::string veDAD::DrawTextBox(float x, float y, float width, float height, const std::string& text, std::int64_t flags,
                               std::int64_t borderStyle, float cornerRadius, std::int64_t borderSides) {
  const float K = mvarKUnit;
  if (width == 0) width = GetPageWidth(true) - x;
  const float innerLeft = x + mvarTextPaddingL / K;
  const float innerWidth = width - (mvarTextPaddingL + mvarTextPaddingR) / K;
  const float innerTop = y + mvarTextPaddingT / K;
  const float innerHeight = height == 0 ? GetPageHeight(true) - y - (mvarTextPaddingT + mvarTextPaddingB) / K
                                        : height - (mvarTextPaddingT + mvarTextPaddingB) / K;
  const float indentation = mvarTextIndentation / K;
  const float LH = TextHeight() * K * mvarLineSpacing;
  const std::int64_t encoding = zzCurrentFont().Encoding;

  qv::WrapSettings settings;
  settings.flags = flags;
  settings.innerWidth = innerWidth;
  settings.innerHeight = innerHeight;
  settings.unit = K;
  settings.lineHeight = LH;
  settings.indentation = indentation;
  settings.blankWidth = zzTextLength(" ", mvarFontIndex, mvarFontSize);
  const qv::WrapResult wrapped = qv::wrapTextBox(qv::toFontEncoding(text, encoding), settings, [this](const std::string& word) {
    return zzTextLength(word, mvarFontIndex, mvarFontSize);
  });

  const auto k = static_cast<float>(wrapped.lines.size());
  if (height == 0) height = (k * LH + mvarTextPaddingT + mvarTextPaddingB) / K;

  float bottom = 0;
  if ((flags & 32) != 0) {
    // bottom is the lower edge of the first line. For an inner height of 100 from 0, unit 1 and
    // four lines of 10, it is 50 + 5 * (2 - 4) = 40, so the block fills 30 to 70; aligned to the
    // bottom it is 100 - 30 = 70.
    bottom = K * (innerTop + innerHeight / 2) + LH / 2 * (2 - k);
  } else if ((flags & 16) != 0) {
    bottom = K * (innerTop + innerHeight) - LH * (k - 1);
  } else {
    bottom = K * innerTop + LH;
  }
  const float firstBaseline = bottom + static_cast<float>(zzCurrentFont().BaseLine) * mvarFontSize / 1000.0f;

  // Drawn before the lines so that a filled box does not cover them. Style 1 draws no box.
  if (borderStyle != 1) DrawRect(x, y, width, height, borderStyle, cornerRadius, borderSides);

  for (std::size_t j = 0; j < wrapped.lines.size(); ++j) {
    const qv::WrappedLine& line = wrapped.lines[j];
    // The last line of a justified paragraph is set from the left, or its few words would be
    // spread across the box. The vertical bits lost here have already gone into bottom.
    const std::int64_t lineFlags = line.last && (flags & 64) != 0 ? 1 : flags;
    zzDrawText(innerLeft, (firstBaseline + static_cast<float>(j) * LH) / K, innerWidth, line.text,
               line.first ? indentation : 0, lineFlags, false);
  }

  const float top = mvarPageHeight - K * y;
  // Each zzDrawText left the rectangle of its own line; set after the loop, this one lets a
  // following link cover all the lines.
  zzSetLinkRect(K * x, top - k * LH, K * (x + width), top);
  if (borderStyle == 1) {
    SetXY(x, y + k * LH / K);
  } else {
    SetXY(x, y + height);
  }
  return qv::fromFontEncoding(wrapped.rest, encoding);
}
