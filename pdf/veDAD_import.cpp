// Page import: GetInfo reads an existing PDF file's structure once per document, and
// ImportPage places one of its pages in a box as a form object, copying what the page needs.
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/ImportSyntax.h"
#include "pdf/PdfText.h"
#include "pdf/encode/FlateDecoder.h"
#include "pdf/veDAD_import.h"

namespace fs = std::filesystem;

namespace {

// A PDF file's header is 8 bytes and the window holding "startxref" the last 65: a shorter
// file cannot be a PDF file.
constexpr std::int64_t kTrailerWindow = 65;
// One content stream inflates to at most this many bytes; past it the stream is given up.
constexpr std::size_t kMaxInflated = 256u * 1024u * 1024u;
// Copies nested deeper than this are numbered at once and written after the others.
constexpr int kMaxCopyDepth = 64;

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// Closes the imported file's stream when the reading that opened it ends, however it ends.
struct CloseImportStream {
  std::unique_ptr<qv::ImportFileReader>& stream;
  ~CloseImportStream() { stream.reset(); }
};

bool isFlateFilter(std::string filter) {
  // One FlateDecode, written alone or as an array of one.
  std::string bare;
  for (char c : filter)
    if (c != '[' && c != ']' && c != ' ') bare += c;
  return qv::equalsIgnoreCase(bare, "/FlateDecode");
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \r\n\t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \r\n\t");
  return text.substr(first, last - first + 1);
}

}  // namespace

void veDAD::zzImpRefuse(const std::string& reason) {
  err.Description = reason;
  zzError("ImportPage", "");
}

std::string veDAD::zzImpEncipherStrings(const std::string& text, std::int64_t objectNumber) {
  return qv::transformStrings(text, [&](const std::string& bytes) {
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    zzEncryptBytes(data, objectNumber);
    return std::string(data.begin(), data.end());
  });
}

std::int64_t veDAD::GetInfo(const std::string& FileName) {
  std::string title, subject, author;
  bool encrypted = false;
  return GetInfo(FileName, title, subject, author, encrypted);
}

std::int64_t veDAD::GetInfo(const std::string& FileName, std::string& Title, std::string& Subject,
                            std::string& Author, bool& Encrypted) {
  std::error_code ec;
  const fs::path given(FileName);
  std::string key;
  if (!FileName.empty() && fs::is_regular_file(given, ec)) key = fs::canonical(given, ec).string();
  if (key.empty() || ec) {
    mvarImpCurrentPDF = 0;
    zzImpRefuse("The PDF file " + quoted(FileName) + " does not exist.");
    return 0;
  }

  // Files are told apart by their canonical path, exactly: two spellings of one file are one
  // entry, and two names that differ in letter case are two files.
  std::int64_t found = 0;
  for (std::int64_t i = 1; i <= mvarImpPDFCount && i < static_cast<std::int64_t>(aPDFFILE.size()); ++i) {
    const std::string& name = aPDFFILE[static_cast<std::size_t>(i)].FileName;
    if (name.size() == key.size() && name == key) {
      found = i;
      break;
    }
  }

  if (found != 0) {
    mvarImpCurrentPDF = found;
  } else {
    ++mvarImpPDFCount;
    aPDFFILE.resize(static_cast<std::size_t>(mvarImpPDFCount + 1));
    aPDFFILE[static_cast<std::size_t>(mvarImpPDFCount)] = pdfFileDescriptor{};
    mvarImpCurrentPDF = mvarImpPDFCount;
    // Gives the new entry's position up again: the file is not kept, and is read afresh when
    // it is asked for next.
    auto giveUp = [this](const std::string& reason) {
      --mvarImpPDFCount;
      aPDFFILE.resize(static_cast<std::size_t>(mvarImpPDFCount + 1));
      mvarImpCurrentPDF = 0;
      zzImpRefuse(reason);
      return std::int64_t{0};
    };
    try {
      mvarImpFileBinaryStream = std::make_unique<qv::ImportFileReader>(fs::path(key));
    } catch (const std::runtime_error& e) {
      return giveUp(e.what());
    }
    CloseImportStream closer{mvarImpFileBinaryStream};
    qv::ImportFileReader& in = *mvarImpFileBinaryStream;
    pdfFileDescriptor& file = aPDFFILE[static_cast<std::size_t>(mvarImpCurrentPDF)];
    file.FileName = key;

    if (in.size() < kTrailerWindow) return giveUp("The file " + quoted(FileName) + " is not a PDF file.");
    const std::string header = in.read(0, 8);
    const int last = static_cast<unsigned char>(header[7]);
    file.Version = (last >= '0' && last <= '9' ? last - '0' : 0) - 3;

    const std::string window = in.read(in.size() - kTrailerWindow, kTrailerWindow);
    const std::string lowered = qv::toLowerCase(window);
    const auto startxref = lowered.find("startxref");
    std::int64_t offset = -1;
    if (startxref != std::string::npos) {
      std::size_t p = startxref + 9;
      while (p < window.size() && (window[p] == ' ' || window[p] == '\r' || window[p] == '\n' || window[p] == '\t')) ++p;
      std::int64_t value = 0;
      bool any = false;
      while (p < window.size() && window[p] >= '0' && window[p] <= '9' && value < INT64_MAX / 10 - 10) {
        value = value * 10 + (window[p++] - '0');
        any = true;
      }
      if (any) offset = value;
    }

    file.ObjOffset.assign(1, 0);
    file.ObjNewId.assign(1, 0);
    std::int64_t root = 0, info = 0;
    if (offset >= 0) file.Encrypted = zzPrsReadXREF(offset, root, info);
    if (file.Encrypted) {
      // The caller is told why nothing can be read, in the flag as in the error record.
      Encrypted = true;
      return giveUp("The PDF file " + quoted(FileName) + " is encrypted; pages of an encrypted file cannot be placed.");
    }
    if (info > 0) {
      zzPrsInitBuffer(zzPrsReadParam(info));
      if (zzPrsSeekToken("Title", 1)) file.Title = zzPrsReadValue(false);
      if (zzPrsSeekToken("Author", 1)) file.Author = zzPrsReadValue(false);
      if (zzPrsSeekToken("Creator", 1)) file.Creator = zzPrsReadValue(false);
      if (zzPrsSeekToken("Producer", 1)) file.Producer = zzPrsReadValue(false);
      if (zzPrsSeekToken("Subject", 1)) file.Subject = zzPrsReadValue(false);
    }
    if (root > 0) {
      zzPrsInitBuffer(zzPrsReadParam(root));
      if (zzPrsSeekToken("Pages", 1)) {
        const std::int64_t pages = zzPrsReadRef();
        if (pages > 0) zzPrsReadPagesTree(pages);
      }
    }
    if (file.PageCount == 0) {
      file.Problem = root > 0 ? "The PDF file " + quoted(FileName) + " has no pages that can be read."
                              : "The PDF file " + quoted(FileName) +
                                    " has no cross-reference table that can be read (a damaged file, or one "
                                    "whose objects are stored in compressed object streams).";
    }
  }

  const pdfFileDescriptor& file = aPDFFILE[static_cast<std::size_t>(mvarImpCurrentPDF)];
  if (file.PageCount == 0) zzImpRefuse(file.Problem);
  // The information texts are bytes of the file; as writer text each byte is one character.
  Title = qv::bytesAsText(file.Title);
  Author = qv::bytesAsText(file.Author);
  Subject = qv::bytesAsText(file.Subject);
  Encrypted = file.Encrypted;
  return file.PageCount;
}

void veDAD::zzPrsUpdateRef(std::string& text) {
  ImportCopy copy;
  try {
    zzPrsUpdateRef(text, copy, 0);
    pdfFileDescriptor& file = zzImpCurrent();
    while (!copy.deferred.empty()) {
      const std::int64_t number = copy.deferred.back();
      copy.deferred.pop_back();
      zzPrsWriteCopy(number, file.ObjNewId[static_cast<std::size_t>(number)], copy, 1);
    }
  } catch (...) {
    // Numbers given out but never written stand in the output as null objects, so that every
    // reference written so far resolves; their objects are copied afresh by a later import.
    if (mvarImpCurrentPDF >= 1 && mvarImpCurrentPDF < static_cast<std::int64_t>(aPDFFILE.size())) {
      pdfFileDescriptor& file = zzImpCurrent();
      for (std::size_t i = 0; i < file.ObjNewId.size(); ++i)
        if (copy.reserved.count(file.ObjNewId[i]) != 0) file.ObjNewId[i] = 0;
    }
    for (std::int64_t number : copy.reserved) {
      try {
        zzObjInit(number);
        zzWriteToFile("null");
        zzObjEnd();
      } catch (...) {
      }
    }
    throw;
  }
}

void veDAD::zzPrsUpdateRef(std::string& text, ImportCopy& copy, int depth) {
  const std::vector<qv::ReferenceSpan> references = qv::findReferences(text);
  if (references.empty()) return;
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for (const qv::ReferenceSpan& r : references) {
    out.append(text, copied, r.begin - copied);
    const std::int64_t number = zzPrsCopyObject(r.number, copy, depth);
    out += number > 0 ? qv::integerToText(number) + " 0 R" : std::string("null");
    copied = r.end;
  }
  out.append(text, copied, std::string::npos);
  text = std::move(out);
}

std::int64_t veDAD::zzPrsCopyObject(std::int64_t number, ImportCopy& copy, int depth) {
  pdfFileDescriptor& file = zzImpCurrent();
  if (number <= 0 || number >= static_cast<std::int64_t>(file.ObjNewId.size())) return 0;
  const auto slot = static_cast<std::size_t>(number);
  if (file.ObjNewId[slot] > 0) return file.ObjNewId[slot];
  if (file.ObjNewId[slot] < 0 || file.ObjOffset[slot] <= 0) {
    file.ObjNewId[slot] = -1;
    return 0;
  }
  const bool cycle = copy.underWay.count(number) != 0;
  if (cycle || depth >= kMaxCopyDepth) {
    // An object that leads back to one whose copy is under way gets its number now and is
    // written when its copy completes; one nested too deep is written after the others.
    const std::int64_t reserved = ++mvarXREFCount;
    file.ObjNewId[slot] = reserved;
    copy.reserved.insert(reserved);
    if (!cycle) copy.deferred.push_back(number);
    return reserved;
  }
  zzPrsWriteCopy(number, 0, copy, depth);
  return std::max<std::int64_t>(file.ObjNewId[slot], 0);
}

void veDAD::zzPrsWriteCopy(std::int64_t number, std::int64_t outputNumber, ImportCopy& copy, int depth) {
  ImportObject object;
  const auto slot = static_cast<std::size_t>(number);
  if (!zzPrsFindObj(number, true, object)) {
    if (outputNumber > 0) {
      zzObjInit(outputNumber);
      zzWriteToFile("null");
      zzObjEnd();
      copy.reserved.erase(outputNumber);
    } else {
      zzImpCurrent().ObjNewId[slot] = -1;
    }
    return;
  }

  std::string text = std::move(object.text);
  std::string data;
  if (object.hasStream) {
    if (object.streamRead) {
      data.assign(object.bytes.begin(), object.bytes.end());
      // The copy's /Length is the number of bytes it carries, written directly: a length given
      // by reference, or one that reached past the end of the file, would not be.
      text.replace(object.lengthBegin, object.lengthEnd - object.lengthBegin, qv::integerToText(
                                                                                 static_cast<std::int64_t>(data.size())));
    } else if (const auto open = text.find("<<"); open != std::string::npos) {
      text.insert(open + 2, " /Length 0 ");
    }
  }

  copy.underWay.insert(number);
  zzPrsUpdateRef(text, copy, depth + 1);
  copy.underWay.erase(number);

  // A cycle through this object may have numbered it meanwhile.
  pdfFileDescriptor& file = zzImpCurrent();
  if (outputNumber <= 0 && file.ObjNewId[slot] > 0) outputNumber = file.ObjNewId[slot];
  const std::int64_t m = zzObjInit(outputNumber > 0 ? outputNumber : 0);
  if (mvarEncryption) text = zzImpEncipherStrings(text, m);
  zzWriteBytesToFile(text);
  if (object.hasStream) {
    if (mvarEncryption && !data.empty()) {
      std::vector<std::uint8_t> bytes(data.begin(), data.end());
      zzEncryptBytes(bytes, m);
      data.assign(bytes.begin(), bytes.end());
    }
    zzWriteBytesToFile("stream\r\n" + data + "\rendstream");
  }
  zzObjEnd();
  file.ObjNewId[slot] = m;
  copy.reserved.erase(m);
}

void veDAD::ImportPage(const std::string& path, std::int64_t pageNumber, float x, float y, float width, float height) {
  std::string title, subject, author;
  bool encrypted = false;
  GetInfo(path, title, subject, author, encrypted);
  if (mvarImpCurrentPDF == 0) return;
  const std::int64_t position = mvarImpCurrentPDF;
  if (zzImpCurrent().Encrypted) return;
  {
    const pdfFileDescriptor& file = zzImpCurrent();
    if (pageNumber < 1 || pageNumber > file.PageCount) {
      if (file.PageCount > 0) {
        zzImpRefuse("The PDF file " + quoted(path) + " has no page " + qv::integerToText(pageNumber) + "; it has " +
                    qv::integerToText(file.PageCount) + ".");
      }
      return;
    }
    if (file.Pages[static_cast<std::size_t>(pageNumber)].ObjId == 0) {
      zzImpRefuse("Page " + qv::integerToText(pageNumber) + " of the PDF file " + quoted(path) + " cannot be read.");
      return;
    }
  }
  const std::string name = "_PDF_" + qv::integerToText(position) + "." + qv::integerToText(pageNumber);

  if (zzImpCurrent().Pages[static_cast<std::size_t>(pageNumber)].ObjId > 0) {
    try {
      mvarImpFileBinaryStream = std::make_unique<qv::ImportFileReader>(fs::path(zzImpCurrent().FileName));
    } catch (const std::runtime_error& e) {
      zzImpRefuse(e.what());
      return;
    }
    CloseImportStream closer{mvarImpFileBinaryStream};
    const std::int64_t pageObject = zzImpCurrent().Pages[static_cast<std::size_t>(pageNumber)].ObjId;
    const std::string pageText = zzPrsReadParam(pageObject);
    std::string resources = zzPrsRecurseValue(pageText, "Resources");
    const std::string mediaBox = zzPrsRecurseValue(pageText, "MediaBox");

    zzPrsInitBuffer(mediaBox);
    zzPrsSkipDummy();
    if (CodeCursor <= static_cast<std::int64_t>(CodeBuffer.size()) && CodeBuffer[CodeCursor - 1] == '[') ++CodeCursor;
    float x1 = static_cast<float>(zzPrsReadNum());
    float y1 = static_cast<float>(zzPrsReadNum());
    float x2 = static_cast<float>(zzPrsReadNum());
    float y2 = static_cast<float>(zzPrsReadNum());
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const float w = x2 - x1, h = y2 - y1;
    // A page without an area would be scaled by a division by 0: it is not placed, and nothing
    // of it is copied.
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h) && std::isfinite(x1) && std::isfinite(y1))) {
      zzImpRefuse("Page " + qv::integerToText(pageNumber) + " of the PDF file " + quoted(path) +
                  " has no usable media box.");
      return;
    }

    // The content: one stream, or several joined (the compressed ones inflated).
    std::vector<std::int64_t> contents;
    zzPrsInitBuffer(pageText);
    if (zzPrsSeekToken("Contents", 1)) {
      const std::int64_t kept = CodeCursor;
      const std::string value = zzPrsReadRecurseRef();
      if (trimmed(value).rfind('[', 0) == 0) {
        zzPrsToArray(value, contents);
      } else {
        CodeCursor = kept;
        zzPrsReadRefArray(contents);
      }
    }
    const std::size_t streams = contents.empty() ? 0 : contents.size() - 1;
    bool haveData = false;
    std::string data, filter, decodeParms;
    if (streams > 1) {
      haveData = true;
      for (std::size_t i = 1; i <= streams; ++i) {
        ImportObject part;
        if (!zzPrsFindObj(contents[i], true, part) || !part.streamRead) continue;
        std::string piece;
        if (!part.haveFilter) {
          piece.assign(part.bytes.begin(), part.bytes.end());
        } else if (isFlateFilter(part.filter) && part.bytes.size() >= 2) {
          // A stream that does not inflate whole adds nothing: half a content stream would draw
          // something the page never showed. The joined content has one bound, and the stream
          // that would pass it ends the joining, so no list of streams costs more than it.
          qv::FlateDecodeResult r =
              zzFromFlateDecode(part.bytes.data() + 2, part.bytes.size() - 2, kMaxInflated - data.size());
          if (r.status == qv::FlateStatus::OutputTooLarge) break;
          if (!r.ok()) continue;
          piece = std::move(r.bytes);
        } else {
          // Bytes under a filter the writer cannot undo would be read as operators.
          continue;
        }
        if (data.size() + piece.size() + 1 > kMaxInflated) break;
        // The pieces meet at a token boundary only if something separates them.
        if (!data.empty() && !piece.empty()) data += '\n';
        data += piece;
      }
    } else if (streams == 1) {
      ImportObject part;
      if (zzPrsFindObj(contents[1], true, part) && part.streamRead) {
        // The one stream is copied still compressed; one that does not inflate whole would be
        // a damaged stream in the document, and the page would show nothing of it anyway.
        if (part.haveFilter && isFlateFilter(part.filter) &&
            (part.bytes.size() < 2 ||
             !zzFromFlateDecode(part.bytes.data() + 2, part.bytes.size() - 2, kMaxInflated).ok())) {
          zzImpRefuse("The content of page " + qv::integerToText(pageNumber) + " of the PDF file " + quoted(path) +
                      " is damaged.");
          return;
        }
        haveData = true;
        data.assign(part.bytes.begin(), part.bytes.end());
        if (part.haveFilter) filter = trimmed(part.filter);
        decodeParms = trimmed(part.decodeParms);
      }
    }

    // Everything the resources lead to is written before the form begins.
    if (trimmed(resources).rfind("<<", 0) != 0) resources = "<< >>";
    zzPrsUpdateRef(resources);
    if (!filter.empty()) {
      zzPrsUpdateRef(filter);
      zzPrsUpdateRef(decodeParms);
    }
    mvarImpFileBinaryStream.reset();

    const std::int64_t form = zzObjInit(0);
    if (mvarEncryption) {
      resources = zzImpEncipherStrings(resources, form);
      decodeParms = zzImpEncipherStrings(decodeParms, form);
    }
    zzWriteToFile("<< /Type /XObject /Subtype /Form /FormType 1");
    zzWriteToFile("   /BBox [" + zzFSng(x1) + " " + zzFSng(y1) + " " + zzFSng(x2) + " " + zzFSng(y2) + " ]");
    zzWriteBytesToFile("   /Resources " + resources);
    if (haveData) {
      zzWriteToFile("   /Length " + qv::integerToText(static_cast<std::int64_t>(data.size())));
      if (!filter.empty()) {
        zzWriteBytesToFile("   /Filter " + filter);
        if (!decodeParms.empty()) zzWriteBytesToFile("   /DecodeParms " + decodeParms);
      }
      zzWriteToFile(">>");
      if (mvarEncryption && !data.empty()) {
        std::vector<std::uint8_t> bytes(data.begin(), data.end());
        zzEncryptBytes(bytes, form);
        data.assign(bytes.begin(), bytes.end());
      }
      zzWriteBytesToFile("stream\r\n" + data + "\rendstream");
    } else {
      zzWriteToFile("   /Length 0");
      zzWriteToFile(">>");
      zzWriteToFile("stream\r\nendstream");
    }
    zzObjEnd();
    mvarOBJResource += "/" + name + " " + qv::integerToText(form) + " 0 R " + vbCR;

    pdfFileDescriptor::PDFPagePrivate& page = zzImpCurrent().Pages[static_cast<std::size_t>(pageNumber)];
    page.Width = w;
    page.Height = h;
    page.OriginX = x1;
    page.OriginY = y1;
    page.ObjId = -page.ObjId;
  }

  const pdfFileDescriptor& file = zzImpCurrent();
  const pdfFileDescriptor::PDFPagePrivate& page = file.Pages[static_cast<std::size_t>(pageNumber)];
  const float k = mvarKUnit;
  float boxWidth = width, boxHeight = height;
  if (boxWidth == 0 && boxHeight == 0) {
    boxWidth = page.Width / k;
    boxHeight = page.Height / k;
  } else if (boxWidth == 0) {
    boxWidth = page.Width * boxHeight / page.Height;
  } else if (boxHeight == 0) {
    boxHeight = page.Height * boxWidth / page.Width;
  }
  const float sx = boxWidth * k / page.Width;
  const float sy = boxHeight * k / page.Height;
  // The page's own origin is moved onto the box's corner.
  const float tx = k * x - sx * page.OriginX;
  const float ty = k * (y + boxHeight) + sy * page.OriginY;
  if (!(std::isfinite(sx) && std::isfinite(sy) && std::isfinite(tx) && std::isfinite(ty))) {
    zzImpRefuse("Page " + qv::integerToText(pageNumber) + " of the PDF file " + quoted(path) +
                " cannot be placed in a box of that size.");
    return;
  }
  SetXY(x, y);
  zzAddData("q");
  zzAddData(zzFSng(sx) + " 0 0 " + zzFSng(-sy) + " " + zzFSng(tx) + " " + zzFSng(ty) + " cm");
  zzAddData("/" + name + " Do");
  zzAddData("Q");
  const float left = mvarCurrX;
  const float top = mvarPageHeight - mvarCurrY;
  zzSetLinkRect(left, top, left + k * boxWidth, top - k * boxHeight);
  zzSetReaderSpec(file.Version);
}
