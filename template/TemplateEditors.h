// How the template model reaches its two editing windows, "Page Setup" and "Column Setup". The
// desktop program installs the real windows; tests install a scripted stand-in. Each call shows
// its window modally on the template, lets it store what it edits straight into the template, and
// returns whether the user confirmed (OK) rather than cancelled.
#pragma once

class clsTemplateData;

namespace qv {

class TemplateEditors {
 public:
  virtual ~TemplateEditors() = default;
  virtual bool editPage(clsTemplateData& tpl) = 0;
  virtual bool editColumns(clsTemplateData& tpl) = 0;
};

// The editors in force. Never null: without an installed implementation no window opens and
// both calls report a cancel.
TemplateEditors& templateEditors();
// Installs an implementation (not owned); nullptr restores the default.
void setTemplateEditors(TemplateEditors* implementation);

}  // namespace qv
