// "Edit Quickfill": one quick-fill list as lines of text, closed with "Done" (there is no cancel).
#pragma once

#include <QDialog>

#include <vector>

#include "ui/editors/QuickFillFile.h"

class QPlainTextEdit;
class ZtPushButton;

class frmFrequentlyUsed : public QDialog {
  Q_OBJECT

 public:
  explicit frmFrequentlyUsed(QWidget* parent = nullptr);

  QPlainTextEdit* taList = nullptr;
  ZtPushButton* PushButton1 = nullptr;

  void PushButton1_Action();

 protected:
  void reject() override {}
  void resizeEvent(QResizeEvent* event) override;
};

namespace qv::quickfill {

// The log header field's "Add/Edit" command for list n of a window's lists: edits the list in
// "Edit Quickfill" and rewrites the file named by the application state's fQuickfill, keeping what
// other windows wrote there since (editList). A file that cannot be read is left as it is and the
// user is told, as is a failed write. Returns whether the file was written.
bool addEdit(Lists& lists, int n);

}  // namespace qv::quickfill
