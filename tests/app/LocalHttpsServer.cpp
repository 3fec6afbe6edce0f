/*
 * Runs openssl and python3 as child processes to give tests a local HTTPS server and RSA
 * signatures. The server's constructor makes a certificate, adds it to Qt's default configuration,
 * starts the script and reads its port, on which url() and running() rest. The key's constructor
 * leaves its private key in a temporary folder, where sign() uses it again. A failed tool is
 * recorded as a test failure, not thrown, so callers can ask running() or valid().
 */
#include "LocalHttpsServer.h"

#include <QSslConfiguration>
#include <QStringList>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace qv::test {

LocalHttpsServer::LocalHttpsServer() {
  fs::create_directories(root());
  const fs::path cert = dir_ / "cert.pem";
  const fs::path key = dir_ / "key.pem";
  // The address is also given as subjectAltName because a client checks the host of an https URL
  // against it.
  CommandResult made = runCommand(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout " +
      shellQuote(key.string()) + " -out " + shellQuote(cert.string()) + " 2>&1");
  if (made.exitCode != 0) {
    ADD_FAILURE() << "openssl could not make the test certificate: " << made.output;
    return;
  }
  QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
  conf.addCaCertificates(QString::fromStdString(cert.string()));
  QSslConfiguration::setDefaultConfiguration(conf);
  process_ = std::make_unique<QProcess>();
  // Standard output is kept for the port line, while the server's errors go to the test's own
  // error output.
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->start(QStringLiteral("python3"),
                  {QString::fromStdString((fixturesDir() / "app" / "https_server.py").string()),
                   QString::fromStdString(root().string()), QString::fromStdString(cert.string()),
                   QString::fromStdString(key.string())});
  if (!process_->waitForStarted(10000)) {
    ADD_FAILURE() << "python3 did not start";
    return;
  }
  // Waits for a whole line, ten seconds at a time. If the script ends or stays silent, the loop
  // stops, the empty line reads as 0 and the check below reports it.
  while (!process_->canReadLine() && process_->waitForReadyRead(10000)) {
  }
  port_ = process_->readLine().trimmed().toInt();
  if (port_ <= 0) ADD_FAILURE() << "the test server did not report its port";
}

LocalHttpsServer::~LocalHttpsServer() {
  // Null when openssl failed in the constructor and nothing was started.
  if (process_) {
    process_->kill();
    process_->waitForFinished(5000);
  }
}

QString LocalHttpsServer::url(const std::string& path) const {
  return QStringLiteral("https://127.0.0.1:%1/").arg(port_) + QString::fromStdString(path);
}

fs::path LocalHttpsServer::put(const std::string& path, const std::string& bytes) const {
  // The path must be relative: joining an absolute one would drop root().
  fs::path file = root() / path;
  fs::create_directories(file.parent_path());
  writeFile(file, bytes);
  return file;
}

SigningKey::SigningKey() {
  const fs::path key = dir_ / "signing.pem";
  const fs::path der = dir_ / "public.der";
  const fs::path pem = dir_ / "public.pem";
  CommandResult made = runCommand("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out " +
                                  shellQuote(key.string()) + " 2>&1 && openssl pkey -in " + shellQuote(key.string()) +
                                  " -pubout -outform DER -out " + shellQuote(der.string()) + " 2>&1 && openssl pkey -in " +
                                  shellQuote(key.string()) + " -pubout -out " + shellQuote(pem.string()) + " 2>&1");
  if (made.exitCode != 0) {
    ADD_FAILURE() << "openssl could not make a signing key: " << made.output;
    return;
  }
  static const char digits[] = "0123456789abcdef";
  // The bytes are taken as unsigned so that the shift gives an index from 0 to 15: 0xa7 becomes
  // "a7".
  for (unsigned char c : readFile(der)) {
    publicHex_ += digits[c >> 4];
    publicHex_ += digits[c & 15];
  }
  publicPem_ = readFile(pem);
}

std::string SigningKey::sign(const fs::path& file) const {
  const fs::path out = dir_ / "last.sig";
  CommandResult r = runCommand("openssl dgst -sha256 -sign " + shellQuote((dir_ / "signing.pem").string()) + " -out " +
                               shellQuote(out.string()) + " " + shellQuote(file.string()) + " 2>&1");
  if (r.exitCode != 0) ADD_FAILURE() << "openssl could not sign " << file << ": " << r.output;
  return readFile(out);
}

void SigningKey::signBeside(const fs::path& file) const { writeFile(fs::path(file.string() + ".sig"), sign(file)); }

}  // namespace qv::test
