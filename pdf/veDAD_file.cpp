// The finished file (opening it in the viewer, its size and name) and the error record.
#include <system_error>

#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

// Shows the finished file in the system viewer and keeps the record of the last error. zzError
// fills both err and the mvarErr fields that the three getters return, and zzWriteFailed adds the
// clean-up and a throw for failed writes. zzErrorNumber reduces an exception to the number such a
// record needs.
void veDAD::OpenDoc() {
  std::filesystem::path file = GetFileNameAsFolderItem();
  if (!vbRoutines::FileExists(mvarFileName)) return;
  // The viewer opener reports a failed request by throwing; its error code is what the user
  // is told.
  std::int64_t code = 0;
  try {
    qv::openInViewer(file);
  } catch (const std::system_error& e) {
    // Zero means success below, so an exception whose code is 0 is reported as -1.
    code = e.code().value() != 0 ? e.code().value() : -1;
  } catch (const std::exception&) {
    code = -1;
  }
  if (code != 0) {
    qv::dialogs().showMessage("File: " + file.string() + "\nError code: " + qv::integerToText(code) +
                                  "\nPlease install Adobe Reader or other software to view PDF files.",
                              qv::MessageKind::Error);
  }
}

std::int64_t veDAD::FileSize() const { return mvarFileSize; }

std::filesystem::path veDAD::GetFileNameAsFolderItem() const { return std::filesystem::path(mvarFileName); }

void veDAD::zzError(const std::string& source, const std::string& detail, std::int64_t number) {
  err.Number = number;
  err.Source = "veDAD." + source;
  // The detail is added to the text err.Description already holds rather than replacing it.
  if (!detail.empty()) err.Description += " - " + detail;
  mvarErrNumber = err.Number;
  mvarErrSource = err.Source;
  mvarErrDescription = err.Description;
}

std::int64_t veDAD::zzErrorNumber(const std::exception& e) {
  if (const auto* system = dynamic_cast<const std::system_error*>(&e)) return system->code().value();
  if (const auto* read = dynamic_cast<const qv::FileReadError*>(&e); read && read->errorNumber() != 0)
    return read->errorNumber();
  return -1;
}

// Copies the name first, so that the record and the message keep it whatever closing does. It ends
// in a throw, so callers never continue past it.
void veDAD::zzWriteFailed(const std::system_error& e, const std::string& source) {
  const std::string name = mvarFileName;
  zzCloseOutput();
  mvarFileNumber = 0;
  mvarFileSize = 0;
  zzError(source, name, e.code().value());
  throw std::runtime_error("Writing the PDF file \"" + name + "\" failed: " + qv::systemReason(e.code().value()) +
                           ".");
}

std::string veDAD::ErrDescription() const { return mvarErrDescription; }
std::int64_t veDAD::ErrNumber() const { return mvarErrNumber; }
std::string veDAD::ErrSource() const { return mvarErrSource; }
