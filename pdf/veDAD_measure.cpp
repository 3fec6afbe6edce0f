// A document for working out layouts: everything as in a new document, written nowhere.
#include "pdf/veDAD.h"

void veDAD::BeginMeasuring() {
  AbortDoc();
  err = ErrorType{};
  mvarErrNumber = 0;
  mvarErrSource.clear();
  mvarErrDescription.clear();
  mvarMeasuring = true;
  mvarFileNumber = 1;
  // The same settings and objects as a document begun on a file.
  mvarXREFCount = 3;
  SetScale(1, 1);
  SetPaperSize(8, 0, 0);
  SetMargins(0, 0, 0, 0, true);
  SetPageView(0);
  SetViewerPreferences(4096);
  SetFont("Arial", 0, 0, 0);
}
