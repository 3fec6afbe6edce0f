// Content buffers, output lines, indirect objects and streams.
#include <stdexcept>

#include "base/NumberText.h"
#include "pdf/PdfText.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

namespace {

// Grows the room by the size the used part reaches (end), so growth steps get geometrically
// larger. Only the room is taken: the bytes not written yet are not touched, so a page as large
// as a fence sheet's faults in no more memory than its content needs.
void grow(BufferString& buffer, std::int64_t end) {
  buffer.BufferLen += end;
  buffer.Buffer.reserve(static_cast<std::size_t>(buffer.BufferLen));
}

}  // namespace

void veDAD::zzBStringInit(BufferString& buffer) {
  // Giving the storage up (not just clearing it) is what keeps a finished page out of memory.
  std::string().swap(buffer.Buffer);
  buffer.BufferLen = 0;
  buffer.Pointer = 0;
}

void veDAD::zzBStringAdd(BufferString& buffer, std::string_view text) {
  if (text.empty()) return;
  std::int64_t n = static_cast<std::int64_t>(text.size());
  std::int64_t end = buffer.Pointer + n;
  if (buffer.BufferLen < end) grow(buffer, end);
  buffer.Buffer.append(text);
  buffer.Pointer = end;
}

void veDAD::zzBStringAddChar(BufferString& buffer, std::uint8_t code) {
  // Each character takes one two-byte slot: the inflater counts its output that way.
  std::int64_t end = buffer.Pointer + 2;
  if (buffer.BufferLen < end) grow(buffer, end);
  const std::string ch = qv::encodeUtf8(code);
  buffer.Buffer.append(ch);
  if (ch.size() < 2) buffer.Buffer.push_back(' ');
  buffer.Pointer = end;
}

std::string veDAD::zzBStringValue(const BufferString& buffer) const {
  return buffer.Buffer.substr(0, static_cast<std::size_t>(buffer.Pointer));
}

void veDAD::zzAddData(std::string_view line) {
  BufferString* target = nullptr;
  if (mvarInObject) target = &mvarBufferObject;
  else if (mvarInPattern) target = &mvarBufferPattern;
  else if (mvarInPage) target = &mvarBufferPage;
  if (target == nullptr) return;
  zzBStringAdd(*target, vbCR);
  zzBStringAdd(*target, line);
}

void veDAD::zzWriteToFile(std::string_view line) { zzWriteBytesToFile(qv::toWinAnsi(line)); }

void veDAD::zzWriteBytesToFile(std::string_view bytes, std::string_view more) {
  if (mvarMeasuring) return;
  if (!mvarFileBinaryStream || !mvarFileBinaryStream->is_open()) {
    throw std::runtime_error("veDAD: no PDF document is open for writing.");
  }
  try {
    mvarFileBinaryStream->write(bytes.data(), bytes.size());
    if (!more.empty()) mvarFileBinaryStream->write(more.data(), more.size());
    mvarFileBinaryStream->put('\n');
  } catch (const std::system_error& e) {
    zzWriteFailed(e);
  }
}

std::int64_t veDAD::zzObjInit(std::int64_t number) {
  if (!mvarFileBinaryStream && !mvarMeasuring) throw std::runtime_error("veDAD: no PDF document is open for writing.");
  if (number == 0) number = mvarXREFCount + 1;
  if (mvarXREFCount < number) mvarXREFCount = number;

  std::int64_t upperBound = static_cast<std::int64_t>(aXREF.size()) - 1;
  std::int64_t wanted = upperBound;
  if (mvarXREFCount == 1) wanted = std::max<std::int64_t>(zzGrownUpperBound(1, upperBound), upperBound);
  else if (upperBound < mvarXREFCount) wanted = zzGrownUpperBound(mvarXREFCount, upperBound);
  if (wanted < number) wanted = number;
  if (wanted != upperBound) aXREF.resize(static_cast<std::size_t>(wanted + 1), -1);

  aXREF[static_cast<std::size_t>(number)] = mvarMeasuring ? 0 : static_cast<std::int64_t>(mvarFileBinaryStream->tellp());
  zzWriteToFile(qv::integerToText(number) + " 0 obj");
  mvarIdObj = number;
  return number;
}

std::string veDAD::zzXrefEntry(std::int64_t number) const {
  const std::int64_t offset =
      number >= 0 && number < static_cast<std::int64_t>(aXREF.size()) ? aXREF[static_cast<std::size_t>(number)] : -1;
  // A number that was never begun is a free entry, which keeps the table at 20 bytes a line.
  if (offset < 0) return "0000000000 65535 f" + vbCR;
  const std::string digits = "0000000000" + qv::integerToText(offset);
  return digits.substr(digits.size() - 10) + " 00000 n" + vbCR;
}

void veDAD::zzObjEnd() { zzWriteToFile("endobj"); }

void veDAD::zzPutStream(std::vector<std::uint8_t>& data, std::int64_t objectNumber, const std::string& filter,
                        std::int64_t length1, std::uint8_t kind) {
  std::int64_t mask = mvarCmpText;
  std::uint8_t level = mvarCmpTextQlt;
  if (kind == 1) mask = mvarCmpImage, level = mvarCmpImageQlt;
  else if (kind == 2) mask = mvarCmpFile, level = mvarCmpFileQlt;

  std::string f = filter;
  // Each applied filter's name goes in front, so /Filter lists them in decoding order.
  auto apply = [&](std::int64_t bit, const char* name) {
    if ((mask & bit) != 0 && zzRunEncoder(bit, data, level)) f = name + f;
  };
  if (f.empty()) {
    apply(1, "/RunLengthDecode ");
    apply(2, "/FlateDecode ");
    apply(4, "/LZWDecode ");
  }
  apply(8, "/ASCII85Decode ");
  apply(16, "/ASCIIHexDecode ");
  if (mvarEncryption) zzEncryptBytes(data, objectNumber);

  if (!f.empty()) zzWriteToFile("/Filter [" + f + "]");
  if (length1 > 0) zzWriteToFile("/Length1 " + qv::integerToText(length1));
  zzWriteToFile("/Length " + qv::integerToText(static_cast<std::int64_t>(data.size())) + " >>" + vbCR + "stream");
  if (!data.empty()) {
    zzWriteBytesToFile(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  }
  zzWriteToFile("endstream");
}

void veDAD::zzPutPageContent(std::string_view head, std::string_view content) {
  // Content that no filter encodes and no key encrypts goes out as it stands: a page as large as
  // a fence sheet's is not copied once more into a buffer of its own.
  if ((mvarCmpText & 31) == 0 && !mvarEncryption) {
    const auto length = static_cast<std::int64_t>(head.size() + content.size());
    zzWriteToFile("/Length " + qv::integerToText(length) + " >>" + vbCR + "stream");
    zzWriteBytesToFile(head, content);
    zzWriteToFile("endstream");
    return;
  }
  // Else the bytes are encoded in a buffer kept from page to page, so a long document does not
  // allocate and fault in fresh memory for every page.
  std::vector<std::uint8_t>& bytes = mvarPageBytes;
  bytes.assign(head.begin(), head.end());
  bytes.insert(bytes.end(), content.begin(), content.end());
  zzPutStream(bytes, 0, "", 0, 0);
}

void veDAD::zzSetReaderSpec(std::int64_t level) {
  if (mvarSpecOptions < level) mvarSpecOptions = level;
}
