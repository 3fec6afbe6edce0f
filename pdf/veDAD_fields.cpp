// Form fields: recorded on the open page, written as widget annotations when the page ends.
#include <algorithm>
#include <climits>
#include <cmath>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/veDAD.h"

namespace {

// Turns form field requests into PDF widget annotations in two stages. AddField and AddDigitalKey
// fill a record in mvarPageFields with a widget dictionary left open, OnFieldEvent hangs scripts
// on records already there, and zzPutPageFields later completes each dictionary and writes it as
// an object. Names, values and captions wait for that last stage. References to the written
// widgets gather in mvarDocFields and mvarDocFormula, from which the catalog builds its form
// entry.
std::string numberText(std::int64_t n) { return qv::integerToText(n); }

// Only a colour written with a leading # can go into /BG or /BC as plain RGB; anything else counts
// as no colour here.
bool plainColour(const std::string& colour, bool empty) { return !empty && !colour.empty() && colour[0] == '#'; }

// A length or an index given as text, rounded down; what holds no number is 0.
std::int64_t wholeNumber(const std::string& text) {
  // Floor rounds towards minus infinity, so 12.7 gives 12 and -0.5 gives -1. The clamp keeps the
  // cast within range.
  const double v = std::floor(qv::parseNumber(text));
  return static_cast<std::int64_t>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

// Takes the next slot, counted from 1, and hands it out blank. The reference points into the
// vector, so it is good only until another field is added.
FieldDescriptor& veDAD::zzNewField() {
  mvarFieldsCount += 1;
  if (mvarFieldsCount == 1) {
    // The page's first field: the list starts over, so nothing of an earlier page survives.
    const std::int64_t top = zzGrownUpperBound(1, static_cast<std::int64_t>(mvarPageFields.size()) - 1);
    mvarPageFields.assign(static_cast<std::size_t>(top + 1), FieldDescriptor{});
  } else {
    zzGrowRecords(mvarPageFields, mvarFieldsCount);
  }
  FieldDescriptor& f = mvarPageFields[static_cast<std::size_t>(mvarFieldsCount)];
  f = FieldDescriptor{};
  return f;
}

// The meaning of extra depends on the type: maximum length for codes 1 and 64, one-based default
// option for 4 and 8, JavaScript for 32. Types 2 and 16 read content as their on state.
void veDAD::AddField(const std::string& fieldName, std::int64_t typeCode, float x, float y, float width, float height,
                     const std::string& content, const std::string& extra, const std::string& hint,
                     std::int64_t flags) {
  // A push button's script is written first: should that fail, no field is recorded.
  std::string action;
  if (typeCode == 32 && !extra.empty()) action = " /A << /S /JavaScript /JS " + numberText(zzPutScript(extra)) + " 0 R >> ";

  FieldDescriptor& f = zzNewField();
  // These are the annotation's /F bits, 2 for hidden and 4 for print. Flags 0 gives 4, 1 gives 6,
  // 2 gives 0 and 3 gives 2; a 0 is left out.
  const std::int64_t annotationFlags = ((flags & 1) != 0 ? 2 : 0) + ((flags & 2) == 0 ? 4 : 0);
  std::int64_t fieldFlags = 0;
  if (flags & 8) fieldFlags += 1;
  if (flags & 16) fieldFlags += 4096;
  if (flags & 32) fieldFlags += 8192;
  if (flags & 128) fieldFlags += 2097152;
  if (flags & 256) fieldFlags += 4194304;
  if (flags & 512) fieldFlags += 8388608;
  if (flags & 1024) fieldFlags += 16777216;
  // The spelling and scrolling bits came with PDF 1.4 and the comb bit with 1.5, so the reader
  // level goes up with them.
  if (flags & (256 | 512)) zzSetReaderSpec(1);
  if (flags & 1024) zzSetReaderSpec(2);
  // A size of 0 in /DA tells the reader to fit the text to the field.
  const float fontSize = (flags & 8192) != 0 ? 0.0f : mvarFontSize;

  const float k = mvarKUnit;
  // Callers measure y downwards from the top, PDF upwards from the bottom. With k 2, a page height
  // of 800, y 100 and height 20, top becomes 600 and bottom 560.
  const float left = x * k, top = mvarPageHeight - y * k;
  const float right = left + width * k, bottom = top - height * k;
  // The dictionary is opened here and not closed in this method; zzPutPageFields adds the strings
  // and the final brackets.
  std::string d = "<< /Type /Annot /Subtype /Widget " + vbCR + " /Rect [ " + zzFSng(left) + " " + zzFSng(top) + " " +
                  zzFSng(right) + " " + zzFSng(bottom) + "]";
  if (annotationFlags != 0) d += " /F " + numberText(annotationFlags) + " ";

  std::string mk;
  if ((flags & 4) == 0 && plainColour(mvarColorFill, mvarColorFillEmpty)) mk = " /BG [ " + zzFRGB(mvarColorFill) + " ] ";
  if ((flags & 16384) == 0 && plainColour(mvarColorLine, mvarColorLineEmpty)) {
    d += vbCR + "/BS << /Type /Border /W ";
    d += (flags & 32768) != 0 ? "2 " : (flags & 65536) != 0 ? "3 " : "1 ";
    // One style is written even if several style bits are set; the first match in this order wins.
    if (flags & 131072) d += "/S /D /D [ 1 1 ]";
    else if (flags & 524288) d += "/S /I";
    else if (flags & 262144) d += "/S /B";
    else if (flags & 1048576) d += "/S /U";
    else d += "/S /S";
    d += ">>";
    mk = " /BC [ " + zzFRGB(mvarColorLine) + " ] " + mk;
  }
  if (flags & 67108864) mk += "/R 90 ";
  else if (flags & 134217728) mk += "/R 180 ";
  else if (flags & 268435456) mk += "/R 270 ";

  switch (typeCode) {
    case 64:
    case 1: {
      d += (typeCode == 64 ? " /FT /Sig /Ff " : " /FT /Tx /Ff ") + numberText(fieldFlags) + " ";
      if (flags & 2048) d += vbCR + "/Q 2 ";
      else if (flags & 4096) d += vbCR + "/Q 1 ";
      const std::int64_t maxLength = wholeNumber(extra);
      if (maxLength > 0) d += " /MaxLen " + numberText(maxLength) + " ";
      f.Value = content;
      break;
    }
    case 2:
    case 16: {
      if (typeCode == 2) {
        if (flags & 4194304) f.Caption = "5";
        else if (flags & 8388608) f.Caption = "F";
        else if (flags & 2097152) f.Caption = "l";
        else if (flags & 16777216) f.Caption = "H";
        else if (flags & 33554432) f.Caption = "n";
        else f.Caption = "4";
      } else {
        // These two bits mark a radio button that cannot be switched off by clicking it again.
        fieldFlags += 32768 + 16384;
        f.Caption = "l";
      }
      d += " /FT /Btn /Ff " + numberText(fieldFlags);
      // A button asked for on shows on: readers draw the state the widget's /AS names.
      d += qv::equalsIgnoreCase(content, "true") ? " /V /S#EC /DV /S#EC /AS /S#EC " : " ";
      break;
    }
    case 8:
    case 4: {
      if (typeCode == 8) fieldFlags += 131072;
      d += " /FT /Ch /Ff " + numberText(fieldFlags) + " ";
      f.Value = content;
      const std::int64_t index = wholeNumber(extra);
      if (index > 0) f.DV = index;
      break;
    }
    case 32:
      d += " /FT /Btn /Ff " + numberText(fieldFlags + 65536);
      f.Caption = content;
      f.ActionA = action;
      break;
    default:
      break;
  }

  std::string appearance;
  if (!mvarFontObj.empty()) appearance = "/" + qv::escapePdfName(mvarFontObj) + " ";
  appearance += zzFSng(fontSize) + " Tf ";
  if (!mvarColorTextEmpty) appearance += zzFRGB(mvarColorText) + " rg ";

  f.Name = fieldName;
  f.DA = appearance;
  f.MK = mk;
  f.Tooltip = hint;
  f.Param = d;
  f.FieldType = typeCode;
}

// Records a type 64 field with fewer options than AddField: no border, background or rotation,
// text size 0, and only flag 256 reaches /Ff. The unnamed string is ignored.
void veDAD::AddDigitalKey(const std::string& fieldName, float x, float y, float width, float height,
                          const std::string& content, const std::string&, const std::string& hint,
                          std::int64_t flags) {
  FieldDescriptor& f = zzNewField();
  const std::int64_t annotationFlags = ((flags & 1) != 0 ? 2 : 0) + ((flags & 2) == 0 ? 4 : 0);
  std::int64_t fieldFlags = 0;
  if (flags & 256) {
    fieldFlags = 4194304;
    zzSetReaderSpec(1);
  }
  const float k = mvarKUnit;
  const float left = x * k, top = mvarPageHeight - y * k;
  const float right = left + width * k, bottom = top - height * k;
  std::string d = "<< /Type /Annot /Subtype /Widget " + vbCR + " /Rect [ " + zzFSng(left) + " " + zzFSng(top) + " " +
                  zzFSng(right) + " " + zzFSng(bottom) + "]";
  if (annotationFlags != 0) d += " /F " + numberText(annotationFlags) + " ";
  d += " /FT /Sig /Ff " + numberText(fieldFlags) + " ";
  if (flags & 2048) d += vbCR + "/Q 2 ";
  else if (flags & 4096) d += vbCR + "/Q 1 ";

  std::string appearance;
  if (!mvarFontObj.empty()) appearance = "/" + qv::escapePdfName(mvarFontObj) + " ";
  appearance += "0 Tf " + zzFRGB(mvarColorText) + " rg ";

  f.Value = content;
  f.Name = fieldName;
  f.DA = appearance;
  f.Tooltip = hint;
  f.Param = d;
  f.FieldType = 64;
}

// Works on fields recorded for the open page, so it has to follow their AddField call. Code 1
// replaces the /A action, while the other codes append to /AA.
void veDAD::OnFieldEvent(std::int64_t eventCode, const std::string& fieldName, const std::string& script) {
  if (mvarFieldsCount <= 0 || script.empty()) return;
  const std::string action = "<< /S /JavaScript /JS " + numberText(zzPutScript(script)) + " 0 R >> ";
  const char* key = nullptr;
  switch (eventCode) {
    case 1: break;
    case 2: key = " /D "; break;
    case 4: key = " /E "; break;
    case 8: key = " /X "; break;
    case 16: key = " /Fo "; break;
    case 32: key = " /K "; break;
    case 64: key = " /V "; break;
    case 128: key = " /C "; break;
    case 256: key = " /F "; break;
    default: return;
  }
  // The dot limits the match to children in the field hierarchy: addr also reaches addr.city but
  // not address.
  const std::string below = fieldName + ".";
  const std::int64_t last = std::min<std::int64_t>(mvarFieldsCount, static_cast<std::int64_t>(mvarPageFields.size()) - 1);
  for (std::int64_t i = last; i >= 1; --i) {
    FieldDescriptor& f = mvarPageFields[static_cast<std::size_t>(i)];
    if (qv::equalsIgnoreCase(f.Name, fieldName) || qv::startsWithIgnoreCase(f.Name, below)) {
      if (eventCode == 1) {
        f.ActionA = " /A " + action;
      } else {
        // Marks the field as calculated, so that its widget is listed in mvarDocFormula and so in
        // the form's /CO array.
        if (eventCode == 128) f.Formula = true;
        f.ActionAA += key + action;
      }
    }
    qv::dialogs().yieldToEventLoop();
  }
}

void veDAD::zzPutPageFields() {
  const std::int64_t count = std::min<std::int64_t>(mvarFieldsCount, static_cast<std::int64_t>(mvarPageFields.size()) - 1);
  if (count <= 0) return;
  // The widgets take the next numbers in order and the page object the one after them.
  const std::int64_t pageObject = mvarXREFCount + count + 1;
  // With mvarXREFCount at 10 and 3 fields, the widgets are 11 to 13 and /P names 14. Starting
  // another object in this loop, or between it and the page, would make /P point to the wrong one.
  for (std::int64_t i = 1; i <= count; ++i) {
    FieldDescriptor& f = mvarPageFields[static_cast<std::size_t>(i)];
    const std::int64_t w = zzObjInit(0);
    // Every string is made after the widget is begun, so it is enciphered with the widget's key.
    std::string s = " /DA " + zzFPDF(f.DA) + " /T " + zzFPDFText(f.Name);
    if (!f.Tooltip.empty()) s += " /TU " + zzFPDFText(f.Tooltip);
    switch (f.FieldType) {
      case 1: {
        const std::string v = zzFPDFText(f.Value);
        s += " /MK <<" + f.MK + ">> " + vbCR + " /V " + v + " /DV " + v + " ";
        break;
      }
      case 2:
      case 16:
        // Makes EndDoc write the ZapfDingbats font these captions are drawn with.
        formNamesDingbats = true;
        s += " /MK << /CA " + zzFPDFText(f.Caption) + " " + f.MK + ">> ";
        break;
      case 32:
        s += " /MK << /CA " + zzFPDFText(f.Caption) + " " + f.MK + ">> ";
        break;
      case 4:
      case 8: {
        std::vector<std::string> options;
        zzSplit(f.Value, options, "|");
        s += " /MK <<" + f.MK + ">> /Opt [ ";
        for (const std::string& o : options) s += zzFPDFText(o);
        s += " ] ";
        // A default beyond the options names none rather than reading past the list.
        if (f.DV > 0 && f.DV <= static_cast<std::int64_t>(options.size())) {
          // DV counts from 1, so with Red|Green|Blue a DV of 2 picks Green.
          const std::string v = zzFPDFText(options[static_cast<std::size_t>(f.DV - 1)]);
          s += " /DV " + v + " /V " + v;
        }
        break;
      }
      default:
        break;
    }
    if (!f.ActionAA.empty()) s += " /AA << " + f.ActionAA + " >> ";
    if (f.Formula) mvarDocFormula += numberText(w) + " 0 R ";
    if (!f.ActionA.empty()) s += f.ActionA;
    // Param grows in place, so writing the same record twice would repeat these entries.
    f.Param += s;
    zzWriteToFile(f.Param + " /P " + numberText(pageObject) + " 0 R >>");
    mvarDocFields += numberText(w) + " 0 R ";
    zzObjEnd();
    if (!mvarInObject) mvarNoteOnPage += numberText(w) + " 0 R ";
  }
}
