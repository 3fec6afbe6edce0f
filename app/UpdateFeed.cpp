#include "app/UpdateFeed.h"

#include <pugixml.hpp>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"

namespace qv {
namespace {

std::string padded(std::int64_t n, std::size_t width) {
  std::string digits = integerToText(n < 0 ? 0 : n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

XmlFeed parseXmlFeed(const std::string& text) {
  pugi::xml_document doc;
  loadXmlText(doc, text);
  pugi::xml_node current = XMLExtends::GetChildWithTag(doc.document_element(), "Current", 0);
  XmlFeed f;
  f.Version = XMLExtends::GetValue(current, "Version", "");
  f.Date = XMLExtends::GetValue(current, "Date", "");
  f.Cost = XMLExtends::GetValue(current, "Cost", "");
  f.Description = XMLExtends::GetValue(current, "Description", "");
  f.DownloadURLMac = XMLExtends::GetValue(current, "DownloadURLMac", "");
  return f;
}

std::string versionDigits(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease) {
  return padded(major, 3) + padded(minor, 3) + padded(bug, 3) + padded(nonRelease, 4);
}

std::string versionDigits(const std::string& version) {
  std::vector<std::string> fields = split(version, ".");
  std::int64_t n[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < 4 && i < fields.size(); ++i) n[i] = parseInteger(fields[i]);
  return versionDigits(n[0], n[1], n[2], n[3]);
}

bool isNewerVersion(const std::string& offeredDigits, const std::string& runningDigits) {
  return parseNumber(offeredDigits) > parseNumber(runningDigits);
}

std::string downloadProgressText(std::int64_t bytesReceived) {
  std::string digits = integerToText(bytesReceived / 1024);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return "Update status: " + grouped + "KB downloaded.";
}

std::string proposedFileName(const std::string& url) {
  auto slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace qv
