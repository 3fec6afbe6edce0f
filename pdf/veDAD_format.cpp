// Numbers and strings in PDF syntax, and the writer's byte-wise replace and split.
#include "pdf/PdfText.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

float veDAD::zzRound(float x) const { return qv::roundPdfNumber(x); }

std::string veDAD::zzFSng(float x) const { return qv::formatPdfNumber(x); }

std::string veDAD::zzFScale(float x) const { return qv::formatPdfNumber(x * mvarKUnit); }

std::string veDAD::zzFByte(std::uint8_t b) const {
  return qv::formatPdfNumber(static_cast<float>(static_cast<double>(b) / 255.0));
}

std::string veDAD::zzFBool(bool b) const { return vbRoutines::Iif<std::string>(b, "true", "false"); }

std::string veDAD::zzToPdfStr(std::string_view s) const { return qv::escapePdfString(s); }

std::string veDAD::zzFPDF(std::string_view s) {
  if (!s.empty() && mvarEncryption) {
    // The same Windows-1252 bytes the unprotected file carries, so a protected document shows
    // the same characters once it is opened.
    const std::string plain = qv::toWinAnsi(s);
    std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    zzEncryptBytes(bytes, 0);
    // Enciphered bytes travel as Latin-1 text, which the line writer turns back into the same bytes.
    return "(" + zzToPdfStr(qv::bytesAsText(vbRoutines::strConv(bytes, "vbUnicode"))) + ")";
  }
  return "(" + zzToPdfStr(s) + ")";
}

std::string veDAD::zzReplace(const std::string& text, std::string_view search, std::string_view replacement,
                             std::int64_t, std::int64_t) const {
  if (search.empty()) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(search, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out.append(replacement);
    pos = hit + search.size();
  }
  out.append(text, pos, std::string::npos);
  return out;
}

void veDAD::zzSplit(const std::string& text, std::vector<std::string>& pieces, std::string_view separator) const {
  pieces.clear();
  if (text.empty() || separator.empty()) {
    pieces.push_back(text);
    return;
  }
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(separator, pos);
    if (hit == std::string::npos) break;
    pieces.push_back(text.substr(pos, hit - pos));
    pos = hit + separator.size();
  }
  pieces.push_back(text.substr(pos));
}

void veDAD::zzReplaceBin(std::string& result, const std::string& source, const std::string& searched,
                         const std::string& search, const std::string& replacement, std::int64_t start,
                         std::int64_t) const {
  std::size_t from = start < 2 ? 0 : static_cast<std::size_t>(2 * start - 2);
  if (search.empty() || from >= searched.size()) {
    result = source;
    return;
  }
  std::string out;
  std::size_t copied = 0;
  std::size_t hit = searched.find(search, from);
  if (hit == std::string::npos) {
    result = source;
    return;
  }
  while (hit != std::string::npos) {
    // searched lines up with source byte for byte; past source's end there is nothing to keep.
    std::size_t end = std::min(hit, source.size());
    if (end > copied) out.append(source, copied, end - copied);
    out.append(replacement);
    copied = std::min(hit + search.size(), source.size());
    hit = searched.find(search, hit + search.size());
  }
  if (copied < source.size()) out.append(source, copied, std::string::npos);
  result = std::move(out);
}
