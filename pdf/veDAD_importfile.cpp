// Page import: the structure of an imported file. Cross-reference sections and trailers give
// the objects' offsets, the object reader cuts one object out of the file, and the page-tree
// reader lists the pages. Everything read is outside data: a damaged file reads as objects
// that are absent, never as a read outside the file or its tables.
#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/ImportSyntax.h"
#include "pdf/veDAD_import.h"

namespace {

int lower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isWhite(int c) { return c >= 0 && qv::isPdfWhiteSpace(static_cast<unsigned char>(c)); }
bool isLineBlank(int c) { return c == '\r' || c == '\n' || c == ' '; }

// Readers need not open files of more objects than this, and no table grows past it.
constexpr std::int64_t kMaxObjectNumber = 8388607;
// An object's text (its dictionary, without stream data) longer than this is taken for damage.
constexpr std::int64_t kMaxObjectText = 16 * 1024 * 1024;
// Page trees nested deeper than this are cut off there.
constexpr std::size_t kMaxTreeDepth = 256;

// A run of decimal digits at p, kept from overflowing; p moves past it.
std::int64_t readDigits(qv::ImportFileReader& in, std::int64_t& p, int& c, bool& any) {
  std::int64_t value = 0;
  any = false;
  while (isDigit(c)) {
    any = true;
    if (value < INT64_MAX / 10 - 10) value = value * 10 + (c - '0');
    c = in.byteAt(++p);
  }
  return value;
}

}  // namespace

pdfFileDescriptor& veDAD::zzImpCurrent() {
  if (mvarImpCurrentPDF < 1 || mvarImpCurrentPDF >= static_cast<std::int64_t>(aPDFFILE.size()))
    throw std::logic_error("veDAD: no imported PDF file is current.");
  return aPDFFILE[static_cast<std::size_t>(mvarImpCurrentPDF)];
}

bool veDAD::zzPrsReadXREF(std::int64_t sectionOffset, std::int64_t& rootObj, std::int64_t& infoObj) {
  pdfFileDescriptor& file = zzImpCurrent();
  if (!mvarImpFileBinaryStream) throw std::logic_error("veDAD.zzPrsReadXREF: the imported file is not open.");
  qv::ImportFileReader& in = *mvarImpFileBinaryStream;
  // A table entry is 20 bytes and an object at least a few more, so a file cannot hold more
  // objects than it has bytes: a damaged count or /Size claims no more memory than that.
  const std::int64_t cap = std::min(kMaxObjectNumber, std::max<std::int64_t>(in.size(), 1));
  auto grow = [&](std::int64_t upperBound) {
    upperBound = std::min(upperBound, cap);
    if (static_cast<std::int64_t>(file.ObjOffset.size()) - 1 < upperBound) {
      file.ObjOffset.resize(static_cast<std::size_t>(upperBound + 1), 0);
      file.ObjNewId.resize(static_cast<std::size_t>(upperBound + 1), 0);
    }
  };

  // Sections chained through /Prev are read newest first, each offset at most once, so a chain
  // that points back at itself ends.
  std::unordered_set<std::int64_t> used;
  std::int64_t offset = sectionOffset;
  while (true) {
    used.insert(offset);
    if (offset < 0) return false;
    std::int64_t p = offset;
    int c = in.byteAt(p);
    while (c != -1 && c != 'x') c = in.byteAt(++p);
    if (c == -1) return false;
    if (lower(in.byteAt(p + 1)) != 'r' || lower(in.byteAt(p + 2)) != 'e' || lower(in.byteAt(p + 3)) != 'f') return false;
    p += 4;
    c = in.byteAt(p);
    while (isLineBlank(c)) c = in.byteAt(++p);

    while (true) {
      bool any = false;
      const std::int64_t first = readDigits(in, p, c, any);
      while (c == ' ') c = in.byteAt(++p);
      std::int64_t count = readDigits(in, p, c, any);
      // The byte that ended the count is passed over unseen, then any line ends and blanks.
      c = in.byteAt(++p);
      while (isLineBlank(c)) c = in.byteAt(++p);
      const std::int64_t left = std::max<std::int64_t>(in.size() - p, 0);
      count = std::min(count, (left + 19) / 20);
      if (count > 0) grow(first + count - 1);
      for (std::int64_t k = 0; k < count; ++k, p += 20) {
        const std::int64_t n = first + k;
        if (n >= static_cast<std::int64_t>(file.ObjOffset.size()) || file.ObjOffset[static_cast<std::size_t>(n)] != 0)
          continue;
        std::int64_t value = 0;
        for (int i = 0; i < 10; ++i) {
          const int d = in.byteAt(p + i);
          if (!isDigit(d)) break;
          value = value * 10 + (d - '0');
        }
        file.ObjOffset[static_cast<std::size_t>(n)] = value;
      }
      c = in.byteAt(p);
      while (isLineBlank(c)) c = in.byteAt(++p);
      if (isDigit(c)) continue;
      if (lower(c) == 't') break;
      return false;
    }

    zzPrsInitBuffer("t" + in.read(p + 1, 1024));
    if (zzPrsSeekToken("Encrypt", 1)) return true;
    if (zzPrsSeekToken("Size", 1)) {
      const double size = zzPrsReadNum();
      if (size > 0) grow(size >= static_cast<double>(cap) ? cap : static_cast<std::int64_t>(size));
    }
    if (infoObj == 0 && zzPrsSeekToken("Info", 1)) infoObj = zzPrsReadRef();
    if (rootObj == 0 && zzPrsSeekToken("Root", 1)) rootObj = zzPrsReadRef();
    if (!zzPrsSeekToken("Prev", 1)) return false;
    const double prev = zzPrsReadNum();
    const std::int64_t next = prev >= 9.2e18 ? -1 : static_cast<std::int64_t>(prev);
    if (next < 0 || used.count(next) != 0) return false;
    offset = next;
  }
}

bool veDAD::zzPrsFindObj(std::int64_t number, bool wantStream, ImportObject& object) {
  object = ImportObject{};
  if (!mvarImpFileBinaryStream || mvarImpCurrentPDF < 1 || mvarImpCurrentPDF >= static_cast<std::int64_t>(aPDFFILE.size()))
    return false;
  const pdfFileDescriptor& file = zzImpCurrent();
  if (number <= 0 || number >= static_cast<std::int64_t>(file.ObjOffset.size())) return false;
  const std::int64_t offset = file.ObjOffset[static_cast<std::size_t>(number)];
  if (offset <= 0) return false;
  qv::ImportFileReader& in = *mvarImpFileBinaryStream;

  // The object must begin where the table says, with its own number: "n g obj".
  std::int64_t p = offset;
  int c = in.byteAt(p);
  while (isWhite(c)) c = in.byteAt(++p);
  bool any = false;
  const std::int64_t written = readDigits(in, p, c, any);
  if (!any || written != number || !isWhite(c)) return false;
  while (isWhite(c)) c = in.byteAt(++p);
  readDigits(in, p, c, any);
  if (!any) return false;
  while (isWhite(c)) c = in.byteAt(++p);
  if (c != 'o' || in.byteAt(p + 1) != 'b' || in.byteAt(p + 2) != 'j') return false;
  p += 3;
  if (in.byteAt(p) == '\r') p += in.byteAt(p + 1) == '\n' ? 2 : 1;
  const std::int64_t textStart = p;

  // The object's text ends at its "endobj", or at "stream" when a stream comes first. The file
  // is read in growing steps until one of them is found; a keyword cut by the end of one step
  // is found in the next.
  std::string buffer;
  std::size_t scanned = 0;
  std::int64_t step = 1024;
  bool atEnd = false;
  std::size_t keyword = std::string::npos;
  bool isStream = false;
  while (keyword == std::string::npos) {
    if (!atEnd) {
      const std::string more = in.read(textStart + static_cast<std::int64_t>(buffer.size()), step);
      atEnd = static_cast<std::int64_t>(more.size()) < step;
      buffer += more;
      step = std::min<std::int64_t>(step * 2, 1024 * 1024);
    }
    // A keyword is judged only once the bytes after it are in, unless the file has ended.
    const std::size_t limit = atEnd ? buffer.size() : (buffer.size() > 8 ? buffer.size() - 8 : 0);
    for (std::size_t i = scanned; i < limit; ++i) {
      const char ch = buffer[i];
      if (ch != 'e' && ch != 's') continue;
      const bool afterLetter = i > 0 && isLetter(static_cast<unsigned char>(buffer[i - 1]));
      if (afterLetter) continue;
      if (buffer.compare(i, 6, "endobj") == 0) {
        const int next = i + 6 < buffer.size() ? static_cast<unsigned char>(buffer[i + 6]) : -1;
        if (next == -1 || isWhite(next) || qv::isPdfDelimiter(static_cast<unsigned char>(next))) {
          keyword = i;
          break;
        }
      } else if (buffer.compare(i, 6, "stream") == 0) {
        std::size_t j = i + 6;
        while (j < buffer.size() && buffer[j] == ' ') ++j;
        if (j < buffer.size() && (buffer[j] == '\r' || buffer[j] == '\n')) {
          keyword = i;
          isStream = true;
          break;
        }
      }
    }
    if (keyword != std::string::npos) break;
    scanned = limit;
    // No end before the end of the file (or within a sane length): the object is absent.
    if (atEnd || static_cast<std::int64_t>(buffer.size()) > kMaxObjectText) return false;
  }

  std::size_t textEnd = keyword;
  if (textEnd >= 2 && buffer[textEnd - 2] == '\r' && buffer[textEnd - 1] == '\n') textEnd -= 2;
  else if (textEnd >= 1 && buffer[textEnd - 1] == '\r') textEnd -= 1;
  object.found = true;
  object.text = buffer.substr(0, textEnd);
  object.hasStream = isStream;
  if (!isStream) return true;

  // The data begins behind the keyword's line end; the position found above is used again.
  std::size_t j = keyword + 6;
  while (j < buffer.size() && buffer[j] == ' ') ++j;
  if (j < buffer.size() && buffer[j] == '\r') ++j;
  if (j < buffer.size() && buffer[j] == '\n') ++j;
  object.dataStart = textStart + static_cast<std::int64_t>(j);
  if (!wantStream) return true;

  // The reading of the dictionary may happen in the middle of a caller's parse.
  const std::string savedBuffer = CodeBuffer;
  const std::int64_t savedCursor = CodeCursor;
  struct Restore {
    std::string& buffer;
    std::int64_t& cursor;
    const std::string& savedBuffer;
    std::int64_t savedCursor;
    ~Restore() {
      buffer = savedBuffer;
      cursor = savedCursor;
    }
  } restore{CodeBuffer, CodeCursor, savedBuffer, savedCursor};

  zzPrsInitBuffer(object.text);
  if (zzPrsSeekToken("Filter", 1)) {
    object.filter = zzPrsReadValue(false);
    object.haveFilter = true;
  }
  if (zzPrsSeekToken("DecodeParms", 1)) object.decodeParms = zzPrsReadValue(false);

  if (!zzPrsSeekToken("Length", 1)) return true;
  zzPrsSkipDummy();
  object.lengthBegin = static_cast<std::size_t>(CodeCursor - 1);
  const std::int64_t numberPosition = CodeCursor;
  double length = zzPrsReadNum();
  const std::int64_t afterNumber = CodeCursor;
  zzPrsSkipDummy();
  const auto at = [&](std::int64_t q) -> int {
    return q >= 1 && q <= static_cast<std::int64_t>(CodeBuffer.size()) ? static_cast<unsigned char>(CodeBuffer[q - 1]) : -1;
  };
  object.lengthEnd = static_cast<std::size_t>(afterNumber - 1);
  if (isDigit(at(CodeCursor))) {
    zzPrsReadNum();
    zzPrsSkipDummy();
    if (lower(at(CodeCursor)) == 'r') {
      object.lengthEnd = static_cast<std::size_t>(CodeCursor);
      const std::int64_t lengthObject = length >= 1 && length < 9.0e18 ? static_cast<std::int64_t>(length) : 0;
      const std::string value = lengthObject == number ? std::string() : zzPrsReadParam(lengthObject);
      std::size_t first = 0;
      while (first < value.size() && isWhite(static_cast<unsigned char>(value[first]))) ++first;
      length = qv::parseNumber(std::string_view(value).substr(first));
    }
  }
  if (afterNumber == numberPosition) {
    // No number: the value (null, a name) is replaced whole when the copy is written.
    std::size_t q = object.lengthBegin;
    if (q < object.text.size() && object.text[q] == '/') ++q;
    while (q < object.text.size() && !isWhite(static_cast<unsigned char>(object.text[q])) &&
           !qv::isPdfDelimiter(static_cast<unsigned char>(object.text[q])))
      ++q;
    object.lengthEnd = q;
  }
  // A negative length is none, one beyond the file takes the bytes that are there.
  const std::int64_t left = std::max<std::int64_t>(in.size() - object.dataStart, 0);
  std::int64_t count = length > 0 ? (length >= static_cast<double>(left) ? left : static_cast<std::int64_t>(length)) : 0;
  const std::string data = in.read(object.dataStart, count);
  object.bytes.assign(data.begin(), data.end());
  object.streamRead = true;
  return true;
}

void veDAD::zzPrsReadObj(std::int64_t number, std::string& text, bool& stream, std::vector<std::uint8_t>& bytes,
                         std::string& filter) {
  ImportObject object;
  zzPrsFindObj(number, stream, object);
  text = object.text;
  if (!object.hasStream) {
    stream = false;
    return;
  }
  if (!stream) return;
  if (object.haveFilter) filter = object.filter;
  stream = object.streamRead;
  if (stream) bytes = std::move(object.bytes);
}

std::string veDAD::zzPrsReadParam(std::int64_t number) {
  ImportObject object;
  zzPrsFindObj(number, false, object);
  return object.text;
}

void veDAD::zzPrsReadPagesTree(std::int64_t node) {
  pdfFileDescriptor& file = zzImpCurrent();
  // Each Pages node is walked once, so a Kids list that leads back up the tree, or a node
  // listed twice, ends the walk instead of repeating it.
  std::unordered_set<std::int64_t> walked;
  struct Frame {
    std::vector<std::int64_t> kids;
    std::size_t next = 1;
  };
  std::vector<Frame> stack;
  auto open = [&](std::int64_t number) {
    if (!walked.insert(number).second || stack.size() >= kMaxTreeDepth) return;
    zzPrsInitBuffer(zzPrsReadParam(number));
    if (!zzPrsSeekToken("Kids", 1)) return;
    Frame frame;
    zzPrsReadRefArray(frame.kids);
    stack.push_back(std::move(frame));
  };
  open(node);
  while (!stack.empty()) {
    if (stack.back().next >= stack.back().kids.size()) {
      stack.pop_back();
      continue;
    }
    const std::int64_t child = stack.back().kids[stack.back().next++];
    zzPrsInitBuffer(zzPrsReadParam(child));
    qv::dialogs().yieldToEventLoop();
    if (!zzPrsSeekToken("Type", 1)) continue;
    const std::string type = zzPrsReadValue(false);
    if (qv::equalsIgnoreCase(type, "/Page")) {
      if (file.PageCount >= kMaxObjectNumber) continue;
      ++file.PageCount;
      file.Pages.resize(static_cast<std::size_t>(file.PageCount + 1));
      file.Pages[static_cast<std::size_t>(file.PageCount)].ObjId = child;
    } else if (qv::equalsIgnoreCase(type, "/Pages")) {
      open(child);
    }
  }
}
