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
  const std::hash<std::string> hash;
  if (notes.size() < heldCount_) held_.clear(), heldCount_ = 0;
  for (; heldCount_ < notes.size(); ++heldCount_) held_.emplace(hash(notes[heldCount_]), heldCount_);
  const std::size_t h = hash(text);
  const auto [first, last] = held_.equal_range(h);
  if (std::any_of(first, last, [&](const auto& held) { return notes[held.second] == text; })) return;
  notes.push_back(text);
  held_.emplace(h, heldCount_++);
}

void addNoteOnce(std::vector<std::string>& notes, const std::string& text) {
  if (std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(text);
}

void addNotesOnce(std::vector<std::string>& notes, const std::vector<std::string>& more) {
  JobNotesScope into(notes);
  for (const std::string& note : more) into.add(note);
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
