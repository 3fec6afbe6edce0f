// Fonts: selection, the font list, the metric routines of the standard fonts, the font objects
// in the file, TrueType embedding and the markup tags.
#include <fstream>
#include <stdexcept>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/fonts/StandardFontMetrics.h"
#include "pdf/fonts/TrueTypeFile.h"
#include "pdf/veDAD.h"

// ---- selection ----

void veDAD::SetFont(const std::string& family, float size, std::int64_t style, std::int64_t encoding) {
  // Only the MacRoman variant differs; any other value is the WinAnsi variant, so that one
  // resource name never stands for two font objects.
  if (encoding != 1) encoding = 0;
  // The font chosen last, asked for again at any size (a page's texts switch sizes far more often
  // than fonts): with no font added since, the same is found.
  const bool chosen = mvarFontChosenAmong == mvarFONTCount && encoding == mvarFontChosenEncoding &&
                      style == mvarFontStyle && family == mvarFontFamily;
  if (size != 0) mvarFontSize = size;
  if (mvarFontSize == 0) mvarFontSize = 10;
  if (chosen) return;
  mvarFontChosenAmong = -1;
  mvarFontFamily = family;
  mvarFontStyle = style;
  zzChooseFont(family, style, encoding);
  mvarFontChosenEncoding = encoding;
  mvarFontChosenAmong = mvarFONTCount;
}

void veDAD::zzChooseFont(const std::string& family, std::int64_t style, std::int64_t encoding) {
  if (mvarFontsFoundAmong != mvarFONTCount) {
    mvarFontsFound.clear();
    mvarFontsFoundAmong = mvarFONTCount;
  }
  for (const FontFound& found : mvarFontsFound)
    if (found.style == style && found.encoding == encoding && found.family == family) {
      mvarFontIndex = found.index;
      mvarFontObj = found.resource;
      return;
    }
  const auto foundNow = [&] {
    // A few are kept: a text's tags switch among a handful of fonts.
    constexpr std::size_t kKept = 8;
    if (mvarFontsFound.size() >= kKept) mvarFontsFound.erase(mvarFontsFound.begin());
    mvarFontsFound.push_back({family, style, encoding, mvarFontIndex, mvarFontObj});
    mvarFontsFoundAmong = mvarFONTCount;
  };

  const FontNaming& naming = mvarFontNamings.get(FontChoice{family, style, encoding}, [&] {
    FontNaming n;
    n.name = zzReplace(family, " ", "");
    n.standard = qv::standardFamilyOf(n.name);
    if (n.standard) {
      const qv::StandardFamilyInfo info = qv::standardFamilyInfo(*n.standard);
      n.name = std::string(info.name);
      if (info.hasStyles) n.name += qv::standardStyleSuffix(style);
    }
    if (encoding == 1) n.name = "MAC" + n.name;
    n.key = qv::toUpperCase(n.name);
    return n;
  });
  for (std::int64_t i = 1; i <= mvarFONTCount; ++i) {
    const FontDescriptor& f = aFONT[static_cast<std::size_t>(i)];
    if (f.FontAlias.size() == naming.key.size() && f.FontAlias == naming.key && f.Encoding == encoding) {
      // The name the font was registered under: a family or alias given again in other letters
      // must not name a font resource that does not exist (PDF names are case-sensitive).
      mvarFontObj = i < static_cast<std::int64_t>(mvarFontResourceNames.size()) &&
                            !mvarFontResourceNames[static_cast<std::size_t>(i)].empty()
                        ? mvarFontResourceNames[static_cast<std::size_t>(i)]
                        : naming.name;
      mvarFontIndex = i;
      foundNow();
      return;
    }
  }
  const std::string name = naming.name;
  const std::string key = naming.key;
  const std::optional<qv::StandardFamily> standard = naming.standard;

  const std::int64_t n = zzAddFontEntry();
  if (!standard) {
    zzFontArial(style);
  } else {
    switch (*standard) {
      case qv::StandardFamily::TimesNewRoman: zzFontTimes(style); break;
      case qv::StandardFamily::CourierNew: zzFontCourier(style); break;
      case qv::StandardFamily::Symbol: zzFontSymbol(); break;
      case qv::StandardFamily::ZapfDingbats: zzFontZapfDingbats(); break;
      case qv::StandardFamily::Arial: zzFontArial(style); break;
    }
  }
  FontDescriptor& entry = aFONT[static_cast<std::size_t>(n)];
  entry.Encoding = encoding;
  // A family outside the table is keyed by its own resource name (not Arial's), so selecting it
  // again finds this entry instead of writing one more font object under the same name.
  entry.FontAlias = key;
  std::vector<std::uint8_t> none;
  zzPutFont(name, none, 0, "");
  mvarFontObj = name;
  mvarFontIndex = n;
  foundNow();
}

void veDAD::SetFontSize(float size) { mvarFontSize = size; }

std::string veDAD::GetFontFamily() const { return mvarFontFamily; }

double veDAD::GetFontSize() const { return mvarFontSize; }

std::int64_t veDAD::GetFontStyle() const { return mvarFontStyle; }

std::int64_t veDAD::zzAddFontEntry() {
  mvarFONTCount += 1;
  const std::int64_t n = mvarFONTCount;
  const auto upperBound = static_cast<std::int64_t>(aFONT.size()) - 1;
  std::int64_t wanted = n == 1 ? zzGrownUpperBound(1, upperBound) : zzGrownUpperBound(n, upperBound);
  if (wanted < n) wanted = n;
  if (n == 1 || wanted > upperBound) aFONT.resize(static_cast<std::size_t>(wanted + 1));
  aFONT[static_cast<std::size_t>(n)] = FontDescriptor{};
  return n;
}

// ---- metrics of the standard fonts ----

void veDAD::zzFillStandardFont(qv::StandardFamily family, std::int64_t style) {
  FontDescriptor& e = aFONT[static_cast<std::size_t>(mvarFONTCount)];
  const qv::StandardFamilyInfo info = qv::standardFamilyInfo(family);
  e.TrueTypeFont = false;
  e.BaseFont = std::string(info.name);
  if (info.hasStyles) e.BaseFont += qv::standardStyleSuffix(style);
  e.Height = info.height;
  e.BaseLine = info.baseLine;
  const auto& widths = qv::standardFontWidths(family, style);
  for (std::size_t c = 0; c < 256; ++c) e.Widths[c] = widths[c];
  e.FontAlias = qv::toUpperCase(e.BaseFont);
}

void veDAD::zzFontArial(std::int64_t style) { zzFillStandardFont(qv::StandardFamily::Arial, style); }
void veDAD::zzFontTimes(std::int64_t style) { zzFillStandardFont(qv::StandardFamily::TimesNewRoman, style); }
void veDAD::zzFontCourier(std::int64_t style) { zzFillStandardFont(qv::StandardFamily::CourierNew, style); }
void veDAD::zzFontSymbol() { zzFillStandardFont(qv::StandardFamily::Symbol, 0); }
void veDAD::zzFontZapfDingbats() { zzFillStandardFont(qv::StandardFamily::ZapfDingbats, 0); }

// ---- font objects ----

std::int64_t veDAD::zzPutFont(const std::string& name, std::vector<std::uint8_t>& fontData, std::int64_t length,
                              const std::string& descriptor) {
  if (static_cast<std::int64_t>(mvarFontResourceNames.size()) <= mvarFONTCount) {
    mvarFontResourceNames.resize(static_cast<std::size_t>(mvarFONTCount + 1));
  }
  mvarFontResourceNames[static_cast<std::size_t>(mvarFONTCount)] = name;
  const std::int64_t n = zzObjInit(0);
  // Names typed by a user ("Gill Sans (Light)") can hold characters a PDF name cannot.
  const std::string resourceName = qv::escapePdfName(name);
  mvarFNTResource += "/" + resourceName + " " + qv::integerToText(n) + " 0 R ";
  const FontDescriptor& e = aFONT[static_cast<std::size_t>(mvarFONTCount)];
  const std::string baseFont = qv::escapePdfName(e.BaseFont);

  zzWriteToFile(std::string("<< /Type /Font /Subtype /") + (e.TrueTypeFont ? "TrueType" : "Type1") + " /Name /" +
                resourceName + " /BaseFont /" + baseFont + " /FirstChar 0 /LastChar 255");
  const std::string upper = qv::toUpperCase(e.BaseFont);
  if (upper != "ZAPFDINGBATS" && upper != "SYMBOL") {
    zzWriteToFile(std::string("/Encoding << /Type /Encoding /BaseEncoding /") +
                  (e.Encoding == 1 ? "MacRomanEncoding" : "WinAnsiEncoding") + ">>");
  }
  if (!e.TrueTypeFont) {
    zzWriteToFile(" >>");
    zzObjEnd();
    return n;
  }

  BufferString widths;
  zzBStringInit(widths);
  zzBStringAdd(widths, "/FontDescriptor " + qv::integerToText(n + 1) + " 0 R" + vbCR + "/Widths [");
  for (std::size_t c = 0; c < 256; ++c) {
    zzBStringAdd(widths, qv::integerToText(e.Widths[c]) + " ");
    if ((c + 1) % 16 == 0) zzBStringAdd(widths, vbCR);
  }
  zzBStringAdd(widths, "]" + vbCR + ">>");
  zzWriteToFile(zzBStringValue(widths));
  zzObjEnd();

  const std::int64_t d = zzObjInit(0);
  zzWriteToFile("<< /Type /FontDescriptor /FontName /" + baseFont + " " + descriptor + " ");
  if (length == 0) {
    zzWriteToFile(" >>");
    zzObjEnd();
    return n;
  }
  zzWriteToFile("/FontFile2 " + qv::integerToText(d + 1) + " 0 R >>");
  zzObjEnd();
  zzObjInit(0);
  zzWriteToFile("<<");
  zzPutStream(fontData, 0, "", length, 2);
  zzObjEnd();
  return n;
}

// ---- TrueType embedding ----

std::int64_t veDAD::zzGetValue(std::vector<std::uint8_t>& data, std::int64_t offset, std::int64_t byteCount,
                               bool isUnsigned) {
  return qv::readBigEndian(data, offset, static_cast<int>(byteCount), isUnsigned);
}

std::string veDAD::AddFont(const std::string& filePath, const std::string& alias, bool embed, std::int64_t encoding) {
  const std::filesystem::path file(filePath);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return "";
  // No real font comes near this size; a larger file is refused before it is read.
  constexpr std::uintmax_t kLargestFont = 64u << 20;
  std::vector<std::uint8_t> data;
  try {
    const std::size_t n = qv::readRegularFileInto(file, kLargestFont, [&](std::size_t size) {
      data.resize(size);
      return reinterpret_cast<char*>(data.data());
    });
    data.resize(n);
  } catch (const qv::FileReadError& e) {
    if (e.errorNumber() == 0) return "";  // not a font file we would read: no change
    throw std::runtime_error("Cannot read the font file \"" + filePath + "\".");
  }

  // Everything is read and checked before the writer changes: a damaged file adds nothing.
  qv::TrueTypeMetrics m;
  try {
    m = qv::readTrueTypeMetrics(data, encoding != 1);
  } catch (const qv::TrueTypeError&) {
    return "";
  }
  const std::string used = alias.empty() ? m.name : alias;
  // A font that no name can select would only add an object nobody uses.
  if (used.empty()) return "";

  std::string suffix;
  if (m.weight > 500) suffix += "Bold";
  if (m.italicAngle != 0) suffix += "Italic";
  if (!suffix.empty()) suffix = "," + suffix;

  const std::int64_t flags = (m.italicAngle != 0 ? 64 : 0) + (m.fixedPitch ? 1 : 0) + (m.symbolic ? 4 : 32);
  const std::int64_t stemV = m.weight <= 500 ? 70 : 120;
  const std::int64_t xHeight = m.ascent >= 0 ? m.ascent / 2 : -((-m.ascent + 1) / 2);
  const auto num = [](std::int64_t v) { return qv::integerToText(v); };
  const std::string descriptor = "/Flags " + num(flags) + " /FontBBox [" + num(m.xMin) + " " + num(m.yMin) + " " +
                                 num(m.xMax) + " " + num(m.yMax) + "]" + " /MissingWidth " + num(m.missingWidth) +
                                 " /StemV " + num(stemV) + " /ItalicAngle " + zzFSng(m.italicAngle) + " /CapHeight " +
                                 num(m.ascent) + " /XHeight " + num(xHeight) + " /Ascent " + num(m.ascent) +
                                 " /Descent " + num(m.descent) + " /MaxWidth " + num(m.maxWidth) + " /AvgWidth " +
                                 num(m.avgWidth);

  // The font's objects go into the file at once; without a document nothing is added.
  if (!mvarFileBinaryStream) throw std::runtime_error("veDAD: no PDF document is open for writing.");
  const std::int64_t n = zzAddFontEntry();
  FontDescriptor& e = aFONT[static_cast<std::size_t>(n)];
  e.FontAlias = qv::toUpperCase(used);
  e.TrueTypeFont = true;
  e.BaseFont = m.name + suffix;
  e.Height = m.ascent + (m.descent < 0 ? -m.descent : m.descent);
  e.BaseLine = m.descent;
  e.Widths = m.widths;
  e.Encoding = encoding;
  zzPutFont(used, data, embed ? static_cast<std::int64_t>(data.size()) : 0, descriptor);
  return used;
}

// ---- markup tags ----

void veDAD::SetTag(const std::string& tagName, const std::string& fontFamily, float fontSize, std::int64_t fontStyle,
                   const std::string& fontColor) {
  ++mvarTagChanges;
  if (tagName.empty()) {
    mvarFTAGCount = 0;
    return;
  }
  std::int64_t slot = 0;
  for (std::int64_t i = 1; i <= mvarFTAGCount; ++i) {
    const std::string& name = aFTAG[static_cast<std::size_t>(i)].TagName;
    if (name.size() == tagName.size() && qv::equalsIgnoreCase(name, tagName)) {
      slot = i;
      break;
    }
  }
  if (slot == 0) {
    if (mvarFTAGCount >= 255) return;
    mvarFTAGCount += 1;
    if (mvarFTAGCount == 1 && aFTAG.size() < 256) aFTAG.resize(256);
    slot = mvarFTAGCount;
  }
  FontTag& tag = aFTAG[static_cast<std::size_t>(slot)];
  tag.TagName = tagName;
  tag.FontFamily = fontFamily;
  tag.FontStyle = fontStyle;
  tag.FONTSIZE = fontSize;
  tag.FontColor = fontColor;
}
