// Annotations written at the call: links, free-text notes, stamps, text notes and attached files.
#include <cmath>
#include <cstdint>

#include "base/NumberText.h"
#include "base/SafeFiles.h"
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/veDAD.h"

namespace {

std::string numberText(std::int64_t n) { return qv::integerToText(n); }

// A text inside a single-quoted script string, every character outside plain ASCII and the
// quote and backslash written as \uXXXX, so the script reads the same whatever the reader
// takes its bytes for.
std::string scriptString(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  auto unit = [&out](std::uint32_t u) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
  };
  for (char32_t c : qv::decodeUtf8Lenient(text)) {
    if (c >= 0x20 && c < 0x7F && c != '\'' && c != '\\') {
      out += static_cast<char>(c);
    } else if (c > 0xFFFF) {
      const std::uint32_t v = static_cast<std::uint32_t>(c) - 0x10000;
      unit(0xD800 + (v >> 10));
      unit(0xDC00 + (v & 0x3FF));
    } else {
      unit(static_cast<std::uint32_t>(c));
    }
  }
  return out;
}

// The script behind a "layer:" link: ON(a,b) OFF(c) TOGGLE(d), blanks ignored. Layers are
// matched by name without regard to letter case.
std::string layerScript(const std::string& request) {
  const std::string s = qv::replaceAll(request, " ", "");
  struct Keyword {
    const char* word;
    const char* change;
  } const keywords[] = {
      {"ON(", "ocgArray[i].state = true;"},
      {"OFF(", "ocgArray[i].state = false;"},
      {"TOGGLE(", "ocgArray[i].state = !ocgArray[i].state;"},
  };
  std::string statements;
  for (const Keyword& k : keywords) {
    const std::string word = k.word;
    const std::size_t p = qv::findIgnoreCase(s, word);
    if (p == std::string::npos) continue;
    const std::size_t from = p + word.size();
    // A list left open runs to the end of the text.
    const std::size_t q = s.find(')', from);
    const std::string list = s.substr(from, q == std::string::npos ? std::string::npos : q - from);
    for (const std::string& name : qv::split(list, ",")) {
      statements += "if (ocgArray[i].name.toUpperCase() == '" + scriptString(name) + "'.toUpperCase()) { " +
                    k.change + " };\r";
    }
  }
  return "var ocgArray = this.getOCGs();for (var i=0; i < ocgArray.length; i++) {\r" + statements + "}";
}

}  // namespace

void veDAD::zzPutNote(std::string& dictionary, const std::string& contents, const std::string& title,
                      const std::string& appearance, const std::string& target, std::vector<std::uint8_t>* fileData) {
  const std::int64_t n = zzObjInit(0);
  if (!title.empty()) dictionary += " /T " + zzFPDFText(title);
  if (!contents.empty()) dictionary += " /Contents " + zzFPDFText(contents);
  if (!appearance.empty()) dictionary += " /DA " + zzFPDF(appearance);
  if (fileData != nullptr) {
    // Only the file's own name goes into the document, never the folders it was found in.
    const std::size_t cut = target.find_last_of("\\/:");
    const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
    dictionary += " /FS << /Type /Filespec /F " + zzFPDF(name) + " /EF << /F " + numberText(n + 1) + " 0 R >> >>";
  } else if (!target.empty()) {
    if (qv::startsWithIgnoreCase(target, "file:")) {
      dictionary += " /A << /Type /Action /S /GoToR /F " + zzFPDF(target.substr(5)) + " /D [-1 /XYZ 0 0 0] >> ";
    } else {
      dictionary += " /A << /S /URI /URI " + zzFPDF(target) + " >> ";
    }
  }
  zzWriteToFile(dictionary + " >>");
  zzObjEnd();
  if (fileData != nullptr) {
    zzObjInit(0);
    zzWriteToFile("<< /Type /EmbeddedFile ");
    zzPutStream(*fileData, 0, "", 0, 2);
    zzObjEnd();
  }
  const std::string reference = numberText(n) + " 0 R ";
  if (mvarInObject && mvarOBCount > 0 && mvarOBCount < static_cast<std::int64_t>(aOBJECT.size())) {
    aOBJECT[static_cast<std::size_t>(mvarOBCount)].Note += reference;
  } else {
    // Outside a page the annotation stays in the file but no page shows it: the caller is told.
    if (!mvarInPage) zzError("Annotations", "an annotation was added while no page was open; no page shows it");
    mvarNoteOnPage += reference;
  }
}

void veDAD::LinkTo(const std::string& target, std::int64_t borderWidth, std::int64_t highlight, std::int64_t fitMode,
                   float left, float top, float width, float height, float zoom) {
  auto starts = [&target](std::string_view prefix) { return qv::startsWithIgnoreCase(target, prefix); };
  auto refuse = [&](const std::string& why) { zzError("LinkTo", "the link to \"" + target + "\" " + why); };

  const std::string rect = zzFSng(mvarLastSpaceRect[0]) + " " + zzFSng(mvarLastSpaceRect[1]) + " " +
                           zzFSng(mvarLastSpaceRect[2]) + " " + zzFSng(mvarLastSpaceRect[3]);
  std::string border;
  if (borderWidth == 0) border = "/Border [ 0 0 0] ";
  else border = "/Border [ 0 0 " + numberText(borderWidth) + "]" + vbCR;
  switch (highlight) {
    case 0: border += " /H /N" + vbCR; break;
    case 1: border += " /H /I" + vbCR; break;
    case 2: border += " /H /O" + vbCR; break;
    case 4: border += " /H /P" + vbCR; break;
    default: break;
  }

  const bool web = starts("http:") || starts("https:") || starts("mailto:");
  if (web || starts("layer:") || starts("script:") || starts("file:") || starts("ref:")) {
    std::string d = "<< /Type /Annot" + vbCR + "/Subtype /Link /Rect [" + rect + "]" + vbCR + border + vbCR;
    std::string noteTarget;
    if (web || starts("file:")) {
      noteTarget = target;
    } else if (starts("script:")) {
      d += "/A << /S /JavaScript /JS " + numberText(zzPutScript(target.substr(7))) + " 0 R >>";
    } else if (starts("layer:")) {
      d += "/A << /S /JavaScript /JS " + numberText(zzPutScript(layerScript(target.substr(6)))) + " 0 R >> ";
    } else {
      d += "/Dest /_REF_" + qv::escapePdfName(target.substr(4));
    }
    zzPutNote(d, "", "", "", noteTarget, nullptr);
    return;
  }

  std::int64_t page = 0;
  std::string relative, view;
  if (starts("page:")) {
    const std::string rest = target.substr(5);
    page = mvarCurPAGE;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-' || rest[0] == '#')) {
      relative = rest;
    } else {
      const double number = qv::parseNumber(rest);
      page = static_cast<std::int64_t>(std::trunc(std::fmax(std::fmin(number, 9e15), -9e15)));
    }
    const float x = left * mvarKUnit;
    const float y = mvarPageHeight - top * mvarKUnit;
    view = zzViewText(fitMode, x, y, width * mvarKUnit, height * mvarKUnit, zoom);
    if (view.empty()) {
      refuse("has an unknown fit mode " + numberText(fitMode) + " and was not made");
      return;
    }
    view = " " + view;
  } else if (starts("bookmark:")) {
    if (!starts("bookmark:@")) {
      refuse("names no outline entry and was not made");
      return;
    }
    const double number = qv::parseNumber(target.substr(10));
    const std::int64_t k = number >= 1 && number <= static_cast<double>(mvarBMCount) ? static_cast<std::int64_t>(number) : 0;
    if (k < 1 || k >= static_cast<std::int64_t>(aBOOKMARK.size())) {
      refuse("names no outline entry of this document and was not made");
      return;
    }
    const BookmarkDescriptor& entry = aBOOKMARK[static_cast<std::size_t>(k)];
    if (entry.DestType == 16 || entry.Destination.empty()) {
      refuse("leads to an outline entry without a view of a page and was not made");
      return;
    }
    page = entry.Page;
    view = entry.Destination;
  } else {
    refuse(target.empty() ? "is empty and was not made" : "has no target this writer knows and was not made");
    return;
  }

  const std::string name = "/_LINK_" + numberText(mvarLINKCount + 1);
  zzAddDestinationRecord(name, page, relative, view);
  std::string d = "<< /Type /Annot" + vbCR + "/Subtype /Link" + vbCR + "/Rect [" + rect + "]" + vbCR + border + "/Dest " + name;
  zzPutNote(d, "", "", "", "", nullptr);
}

void veDAD::AddNoteBox(const std::string& noteText, float x, float y, float width, float height, std::int64_t align,
                       std::int64_t borderStyle, float dashOn, float dashOff, std::int64_t flags) {
  const float k = mvarKUnit;
  const float left = x * k, top = mvarPageHeight - y * k;
  const float right = left + width * k, bottom = top - height * k;
  std::string d = "<< /Type /Annot /Subtype /FreeText" + vbCR;
  d += "/Rect [" + zzFSng(left) + " " + zzFSng(top) + " " + zzFSng(right) + " " + zzFSng(bottom) + "]" + vbCR;
  d += " /F " + numberText(flags);
  if (align == 2) d += vbCR + "/Q 2";
  else if (align == 4) d += vbCR + "/Q 1";
  if (!mvarColorFill.empty() && mvarColorFill[0] == '#' && !mvarColorFillEmpty) d += vbCR + "/C [" + zzFRGB(mvarColorFill) + "]";
  d += vbCR + "/BS << /Type /Border /W " + zzFSng(mvarLineWidth);
  switch (borderStyle) {
    case 0: d += "/S /S"; break;
    case 1: d += "/S /D /D [" + zzFSng(dashOn) + " " + zzFSng(dashOff) + "]"; break;
    case 2: d += "/S /B"; break;
    case 4: d += "/S /I"; break;
    case 8: d += "/S /U"; break;
    default: break;
  }
  d += ">>" + vbCR;
  // The appearance names the current font first, as a form field's does: readers need one.
  std::string appearance;
  if (!mvarFontObj.empty()) appearance = "/" + qv::escapePdfName(mvarFontObj) + " ";
  appearance += zzFSng(mvarFontSize) + " Tf";
  if (!mvarColorLine.empty() && mvarColorLine[0] == '#' && !mvarColorLineEmpty)
    appearance += " " + zzFRGB(mvarColorLine) + " rg ";
  zzPutNote(d, noteText, mvarDocAuthor, appearance, "", nullptr);
}

void veDAD::AddPlaceHolder(const std::string& noteText, std::int64_t icon, float x, float y, float width, float height,
                           std::int64_t flags) {
  enum Kind { Text, Stamp, Attachment };
  struct Icon {
    std::int64_t code;
    Kind kind;
    const char* name;
  };
  static constexpr Icon kIcons[] = {
      {0, Text, "Note"},              {1, Text, "Comment"},
      {2, Text, "Key"},               {4, Text, "Help"},
      {8, Text, "Paragraph"},         {16, Text, "NewParagraph"},
      {32, Text, "Insert"},           {64, Stamp, "AsIs"},
      {128, Stamp, "Confidential"},   {256, Stamp, "Approved"},
      {512, Attachment, "PushPin"},   {1024, Stamp, "Departmental"},
      {2048, Stamp, "Draft"},         {4096, Stamp, "Experimental"},
      {8192, Stamp, "Expired"},       {16384, Stamp, "Final"},
      {32768, Stamp, "ForComment"},   {65536, Stamp, "ForPublicRelease"},
      {131072, Stamp, "NotApproved"}, {262144, Stamp, "NotForPublicRelease"},
      {524288, Stamp, "Sold"},        {1048576, Stamp, "TopSecret"},
      {2097152, Attachment, "Graph"}, {4194304, Attachment, "Paperclip"},
      {8388608, Attachment, "Tag"},
  };
  Kind kind = icon < 256 ? Text : icon < 512 ? Stamp : Attachment;
  const char* iconName = nullptr;
  for (const Icon& i : kIcons) {
    if (i.code == icon) {
      kind = i.kind;
      iconName = i.name;
    }
  }

  std::string path, contents = noteText;
  std::vector<std::uint8_t> bytes;
  if (kind == Attachment) {
    const std::size_t bar = noteText.find('|');
    path = noteText.substr(0, bar);
    contents = bar == std::string::npos ? std::string() : noteText.substr(bar + 1);
    // The whole file is read before anything is written: a file that cannot be read leaves the
    // document without a trace of it, never with an attachment that names no data.
    try {
      const std::size_t n = qv::readRegularFileInto(path, UINTMAX_MAX, [&](std::size_t size) {
        bytes.resize(size);
        return reinterpret_cast<char*>(bytes.data());
      });
      bytes.resize(n);
    } catch (const std::exception& e) {
      zzError("AddPlaceHolder", "the file \"" + path + "\" cannot be attached: " + e.what(), zzErrorNumber(e));
      return;
    }
  }

  const float k = mvarKUnit;
  const float left = x * k, top = mvarPageHeight - y * k;
  const float right = kind == Stamp ? left + width * k : left;
  const float bottom = kind == Stamp ? top - height * k : top;
  std::string d = "<< /Type /Annot" + vbCR + "/F " + numberText(flags);
  if (!mvarColorFill.empty() && mvarColorFill[0] == '#' && !mvarColorFillEmpty) d += vbCR + "/C [" + zzFRGB(mvarColorFill) + "]";
  d += vbCR;
  d += kind == Stamp ? "/Subtype /Stamp" : kind == Text ? "/Subtype /Text" : "/Subtype /FileAttachment ";
  d += vbCR + "/Rect [" + zzFSng(left) + " " + zzFSng(top) + " " + zzFSng(right) + " " + zzFSng(bottom) + "]";
  if (iconName != nullptr) d += vbCR + " /Name /" + iconName;
  zzPutNote(d, contents, mvarDocAuthor, "", path, kind == Attachment ? &bytes : nullptr);
}
