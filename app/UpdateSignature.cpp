/*
 * Checks detached signatures over SHA-256 with a public key, using OpenSSL's EVP functions.
 * readKey turns the key text into a key object, and verify runs the fixed sequence of init, update
 * and final. The two public checks differ just in how they feed their data to verify. A bad key,
 * an unreadable file and a wrong signature all come back as false, with no reason given.
 */
#include "app/UpdateSignature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace qv {
namespace {

// These deleters let the early returns below free the OpenSSL objects.
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// Text with a PEM header goes to the PEM reader, and anything else must be hexadecimal digits.
// Returns null when no key can be read.
Key readKey(const std::string& text) {
  if (text.find("-----BEGIN") != std::string::npos) {
    BIO* bio = BIO_new_mem_buf(text.data(), static_cast<int>(text.size()));
    if (!bio) return nullptr;
    Key key(PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr));
    BIO_free(bio);
    return key;
  }
  std::vector<unsigned char> der;
  // Holds the first digit of a pair, or -1 when none is waiting. "30" gives 3 * 16 + 0 = 48, and
  // white space may stand even inside a pair.
  int high = -1;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    else return nullptr;
    if (high < 0) {
      high = v;
    } else {
      der.push_back(static_cast<unsigned char>(high * 16 + v));
      high = -1;
    }
  }
  // A digit still waiting here means their number was odd.
  if (der.empty() || high >= 0) return nullptr;
  // d2i_PUBKEY moves p past the bytes it used, so a separate pointer is needed to see afterwards
  // whether all were read.
  const unsigned char* p = der.data();
  Key key(d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size())));
  // Bytes after the key structure mean the text is not the key it claims to be.
  if (key && p != der.data() + der.size()) return nullptr;
  return key;
}

// Feeds the signed bytes to the verifier through `feed`, which returns false when it cannot.
bool verify(std::string_view signature, const std::string& publicKey,
            const std::function<bool(EVP_MD_CTX*)>& feed) {
  if (signature.empty()) return false;
  Key key = readKey(publicKey);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) return false;
  if (!feed(ctx.get())) return false;
  // Final returns 1 for a match, and 0 or a negative value otherwise. Testing for 1 keeps an error
  // from counting as a match.
  return EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size()) == 1;
}

}  // namespace

bool isUsablePublicKey(const std::string& publicKey) { return readKey(publicKey) != nullptr; }

bool verifySignature(std::string_view data, std::string_view signature, const std::string& publicKey) {
  return verify(signature, publicKey, [data](EVP_MD_CTX* ctx) {
    return EVP_DigestVerifyUpdate(ctx, data.data(), data.size()) == 1;
  });
}

bool verifyFileSignature(const std::filesystem::path& file, std::string_view signature, const std::string& publicKey) {
  return verify(signature, publicKey, [&file](EVP_MD_CTX* ctx) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // Blocks of 65536 bytes keep memory use constant whatever the file's size.
    std::vector<char> buffer(1 << 16);
    while (in) {
      in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      // The last read is usually short and puts the stream in a failed state, yet its bytes still
      // count. They are fed before the loop tests the stream.
      std::streamsize n = in.gcount();
      if (n > 0 && EVP_DigestVerifyUpdate(ctx, buffer.data(), static_cast<std::size_t>(n)) != 1) return false;
    }
    // The loop also ends on a read error. Only reaching the end of the file shows that all of it
    // was fed.
    return in.eof();
  });
}

}  // namespace qv
