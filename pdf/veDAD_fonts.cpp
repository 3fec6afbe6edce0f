// Font selection, the font list and the font objects in the file; the markup tags.
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/veDAD.h"

void veDAD::SetFont(const std::string& family, float size, std::int64_t style, std::int64_t encoding) {
  mvarFontFamily = family;
  mvarFontStyle = style;
  if (size != 0) mvarFontSize = size;
  if (mvarFontSize == 0) mvarFontSize = 10;

  std::string name = zzReplace(family, " ", "");
  std::string upper = qv::toUpperCase(name);
  bool textFamily = false;
  if (upper == "HELVETICA" || upper == "ARIAL") {
    name = "Arial";
    textFamily = true;
  }
  if (textFamily) {
    std::string suffix;
    if ((style & 1) == 1) suffix = "Bold";
    if ((style & 2) == 2) suffix += "Italic";
    if (!suffix.empty()) name += "," + suffix;
  }
  if (encoding == 1) name = "MAC" + name;
  std::string key = qv::toUpperCase(name);

  for (std::int64_t i = 1; i <= mvarFONTCount && i < static_cast<std::int64_t>(aFONT.size()); ++i) {
    const FontDescriptor& f = aFONT[static_cast<std::size_t>(i)];
    if (f.FontAlias.size() == key.size() && f.FontAlias == key && f.Encoding == encoding) {
      mvarFontObj = name;
      mvarFontIndex = i;
      return;
    }
  }

  mvarFONTCount += 1;
  std::int64_t n = mvarFONTCount;
  std::int64_t oldTop = static_cast<std::int64_t>(aFONT.size()) - 1;
  std::int64_t top = zzGrownUpperBound(n, oldTop);
  if (n == 1) top = std::max(top, oldTop);
  if (top != oldTop) aFONT.resize(static_cast<std::size_t>(top + 1));

  zzFontArial(style);
  FontDescriptor& entry = aFONT[static_cast<std::size_t>(n)];
  entry.Encoding = encoding;
  if (encoding == 1) entry.FontAlias = "MAC" + entry.FontAlias;

  std::vector<std::uint8_t> none;
  zzPutFont(name, none, 0, "");
  mvarFontObj = name;
  mvarFontIndex = n;
}

void veDAD::zzFontArial(std::int64_t style) {
  FontDescriptor& e = aFONT[static_cast<std::size_t>(mvarFONTCount)];
  e.TrueTypeFont = false;
  e.BaseFont = "Arial";
  e.Height = 1221;
  e.BaseLine = -221;
  switch (style & 3) {
    case 1: e.BaseFont += ",Bold"; break;
    case 2: e.BaseFont += ",Italic"; break;
    case 3: e.BaseFont += ",BoldItalic"; break;
    default: break;
  }
  e.FontAlias = qv::toUpperCase(e.BaseFont);
}

std::int64_t veDAD::zzPutFont(const std::string& name, std::vector<std::uint8_t>& fontData, std::int64_t length,
                              const std::string& descriptor) {
  std::int64_t n = zzObjInit(0);
  const std::string pdfName = qv::escapePdfName(name);
  mvarFNTResource += "/" + pdfName + " " + qv::integerToText(n) + " 0 R ";
  const FontDescriptor& e = aFONT[static_cast<std::size_t>(mvarFONTCount)];
  const std::string baseFont = qv::escapePdfName(e.BaseFont);
  zzWriteToFile(std::string("<< /Type /Font /Subtype /") + (e.TrueTypeFont ? "TrueType" : "Type1") + " /Name /" +
                pdfName + " /BaseFont /" + baseFont + " /FirstChar 0 /LastChar 255");
  std::string upperBase = qv::toUpperCase(e.BaseFont);
  if (upperBase != "ZAPFDINGBATS" && upperBase != "SYMBOL") {
    zzWriteToFile(std::string("/Encoding << /Type /Encoding /BaseEncoding /") +
                  (e.Encoding == 1 ? "MacRomanEncoding" : "WinAnsiEncoding") + ">>");
  }
  if (!e.TrueTypeFont) {
    zzWriteToFile(" >>");
    zzObjEnd();
    return n;
  }
  BufferString widths;
  zzBStringAdd(widths, "/FontDescriptor " + qv::integerToText(n + 1) + " 0 R" + vbCR + "/Widths [");
  for (int c = 0; c < 256; ++c) {
    zzBStringAdd(widths, qv::integerToText(e.Widths[static_cast<std::size_t>(c)]) + " ");
    if ((c + 1) % 16 == 0) zzBStringAdd(widths, vbCR);
  }
  zzBStringAdd(widths, "]" + vbCR + ">>");
  zzWriteToFile(zzBStringValue(widths));
  zzObjEnd();

  std::int64_t d = zzObjInit(0);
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

void veDAD::SetTag(const std::string& tag, const std::string& fontName, float fontSize, std::int64_t fontStyle,
                   const std::string& color) {
  if (tag.empty()) {
    mvarFTAGCount = 0;
    return;
  }
  std::int64_t index = 0;
  for (std::int64_t i = 1; i <= mvarFTAGCount && i < static_cast<std::int64_t>(aFTAG.size()); ++i) {
    if (aFTAG[static_cast<std::size_t>(i)].TagName == tag) {
      index = i;
      break;
    }
  }
  if (index == 0) {
    if (mvarFTAGCount >= 255) return;
    if (aFTAG.size() < 256) aFTAG.resize(256);
    mvarFTAGCount += 1;
    index = mvarFTAGCount;
  }
  FontTag& t = aFTAG[static_cast<std::size_t>(index)];
  t.TagName = tag;
  t.FontFamily = fontName;
  t.FONTSIZE = fontSize;
  t.FontStyle = fontStyle;
  t.FontColor = color;
}
