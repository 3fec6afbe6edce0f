// Source files for the page-import tests: small PDF files built byte by byte (so each shows one
// structure or one fault), and files made by tools we did not write.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pdf/veDAD.h"

namespace qv::test {

// The writer with its import internals in reach.
class Importer : public veDAD {
 public:
  using veDAD::aPDFFILE;
  using veDAD::CodeBuffer;
  using veDAD::CodeCursor;
  using veDAD::mvarBufferPage;
  using veDAD::mvarCurrX;
  using veDAD::mvarCurrY;
  using veDAD::mvarImpCurrentPDF;
  using veDAD::mvarImpFileBinaryStream;
  using veDAD::mvarImpPDFCount;
  using veDAD::mvarLastSpaceRect;
  using veDAD::mvarOBJResource;
  using veDAD::mvarPageHeight;
  using veDAD::mvarSpecOptions;
  using veDAD::mvarXREFCount;
  using veDAD::zzBStringValue;
  using veDAD::zzPrsInitBuffer;
  using veDAD::zzPrsReadNum;
  using veDAD::zzPrsReadObj;
  using veDAD::zzPrsReadParam;
  using veDAD::zzPrsReadRecurseRef;
  using veDAD::zzPrsReadRef;
  using veDAD::zzPrsReadRefArray;
  using veDAD::zzPrsReadValue;
  using veDAD::zzPrsReadXREF;
  using veDAD::zzPrsRecurseValue;
  using veDAD::zzPrsSeekToken;
  using veDAD::zzPrsSkipDummy;
  using veDAD::zzPrsToArray;
  using veDAD::zzPrsUpdateRef;

  std::string content() const { return zzBStringValue(mvarBufferPage); }
  // Makes file the current imported file and opens it, as GetInfo leaves it while it reads.
  void openForReading(const std::filesystem::path& file);
  const pdfFileDescriptor& current() const { return aPDFFILE[static_cast<std::size_t>(mvarImpCurrentPDF)]; }
};

// A PDF file of the given object bodies (object i + 1 is bodies[i]; an empty body leaves the
// number free), with a classic cross-reference table and a trailer holding /Size and extra.
std::string buildPdf(const std::vector<std::string>& bodies, const std::string& trailerExtra,
                     const std::string& header = "%PDF-1.4", const std::string& eol = "\n");
// A stream object body with the given dictionary entries (besides /Length) and data.
std::string streamBody(const std::string& entries, const std::string& data);
// The text with the first occurrence of from (if any) replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to);
// zlib-compressed bytes (with the two-byte header), made by zlib.
std::string zlibCompress(const std::string& data);

// A word of pdftotext -bbox, in points from the top-left corner.
struct Word {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<Word> wordsOnPage(const std::filesystem::path& pdf, int page);
// qpdf --json: how many objects of the file are form XObjects, fonts, and in all.
struct ObjectCounts {
  int forms = 0, fonts = 0, total = 0;
};
ObjectCounts countObjects(const std::filesystem::path& pdf);

// Files made by independent tools: two pages (612 x 792 with "Hello Import" and a blue box,
// 300 x 400 with "Second page").
struct ToolSources {
  std::filesystem::path mutool, qpdfFlat, qpdfLinear, ghostscript, cairo, ours;
  std::vector<std::pair<std::string, std::filesystem::path>> all() const;
  explicit ToolSources(const std::filesystem::path& dir);
};
bool importToolsAvailable();

}  // namespace qv::test
