/*
 * Keeps the installed editors in one unowned global pointer, so an implementation must be replaced
 * or reset with nullptr before it is destroyed.
 */
#include "template/TemplateEditors.h"

namespace qv {
namespace {

class NoEditors : public TemplateEditors {
 public:
  bool editPage(clsTemplateData&) override { return false; }
  bool editColumns(clsTemplateData&) override { return false; }
};

NoEditors gNoEditors;
TemplateEditors* gEditors = nullptr;

}  // namespace

TemplateEditors& templateEditors() { return gEditors ? *gEditors : gNoEditors; }

void setTemplateEditors(TemplateEditors* implementation) { gEditors = implementation; }

}  // namespace qv
