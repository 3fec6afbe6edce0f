// The finished file (opening it in the viewer, its size and name) and the error record.
#include <system_error>

#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

void veDAD::OpenDoc() {
  std::filesystem::path file = GetFileNameAsFolderItem();
  if (!vbRoutines::FileExists(mvarFileName)) return;
  // The viewer opener reports a failed request by throwing; its error code is what the user
  // is told.
  std::int64_t code = 0;
  try {
    qv::openInViewer(file);
  } catch (const std::system_error& e) {
    code = e.code().value() != 0 ? e.code().value() : -1;
  } catch (const std::exception&) {
    code = -1;
  }
  if (code != 0) {
    qv::dialogs().showMessage("File: " + file.string() + "\nError code: " + qv::integerToText(code) +
                              "\nPlease install Adobe Reader or other software to view PDF files.");
  }
}

std::int64_t veDAD::FileSize() const { return mvarFileSize; }

std::filesystem::path veDAD::GetFileNameAsFolderItem() const { return std::filesystem::path(mvarFileName); }

void veDAD::zzError(const std::string& source, const std::string& detail) {
  err.Source = "veDAD." + source;
  if (!detail.empty()) err.Description += " - " + detail;
  mvarErrNumber = err.Number;
  mvarErrSource = err.Source;
  mvarErrDescription = err.Description;
}

std::string veDAD::ErrDescription() const { return mvarErrDescription; }
std::int64_t veDAD::ErrNumber() const { return mvarErrNumber; }
std::string veDAD::ErrSource() const { return mvarErrSource; }
