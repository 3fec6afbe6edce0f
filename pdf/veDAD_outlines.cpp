// Outline entries and their tree, named destinations, script objects and document scripts.
#include <algorithm>
#include <cmath>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

namespace {

std::string ref(std::int64_t number) { return qv::integerToText(number) + " 0 R"; }

// Doubles narrowed to single, as every position of a destination is.
float single(double value) { return static_cast<float>(value); }

}  // namespace

std::string veDAD::zzFPDFText(std::string_view text) { return zzFPDF(qv::bytesAsText(qv::toPdfTextString(text))); }

std::string veDAD::zzViewText(std::int64_t fitMode, float x, float y, float width, float height, float zoom) const {
  switch (fitMode) {
    case 0: return "/FitB";
    case 1: return "/FitV " + zzFSng(x);
    case 2: return "/FitH " + zzFSng(y);
    case 4:
      return "/FitR " + zzFSng(x) + " " + zzFSng(single(static_cast<double>(y) - static_cast<double>(height))) + " " +
             zzFSng(single(static_cast<double>(x) + static_cast<double>(width))) + " " + zzFSng(y);
    case 8: return "/XYZ " + zzFSng(x) + " " + zzFSng(y) + " " + zzFSng(single(static_cast<double>(zoom) / 100.0));
    default: return "";
  }
}

void veDAD::zzAddDestinationRecord(const std::string& resName, std::int64_t page, const std::string& relative,
                                   const std::string& view) {
  mvarLINKCount += 1;
  if (mvarLINKCount == 1) {
    // A new document's first record: the table is sized afresh, as every other table is.
    aLINK.resize(static_cast<std::size_t>(zzGrownUpperBound(1, static_cast<std::int64_t>(aLINK.size()) - 1) + 1));
  } else {
    zzGrowRecords(aLINK, mvarLINKCount);
  }
  LinkDescriptor& link = aLINK[static_cast<std::size_t>(mvarLINKCount)];
  link.ResName = resName;
  link.Page = page;
  link.Relative = relative;
  link.Destination = view;
}

void veDAD::DefineRef(const std::string& refName, std::int64_t fitMode, float left, float top, float width,
                      float height, float zoom) {
  const float x = left == 0 ? mvarCurrX : left * mvarKUnit;
  const float y = top == 0 ? mvarPageHeight - mvarCurrY : mvarPageHeight - top * mvarKUnit;
  const std::string view = zzViewText(fitMode, x, y, width * mvarKUnit, height * mvarKUnit, zoom);
  if (view.empty()) {
    // A destination without a view is no destination a reader can follow.
    zzError("DefineRef", "the destination \"" + refName + "\" has an unknown fit mode " +
                             qv::integerToText(fitMode) + " and was not recorded");
    return;
  }
  zzAddDestinationRecord("/_REF_" + qv::escapePdfName(refName), mvarCurPAGE, "", view);
}

std::string veDAD::AddBookmark(const std::string& title, std::int64_t depth, std::int64_t kind,
                               const std::string& target, const std::string& colorText, std::int64_t style) {
  const std::int64_t n = mvarBMCount;
  std::int64_t level = 0;
  if (n > 0) {
    const std::int64_t previous =
        n < static_cast<std::int64_t>(aBOOKMARK.size()) ? aBOOKMARK[static_cast<std::size_t>(n)].Level : 0;
    if (depth == -1) level = previous + 1;
    else if (depth == 0) level = previous;
    else level = std::min(depth, previous + 1);
    // Every entry after the title hangs below it: a level that would make it the title's
    // sibling, or none at all, becomes the first level.
    if (level < 1) level = 1;
    if (level >= 255) return "";
  }

  // An action entry writes its action now; should that fail, no entry has been recorded.
  std::string destination;
  if (kind == 16) {
    if (qv::startsWithIgnoreCase(target, "http:") || qv::startsWithIgnoreCase(target, "https:") ||
        qv::startsWithIgnoreCase(target, "mailto:")) {
      const std::int64_t number = zzObjInit(0);
      zzWriteToFile("<< /S /URI /URI " + zzFPDF(target) + " >> ");
      zzObjEnd();
      destination = "/A " + ref(number) + " ";
    } else if (qv::startsWithIgnoreCase(target, "file:")) {
      const std::int64_t number = zzObjInit(0);
      zzWriteToFile("<< /Type /Action /S /GoToR /F " + zzFPDF(target.substr(5)) + " /D [-1 /XYZ 0 0 0] >> ");
      zzObjEnd();
      destination = "/A " + ref(number) + " ";
    } else if (qv::startsWithIgnoreCase(target, "script:")) {
      destination = "/A << /S /JavaScript /JS " + ref(zzPutScript(target.substr(7))) + " >>";
    } else {
      zzError("AddBookmark", "the outline entry \"" + title + "\" has a target that leads nowhere: \"" + target + "\"");
    }
  } else {
    std::vector<std::string> fields;
    zzSplit(target + ";;;", fields, ";");
    auto value = [&fields](std::size_t i) { return i < fields.size() ? qv::parseNumber(fields[i]) : 0.0; };
    const double k = mvarKUnit, h = mvarPageHeight;
    const float x = single(value(0) * k);
    switch (kind) {
      case 2: destination = zzViewText(2, 0, single(h - value(0) * k), 0, 0, 0); break;
      case 4: {
        const float y = single(h - value(1) * k);
        destination = zzViewText(4, x, y, single(value(2) * k), single(value(3) * k), 0);
        break;
      }
      case 8: destination = zzViewText(8, x, single(h - value(1) * k), 0, 0, static_cast<float>(value(2))); break;
      default: destination = zzViewText(kind, x, 0, 0, 0, 0); break;
    }
  }

  mvarBMCount += 1;
  const std::int64_t m = mvarBMCount;
  if (m == 1) {
    // A new document's outline starts from fresh records, so no link of an earlier one stays.
    const std::int64_t top = zzGrownUpperBound(1, static_cast<std::int64_t>(aBOOKMARK.size()) - 1);
    aBOOKMARK.assign(static_cast<std::size_t>(top + 1), BookmarkDescriptor{});
  } else {
    zzGrowRecords(aBOOKMARK, m);
  }
  BookmarkDescriptor& b = aBOOKMARK[static_cast<std::size_t>(m)];
  b = BookmarkDescriptor{};
  b.DestType = kind;
  b.Text = title;
  b.Level = level;
  b.Page = mvarCurPAGE > 0 ? mvarCurPAGE : 1;
  b.Destination = destination;
  if (!colorText.empty()) {
    std::string colour = colorText, stencil;
    zzParseColor(colour, stencil);
    b.ColorString = zzFRGB(colour);
    zzSetReaderSpec(1);
  }
  if (style != 0) {
    b.FontStyle = ((style & 2) != 0 ? 1 : 0) + ((style & 1) != 0 ? 2 : 0);
    zzSetReaderSpec(1);
  }
  return "@" + qv::integerToText(m);
}

std::int64_t veDAD::zzPutBookMark() {
  const std::int64_t n = std::min<std::int64_t>(mvarBMCount, static_cast<std::int64_t>(aBOOKMARK.size()) - 1);
  if (n <= 1) return 0;
  auto entry = [this](std::int64_t i) -> BookmarkDescriptor& { return aBOOKMARK[static_cast<std::size_t>(i)]; };
  // Levels index the table only inside its slots; AddBookmark keeps every entry after the
  // title between 1 and 254.
  auto levelOf = [&entry](std::int64_t i) { return std::clamp<std::int64_t>(entry(i).Level, 1, 254); };

  const std::int64_t root = mvarXREFCount + 1;
  for (std::int64_t i = 1; i <= n; ++i) {
    BookmarkDescriptor& b = entry(i);
    b.obj = root + i;
    b.Parent = b.First = b.Last = b.Prev = b.Follow = 0;
  }
  entry(1).Parent = root;
  std::array<std::int64_t, 256> slot{};
  slot[0] = 1;
  std::int64_t topLevelCount = 0;
  for (std::int64_t i = 2; i <= n; ++i) {
    const std::int64_t level = levelOf(i);
    BookmarkDescriptor& b = entry(i);
    slot[static_cast<std::size_t>(level)] = i;
    slot[static_cast<std::size_t>(level + 1)] = 0;
    std::int64_t p = slot[static_cast<std::size_t>(level - 1)];
    // Entries come at most one level deeper than the one before, so a parent has always been
    // seen; should a record say otherwise, the title takes the entry.
    if (p == 0) p = 1;
    BookmarkDescriptor& parent = entry(p);
    b.Parent = parent.obj;
    if (parent.First == 0) parent.First = b.obj;
    parent.Last = b.obj;
    if (level == 1) topLevelCount += 1;
    for (std::int64_t j = i + 1; j <= n; ++j) {
      const std::int64_t other = levelOf(j);
      qv::dialogs().yieldToEventLoop();
      if (other < level) break;
      if (other == level) {
        b.Follow = root + j;
        entry(j).Prev = b.obj;
        break;
      }
    }
    qv::dialogs().yieldToEventLoop();
  }

  zzObjInit(root);
  zzWriteToFile("<< /Count 1 /First " + ref(root + 1) + " /Last " + ref(root + 1) + " >>");
  zzObjEnd();

  BufferString text;
  for (std::int64_t i = 1; i <= n; ++i) {
    const BookmarkDescriptor& b = entry(i);
    zzObjInit(b.obj);
    zzBStringInit(text);
    // The title is made after the item's object is begun, so it is enciphered with its key.
    zzBStringAdd(text, "<< /Title " + zzFPDFText(b.Text) + vbCR);
    zzBStringAdd(text, "/Parent " + ref(b.Parent) + vbCR);
    if (b.First > 0) zzBStringAdd(text, "/First " + ref(b.First) + vbCR);
    if (b.Last > 0) zzBStringAdd(text, "/Last " + ref(b.Last) + vbCR);
    if (b.Prev > 0) zzBStringAdd(text, "/Prev " + ref(b.Prev) + vbCR);
    if (b.Follow > 0) zzBStringAdd(text, "/Next " + ref(b.Follow) + vbCR);
    if (i == 1 && topLevelCount != 0) zzBStringAdd(text, "/Count " + qv::integerToText(topLevelCount) + vbCR);
    if (b.DestType == 16) {
      zzBStringAdd(text, b.Destination + vbCR);
    } else if (!b.Destination.empty() && b.Page >= 1 && b.Page < static_cast<std::int64_t>(aPAGE.size()) &&
               aPAGE[static_cast<std::size_t>(b.Page)] != 0) {
      // A page that was never written has no object to point at: such an entry has no target.
      zzBStringAdd(text, "/Dest [" + ref(aPAGE[static_cast<std::size_t>(b.Page)]) + " " + b.Destination + "]" + vbCR);
    }
    if (!b.ColorString.empty()) zzBStringAdd(text, "/C [" + b.ColorString + "]" + vbCR);
    if (b.FontStyle != 0) zzBStringAdd(text, "/F " + qv::integerToText(b.FontStyle) + vbCR);
    zzBStringAdd(text, ">>");
    zzWriteToFile(zzBStringValue(text));
    zzObjEnd();
    qv::dialogs().yieldToEventLoop();
  }
  return root;
}

std::int64_t veDAD::zzPutScript(const std::string& script) {
  std::int64_t number = zzObjInit(0);
  zzWriteToFile("<<");
  // A script is a text stream: plain bytes when it is ASCII, else UTF-16BE with its byte order
  // mark, so that no character outside one byte is cut to another.
  const std::string text = qv::toPdfTextString(script);
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  zzPutStream(bytes, 0, "", 0, 0);
  zzObjEnd();
  return number;
}

void veDAD::OnDocEvent(std::int64_t eventCode, const std::string& script, bool replace) {
  std::string* setting = nullptr;
  switch (eventCode) {
    case 1: setting = &mvarOnPageIn; break;
    case 2: setting = &mvarOnPageOut; break;
    case 4: setting = &mvarOnDocOpen; break;
    case 8: setting = &mvarOnDocClose; break;
    case 16: setting = &mvarOnDocPrint; break;
    case 32: setting = &mvarOnDocSave; break;
    case 64: setting = &mvarOnDocPrinted; break;
    case 128: setting = &mvarOnDocSaved; break;
    case 256: setting = &mvarGlobalScript; break;
    default: return;
  }
  if (eventCode >= 8 && eventCode <= 128) zzSetReaderSpec(1);
  if (replace) *setting = script;
  else *setting += script;
}
