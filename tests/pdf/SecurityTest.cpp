// MD5, RC4 and the standard security handler's computations, against published values.
#include <gtest/gtest.h>

#include <string>

#include "pdf/encode/AsciiHexEncoder.h"
#include "pdf/encode/Md5.h"
#include "pdf/encode/Rc4.h"
#include "pdf/encode/StandardSecurity.h"

namespace {

std::string hexOf(const std::string& bytes) { return qv::toHexDigits(bytes); }

// Builds a new schedule for each call, so every call starts at the beginning of the key stream.
// Applying it twice with the same key therefore restores the data.
std::string rc4(const std::string& key, const std::string& data) {
  const auto out = qv::rc4Apply(qv::rc4Schedule(key), reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  return std::string(out.begin(), out.end());
}

TEST(Md5, Rfc1321TestSuite) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const auto& [input, digest] : cases) {
    const std::string d = zzMD5(input);
    EXPECT_EQ(d.size(), 16u);
    EXPECT_EQ(hexOf(d), digest) << input;
  }
}

// Lengths around the block boundary, where the marker byte and the length share or split the
// last block; bytes 0, 127, 128 and 255 are hashed as themselves.
TEST(Md5, BlockBoundariesAndRawBytes) {
  // MD5 adds one marker byte and an 8-byte length and fills blocks of 64. 55 + 9 is exactly 64,
  // one block; 56 needs a second one. In the same way 119 just fills two blocks and 120 needs a
  // third.
  const std::pair<std::size_t, const char*> cases[] = {
      {55, "EF1772B6DFF9A122358552954AD0DF65"},  {56, "3B0C8AC703F828B04C6C197006D17218"},
      {63, "B06521F39153D618550606BE297466D5"},  {64, "014842D480B571495A4A0363793F7367"},
      {119, "8A7BD0732ED6A28CE75F6DABC90E1613"}, {120, "5F61C0CCAD4CAC44C75FF505E1F1E537"},
  };
  for (const auto& [n, digest] : cases) EXPECT_EQ(hexOf(zzMD5(std::string(n, 'a'))), digest) << n;
  // The explicit length keeps the leading NUL, and the two high bytes would expose a char that is
  // sign-extended on its way into a word.
  EXPECT_EQ(hexOf(zzMD5(std::string("\x00\x7F\x80\xFF", 4))), "55A963D22F883121A91D36DF2645ED04");
}

TEST(Rc4, PublishedVectors) {
  struct Case {
    std::string key, plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
      {"Wiki", "pedia", "1021BF0420"},
      {"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"},
      {std::string("\x01\x02\x03\x04\x05", 5), std::string(16, '\0'), "B2396305F03DC027CCC3524A0A1118A8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hexOf(rc4(c.key, c.plain)), c.cipher) << c.key;
    // RC4 XORs the data with the key stream, so a second pass with the same key must give the
    // plain text back.
    EXPECT_EQ(rc4(c.key, rc4(c.key, c.plain)), c.plain);
  }
  EXPECT_NE(rc4("Key", "Plaintext"), rc4("key", "Plaintext"));
  // An empty key has a schedule and nothing to process gives nothing.
  EXPECT_EQ(rc4("", "abc").size(), 3u);
  // With a length of zero the data pointer may be null.
  EXPECT_TRUE(qv::rc4Apply(qv::rc4Schedule("Key"), nullptr, 0).empty());
}

TEST(StandardSecurity, PermissionWordAndRevision) {
  struct Case {
    std::int64_t flags;
    std::int64_t p;
    int keyLength;
  };
  // In hex, 0 gives FFFFFFC0 and 60 gives FFFFFFFC. For 64 the low byte expected is 00, which is
  // C0 plus 40 with the carry dropped, while 4160 expects FFFFF100, where FFFFF0C0 plus 40 carries
  // into the next byte. The flag 4096 also selects the 16-byte key.
  const Case cases[] = {
      {0, -64, 10},     {60, -4, 10},    {64, -256, 10},   {256, -64, 10},
      {4096, -3904, 16}, {4100, -3900, 16}, {4160, static_cast<std::int32_t>(0xFFFFF100u), 16},
  };
  for (const auto& c : cases) {
    const auto s = qv::computeStandardSecurity(c.flags, "owner", "user", "id");
    EXPECT_EQ(s.pValue, c.p) << c.flags;
    EXPECT_EQ(s.rc4KeyLength, c.keyLength) << c.flags;
    // The key length 10 goes with a document key of 5 bytes: it is the length of the key derived
    // for each object, 5 bytes longer.
    EXPECT_EQ(s.encryptionKey.size(), c.keyLength == 10 ? 5u : 16u);
    EXPECT_EQ(s.oValue.size(), 32u);
    EXPECT_EQ(s.uValue.size(), 32u);
  }
}

TEST(StandardSecurity, PasswordsPadAndStandIn) {
  EXPECT_EQ(hexOf(qv::padPassword("")), "28B68B40497FF31EA754434D7C8DD0D024C0C9895AFE9AE2864868F12B3E33BC");
  EXPECT_EQ(qv::padPassword(std::string(40, 'x')), std::string(32, 'x'));
  EXPECT_EQ(qv::padPassword(std::string(32, 'y')), std::string(32, 'y'));
  // The padding is used from its first byte after a password of any length, so "ab" is followed by
  // 28 BF.
  EXPECT_EQ(qv::padPassword("ab").substr(0, 4), std::string("ab\x28\xBF"));
  // A blank owner password is replaced by the user password; a longer one counts by 32 bytes.
  const auto same = qv::computeStandardSecurity(4, "user", "user", "id");
  EXPECT_EQ(qv::computeStandardSecurity(4, "  \t", "user", "id").oValue, same.oValue);
  EXPECT_EQ(qv::computeStandardSecurity(4, "", "user", "id").oValue, same.oValue);
  // Only an owner password that is blank throughout is replaced. Otherwise spaces count, and "
  // user" is not trimmed to "user".
  EXPECT_NE(qv::computeStandardSecurity(4, " user", "user", "id").oValue, same.oValue);
  EXPECT_EQ(qv::computeStandardSecurity(4, std::string(32, 'o') + "1", "u", "id").oValue,
            qv::computeStandardSecurity(4, std::string(32, 'o') + "2", "u", "id").oValue);
  // Nothing random: the same arguments give the same values.
  const auto a = qv::computeStandardSecurity(4096 | 4, "o", "u", "Producer3.0");
  const auto b = qv::computeStandardSecurity(4096 | 4, "o", "u", "Producer3.0");
  EXPECT_EQ(a.oValue + a.uValue + a.encryptionKey, b.oValue + b.uValue + b.encryptionKey);
}

// Revision 2 by hand from the algorithm's definition: O from the owner key, the document key
// from padded user password, O, P and identifier, and U as the padding encrypted.
TEST(StandardSecurity, Revision2ValuesFollowTheAlgorithm) {
  const auto s = qv::computeStandardSecurity(4, "secret", "", "ID");
  const std::string pad = qv::padPassword("");
  // The owner key is the first 5 bytes of the digest, and it encrypts the padded user password,
  // which for an empty password is the padding alone.
  EXPECT_EQ(s.oValue, rc4(zzMD5(qv::padPassword("secret")).substr(0, 5), pad));
  // The flags 4 give P = -64 + 4 = -60, or FFFFFFC4, hashed with its low byte first.
  const std::string p("\xC4\xFF\xFF\xFF", 4);
  // The order of the four parts is fixed by the algorithm; any other order gives a key that
  // readers cannot derive.
  EXPECT_EQ(s.encryptionKey, zzMD5(pad + s.oValue + p + "ID").substr(0, 5));
  EXPECT_EQ(s.uValue, rc4(s.encryptionKey, pad));
}

TEST(StandardSecurity, ObjectKeys) {
  const std::string key = "ABCDE";
  // The hash covers the key, three bytes of the object number, low byte first, and two zero bytes
  // for the generation. For a 5-byte key that makes 10 bytes, and the first 10 bytes of the digest
  // are the object key.
  EXPECT_EQ(qv::standardObjectKey(key, 10, 1), zzMD5(std::string("ABCDE\x01\x00\x00\x00\x00", 10)).substr(0, 10));
  // Only the low 24 bits of the object number count, so 2^24 + 1 acts as 1.
  EXPECT_EQ(qv::standardObjectKey(key, 10, 1), qv::standardObjectKey(key, 10, (1 << 24) + 1));
  EXPECT_NE(qv::standardObjectKey(key, 10, 1), qv::standardObjectKey(key, 10, 2));
  // A 16-byte key is not lengthened by 5, since an MD5 digest has only 16 bytes to give.
  EXPECT_EQ(qv::standardObjectKey(std::string(16, 'k'), 16, 7).size(), 16u);
}

}  // namespace
