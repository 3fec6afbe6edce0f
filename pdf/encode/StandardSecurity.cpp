/*
 * Derives the encryption entries of a PDF with MD5 and RC4. Both passwords are padded to 32 bytes
 * first; then the O value, the document key and the U value follow in that order, as the key
 * hashes O and encrypts U. Revision 3 adds 50 hash rounds and 19 RC4 passes. standardObjectKey
 * turns the document key into the key of a single object.
 */
#include "pdf/encode/StandardSecurity.h"

#include "base/TextUtil.h"
#include "pdf/encode/Md5.h"
#include "pdf/encode/Rc4.h"

namespace qv {
namespace {

constexpr unsigned char kPadding[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                        0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                        0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

std::string rc4(std::string_view key, std::string_view bytes) {
  const auto out = rc4Apply(rc4Schedule(key), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return std::string(out.begin(), out.end());
}

std::string xorKey(std::string_view key, int i) {
  std::string out(key);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ i);
  return out;
}

std::string littleEndian32(std::uint32_t v) {
  std::string out(4, '\0');
  for (int k = 0; k < 4; ++k) out[static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 255);
  return out;
}

}  // namespace

std::string padPassword(std::string_view password) {
  std::string out(password.substr(0, 32));
  // An empty password becomes the whole padding string; one of 32 bytes or more gets none of it.
  out.append(reinterpret_cast<const char*>(kPadding), 32 - out.size());
  return out;
}

StandardSecurity computeStandardSecurity(std::int64_t flags, std::string_view ownerPassword,
                                         std::string_view userPassword, std::string_view fileId) {
  StandardSecurity sec;
  sec.fileId = std::string(fileId);
  if (trim(ownerPassword).empty()) ownerPassword = userPassword;
  const std::string owner = padPassword(ownerPassword);
  const std::string user = padPassword(userPassword);
  const bool revision3 = (flags & 4096) != 0;

  std::uint32_t p;
  if (revision3) {
    // With flags 4100, 4 + 61632 is 0xF0C4, so p is 0xFFFFF0C4 and pValue is -3900.
    p = 0xFFFF0000u | static_cast<std::uint32_t>(((flags & 4095) + 61632) & 65535);
  } else {
    p = 0xFFFFFF00u | static_cast<std::uint32_t>((flags + 192) & 255);
  }
  sec.pValue = static_cast<std::int32_t>(p);
  const std::string pBytes = littleEndian32(p);
  const std::string padding(reinterpret_cast<const char*>(kPadding), 32);

  if (!revision3) {
    const std::string ownerKey = zzMD5(owner).substr(0, 5);
    sec.oValue = rc4(ownerKey, user);
    sec.encryptionKey = zzMD5(user + sec.oValue + pBytes + sec.fileId).substr(0, 5);
    sec.uValue = rc4(sec.encryptionKey, padding);
    // The 5 key bytes plus the 5 that standardObjectKey appends.
    sec.rc4KeyLength = 10;
  } else {
    std::string h = zzMD5(owner);
    for (int i = 0; i < 50; ++i) h = zzMD5(h);
    const std::string ownerKey = h;
    std::string x = rc4(ownerKey, user);
    // Each pass XORs its number into every byte of the unchanged owner key, so a reader undoes
    // them from 19 down to 1 and then with the plain key.
    for (int i = 1; i <= 19; ++i) x = rc4(xorKey(ownerKey, i), x);
    sec.oValue = x;
    h = zzMD5(user + sec.oValue + pBytes + sec.fileId);
    for (int i = 0; i < 50; ++i) h = zzMD5(h);
    sec.encryptionKey = h;
    x = rc4(sec.encryptionKey, zzMD5(padding + sec.fileId));
    for (int i = 1; i <= 19; ++i) x = rc4(xorKey(sec.encryptionKey, i), x);
    // The RC4 result is only 16 bytes, so spaces fill the entry up to 32.
    sec.uValue = x + std::string(16, ' ');
    sec.rc4KeyLength = 16;
  }
  return sec;
}

std::string standardObjectKey(std::string_view documentKey, int keyLength, std::int64_t objectNumber) {
  std::string input(documentKey);
  // Low byte first: object 258 appends 02 01 00.
  for (int k = 0; k < 3; ++k) input.push_back(static_cast<char>((objectNumber >> (8 * k)) & 255));
  input.push_back('\0');
  input.push_back('\0');
  return zzMD5(input).substr(0, static_cast<std::size_t>(keyLength));
}

}  // namespace qv
