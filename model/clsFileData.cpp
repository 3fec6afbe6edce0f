/*
 * Loads a project's logs and fence settings from XML and writes them back. The two file-based Open
 * overloads record the path, empty Logs, parse, and hand over to readFileDocument, which settles
 * version and extension with the user before the model is filled; the text overload goes straight
 * to readLogs. A converted or renamed file is saved again at the end, once the model is complete.
 * Callers of a file Open have to look at OpenAborted, since a refusal returns normally with no
 * logs.
 */
#include "model/clsFileData.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/SafeFiles.h"
#include "base/TextUtil.h"
#include "model/DataFileError.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"
#include "model/XmlTextWriter.h"

namespace fs = std::filesystem;

clsFileData::clsFileData() { Constructor(); }

void clsFileData::Constructor() {
  Logs.clear();
  OpenAborted = false;
  UseFenceOverrides = "false";
  File = qv::temporaryFolder() / "tmpfile.qvx";
  auto log = std::make_shared<LogData>();
  log->Label = "Unnamed";
  Logs.push_back(log);
  FenceOptions = clsFenceOptions();
}

// Never returns 0: equal labels give -1 whichever comes first, so only the result 1 is definite
// about the order.
int clsFileData::LogCompare(const LogData& first, const LogData& second) {
  return qv::compareIgnoreCase(first.Label, second.Label) > 0 ? 1 : -1;
}

// The names are worked out without throwing: a name too long for the folder is simply not taken
// yet, and creating or renaming to it then fails with the system's reason.
fs::path clsFileData::oldVersionName(const fs::path& file) {
  std::string name = file.filename().string();
  // For "job.qvx" the names tried are "job.qvx.old", "job.qvx.1.old", "job.qvx.2.old".
  // symlink_status looks at a link itself, so a link whose target is gone still counts as taken.
  fs::path candidate = file.parent_path() / (name + ".old");
  std::error_code ec;
  for (std::int64_t counter = 1; fs::exists(fs::symlink_status(candidate, ec)); ++counter)
    candidate = file.parent_path() / (name + "." + qv::integerToText(counter) + ".old");
  return candidate;
}

fs::path clsFileData::currentName(const fs::path& file) {
  std::string name = file.filename().string();
  // Cuts four characters whatever they are: "job.qvx" gives "job.qv4", then "job1.qv4". An
  // old-format file already called "job.qv4" finds its own name taken and so becomes "job1.qv4".
  std::string base = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
  fs::path candidate = file.parent_path() / (base + kCurrentExtension);
  std::error_code ec;
  for (std::int64_t counter = 1; fs::exists(fs::symlink_status(candidate, ec)); ++counter)
    candidate = file.parent_path() / (base + qv::integerToText(counter) + kCurrentExtension);
  return candidate;
}

void clsFileData::Open(const fs::path& file) {
  // Set before parsing: when loading throws, File already names this file and Logs is empty.
  File = file;
  pugi::xml_document doc;
  Logs.clear();
  qv::loadXmlFile(doc, file);
  readFileDocument(file, doc);
}

void clsFileData::Open(const fs::path& file, const std::string& content) {
  File = file;
  pugi::xml_document doc;
  Logs.clear();
  qv::loadXmlText(doc, content);
  readFileDocument(file, doc);
}

namespace {

// A data file's root is "Document". Files of older versions may call it otherwise, but every one
// holds its logs as "Dataset" elements; XML with neither (a page template, a settings file) is
// no project, and converting it would only give an empty one.
bool holdsProject(const pugi::xml_document& doc) {
  pugi::xml_node root = doc.document_element();
  auto isLog = [](pugi::xml_node node) {
    return node.type() == pugi::node_element && qv::equalsIgnoreCase(node.name(), "Dataset");
  };
  // find_node searches only below the root, hence the separate test of the root itself.
  return qv::equalsIgnoreCase(root.name(), "Document") || isLog(root) || root.find_node(isLog);
}

}  // namespace

void clsFileData::readFileDocument(const fs::path& file, const pugi::xml_document& doc) {
  pugi::xml_node root = doc.document_element();

  std::string version = XMLExtends::GetAttrValue(root, "Version", "n/a");
  std::string name = file.filename().string();
  if (!holdsProject(doc)) throw DataFileError("The file \"" + name + "\" is not a project file.");

  // A root without a Version attribute counts as old, as does "3.5"; "4" is current.
  bool convert = version == "n/a" || qv::parseNumber(version) < 4;
  // Requires !convert, so the two cases exclude each other. A name shorter than four characters is
  // compared whole and cannot match.
  bool rename = !convert && qv::toLowerCase(name.size() >= 4 ? name.substr(name.size() - 4) : name) ==
                                qv::toLowerCase(kOldExtension);
  bool mustSave = false;
  // Worked out only when a question needs them.
  fs::path keepOld = convert ? oldVersionName(file) : fs::path();
  fs::path newName = convert || rename ? currentName(file) : fs::path();

  auto renameFile = [&] {
    std::error_code ec;
    fs::rename(file, newName, ec);
    if (ec)
      throw DataFileError("The file \"" + name + "\" could not be renamed as \"" + newName.filename().string() +
                          "\" (" + ec.message() + "). It was not opened.");
    File = newName;
    mustSave = true;
  };

  if (convert) {
    qv::DialogRequest ask;
    ask.icon = 3;
    ask.title = name;
    ask.message = "This file is from a previous version of Quorvix. \n\nIt will be converted and saved as:\n" +
                  newName.filename().string();
    ask.explanation = "The existing file will be renamed as:\n" + keepOld.filename().string();
    ask.actionCaption = "Convert File";
    ask.cancelCaption = "Do not open";
    if (qv::dialogs().ask(ask) != qv::DialogButton::Action) {
      OpenAborted = true;
      return;
    }
    // Without a copy of the old version the conversion would overwrite the only one.
    // A copy that fails half-way is removed: no partial ".old" stays behind.
    try {
      // The copy comes before the rename: "job.qvx" is duplicated as "job.qvx.old", then itself
      // becomes "job.qv4", which the closing Save overwrites in the new format.
      qv::copyToNewFile(file, keepOld);
    } catch (const std::system_error& e) {
      throw DataFileError("The file \"" + name + "\" was not converted: its old version could not be kept as \"" +
                          keepOld.filename().string() + "\" (" + qv::systemReason(e.code().value()) +
                          "). The file was left as it was.");
    }
    try {
      renameFile();
    } catch (...) {
      // Takes back the copy when the rename failed; a failure to remove it is ignored so that the
      // rename's own exception gets through.
      std::error_code ignored;
      fs::remove(keepOld, ignored);
      throw;
    }
  } else if (rename) {
    qv::DialogRequest ask;
    ask.icon = 3;
    ask.message = name +
                  " is a current data file, but has an extension from a previous version. \n\nThe file will be "
                  "renamed as:\n" +
                  newName.filename().string();
    ask.explanation = "Quorvix now uses a '.qv4' file extension.";
    ask.actionCaption = "Update file";
    ask.cancelCaption = "Do not open";
    if (qv::dialogs().ask(ask) != qv::DialogButton::Action) {
      OpenAborted = true;
      return;
    }
    // No copy is kept here because the content is already in the current format; only the name
    // changes before the file is saved again.
    renameFile();
  }

  readLogs(root);
  FenceOptions = clsFenceOptions(XMLExtends::GetChildWithTag(root, "fence"));
  if (mustSave) Save(File);
}

void clsFileData::Open(const std::string& text) {
  // Without a path, a later Save(File) asks the user where to write.
  File.reset();
  pugi::xml_document doc;
  Logs.clear();
  qv::loadXmlText(doc, text);
  pugi::xml_node root = doc.document_element();
  readLogs(root);
  FenceOptions = clsFenceOptions(XMLExtends::GetChildWithTag(root, "fence"));
}

// Appends to Logs in document order without emptying it; each Open does that first.
void clsFileData::readLogs(pugi::xml_node root) {
  for (pugi::xml_node dataset : qv::childrenWithTag(root, "Dataset")) {
    auto log = std::make_shared<LogData>();
    log->Label = XMLExtends::GetAttrValue(dataset, "Label", "");
    log->SetData(dataset);
    Logs.push_back(log);
    qv::dialogs().yieldToEventLoop();
  }
}

void clsFileData::Save(const std::optional<fs::path>& file) {
  for (const auto& log : Logs)
    if (!log) throw NilObjectException("an absent log in the project");
  fs::path target;
  if (file) {
    target = *file;
  } else {
    qv::FileRequest request;
    request.title = "Select a log file";
    request.initialFolder = qv::specialFolder(qv::SpecialFolder::Documents);
    request.extensions = {std::string(kCurrentExtension).substr(1)};
    std::optional<fs::path> chosen = qv::dialogs().chooseSaveFile(request);
    // A cancelled dialog ends without an error. A chosen path goes into target only; File is not
    // changed.
    if (!chosen) return;
    target = *chosen;
  }
  // Written straight from the model: a document of the whole project first would cost as much
  // time and memory again as the model holds.
  const pugi::xml_document fence = FenceOptions.GetData();
  qv::saveXmlText(target, [&](pugi::xml_writer& sink) {
    qv::XmlTextWriter out(sink);
    out.declaration();
    out.open("Document");
    out.attribute("Title", "Quorvix");
    // readFileDocument compares this number on the next Open, so a saved file is not converted
    // again.
    out.attribute("Version", kFormatVersion);
    out.attribute("FullVersion", qv::appState().fullVersion);
    for (const auto& log : Logs) log->WriteDataTo(out);
    out.node(fence.document_element());
    out.close();
    out.flush();
  });
}

void clsFileData::SortLogs() {
  std::stable_sort(Logs.begin(), Logs.end(), [](const std::shared_ptr<LogData>& a, const std::shared_ptr<LogData>& b) {
    // Equal labels give false both ways, as stable_sort requires of its comparison, and so keep
    // their order.
    return LogCompare(*b, *a) == 1;  // a goes before b when b sorts after it
  });
}

void clsFileData::Swap(int from, int to) {
  if (from < 0 || static_cast<std::size_t>(from) >= Logs.size())
    throw std::out_of_range("clsFileData.Swap: no log at position " + std::to_string(from));
  std::shared_ptr<LogData> log = Logs[static_cast<std::size_t>(from)];
  Logs.erase(Logs.begin() + from);
  // The target position counts in the list already shortened: with A B C D, Swap(0, 2) gives B C A
  // D, and a position equal to the shortened size appends. A bad position is found only after the
  // erase, so the log is put back before throwing.
  if (to < 0 || static_cast<std::size_t>(to) > Logs.size()) {
    Logs.insert(Logs.begin() + from, log);
    throw std::out_of_range("clsFileData.Swap: no position " + std::to_string(to));
  }
  Logs.insert(Logs.begin() + to, log);
}
