/*
 * Runs qpdf and the poppler tools on a PDF and turns their output into values a test can compare,
 * and checks the file's own bytes for its cross-reference table and stream lengths. The tool
 * helpers build a shell command with the path quoted and read its exit code, its text or the file
 * it wrote. The byte checks work on the whole file held in a string and gather problems as
 * sentences, so one run can report several. Positions on a page are converted from points to
 * inches.
 */
#include "support/PdfTools.h"

#include <charconv>
#include <regex>

#include "base/NumberText.h"
#include "support/TestSupport.h"

namespace qv::test {
namespace {

std::string num(std::int64_t v) { return std::to_string(v); }

// Gives -1 both when no number stands at pos and when it is too large; end then equals pos. Blanks
// are not skipped: in "0 15" reading at 2 gives 15 with end 4, while reading at 1 fails. pos must
// not lie beyond the string.
std::int64_t readInt(const std::string& s, std::size_t pos, std::size_t* end = nullptr) {
  std::int64_t v = 0;
  const char* first = s.data() + pos;
  auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), v);
  if (end) *end = ec == std::errc() ? static_cast<std::size_t>(ptr - s.data()) : pos;
  return ec == std::errc() ? v : -1;
}

}  // namespace

bool pdfToolsAvailable() {
  return toolAvailable("qpdf") && toolAvailable("pdfinfo") && toolAvailable("pdftotext") && toolAvailable("pdftoppm");
}

ToolResult qpdfCheck(const std::filesystem::path& pdf) {
  CommandResult r = runCommand("qpdf --check " + shellQuote(pdf.string()) + " 2>&1");
  // Leaving off the first letter finds both "Warning" and "warning". Error output is joined to the
  // text so that warnings written there are seen too.
  bool warned = r.output.find("WARNING") != std::string::npos || r.output.find("arning") != std::string::npos;
  return {r.exitCode == 0 && !warned, r.output};
}

ToolResult pdfToText(const std::filesystem::path& pdf, int page) {
  std::string range = page > 0 ? " -f " + num(page) + " -l " + num(page) : "";
  CommandResult r = runCommand("pdftotext -layout" + range + " " + shellQuote(pdf.string()) + " - 2>&1");
  return {r.exitCode == 0, r.output};
}

ToolResult pdfInfo(const std::filesystem::path& pdf, const std::string& arguments) {
  CommandResult r = runCommand("pdfinfo " + arguments + " " + shellQuote(pdf.string()) + " 2>&1");
  return {r.exitCode == 0, r.output};
}

std::vector<SetFontSize> fontSizesSet(const std::filesystem::path& pdf, const std::filesystem::path& work) {
  // The uncompressed copy of sheet.pdf is sheet-qdf.pdf. It is removed as soon as its bytes are
  // read, so the work folder must be writable but keeps nothing.
  const std::filesystem::path plain = work / (pdf.stem().string() + "-qdf.pdf");
  runCommand("qpdf --qdf --object-streams=disable " + shellQuote(pdf.string()) + " " + shellQuote(plain.string()));
  const std::string bytes = readFile(plain);
  std::filesystem::remove(plain);
  std::vector<SetFontSize> sizes;
  // qpdf marks each page's content streams with a comment line before the object. The file can
  // be megabytes of hatch drawing: it is walked with plain searches.
  static const std::string contents = "%% Contents for page ", opening = "\nstream\n", closing = "endstream";
  const auto isBlank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  std::size_t at = 0;
  while (true) {
    const std::size_t streamAt = bytes.find(opening, at);
    if (streamAt == std::string::npos) break;
    const std::size_t commentAt = bytes.rfind(contents, streamAt);
    const std::size_t objAt = bytes.rfind(" 0 obj", streamAt);
    // The object header before the stream's own one bounds where the comment may stand. With the
    // comment for page 2 between objects 6 and 7, the stream of 7 belongs to page 2. For a form in
    // object 8 the nearest comment is still that one, but object 7 now lies between them, so its
    // page is 0.
    const std::size_t objBefore =
        objAt == std::string::npos || objAt == 0 ? std::string::npos : bytes.rfind(" 0 obj", objAt - 1);
    // The comment belongs to this stream when it stands just before the stream's own object.
    const int page = commentAt != std::string::npos && objAt != std::string::npos && objAt > commentAt &&
                             (objBefore == std::string::npos || objBefore < commentAt)
                         ? std::atoi(bytes.c_str() + commentAt + contents.size())
                         : 0;
    const std::size_t start = streamAt + opening.size();
    std::size_t stop = bytes.find(closing, start);
    // A stream without an end is read to the end of the file.
    if (stop == std::string::npos) stop = bytes.size();
    // A failed find gives npos, which is never below stop, so the loop also ends when no operator
    // is left.
    for (std::size_t op = bytes.find(" Tf", start); op < stop; op = bytes.find(" Tf", op + 3)) {
      // Walks back from the blank before "Tf" to the blank before the number: "/F1 12 Tf" gives
      // "12". The size stays text, so a test can see how it was written.
      std::size_t numEnd = op, numBegin = op;
      while (numBegin > start && !isBlank(bytes[numBegin - 1])) --numBegin;
      SetFontSize set{page, bytes.substr(numBegin, numEnd - numBegin), ""};
      // The next string shown: a literal "(...)" or a hexadecimal "<...>".
      for (std::size_t i = op + 3; i < stop && i < op + 400; ++i) {
        if (bytes[i] == '(') {
          // A backslash is stepped over together with the character it escapes, so an escaped
          // bracket does not end the string. About 60 bytes are kept at most, escapes included.
          std::size_t j = i + 1;
          while (j < stop && bytes[j] != ')' && j < i + 60) j += bytes[j] == '\\' ? 2 : 1;
          set.nextText = bytes.substr(i + 1, j - i - 1);
          break;
        }
        // A doubled "<<" opens a dictionary, not a string. Unlike the literal form, the
        // hexadecimal one keeps its angle brackets, as in "<0041>".
        if (bytes[i] == '<' && bytes[i + 1] != '<') {
          const std::size_t j = bytes.find('>', i);
          set.nextText = bytes.substr(i, std::min<std::size_t>(j, i + 60) - i + 1);
          break;
        }
      }
      sizes.push_back(set);
    }
    at = stop;
  }
  return sizes;
}

std::string pdfInfoField(const std::string& out, const std::string& key) {
  std::size_t pos = 0;
  while (pos < out.size()) {
    std::size_t eol = out.find('\n', pos);
    if (eol == std::string::npos) eol = out.size();
    std::string line = out.substr(pos, eol - pos);
    // The key must begin the line and be followed by its colon, so "Page" does not match the line
    // "Pages: 3". A key with a blank value gives the same empty string as a missing one.
    if (line.rfind(key + ":", 0) == 0) {
      std::string v = line.substr(key.size() + 1);
      std::size_t b = v.find_first_not_of(' ');
      std::size_t e = v.find_last_not_of(" \r");
      return b == std::string::npos ? std::string() : v.substr(b, e - b + 1);
    }
    pos = eol + 1;
  }
  return {};
}

ToolResult renderPage(const std::filesystem::path& pdf, int page, const std::filesystem::path& png, int dpi) {
  std::filesystem::path stem = png;
  // pdftoppm appends ".png" to the name it is given, so the extension is taken off here. The path
  // passed in must end in ".png" for the check below to find the file.
  stem.replace_extension();
  CommandResult r = runCommand("pdftoppm -png -r " + num(dpi) + " -f " + num(page) + " -l " + num(page) +
                               " -singlefile " + shellQuote(pdf.string()) + " " + shellQuote(stem.string()) + " 2>&1");
  bool ok = r.exitCode == 0 && r.output.find("rror") == std::string::npos && std::filesystem::exists(png) &&
            std::filesystem::file_size(png) > 0;
  return {ok, r.output};
}

std::int64_t findObject(const std::string& bytes, std::int64_t n) {
  std::string head = num(n) + " 0 obj\n";
  std::size_t pos = 0;
  while ((pos = bytes.find(head, pos)) != std::string::npos) {
    // The match must open a line: in a search for object 2, the "2 0 obj" inside "12 0 obj" has a
    // "1" before it and is passed over.
    if (pos == 0 || bytes[pos - 1] == '\n') return static_cast<std::int64_t>(pos);
    pos += 1;
  }
  return -1;
}

std::string objectText(const std::string& bytes, std::int64_t n) {
  std::int64_t at = findObject(bytes, n);
  if (at < 0) return {};
  std::size_t end = bytes.find("\nendobj\n", static_cast<std::size_t>(at));
  if (end == std::string::npos) return {};
  // The 8 is the length of the end mark with both its line feeds, so the text closes with the LF
  // after "endobj".
  return bytes.substr(static_cast<std::size_t>(at), end + 8 - static_cast<std::size_t>(at));
}

// A problem that leaves the table's place or length unknown ends the parse, and what was read so
// far is returned. A fault in a single entry is noted and the walk goes on.
XrefTable parseXref(const std::string& bytes, std::vector<std::string>& problems) {
  XrefTable table;
  const std::string tail = "%%EOF\n";
  if (bytes.size() < tail.size() || bytes.compare(bytes.size() - tail.size(), tail.size(), tail) != 0 ||
      (bytes.size() > tail.size() && bytes[bytes.size() - tail.size() - 1] != '\n'))
    problems.push_back("the file does not end with \"%%EOF\" and one LF");
  std::size_t sx = bytes.rfind("startxref\n");
  if (sx == std::string::npos) {
    problems.push_back("no startxref");
    return table;
  }
  // The last startxref counts, and its number begins 10 bytes on, behind the word and its LF.
  table.offset = readInt(bytes, sx + 10);
  // The bounds come first because compare throws when its start lies beyond the string. A number
  // that could not be read arrives as -1 and is refused here too.
  if (table.offset < 0 || static_cast<std::size_t>(table.offset) + 4 > bytes.size() ||
      bytes.compare(static_cast<std::size_t>(table.offset), 5, "xref\n") != 0) {
    problems.push_back("startxref does not point at \"xref\"");
    return table;
  }
  std::size_t pos = static_cast<std::size_t>(table.offset) + 5;
  if (bytes.compare(pos, 2, "0 ") != 0) {
    problems.push_back("the subsection does not start at object 0");
    return table;
  }
  std::size_t end = 0;
  // For "0 6" the count is 6, and end must then stand on the LF that closes the line.
  table.size = readInt(bytes, pos + 2, &end);
  if (table.size < 1 || end >= bytes.size() || bytes[end] != '\n') {
    problems.push_back("bad subsection line");
    return table;
  }
  pos = end + 1;
  // The step of 20 is in the loop's head, so an entry skipped with continue still moves pos on,
  // and after the last one pos stands at the trailer.
  for (std::int64_t i = 0; i < table.size; ++i, pos += 20) {
    if (pos + 20 > bytes.size()) {
      problems.push_back("entry " + num(i) + " runs past the end of the file");
      return table;
    }
    std::string e = bytes.substr(pos, 20);
    // In "0000000015 00000 n" the blanks are at 10 and 16 and the letter at 17, with CR and LF
    // making up the 20 bytes. The offset read from it is 15.
    bool shape = e[10] == ' ' && e[16] == ' ' && e[18] == '\r' && e[19] == '\n' && (e[17] == 'n' || e[17] == 'f');
    if (!shape) {
      problems.push_back("entry " + num(i) + " is not a 20-byte line");
      continue;
    }
    std::int64_t offset = readInt(e, 0);
    if (e[17] == 'f') {
      table.freeEntries.push_back(i);
      continue;
    }
    // The offset is stored before it is tested, so inUse also holds entries that are reported as
    // pointing wrong.
    table.inUse[i] = offset;
    std::string head = num(i) + " 0 obj\n";
    if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size() ||
        bytes.compare(static_cast<std::size_t>(offset), head.size(), head) != 0)
      problems.push_back("entry " + num(i) + " does not point at \"" + num(i) + " 0 obj\"");
  }
  if (bytes.compare(pos, 8, "trailer\n") != 0) problems.push_back("no trailer after the table");
  std::size_t size = bytes.find("/Size ", pos);
  if (size == std::string::npos || readInt(bytes, size + 6) != table.size)
    problems.push_back("/Size does not equal the number of entries");
  return table;
}

std::vector<std::string> checkStreamLengths(const std::string& bytes) {
  std::vector<std::string> problems;
  // Only streams opened with exactly these bytes, a CR after the dictionary and an LF after
  // "stream", are found and checked.
  const std::string marker = " >>\rstream\n";
  std::size_t pos = 0;
  while ((pos = bytes.find(marker, pos)) != std::string::npos) {
    // The nearest /Length before the stream is taken as its own. A missing or unreadable one
    // becomes -1, which fits neither case below and is reported.
    std::size_t len = bytes.rfind("/Length ", pos);
    std::int64_t length = len == std::string::npos ? -1 : readInt(bytes, len + 8);
    std::size_t data = pos + marker.size();
    // The data is followed by the LF of its write and "endstream"; an empty stream has no
    // data line at all.
    bool fits = false;
    if (length == 0) {
      fits = bytes.compare(data, 10, "endstream\n") == 0;
    } else if (length > 0 && data + static_cast<std::size_t>(length) + 11 <= bytes.size()) {
      // With a /Length of 5, the LF and "endstream" must begin at the sixth byte of the data. The
      // size test above keeps the 11 bytes compared inside the file.
      fits = bytes.compare(data + static_cast<std::size_t>(length), 11, "\nendstream\n") == 0;
    }
    if (!fits) {
      problems.push_back("stream at byte " + num(static_cast<std::int64_t>(pos)) + ": /Length " + num(length) +
                         " does not end at \"endstream\"");
    }
    pos = data;
  }
  return problems;
}

std::vector<std::string> checkPdfStructure(const std::string& bytes) {
  std::vector<std::string> problems;
  parseXref(bytes, problems);
  for (std::string& p : checkStreamLengths(bytes)) problems.push_back(std::move(p));
  return problems;
}

// pages is a ready piece of command line, either empty or a range that ends in a blank, since the
// quoted path follows it directly.
static std::vector<std::vector<PlacedWord>> placedWordsByPage(const std::filesystem::path& pdf, const std::string& pages) {
  const CommandResult run = runCommand("pdftotext -bbox " + pages + shellQuote(pdf.string()) + " -");
  std::vector<std::vector<PlacedWord>> found;
  static const std::regex item(
      R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  for (std::sregex_iterator it(run.output.begin(), run.output.end(), item), end; it != end; ++it) {
    const std::smatch& m = *it;
    // The first alternative of the pattern has no groups, so an unmatched group 1 means a page
    // tag. It opens a list even when no word follows, which keeps the index equal to the page
    // number less one.
    if (!m[1].matched) {
      found.emplace_back();
      continue;
    }
    if (found.empty()) found.emplace_back();
    found.back().push_back({m[5].str(), std::stod(m[1].str()) / 72, std::stod(m[2].str()) / 72,
                            std::stod(m[3].str()) / 72, std::stod(m[4].str()) / 72});
  }
  return found;
}

std::vector<std::vector<PlacedWord>> placedWordsByPage(const std::filesystem::path& pdf) {
  return placedWordsByPage(pdf, "");
}

std::vector<PlacedWord> placedWords(const std::filesystem::path& pdf, int page) {
  const std::string range = "-f " + std::to_string(page) + " -l " + std::to_string(page) + " ";
  std::vector<std::vector<PlacedWord>> pages = placedWordsByPage(pdf, range);
  // The range asks for a single page, so its words are in the first list whatever the page's
  // number; no page at all gives an empty list.
  return pages.empty() ? std::vector<PlacedWord>() : std::move(pages.front());
}

std::vector<PlacedWord> wordsNamed(const std::vector<PlacedWord>& words, const std::string& text) {
  std::vector<PlacedWord> found;
  for (const PlacedWord& w : words)
    if (w.text == text) found.push_back(w);
  return found;
}

std::vector<double> textFontSizes(const std::filesystem::path& pdf) {
  std::vector<double> sizes;
  // The document's own folder serves as the work folder, so it must be writable. The sizes keep
  // the order in which the streams set them, repeats included.
  for (const SetFontSize& set : fontSizesSet(pdf, pdf.parent_path())) sizes.push_back(parseNumber(set.size));
  return sizes;
}

}  // namespace qv::test
