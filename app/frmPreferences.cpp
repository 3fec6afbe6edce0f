/*
 * Edits the program's folders and the automatic backup settings, which are kept in an XML
 * preferences file. The constructor builds two tab pages and ends with Event_Open, which fills
 * them from that file and from the folders in the application state. OK checks the interval,
 * builds a new document, carries over the elements this window does not own, saves, and then has
 * the App reset its folders. A refused interval or a failed save leaves the window open.
 */
#include "app/frmPreferences.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "app/App.h"
#include "app/SupportFolders.h"
#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"

namespace fs = std::filesystem;

namespace {

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

// Labels are 160 wide and right-aligned, so their texts end 12 before the field beside them: 42 +
// 160 = 202, with the field at 214.
QLabel* rightLabel(const char* text, QWidget* parent, int x, int y) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setGeometry(x, y, 160, 20);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// Starts the folder choice at what the field holds. When no folder comes back, the fallback
// replaces the field's text. A missing folder is created; the error code keeps a failed creation
// from throwing, and the path goes into the field either way.
void chooseInto(QLineEdit* field, const char* title, const char* prompt, const fs::path& fallBack) {
  auto chosen = MiscExtends::GetDirectory("Select", title, prompt, field->text().toStdString());
  fs::path folder = chosen ? *chosen : fallBack;
  std::error_code ec;
  if (!fs::exists(folder)) fs::create_directories(folder, ec);
  field->setText(q(folder));
}

}  // namespace

frmPreferences::frmPreferences(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Preferences"));
  setFixedSize(673, 269);
  // Asks for a title bar without a close button, so that OK is the visible way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  TabPanel1 = new QTabWidget(this);
  TabPanel1->setGeometry(20, 14, 633, 198);
  // The pages are made without a parent; addTab hands them to the tab panel, which then owns them
  // and their controls.
  auto* dirs = new QWidget();
  auto* backups = new QWidget();
  TabPanel1->addTab(dirs, QStringLiteral("Program Directories"));
  TabPanel1->addTab(backups, QStringLiteral("Automatic Backups"));
  // Positions inside a page are the window's, less the tab panel's corner and its tab row.
  const int dx = 20, dy = 14 + 24;

  cbDirectoryDefaults = new QCheckBox(QStringLiteral("Use Defaults"), dirs);
  // With dx 20 and dy 38, the window position 277, 63 becomes 257, 25 inside the page.
  cbDirectoryDefaults->setGeometry(277 - dx, 63 - dy, 119, 20);
  rightLabel("Default Data Directory", dirs, 42 - dx, 97 - dy);
  txtDataDirectory = new QLineEdit(dirs);
  txtDataDirectory->setGeometry(214 - dx, 96 - dy, 378, 22);
  pbDataDirectory = new QPushButton(QStringLiteral("..."), dirs);
  pbDataDirectory->setGeometry(604 - dx, 97 - dy, 30, 20);
  rightLabel("Templates Directory", dirs, 42 - dx, 129 - dy);
  txtTemplatesDirectory = new QLineEdit(dirs);
  txtTemplatesDirectory->setGeometry(214 - dx, 128 - dy, 378, 22);
  pbTemplatesDirectory = new QPushButton(QStringLiteral("..."), dirs);
  pbTemplatesDirectory->setGeometry(604 - dx, 129 - dy, 30, 20);
  rightLabel("Resources Directory", dirs, 42 - dx, 161 - dy);
  txtResourcesDirectory = new QLineEdit(dirs);
  txtResourcesDirectory->setGeometry(214 - dx, 160 - dy, 378, 22);
  pbResourcesDirectory = new QPushButton(QStringLiteral("..."), dirs);
  pbResourcesDirectory->setGeometry(604 - dx, 161 - dy, 30, 20);

  cbBackup = new QCheckBox(QStringLiteral("Automatically backup projects"), backups);
  cbBackup->setGeometry(210 - dx, 72 - dy, 253, 25);
  txtInterval = new QLineEdit(QStringLiteral("30"), backups);
  txtInterval->setGeometry(230 - dx, 100 - dy, 80, 25);
  lblInterval = new QLabel(QStringLiteral("minute intervals"), backups);
  lblInterval->setGeometry(315 - dx, 100 - dy, 118, 25);
  rightLabel("Backup Directory", backups, 40 - dx, 138 - dy);
  txtBackupDirectory = new QLineEdit(backups);
  txtBackupDirectory->setGeometry(212 - dx, 137 - dy, 378, 22);
  pbBackupDirectory = new QPushButton(QStringLiteral("..."), backups);
  pbBackupDirectory->setGeometry(602 - dx, 138 - dy, 30, 20);

  pbSave = new QPushButton(QStringLiteral("OK"), this);
  pbSave->setGeometry(573, 224, 80, 25);
  pbSave->setDefault(true);

  // clicked is sent for the user's clicks but not for setChecked, so code that sets a box must
  // call its action method itself, as Event_Open does.
  connect(cbBackup, &QCheckBox::clicked, this, &frmPreferences::cbBackup_Action);
  connect(cbDirectoryDefaults, &QCheckBox::clicked, this, &frmPreferences::cbDirectoryDefaults_Action);
  connect(pbDataDirectory, &QPushButton::clicked, this, &frmPreferences::pbDataDirectory_Action);
  connect(pbTemplatesDirectory, &QPushButton::clicked, this, &frmPreferences::pbTemplatesDirectory_Action);
  connect(pbResourcesDirectory, &QPushButton::clicked, this, &frmPreferences::pbResourcesDirectory_Action);
  connect(pbBackupDirectory, &QPushButton::clicked, this, &frmPreferences::pbBackupDirectory_Action);
  connect(pbSave, &QPushButton::clicked, this, &frmPreferences::pbSave_Action);
  // Has to come last, since it writes to the controls made above.
  Event_Open();
}

void frmPreferences::Event_Open() {
  const qv::AppState& s = qv::appState();
  pugi::xml_document doc;
  try {
    qv::loadXmlFile(doc, s.fPreferences);
  } catch (const std::exception&) {
    // An unreadable file opens as the defaults; OK writes a good one.
    doc.reset();
    // An empty root lets the lookups below run as usual and find nothing, so each takes its
    // default.
    doc.append_child("preferences");
  }
  pugi::xml_node root = doc.document_element();
  pugi::xml_node dirs = XMLExtends::GetChildWithTag(root, "directories");
  // The last argument is the value for a setting the file lacks. Such a file opens with the
  // default folders in use and backups ticked.
  bool defaults = XMLExtends::ToBoolean(XMLExtends::GetValue(dirs, "usedefaults", "true"));
  cbDirectoryDefaults->setChecked(defaults);
  cbDirectoryDefaults_Action();
  // These three fields show the folders held in the application state, not the texts in the file.
  // OK therefore writes the state's folders unless the user changes them.
  txtTemplatesDirectory->setText(q(s.fTemplates));
  txtResourcesDirectory->setText(q(s.fResources));
  txtDataDirectory->setText(q(s.fData));
  pugi::xml_node backup = XMLExtends::GetChildWithTag(root, "backup");
  cbBackup->setChecked(false);
  if (XMLExtends::ToBoolean(XMLExtends::GetValue(backup, "value", "true"))) cbBackup->setChecked(true);
  cbBackup_Action();
  txtInterval->setText(QString::fromStdString(XMLExtends::GetValue(backup, "interval", qv::kDefaultBackupInterval)));
  std::string backupDir = XMLExtends::GetValue(backup, "backupdirectory", "");
  // The backup folder is looked for under "backup", then under "directories", and last taken as
  // "backups" in the application data folder. OK writes it under "backup" alone, so a value found
  // under "directories" moves there with the next save.
  if (backupDir.empty()) backupDir = XMLExtends::GetValue(dirs, "backupdirectory", "");
  txtBackupDirectory->setText(backupDir.empty() ? q(s.fAppData / "backups") : QString::fromStdString(backupDir));
}

void frmPreferences::cbBackup_Action() {
  // Hiding the interval does not clear it: its text is still saved and shows again when the box is
  // ticked.
  txtInterval->setVisible(cbBackup->isChecked());
  lblInterval->setVisible(cbBackup->isChecked());
}

void frmPreferences::cbDirectoryDefaults_Action() {
  // The fields are editable only while the defaults are off. Disabled fields keep their text, and
  // OK saves it all the same.
  bool on = !cbDirectoryDefaults->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{txtDataDirectory, pbDataDirectory, txtResourcesDirectory,
                                                    pbResourcesDirectory, txtTemplatesDirectory, pbTemplatesDirectory})
    w->setEnabled(on);
}

void frmPreferences::pbDataDirectory_Action() {
  chooseInto(txtDataDirectory, "Select Data Folder",
             "This is the default data directory. When saving your logs, you can always select a different location by "
             "selecting File-Save As.",
             qv::specialFolder(qv::SpecialFolder::Documents) / "QuorvixData");
}

void frmPreferences::pbTemplatesDirectory_Action() {
  chooseInto(txtTemplatesDirectory, "Select Templates Folder", "This is the templates directory.",
             qv::appState().fAppData / "templates");
}

void frmPreferences::pbResourcesDirectory_Action() {
  chooseInto(txtResourcesDirectory, "Select Resources Folder",
             "This is the resources directory, which contains custom hatch and material patterns.",
             qv::appState().fAppData / "resources");
}

void frmPreferences::pbBackupDirectory_Action() {
  // The fallback here is a folder the application state already holds, while the templates and
  // resources choosers build theirs under fAppData.
  chooseInto(txtBackupDirectory, "Select Backup Folder",
             "This is the default backup directory. Note that many directories and files may be created in this "
             "directory.",
             qv::appState().fBackups);
}

void frmPreferences::pbSave_Action() {
  // The interval is kept written with a point, typed with either decimal mark.
  const std::string typedInterval = txtInterval->text().toStdString();
  // Empty when the text is no number. With "7,5" typed, the text kept is "7.5".
  const std::optional<std::string> interval = qv::typedNumber(typedInterval);
  // Backups ticked with an interval that gives no period would be saved as on and run as off.
  if (cbBackup->isChecked()) {
    // The interval has to pass two steps: "abc" gives no number and fails at once, while "0" is a
    // number and is left for backupPeriodOfMinutes to judge. With backups unticked neither step
    // runs, so a leftover bad interval does not block OK.
    const std::optional<double> minutes = interval ? qv::parseNumberStrict(*interval) : std::nullopt;
    if (!minutes || !qv::backupPeriodOfMinutes(*minutes)) {
      qv::dialogs().showMessage("The backup interval must be a number of minutes above 0, such as " +
                                    std::string(qv::kDefaultBackupInterval) + ".",
                                qv::MessageKind::Error);
      // Page 1 is the backups page. It is brought to the front before the field gets the focus, as
      // the user may have pressed OK from the directories page.
      TabPanel1->setCurrentIndex(1);
      txtInterval->setFocus();
      txtInterval->selectAll();
      return;
    }
  }
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("preferences");
  auto text = [](pugi::xml_node parent, const char* name, const QString& value) {
    // pugixml copies the value, so the temporary string may end with the statement. Characters
    // such as & and < are escaped when the document is written.
    parent.append_child(name).append_child(pugi::node_pcdata).set_value(value.toStdString().c_str());
  };
  pugi::xml_node backup = root.append_child("backup");
  text(backup, "value", cbBackup->isChecked() ? "True" : "False");
  // A usable number is stored in its form with a point. Anything else can get here only with
  // backups unticked and is stored just as typed.
  text(backup, "interval", QString::fromStdString(interval.value_or(typedInterval)));
  text(backup, "backupdirectory", txtBackupDirectory->text());
  pugi::xml_node dirs = root.append_child("directories");
  text(dirs, "usedefaults", cbDirectoryDefaults->isChecked() ? "True" : "False");
  // The folder texts are written even when the defaults are ticked, so the file holds both the
  // choice and the paths.
  text(dirs, "datadirectory", txtDataDirectory->text());
  text(dirs, "resourcedirectory", txtResourcesDirectory->text());
  text(dirs, "templatedirectory", txtTemplatesDirectory->text());
  // The file holds settings this window does not show (the update check's): they are kept.
  pugi::xml_document before;
  try {
    // Read before saveXmlFile replaces the same file; afterwards the settings to keep would be
    // gone.
    qv::loadXmlFile(before, qv::appState().fPreferences);
    for (pugi::xml_node child : before.document_element().children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string name = child.name();
      // These two were built anew above, and copying the old ones would put each in the file
      // twice. Case is ignored so that an element named "Backup" is recognised as well.
      if (qv::equalsIgnoreCase(name, "backup") || qv::equalsIgnoreCase(name, "directories")) continue;
      // Copies the element with its attributes and everything below it, so settings unknown to
      // this window survive unchanged.
      root.append_copy(child);
    }
  } catch (const std::exception&) {
    // An unreadable file has nothing to keep; OK writes a good one.
  }
  try {
    qv::saveXmlFile(doc, qv::appState().fPreferences);
  } catch (const qv::FileWriteError& e) {
    // The window stays open so nothing the user set is lost.
    qv::dialogs().showMessage("The preferences could not be saved: " + std::string(e.what()), qv::MessageKind::Error);
    return;
  }
  // Reached only after a successful save, so a failed one does not touch the running program's
  // folders. The test covers a missing App instance.
  if (App* a = App::instance()) a->ResetFolders();
  accept();
}
