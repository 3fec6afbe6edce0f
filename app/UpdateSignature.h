// Detached signatures of what the update check fetches: the update feed and downloaded
// installers are signed with the maker's private key (RSA or EC, SHA-256, the signature's bytes
// in a file of their own) and checked here against a public key before they are trusted.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// Whether the text holds a public key this program can check with: a PEM "PUBLIC KEY" block, or
// the hexadecimal digits of a DER SubjectPublicKeyInfo (blanks and line ends between them allowed).
bool isUsablePublicKey(const std::string& publicKey);

// True only when the signature verifies over the bytes with the key; a missing or unreadable
// key, an empty or damaged signature all give false.
bool verifySignature(std::string_view data, std::string_view signature, const std::string& publicKey);
// The same over a file's bytes, read in pieces; false when the file cannot be read.
bool verifyFileSignature(const std::filesystem::path& file, std::string_view signature, const std::string& publicKey);

}  // namespace qv
