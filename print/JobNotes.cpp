#include "print/JobNotes.h"

#include <algorithm>

#include "print/SectionStretches.h"

namespace qv::print {
namespace {

// The printing runs on the main thread only.
std::vector<std::string>* current = nullptr;

}  // namespace

JobNotesScope::JobNotesScope(std::vector<std::string>& notes) : previous_(current) { current = &notes; }

JobNotesScope::~JobNotesScope() { current = previous_; }

void addNoteOnce(std::vector<std::string>& notes, const std::string& text) {
  if (std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(text);
}

void addJobNote(const std::string& text) {
  if (current) addNoteOnce(*current, text);
}

void noteNotInLibrary(bool sampler, const std::string& id, const std::string& logLabel) {
  const std::string kind = sampler ? "sampler" : "material";
  addJobNote("The " + kind + " " + quotedInNote(id) + " of log " + logLabel + " is not in the " + kind +
             " library; its " + (sampler ? "samples" : "layers") + " are drawn without a pattern.");
}

}  // namespace qv::print
