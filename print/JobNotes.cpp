#include "print/JobNotes.h"

#include <algorithm>

#include "print/SectionStretches.h"

namespace qv::print {
namespace {

// The printing runs on the main thread only.
JobNotesScope* current = nullptr;

}  // namespace

JobNotesScope::JobNotesScope(std::vector<std::string>& notes) : notes_(&notes), previous_(current) { current = this; }

JobNotesScope::JobNotesScope() : notes_(nullptr), previous_(current) { current = this; }

JobNotesScope::~JobNotesScope() { current = previous_; }

void JobNotesScope::add(const std::string& text) {
  if (!notes_) return;
  std::vector<std::string>& notes = *notes_;
  if (notes.size() < heldCount_) held_.clear(), heldCount_ = 0;
  for (; heldCount_ < notes.size(); ++heldCount_) held_.insert(notes[heldCount_]);
  if (held_.insert(text).second) notes.push_back(text), ++heldCount_;
}

void addNoteOnce(std::vector<std::string>& notes, const std::string& text) {
  if (std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(text);
}

void addJobNote(const std::string& text) {
  if (current) current->add(text);
}

bool jobNotesKept() { return current && current->notes_; }

void noteNotInLibrary(bool sampler, const std::string& id, const std::string& logLabel) {
  const std::string kind = sampler ? "sampler" : "material";
  addJobNote("The " + kind + " " + quotedInNote(id) + " of log " + logLabel + " is not in the " + kind +
             " library; its " + (sampler ? "samples" : "layers") + " are drawn without a pattern.");
}

}  // namespace qv::print
