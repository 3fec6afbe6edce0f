// Stream encoders and protection.
#include <stdexcept>

#include "pdf/PdfText.h"
#include "pdf/encode/Ascii85Encoder.h"
#include "pdf/encode/AsciiHexEncoder.h"
#include "pdf/encode/FlateEncoder.h"
#include "pdf/encode/LzwEncoder.h"
#include "pdf/encode/Rc4.h"
#include "pdf/encode/RunLengthEncoder.h"
#include "pdf/encode/StandardSecurity.h"
#include "pdf/veDAD.h"

// Encodes byte buffers and applies the document's RC4 protection. The encoder entry takes a single
// code from 1, 2, 4, 8 or 16; a sum such as 3 returns false and leaves the data alone. The buffer
// is then resized to the last index plus one. SetProtection stores the key material that
// zzFromId2Key turns into a key for each object, so it has to run before anything is enciphered.
bool veDAD::zzRunEncoder(std::int64_t bit, std::vector<std::uint8_t>& data, std::uint8_t level) {
  std::int64_t last = static_cast<std::int64_t>(data.size()) - 1;
  switch (bit) {
    case 1: zzToRLD(data, last); break;
    case 2: zzToFlateDecode(mvarDeflate, data, last, level); break;
    case 4: zzToLZW(data, last, level); break;
    case 8: zzToASCII85(data, last); break;
    case 16: zzToASCIIHex(data, last); break;
    default: return false;
  }
  data.resize(static_cast<std::size_t>(last + 1));
  return true;
}

void veDAD::zzEncryptBytes(std::vector<std::uint8_t>& data, std::int64_t objectNumber) {
  if (data.empty()) return;
  data = zzToRC4(zzFromId2Key(objectNumber), data, 0);
}

std::vector<std::uint8_t> veDAD::zzToRC4(const std::string& key, const std::vector<std::uint8_t>& data,
                                         std::int64_t lastIndex) {
  // A lastIndex of 0 means the whole buffer, and any other value is the inclusive end: 4 takes 5
  // bytes, -1 takes none.
  const std::int64_t count = lastIndex == 0 ? static_cast<std::int64_t>(data.size()) : lastIndex + 1;
  // An empty key is never taken for a cached one: the empty last key means nothing is cached.
  if (key.empty() || key != mvarRC4LastKey) {
    mvarRC4Code = qv::rc4Schedule(key);
    mvarRC4LastKey = key;
  }
  if (count <= 0) return {};
  if (count > static_cast<std::int64_t>(data.size())) throw std::out_of_range("veDAD.zzToRC4: index beyond the data");
  return qv::rc4Apply(mvarRC4Code, data.data(), static_cast<std::size_t>(count));
}

std::string veDAD::zzFromId2Key(std::int64_t objectNumber) {
  // Object number 0 stands for the object in mvarIdObj.
  if (objectNumber == 0) objectNumber = mvarIdObj;
  return qv::standardObjectKey(mvarEncryptionKey, static_cast<int>(mvarRC4KeyLength), objectNumber);
}

void veDAD::SetProtection(std::int64_t permissions, const std::string& ownerPassword, const std::string& userPassword) {
  // The file ID is an input of the key computation, so it must be set first and stay unchanged
  // until the trailer writes it as /ID.
  mvarFileID = qv::toWinAnsi(mvarDocProducer + "3.0");
  mvarEncryption = true;
  const qv::StandardSecurity sec = qv::computeStandardSecurity(permissions, qv::toWinAnsi(ownerPassword),
                                                               qv::toWinAnsi(userPassword), mvarFileID);
  if (sec.revision3()) zzSetReaderSpec(1);
  mvarOValue = sec.oValue;
  mvarUValue = sec.uValue;
  mvarEncryptionKey = sec.encryptionKey;
  mvarPValue = sec.pValue;
  mvarRC4KeyLength = sec.rc4KeyLength;
}
