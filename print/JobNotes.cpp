/*
 * Collects the sentences a print job reports into a list its caller owns, each text once. Scopes
 * form a chain through current: a new one puts itself in front and its end restores the one
 * before, so they must end in the reverse order of their making. Notes given through addJobNote
 * reach the innermost scope, whose hash table finds repeats.
 */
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

namespace {

std::size_t noteHash(const std::string& text) {
  const std::size_t h = std::hash<std::string>()(text);
  return h != 0 ? h : 1;
}

}  // namespace

// The table's size is a power of two, so the mask wraps a place round, and it stays at most half
// full, so a search meets a free slot. With 64 slots the 33rd note needs 2 * 33 = 66 and the table
// grows to 128. heldCount_ must not count the new note yet.
void JobNotesScope::hold(std::size_t hash, std::size_t place) {
  const auto put = [this](const std::pair<std::size_t, std::size_t>& entry) {
    std::size_t at = entry.first & (held_.size() - 1);
    while (held_[at].first != 0) at = (at + 1) & (held_.size() - 1);
    held_[at] = entry;
  };
  if (2 * (heldCount_ + 1) > held_.size()) {
    // Grown to twice the room, every note held placed again.
    std::vector<std::pair<std::size_t, std::size_t>> kept(std::max<std::size_t>(64, 2 * held_.size()));
    kept.swap(held_);
    for (const auto& entry : kept)
      if (entry.first != 0) put(entry);
  }
  put({hash, place});
}

void JobNotesScope::add(const std::string& text) {
  if (!notes_) return;
  std::vector<std::string>& notes = *notes_;
  // A list that got shorter leaves places past its end in the table, so everything is hashed
  // afresh.
  if (notes.size() < heldCount_) held_.clear(), heldCount_ = 0;
  for (; heldCount_ < notes.size(); ++heldCount_) hold(noteHash(notes[heldCount_]), heldCount_);
  const std::size_t h = noteHash(text);
  // An empty table has no slot to look in. Texts are compared too, since two may share a hash.
  if (!held_.empty())
    for (std::size_t at = h & (held_.size() - 1); held_[at].first != 0; at = (at + 1) & (held_.size() - 1))
      if (held_[at].first == h && notes[held_[at].second] == text) return;
  notes.push_back(text);
  hold(h, heldCount_);
  ++heldCount_;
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
