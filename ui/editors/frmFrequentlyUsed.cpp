/*
 * Shows one quick-fill list as lines of text in a small modal window and writes the edited lists
 * back to their file. addEdit hands editList a callback; the callback runs EditList, which opens
 * the window and turns its text back into entries. Read and write failures arrive as exceptions
 * and end in a message and a false return.
 */
#include "ui/editors/frmFrequentlyUsed.h"

#include <QPlainTextEdit>
#include <QResizeEvent>

#include "base/AppState.h"
#include "base/Dialogs.h"
#include "model/MiscExtends.h"
#include "model/XmlFile.h"
#include "ui/controls/ZtPushButton.h"

frmFrequentlyUsed::frmFrequentlyUsed(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Edit Quickfill"));
  setModal(true);
  taList = new QPlainTextEdit(this);
  taList->setObjectName(QStringLiteral("taList"));
  taList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  taList->setTabChangesFocus(true);
  taList->setGeometry(10, 10, 190, 229);
  PushButton1 = new ZtPushButton(QStringLiteral("Done"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setAutoDefault(false);
  PushButton1->setDefault(false);
  PushButton1->setGeometry(65, 251, 80, 25);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  setFixedSize(210, 284);
}

void frmFrequentlyUsed::PushButton1_Action() { done(QDialog::Accepted); }

// At the fixed size of 210 by 284 this gives the constructor's own numbers: a list of 190 by 229
// and a button 80 wide at 251.
void frmFrequentlyUsed::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  taList->setGeometry(10, 10, width() - 20, height() - 55);
  PushButton1->setGeometry(65, height() - 33, width() - 130, PushButton1->height());
}

void FrequentlyUsed::EditList() {
  frmFrequentlyUsed window;
  QString text;
  for (const std::string& entry : item) {
    // The line end goes before each entry, so a list with entries opens on an empty first line.
    text += QString::fromUtf8(MiscExtends::LineEnd.data(), static_cast<qsizetype>(MiscExtends::LineEnd.size()));
    text += QString::fromStdString(entry);
  }
  window.taList->setPlainText(text);
  // The result of exec is not looked at: reject does nothing, so the window closes through Done
  // and its text is taken as it stands.
  window.exec();
  item = splitEntries(window.taList->toPlainText().toStdString());
}

namespace qv::quickfill {

bool addEdit(Lists& lists, int n) {
  const std::filesystem::path file = appState().fQuickfill;
  try {
    editList(lists, n, file, [](FrequentlyUsed& list) { list.EditList(); });
    return true;
  } catch (const XmlReadError& error) {
    dialogs().showMessage(
        "The quick-fill lists could not be read, so they were not changed.\n\n" + std::string(error.what()),
        qv::MessageKind::Error);
  } catch (const FileWriteError& error) {
    dialogs().showMessage("The quick-fill lists could not be saved.\n\n" + std::string(error.what()),
                          qv::MessageKind::Error);
  }
  return false;
}

}  // namespace qv::quickfill
