#include "app/SupportFolders.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace qv {
namespace {

constexpr const char* kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

fs::path& masterSource() {
  static fs::path source;
  return source;
}

struct MasterCache {
  fs::path from;
  std::string text;
  bool loaded = false;
};

MasterCache& masterCache() {
  static MasterCache cache;
  return cache;
}

bool isFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

void makeFolder(const fs::path& p) {
  std::error_code ec;
  fs::create_directories(p, ec);
  if (!isFolder(p))
    throw std::runtime_error("The folder " + p.string() + " could not be created" + (ec ? ": " + ec.message() : "") + ".");
}

void writeIfMissing(const fs::path& file, const std::string& text) {
  if (!fs::exists(file)) writeFileReplacing(file, text);
}

// Parses "preferences.xml". A file that cannot be parsed is kept under another name, the default
// is written in its place and the user is told, so a damaged file neither stops the program nor
// is lost.
void loadPreferences(pugi::xml_document& doc, const fs::path& file) {
  try {
    loadXmlFile(doc, file);
    return;
  } catch (const XmlReadError&) {
  }
  fs::path aside = file.parent_path() / ("preferences (unreadable " + MiscExtends::GetDateString(true, true) + ").xml");
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) throw XmlReadError("The preferences file " + file.string() + " cannot be read and could not be kept aside: " + ec.message());
  writeFileReplacing(file, defaultPreferencesText());
  dialogs().showMessage("The preferences file could not be read. It was kept as \"" + aside.filename().string() +
                            "\" and the default preferences are used.",
                        qv::MessageKind::Error);
  loadXmlFile(doc, file);
}

pugi::xml_node rootOf(pugi::xml_document& doc) { return doc.document_element(); }

// Resolves a folder named in the preferences; nothing when it cannot be had.
std::optional<fs::path> namedFolder(const std::string& path) {
  if (path.empty()) return std::nullopt;
  return MiscExtends::GetOrCreateDirectory(path, false);
}

void writeMasterTemplates(AppState& state) {
  const std::string* text = nullptr;
  try {
    text = &masterTemplateText();
  } catch (const std::exception& e) {
    dialogs().showMessage("The built-in master template could not be read, so the master templates were not written: " +
                              std::string(e.what()),
                          qv::MessageKind::Error);
    return;
  }
  static const int counts[] = {0, 2, 4, 2, 1};
  static const bool wells[] = {false, false, false, true, false};
  static const bool fields[] = {false, false, false, false, true};
  try {
    for (const std::string& name : state.masterTemplateName) writeFileReplacing(state.fTemplates / name, *text);
    for (std::size_t i = 1; i < state.masterTemplateName.size(); ++i)
      UpdateTemplate(state.fTemplates / state.masterTemplateName[i], counts[i], wells[i], fields[i]);
  } catch (const FileWriteError& e) {
    dialogs().showMessage("The master templates could not be written into the templates folder " +
                              state.fTemplates.string() + ": " + e.what(),
                          qv::MessageKind::Error);
  }
}

}  // namespace

std::string defaultPreferencesText() {
  return std::string(kDeclaration) +
         "<preferences><backup><value>true</value><interval>30</interval></backup><directories><usedefaults>true</"
         "usedefaults></directories></preferences>";
}

std::string emptyLibraryText(const std::string& rootName) {
  return std::string(kDeclaration) + "<" + rootName + "></" + rootName + ">";
}

const std::vector<std::string>& masterTemplateNames() {
  static const std::vector<std::string> names = {"(master 0 lab).tpl", "(master 2 lab).tpl", "(master 4 lab).tpl",
                                                 "(master well 2 lab).tpl", "(master field).tpl"};
  return names;
}

void setMasterTemplateSource(const fs::path& file) {
  masterSource() = file;
  masterCache() = MasterCache{};
}

const std::string& masterTemplateText() {
  MasterCache& cache = masterCache();
  if (cache.loaded) return cache.text;
  fs::path file = masterSource().empty() ? builtInResourcesFolder() / "mastertemplate.tpl" : masterSource();
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("the file " + file.string() + " cannot be read.");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw std::runtime_error("the file " + file.string() + " cannot be read.");
  cache.text = s.str();
  cache.from = file;
  cache.loaded = true;
  return cache.text;
}

void SetupFolders(AppState& state) {
  // 1. The support folder: the first candidate whose "quorvix" holds the preferences.
  state.fAppData.clear();
  for (SpecialFolder candidate : {SpecialFolder::ApplicationData, SpecialFolder::SharedDocuments, SpecialFolder::Home}) {
    fs::path folder = specialFolder(candidate) / "quorvix";
    if (isFile(folder / "preferences.xml")) {
      state.fAppData = folder;
      break;
    }
  }
  if (state.fAppData.empty()) {
    state.fAppData = specialFolder(SpecialFolder::Home) / "quorvix";
    makeFolder(state.fAppData);
  }

  // 2. The temporary folder.
  state.fTemporaryFolder.clear();
  temporaryFolder();

  // 3.-4. The preferences.
  state.fPreferences = state.fAppData / "preferences.xml";
  writeIfMissing(state.fPreferences, defaultPreferencesText());
  pugi::xml_document prefs;
  loadPreferences(prefs, state.fPreferences);
  pugi::xml_node root = rootOf(prefs);
  state.fBackups.clear();
  state.fResources.clear();
  state.fTemplates.clear();
  state.fData.clear();
  pugi::xml_node directories = XMLExtends::GetChildWithTag(root, "directories");
  pugi::xml_node backup = XMLExtends::GetChildWithTag(root, "backup");

  const fs::path defBackups = state.fAppData / "backups";
  const fs::path defResources = state.fAppData / "resources";
  const fs::path defTemplates = state.fAppData / "templates";
  const fs::path defData = specialFolder(SpecialFolder::Documents);

  bool useDefaults = XMLExtends::ToBoolean(XMLExtends::GetValue(directories, "usedefaults", "true"));
  bool backupsFailed = false;
  // The backups folder is chosen on the backup page of the preferences whatever "Use Defaults"
  // says, so it is read under "backup" first; older files keep it under "directories".
  std::string backupPath = XMLExtends::GetValue(backup, "backupdirectory", "");
  if (backupPath.empty() && !useDefaults)
    backupPath = XMLExtends::GetValue(directories, "backupdirectory", defBackups.string());
  if (!backupPath.empty()) {
    if (auto f = namedFolder(backupPath)) state.fBackups = *f;
    else backupsFailed = true;
  }
  if (!useDefaults) {
    std::string resources = XMLExtends::GetValue(directories, "resourcedirectory", defResources.string());
    std::string templates = XMLExtends::GetValue(directories, "templatedirectory", defTemplates.string());
    std::string data = XMLExtends::GetValue(directories, "datadirectory", defData.string());
    if (auto f = namedFolder(resources)) state.fResources = *f;
    if (auto f = namedFolder(templates)) state.fTemplates = *f;
    if (auto f = namedFolder(data)) state.fData = *f;
    if (backupsFailed)
      dialogs().showMessage("There was an error setting the backups directory. The default value will be used.",
                            qv::MessageKind::Warning);
    if (state.fResources.empty())
      dialogs().showMessage("There was an error setting the resources directory. The default value will be used.",
                            qv::MessageKind::Warning);
    if (state.fTemplates.empty())
      dialogs().showMessage("There was an error setting the templates directory. The default value will be used.",
                            qv::MessageKind::Warning);
    if (state.fData.empty())
      dialogs().showMessage("There was an error setting the data directory. The default value will be used.",
                            qv::MessageKind::Warning);
  } else if (backupsFailed) {
    dialogs().showMessage("There was an error setting the backups directory. The default value will be used.",
                          qv::MessageKind::Warning);
  }
  if (state.fBackups.empty()) state.fBackups = defBackups;
  if (state.fResources.empty()) state.fResources = defResources;
  if (state.fTemplates.empty()) state.fTemplates = defTemplates;
  if (state.fData.empty()) state.fData = defData;

  // 9. Backups and resources; a failure here shows later, where the folder is used.
  std::error_code ignored;
  fs::create_directories(state.fBackups, ignored);
  fs::create_directories(state.fResources, ignored);

  // 10. The user's library files.
  state.fMaterials = state.fResources / "materials.xml";
  writeIfMissing(state.fMaterials, emptyLibraryText("materials"));
  state.fSamplers = state.fResources / "samplers.xml";
  writeIfMissing(state.fSamplers, emptyLibraryText("samplers"));
  state.fHatch = state.fResources / "hatch.xml";
  writeIfMissing(state.fHatch, emptyLibraryText("hatchpatterns"));
  state.fQuickfill = state.fResources / "quickfill.xml";
  state.fRecent = state.fResources / "recent.xml";

  // 11.-14. The templates folder and the master templates.
  makeFolder(state.fTemplates);
  state.masterTemplateName = masterTemplateNames();
  fs::remove(state.fTemplates / "(master).tpl", ignored);
  writeMasterTemplates(state);

  // 15. The local help.
  state.fHelpIndex = executableFolder() / "helpdocs";
}

void ResetTemporaryFolder(AppState& state) {
  // The system's temporary folder first (the base layer's private folder there), then a private
  // "quorvix_temp" on the Desktop, then in Documents; in each, this copy's own folder.
  const SpecialFolder places[] = {SpecialFolder::Temporary, SpecialFolder::Desktop, SpecialFolder::Documents};
  for (SpecialFolder place : places) {
    try {
      state.fTemporaryFolder.clear();
      if (place == SpecialFolder::Temporary) temporaryFolder();
      else temporaryFolderIn(specialFolder(place) / "quorvix_temp");
      return;
    } catch (const std::exception&) {
    }
  }
}

void UpdateTemplate(const fs::path& file, int count, bool well, bool field) {
  clsTemplateData tpl;
  tpl.OpenTemplate(file, false);
  double labTotal = 0;
  double wellTotal = 0;
  auto typeOf = [](const ::Column& c) { return static_cast<long long>(parseNumber(c.ColumnType)); };
  auto widthIn = [](const ::Column& c) { return MiscExtends::ConvertUnits(c.Width, MiscExtends::Inches); };
  auto indexOf = [&](const std::string& name) -> long {
    for (std::size_t i = 0; i < tpl.Displayed.size(); ++i)
      if (equalsIgnoreCase(tpl.Displayed[i], name)) return static_cast<long>(i);
    return -1;
  };

  for (int t = 10 + count; t >= 11; --t) {
    for (::Column& c : tpl.Column) {
      if (typeOf(c) != t) continue;
      c.Visible = "true";
      std::string name = c.getColumnType();
      if (!MiscExtends::Contains(tpl.Displayed, name)) {
        labTotal += widthIn(c);
        long at = indexOf("Material Description");
        if (at >= 0) tpl.Displayed.insert(tpl.Displayed.begin() + at + 1, name);
      }
      break;
    }
  }
  if (well) {
    for (::Column& c : tpl.Column) {
      if (typeOf(c) != 9) continue;
      c.Visible = "true";
      std::string name = c.getColumnType();
      if (!MiscExtends::Contains(tpl.Displayed, name)) {
        wellTotal += widthIn(c);
        long at = indexOf("Remarks");
        if (at >= 0) tpl.Displayed.insert(tpl.Displayed.begin() + at, name);
      }
      break;
    }
  }
  if (field) {
    for (::Column& c : tpl.Column) {
      long long t = typeOf(c);
      if (t != 0 && t != 6 && t != 7) continue;
      c.Visible = "false";
      std::string name = c.getColumnType();
      if (MiscExtends::Contains(tpl.Displayed, name)) {
        labTotal -= widthIn(c);
        for (long i = static_cast<long>(tpl.Displayed.size()) - 1; i >= 0; --i)
          if (equalsIgnoreCase(tpl.Displayed[i], name)) tpl.Displayed.erase(tpl.Displayed.begin() + i);
      }
    }
  }
  // Widths are written to four decimals at most, which the master's widths never need more of.
  auto inches = [](double w) { return numberToText(std::round(w * 10000.0) / 10000.0) + " in"; };
  for (::Column& c : tpl.Column) {
    if (c.ColumnType == "8") c.Width = inches(widthIn(c) - labTotal);
    else if (c.ColumnType == "10") c.Width = inches(widthIn(c) - wellTotal);
  }
  tpl.SaveTemplate();
}

std::optional<long long> backupPeriodOfMinutes(double minutes) {
  double ms = std::trunc(minutes * 60000.0);
  // Zero or a negative period would fire without pause.
  if (!(ms >= 1)) return std::nullopt;
  // A timer runs at most this long; a longer interval (or an infinite one) is cut to it.
  return static_cast<long long>(std::min(ms, static_cast<double>(std::numeric_limits<int>::max())));
}

std::optional<long long> backupPeriod(const fs::path& preferences) {
  pugi::xml_document doc;
  loadXmlFile(doc, preferences);
  pugi::xml_node backup = XMLExtends::GetChildWithTag(doc.document_element(), "backup");
  if (!XMLExtends::ToBoolean(XMLExtends::GetValue(backup, "value", ""))) return std::nullopt;
  if (auto period = backupPeriodOfMinutes(parseNumber(XMLExtends::GetValue(backup, "interval", "")))) return period;
  return backupPeriodOfMinutes(parseNumber(kDefaultBackupInterval));
}

UpdateSettings updateSettings(const fs::path& preferences) {
  pugi::xml_document doc;
  loadXmlFile(doc, preferences);
  pugi::xml_node updates = XMLExtends::GetChildWithTag(doc.document_element(), "updates");
  UpdateSettings s;
  s.feedAddress = trim(XMLExtends::GetValue(updates, "feedaddress", ""));
  s.feedKey = trim(XMLExtends::GetValue(updates, "feedkey", ""));
  s.installerKey = trim(XMLExtends::GetValue(updates, "installerkey", ""));
  return s;
}

std::string preferredBackupDirectory(const fs::path& preferences) {
  pugi::xml_document doc;
  loadXmlFile(doc, preferences);
  pugi::xml_node root = doc.document_element();
  std::string path = XMLExtends::GetValue(XMLExtends::GetChildWithTag(root, "backup"), "backupdirectory", "");
  if (path.empty()) path = XMLExtends::GetValue(XMLExtends::GetChildWithTag(root, "directories"), "backupdirectory", "");
  return path;
}

}  // namespace qv
