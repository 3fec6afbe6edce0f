#include "ui/editors/RecordEditorHost.h"

namespace qv {

RecordEditorHost& activeLogWindow() {
  static RecordEditorHost host;
  return host;
}

}  // namespace qv
