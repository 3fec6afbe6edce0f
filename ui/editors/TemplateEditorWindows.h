// The template editing windows the desktop program installs for the template model: "Page Setup"
// and "Column Setup", each a new modal window per call.
#pragma once

#include "template/TemplateEditors.h"

namespace qv {

class TemplateEditorWindows : public TemplateEditors {
 public:
  bool editPage(clsTemplateData& tpl) override;
  bool editColumns(clsTemplateData& tpl) override;
};

}  // namespace qv
