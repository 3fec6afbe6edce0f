// Shared helpers for tests that judge written PDF files: the independent tools (qpdf, poppler)
// and byte-level checks of the file structure the writer promises.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv::test {

struct ToolResult {
  bool ok = false;
  std::string output;
};

// Whether qpdf and the poppler tools are installed (tests skip when not).
bool pdfToolsAvailable();

// qpdf --check: ok when it exits 0 and reports no warning.
ToolResult qpdfCheck(const std::filesystem::path& pdf);
// pdftotext of one page (0: all pages) to standard output.
ToolResult pdfToText(const std::filesystem::path& pdf, int page = 0);
// pdfinfo with extra arguments (for instance "-meta").
ToolResult pdfInfo(const std::filesystem::path& pdf, const std::string& arguments = "");
// The value of one "Key:  value" line of pdfinfo's output, trimmed; empty when missing.
std::string pdfInfoField(const std::string& pdfinfoOutput, const std::string& key);
// Renders one page with pdftoppm to a PNG file (png is the full path to write).
ToolResult renderPage(const std::filesystem::path& pdf, int page, const std::filesystem::path& png, int dpi = 50);

// ---- font sizes ----

// A size set by a text operator "/F size Tf", with the text it is next used for.
struct SetFontSize {
  int page = 0;  // 1 is the first; 0 for a stream that is no page's content (a form, a pattern)
  std::string size;
  std::string nextText;  // the first string written after it, as it stands in the stream
};
// Every font size the document's streams set, read from its uncompressed form (qpdf --qdf),
// written beside the document in the work folder.
std::vector<SetFontSize> fontSizesSet(const std::filesystem::path& pdf, const std::filesystem::path& work);
// The sizes alone, as numbers (the uncompressed form written beside the file).
std::vector<double> textFontSizes(const std::filesystem::path& pdf);

// ---- placed words ----

// One word of pdftotext -bbox, its box in inches from the page's top-left corner.
struct PlacedWord {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  double xMid() const { return (xMin + xMax) / 2; }
  double yMid() const { return (yMin + yMax) / 2; }
};

// The words of one page (1 is the first).
std::vector<PlacedWord> placedWords(const std::filesystem::path& pdf, int page);
// The words of every page, a list a page.
std::vector<std::vector<PlacedWord>> placedWordsByPage(const std::filesystem::path& pdf);
// The words whose text is exactly the one given.
std::vector<PlacedWord> wordsNamed(const std::vector<PlacedWord>& words, const std::string& text);

// ---- byte-level structure ----

// Byte offset of the line "n 0 obj" that opens object n, or -1.
std::int64_t findObject(const std::string& bytes, std::int64_t n);
// The text of object n from its "n 0 obj" line to the end of its "endobj" line, or empty.
std::string objectText(const std::string& bytes, std::int64_t n);

struct XrefTable {
  std::int64_t offset = -1;  // where startxref points
  std::int64_t size = 0;     // the count of the subsection "0 N"
  // Offsets of in-use entries by object number.
  std::map<std::int64_t, std::int64_t> inUse;
  std::vector<std::int64_t> freeEntries;
};
// Parses the single cross-reference section the writer produces. Every problem found (entry
// not 20 bytes, startxref not at "xref", an entry not pointing at "N 0 obj", the file not
// ending in "%%EOF" and one LF) is appended to problems.
XrefTable parseXref(const std::string& bytes, std::vector<std::string>& problems);
// Checks every stream: its /Length equals the bytes between "stream" LF and LF "endstream".
std::vector<std::string> checkStreamLengths(const std::string& bytes);
// parseXref and checkStreamLengths together; empty when the file is sound.
std::vector<std::string> checkPdfStructure(const std::string& bytes);

}  // namespace qv::test
