// The program's single application object. It settles the support folders at start-up, owns the
// shared menu bar and answers every menu command the frontmost window does not, opens log windows
// for new and handed-over documents, keeps the recent files, reports errors nobody handled and
// empties the temporary folder when the program quits. The folders and files it settles live in
// qv::appState(), where the core reads them.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "base/AppState.h"

class frmLog;
class clsPatternDefinitions;
class UpdateChecker;

class App : public QApplication {
  Q_OBJECT

 public:
  App(int& argc, char** argv);
  ~App() override;

  // The application object, or nullptr when the running QApplication is not the program's.
  static App* instance();

  static constexpr int MajorVersion = 4;
  static constexpr int MinorVersion = 8;
  static constexpr int BugVersion = 2;
  static constexpr int NonReleaseVersion = 2;
  static constexpr double FeetToMeters = qv::AppState::FeetToMeters;
  static constexpr double MetersToFeet = qv::AppState::MetersToFeet;

  // The log window that application-level commands act on: the one activated last. A window
  // that has closed counts as none.
  QPointer<frmLog> ActiveWindow;
  std::filesystem::path mPrefFolder;
  bool showUpdateResults = false;
  std::unique_ptr<UpdateChecker> updater;
  // A pending installation. The program installs nothing itself (an offered update opens its
  // download page), so nothing is ever put here; it is released at quit.
  std::shared_ptr<QObject> UpdateInitiater;

  // ---- start-up and application events ----
  // Sets the version, installs the platform services (dialogs, viewer, system log, material
  // library), creates the shared menu bar and binds the application's menu handlers.
  void Startup();
  // The open event: folders, "Formatted Entry" checked, "Open Recent", the silent update check.
  void Open();
  void NewDocument();
  void OpenDocument(const std::filesystem::path& file);
  // Runs the program until it quits and returns its exit code: once the event loop runs, the
  // open event settles the folders, then the documents named open, or a new project when there
  // are none.
  int Run(std::vector<std::filesystem::path> documents);
  // Opens an existing file as a document, else tells the user it does not exist.
  void OpenFile(const std::filesystem::path& file);
  // The close event: empties and deletes the temporary folder.
  void Close();
  // The report of an error nobody handled; true on every path that returns.
  bool UnhandledException(std::exception_ptr error, std::vector<std::string> stack);
  void EnableMenuItems();

  // ---- folders ----
  // Settles the folders, then reads the update check's settings from the preferences file.
  void SetupFolders();
  // The update feed's address and the two update keys from the preferences file ("updates"); a
  // setting the file does not hold takes its built-in default. Run by SetupFolders.
  void ReadUpdateSettings();
  void ResetFolders();
  void ResetTemporaryFolder();
  std::filesystem::path PrefFolder() const { return mPrefFolder; }
  void SetBackup(frmLog* window);
  void SetBackupAll();

  // ---- recent files ----
  void AddToOpenRecents(const std::string& path, int position);
  void ConstructOpenRecents();

  // ---- commands ----
  // Hands a chosen menu item to the frontmost log window's handler, else to the application's.
  // Returns whether a handler took it.
  bool MenuItemChosen(const QString& name);
  bool hasHandler(const QString& name) const { return handlers_.count(name) != 0; }
  void HelpAbout();
  void HelpIndex(bool online);
  // The built-in sample project's text, read once; empty (and reported) when it cannot be read.
  const std::string& sampleProjectText();
  void FillAllTemplates();
  std::vector<std::string> LoadHatchList();
  void ToolsEditMaterials();
  void ToolsEditSamplers();
  void ToolsEditHatchDefinitions();
  void ToolsViewHatchPatternsPDF();
  void ToolsViewMaterialPatternsPDF();
  void ToolsIncorporateUserHatches() {}
  void ToolsInstallTemplate(std::optional<std::filesystem::path> file);
  void ToolsResetHatchDefinitions();
  void CheckForUpdates(bool showResults);
  void HandlePostCheck();

  // The open log windows, in the application's window order.
  std::vector<frmLog*> logWindows() const;
  frmLog* frontLogWindow() const;

  // ---- platform services, replaceable by tests and by the windows built later ----
  std::function<frmLog*()> newLogWindow;
  std::function<void(const QUrl&)> openUrl;
  // The viewer opener Startup installs: hands a finished file to launch (the system's opener of
  // documents) and reports a refusal by throwing, so that whoever opens the file tells the user.
  static std::function<void(const std::filesystem::path&)> viewerOpener(std::function<bool(const QUrl&)> launch);
  std::function<bool(const QString& host)> hostResolves;
  std::function<bool()> networkAvailable;
  // The platform's tick counter, in sixtieths of a second.
  std::function<double()> tickCount;
  std::function<void()> requestQuit;
  // The library editors and the template catalogue; until they are installed the commands go
  // on as after the window was closed unchanged.
  std::function<void(clsPatternDefinitions&, const std::vector<std::string>&, int)> patternManager;
  std::function<void()> hatchEditor;
  std::function<void()> browseTemplates;

  // ---- settings (web addresses and the update keys), with built-in defaults ----
  QString webHost = QStringLiteral("www.tarnwick.com");
  QString onlineGuideAddress = QStringLiteral("https://docs.tarnwick.com");
  QString contactAddress = QStringLiteral("https://www.tarnwick.com/contact/");
  QString tutorialsAddress = QStringLiteral("https://www.tarnwick.com/blog");
  static constexpr const char* defaultUpdateFeedAddress = "https://updates.tarnwick.com/quorvix4/kaju/updates.json";
  QString updateFeedAddress = QString::fromLatin1(defaultUpdateFeedAddress);
  QString xmlFeedAddress = QStringLiteral("https://www.tarnwick.com/quorvix4/updates.xml");
  QString webSiteAddress = QStringLiteral("https://www.tarnwick.com");
  // The public keys that check the update feed's signature and a downloaded installer's: PEM,
  // or the hexadecimal digits of the key's DER SubjectPublicKeyInfo. Empty (the default): no
  // feed is fetched and no downloaded installer is opened. Set from the preferences file.
  std::string updatePublicKey;
  std::string installerSigningKey;

  bool quitting = false;
  double quitTime = 0;

 protected:
  bool notify(QObject* receiver, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void bindHandlers();
  template <typename F>
  bool forward(F&& f);
  std::map<QString, std::function<bool()>> handlers_;
  std::optional<std::string> sample_;
};
