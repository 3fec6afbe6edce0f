#include "print/JobNotes.h"

#include <algorithm>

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

}  // namespace qv::print
