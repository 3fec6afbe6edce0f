// The PDF standard security handler with RC4: revision 2 (40-bit key) and revision 3 (128-bit
// key). Computes the O, U and P entries and the document key from the permissions and the two
// passwords, and each object's key from the document key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

struct StandardSecurity {
  std::string fileId;         // the identifier the key depends on
  std::string oValue;         // 32 bytes
  std::string uValue;         // 32 bytes
  std::int64_t pValue = 0;    // the permission word, read as a signed 32-bit number
  std::string encryptionKey;  // 5 bytes (revision 2) or 16 (revision 3)
  int rc4KeyLength = 10;      // object key length: 10 (revision 2) or 16 (revision 3)
  bool revision3() const { return rc4KeyLength != 10; }
};

// The password's first 32 bytes, completed from the standard padding string.
std::string padPassword(std::string_view password);

// Passwords and identifier are byte texts (Windows-ANSI). The value 4096 in the flags selects
// revision 3; an owner password that is empty or only white space is replaced by the user one.
StandardSecurity computeStandardSecurity(std::int64_t flags, std::string_view ownerPassword,
                                         std::string_view userPassword, std::string_view fileId);

// The RC4 key of one object of generation 0: keyLength bytes of MD5(key, number, 0, 0).
std::string standardObjectKey(std::string_view documentKey, int keyLength, std::int64_t objectNumber);

}  // namespace qv
