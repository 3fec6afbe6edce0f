// The writer's life: construction, AbortDoc, BeginDoc, BeginPage and EndPage.
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "base/AppState.h"
#include "base/NumberText.h"
#include "pdf/PdfText.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

namespace {

constexpr const char* kProducer = "PDF Writer \xC2\xB7 Library";
constexpr const char* kUntitled = "(senza titolo)";

std::tm localNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string twoDigits(int value) {
  std::string s = qv::integerToText(value);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

veDAD::veDAD() {
  for (int i = 0; i <= 16; ++i) Pwr2[i] = std::int64_t{1} << i;
  AbortDoc();
  mvarBufferDecodeStream = BufferString{};
  mvarBufferObject = BufferString{};
  mvarBufferPage = BufferString{};
  mvarBufferPattern = BufferString{};
  mvarDeflate = Deflate_Type{};
  err = ErrorType{};
  mvarMemoryUsage = 1;
  vbCR = "\r";
  vbCRLF = "\r\n";
  vbLF = "\n";
  vbTab = "\t";
  vbNullChar = std::string(1, '\0');

  SetTag("b", "", 0, 1, "");
  SetTag("bold", "", 0, 1, "");
  SetTag("i", "", 0, 2, "");
  SetTag("italic", "", 0, 2, "");
  SetTag("u", "", 0, 4, "");
  SetTag("h1", "Arial", 28, 0, "Black");
  SetTag("h2", "", 18, 1, "Red");
  for (int size = 4; size <= 48; ++size) SetTag(qv::integerToText(size), "", static_cast<float>(size), 0, "");
  SetTag("arial", "arial", 0, 0, "");
  SetTag("times", "times", 0, 0, "");
}

veDAD::~veDAD() {
  // A writer dropped in the middle of a document leaves no half-written file behind.
  zzCloseOutput();
}

std::string veDAD::Version() const { return "3.0"; }

void veDAD::zzCloseOutput() {
  // A stream still open here belongs to an unfinished document: EndDoc commits and drops its
  // stream before anything else could close it.
  if (mvarFileBinaryStream) {
    mvarFileBinaryStream->abandon();
    mvarFileBinaryStream.reset();
  }
}

std::string veDAD::zzCreationDate() const {
  std::tm t = localNow();
  // The PDF date carries the machine's own offset from UT, as +HH'mm' or -HH'mm'.
  long offset = t.tm_gmtoff / 60;
  char sign = offset < 0 ? '-' : '+';
  if (offset < 0) offset = -offset;
  return "D:" + qv::integerToText(t.tm_year + 1900) + twoDigits(t.tm_mon + 1) + twoDigits(t.tm_mday) +
         twoDigits(t.tm_hour) + twoDigits(t.tm_min) + twoDigits(t.tm_sec) + sign +
         twoDigits(static_cast<int>(offset / 60)) + "'" + twoDigits(static_cast<int>(offset % 60)) + "'";
}

std::int64_t veDAD::zzGrownUpperBound(std::int64_t count, std::int64_t upperBound) const {
  std::int64_t level = mvarMemoryUsage < 1 ? 1 : mvarMemoryUsage;
  if (count == 1) return std::max<std::int64_t>(10 * level, 1);
  if (upperBound >= count) return upperBound;
  if (level == 1) return count + 10;
  return static_cast<std::int64_t>(static_cast<double>(count) + 10.0 +
                                   static_cast<double>(count) * static_cast<double>(level) / 5.0);
}

void veDAD::AbortDoc() {
  std::string date = zzCreationDate();
  // Only an unfinished document has an open stream; a finished file is never deleted.
  zzCloseOutput();
  mvarMeasuring = false;

  mvarEncryption = false;
  mvarRC4LastKey.clear();
  mvarFileName.clear();
  mvarFileFolderItem.clear();
  mvarFileSize = 0;
  mvarFileNumber = 0;
  mvarMemoryUsage = 1;
  mvarSpecOptions = 0;
  mvarCmpText = mvarCmpImage = mvarCmpFile = 0;
  mvarCmpTextQlt = mvarCmpImageQlt = mvarCmpFileQlt = 0;
  mvarViewerPreference = 4096;
  mvarDocTitle = kUntitled;
  mvarDocSubject.clear();
  mvarDocKeywords.clear();
  mvarDocCreationDate = date;
  mvarDocAuthor.clear();
  mvarDocCreator.clear();
  mvarDocProducer = kProducer;

  SetScale(4, 1);
  SetPaperSize(0, 0, 0);

  mvarDocView = 0;
  mvarPageView = 0;
  mvarMarginL = mvarMarginR = mvarMarginT = mvarMarginB = 0;
  mvarClipPage = mvarInStencil = mvarInPattern = mvarInObject = mvarInPage = false;
  mvarClipsOpen = 0;
  mvarPAGECount = mvarFONTCount = mvarCurPAGE = 0;
  mvarFontsFound.clear();
  mvarFontChosenAmong = -1;
  mvarTextHeights.clear();
  mvarTextHeightBytes = 0;
  mvarTaggedLayouts.clear();
  mvarTaggedLayoutBytes = 0;
  mvarColorText = "#000000";
  mvarColorTextSettled = false;
  mvarColorFill = "#FFFFFF";
  mvarColorLine = "#000000";
  mvarColorTextEmpty = mvarColorFillEmpty = mvarColorLineEmpty = false;
  mvarCurrX = mvarCurrY = 0;
  mvarFontSize = 0;
  mvarCharSpacing = 0;
  mvarWordSpacing = 0;
  mvarTextScaling = 100;
  mvarLineSpacing = 1;
  mvarFieldsCount = 0;
  mvarErrNumber = 0;
  mvarALCount = mvarXREFCount = mvarOBCount = mvarBMCount = 0;
  mvarImpPDFCount = mvarImpFileNumber = mvarImpCurrentPDF = 0;
  aPDFFILE.clear();
  mvarImpFileBinaryStream.reset();
  mvarIMGCount = mvarGSCount = mvarLINKCount = mvarLAYERCount = 0;
  mvarIdObj = 0;
  mvarNoteOnPage.clear();
  mvarPageLabel.clear();
  zzPageLabels.clear();
  mvarFontFamily.clear();
  mvarOnDocOpen.clear();
  mvarOnDocClose.clear();
  mvarOnDocSave.clear();
  mvarOnDocSaved.clear();
  mvarOnDocPrint.clear();
  mvarOnDocPrinted.clear();
  mvarOnPageIn.clear();
  mvarOnPageOut.clear();
  mvarGlobalScript.clear();
  mvarDocFields.clear();
  mvarDocFormula.clear();
  formNamesDingbats = false;
  formDingbatsFont = 0;
  mvarALResource.clear();
  mvarShadingName.clear();
  mvarShadingParam.clear();
  mvarSHResource.clear();
  mvarOBJResource.clear();
  mvarFNTResource.clear();
  mvarIMGResource.clear();

  aXREF.assign(1, -1);
  aPAGE.clear();
  // The tables whose counts were reset hold nothing for the next document either; the page
  // content of a discarded document is given up with them.
  zzBStringInit(mvarBufferPage);

  AddBookmark(mvarDocTitle, 0, 0, "", "", 0);
}

void veDAD::BeginDoc(const std::string& fileName) {
  AbortDoc();

  // A new document starts with no failure recorded.
  err = ErrorType{};
  mvarErrNumber = 0;
  mvarErrSource.clear();
  mvarErrDescription.clear();

  std::string name = fileName;
  if (name.empty()) {
    // A made-up name goes into the program's private temporary folder, never the working
    // folder, and is created there at once so that nobody else can take it meanwhile.
    try {
      name = qv::newTemporaryFile("~", ".pdf").string();
    } catch (const std::exception& e) {
      zzError("BeginDoc", e.what(), zzErrorNumber(e));
      throw std::runtime_error(std::string("Cannot write the PDF file: ") + e.what());
    }
  }

  mvarFileName = name;
  mvarFileFolderItem = std::filesystem::path(name);
  std::filesystem::path folder = mvarFileFolderItem.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    throw std::runtime_error("Cannot write the PDF file \"" + name + "\": the folder \"" + folder.string() +
                             "\" does not exist.");
  }
  // The document is written to a working file of its own beside its final name and renamed
  // onto it by EndDoc, so an unfinished or failed document never stands where a good file is
  // expected, and two documents written to one name at once never mix.
  try {
    mvarFileBinaryStream = std::make_unique<qv::ReplacingFile>(mvarFileFolderItem);
  } catch (const std::system_error& e) {
    zzError("BeginDoc", name, e.code().value());
    throw std::runtime_error("Cannot write the PDF file \"" + name + "\": the folder \"" + folder.string() +
                             "\" cannot be written to (" + qv::systemReason(e.code().value()) + ").");
  }
  mvarFileNumber = 1;

  zzWriteToFile(std::string("%PDF-1.3") + vbLF + "% " + kProducer + " rel. " + Version());
  mvarXREFCount = 3;
  SetScale(1, 1);
  SetPaperSize(8, 0, 0);
  SetMargins(0, 0, 0, 0, true);
  SetPageView(0);
  SetViewerPreferences(4096);
  SetFont("Arial", 0, 0, 0);
}

std::int64_t veDAD::BeginPage(std::int64_t pageNumber) {
  if (!mvarFileBinaryStream) throw std::runtime_error("veDAD.BeginPage: no document has been begun.");
  // Pages skipped by a higher number are written empty at the end, and the page table grows to
  // the number at once. Readers need not open a file of more than 8,388,607 objects and every
  // page takes two, so a number past this one can only be a mistake, and would otherwise claim
  // memory and file space without bound.
  constexpr std::int64_t kLargestPageNumber = 8388607 / 2;
  if (pageNumber > kLargestPageNumber) {
    throw std::runtime_error("veDAD.BeginPage: page " + qv::integerToText(pageNumber) +
                             " is beyond the highest page a PDF file can hold (" +
                             qv::integerToText(kLargestPageNumber) + ").");
  }
  if (mvarInPage) EndPage();

  auto upperBound = [this] { return static_cast<std::int64_t>(aPAGE.size()) - 1; };
  auto resize = [this](std::int64_t ub) { aPAGE.resize(static_cast<std::size_t>(ub + 1), 0); };
  if (pageNumber < 1) {
    mvarPAGECount += 1;
    mvarCurPAGE = mvarPAGECount;
  } else {
    if (mvarPAGECount == 0) resize(zzGrownUpperBound(1, upperBound()));
    mvarPAGECount = std::max(mvarPAGECount, pageNumber);
    mvarCurPAGE = pageNumber;
  }
  std::int64_t ub = mvarPAGECount == 1 ? zzGrownUpperBound(1, upperBound()) : zzGrownUpperBound(mvarPAGECount, upperBound());
  if (ub < mvarPAGECount) ub = mvarPAGECount;  // an explicit page number may jump past the step
  if (ub != upperBound()) resize(std::max(ub, upperBound()));

  mvarNoteOnPage.clear();
  mvarOnPageIn.clear();
  mvarOnPageOut.clear();
  zzBStringInit(mvarBufferPage);
  mvarInPage = true;

  SetColorFill("Black");
  SetColorLine("Black");
  SetColorText("Black");
  if (mvarOBCount > 0) zzInsertObject(false);

  mvarCharSpacing = 0;
  mvarWordSpacing = 0;
  mvarTextScaling = 100;
  mvarCurrX = 0;
  mvarCurrY = 0;
  mvarLineSpacing = 1;
  mvarPageView = mvarDocView;
  mvarPageTransition = mvarDocTransition;
  mvarPageShowTime = mvarDocShowTime;
  mvarFieldsCount = 0;
  return mvarCurPAGE;
}

void veDAD::EndPage() {
  if (!mvarInPage) return;
  // A clip still open ends with its page.
  while (mvarClipsOpen > 0) EndClip();
  if (mvarOBCount > 0) zzInsertObject(true);
  mvarInPage = false;

  // The page's content takes its single-byte form where it stands, the head set before it when
  // it is written. The page's own storage is given up with it.
  std::string head = "1 0 0 -1 " + zzFSng(mvarMarginL) + " " + zzFSng(mvarPageHeight - mvarMarginT) + " cm " + vbCR;
  if (mvarClipPage) {
    float width = mvarPageWidth - mvarMarginR - mvarMarginL;
    float height = mvarPageHeight - mvarMarginB - mvarMarginT;
    head += "0 0 " + zzFSng(width) + " " + zzFSng(height) + " re W n" + vbCR;
  }
  head.resize(qv::utf8AsBytesInPlace(head.data(), head.size()));
  std::string content = std::move(mvarBufferPage.Buffer);
  content.resize(qv::utf8AsBytesInPlace(content.data(), content.size()));
  zzBStringInit(mvarBufferPage);

  std::int64_t openScript = 0, closeScript = 0;
  if (!mvarOnPageIn.empty()) openScript = zzPutScript(mvarOnPageIn);
  if (!mvarOnPageOut.empty()) closeScript = zzPutScript(mvarOnPageOut);

  zzPutPageFields();

  std::int64_t n = zzObjInit(0);
  if (mvarCurPAGE >= static_cast<std::int64_t>(aPAGE.size())) aPAGE.resize(static_cast<std::size_t>(mvarCurPAGE + 1), 0);
  aPAGE[static_cast<std::size_t>(mvarCurPAGE)] = n;
  std::string page = "<< /Type /Page /Parent 1 0 R /Contents " + qv::integerToText(n + 1) + " 0 R" + vbCR;
  if (mvarPageView == 1) page += "/Rotate 270" + vbCR;
  else if (mvarPageView == 2) page += "/Rotate 180" + vbCR;
  else if (mvarPageView == 4) page += "/Rotate 90" + vbCR;
  std::string size = zzFSng(mvarPageWidth) + " " + zzFSng(mvarPageHeight) + "]" + vbCR;
  page += "/MediaBox [0 0 " + size + "/CropBox [0 0 " + size + "/BleedBox [0 0 " + size;
  if (!mvarNoteOnPage.empty()) page += "/Annots " + qv::integerToText(n + 2) + " 0 R";
  page += "/Resources 2 0 R";
  if (!mvarPageTransition.empty()) page += vbCR + "/Dur " + zzFSng(mvarPageShowTime) + " /Trans " + mvarPageTransition;
  if (openScript != 0 || closeScript != 0) {
    page += vbLF + "/AA <<";
    if (openScript != 0)
      page += " /O << /Type /Action /S /JavaScript /JS " + qv::integerToText(openScript) + " 0 R >>" + vbCR;
    if (closeScript != 0)
      page += " /C << /Type /Action /S /JavaScript /JS " + qv::integerToText(closeScript) + " 0 R >>" + vbCR;
    page += ">> ";
  }
  page += ">>";
  zzWriteToFile(page);
  zzObjEnd();

  zzObjInit(0);
  zzWriteToFile("<<");
  zzPutPageContent(head, content);
  zzObjEnd();

  if (!mvarNoteOnPage.empty()) {
    zzObjInit(0);
    zzWriteToFile("[ " + mvarNoteOnPage + " ]");
    zzObjEnd();
  }
}
