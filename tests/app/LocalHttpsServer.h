// What the update tests need of the outside world, all on this machine: an HTTPS server on
// 127.0.0.1 (Python's http.server with a certificate made by openssl for the test) serving the
// files of a folder, and signing keys made by openssl that sign files the way the maker signs
// the update feed and installers.
#pragma once

#include <QProcess>
#include <QString>

#include <filesystem>
#include <memory>
#include <string>

#include "support/TestSupport.h"

namespace qv::test {

class LocalHttpsServer {
 public:
  // The certificate is added to the certificates Qt's network layer trusts from now on.
  LocalHttpsServer();
  ~LocalHttpsServer();
  bool running() const { return port_ > 0; }
  // "https://127.0.0.1:<port>/" + path
  QString url(const std::string& path) const;
  // The folder whose files are served.
  std::filesystem::path root() const { return dir_.path() / "www"; }
  // Writes a file to serve under path (folders made as needed); returns its place on disk.
  std::filesystem::path put(const std::string& path, const std::string& bytes) const;

 private:
  TempDir dir_;
  std::unique_ptr<QProcess> process_;
  int port_ = 0;
};

class SigningKey {
 public:
  SigningKey();
  bool valid() const { return !publicHex_.empty(); }
  // The public key as the hexadecimal digits of its DER SubjectPublicKeyInfo, and as PEM.
  const std::string& publicHex() const { return publicHex_; }
  const std::string& publicPem() const { return publicPem_; }
  // The detached signature of the file's bytes, made by `openssl dgst -sha256 -sign`.
  std::string sign(const std::filesystem::path& file) const;
  // Signs the file into file + ".sig".
  void signBeside(const std::filesystem::path& file) const;

 private:
  TempDir dir_;
  std::string publicHex_, publicPem_;
};

}  // namespace qv::test
