// The notes of a running print job: what it printed differently from what was asked (a log cut
// to one page, a picture left out), one sentence each. Whatever draws during the job adds its
// note here; the job says them all in one message when it ends.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qv::print {

// While a scope lives, the notes of the printing go into its list, each text once however often
// it is given (a picture shown in two columns, say). Scopes nest; the innermost one takes the
// notes.
class JobNotesScope {
 public:
  explicit JobNotesScope(std::vector<std::string>& notes);
  // A scope whose notes nobody reads (a trial of what the printing will do): they are dropped.
  JobNotesScope();
  ~JobNotesScope();
  JobNotesScope(const JobNotesScope&) = delete;
  JobNotesScope& operator=(const JobNotesScope&) = delete;

  // Adds the note unless the list holds it already.
  void add(const std::string& text);

 private:
  friend bool jobNotesKept();
  std::vector<std::string>* notes_;  // none: the notes are dropped
  JobNotesScope* previous_;
  // The notes the list holds, each by a hash of its text and its place in the list, to tell a new
  // one in a crowded job (a fence sheet of many strips names thousands of texts it left out)
  // without reading the list through, nor holding each text twice. The list may be given notes
  // besides this scope's: those appended since are taken in before each note. An open table: a
  // note's hash (never 0, which marks a free slot) and its place, side by side.
  void hold(std::size_t hash, std::size_t place);
  std::vector<std::pair<std::size_t, std::size_t>> held_;
  std::size_t heldCount_ = 0;
};

// Adds a note to the running job's list unless the list holds it already. Without a running
// scope the note goes nowhere: drawing outside a print job has nobody to tell.
void addJobNote(const std::string& text);
// Whether a note given now is kept: a note that takes some work to write need not be written
// where it is not.
bool jobNotesKept();

// Names in the job's notes, once, a material (sampler false) or sampler of log logLabel that its
// library does not hold: the reader would otherwise take its blank layers or empty sample boxes
// for a drawing.
void noteNotInLibrary(bool sampler, const std::string& id, const std::string& logLabel);

// Adds a note to the list unless it holds it already.
void addNoteOnce(std::vector<std::string>& notes, const std::string& text);
// Adds each of more, in order, that the list does not hold yet: as addNoteOnce does for each, but
// without reading the list through for every note (a fence sheet of close borings has thousands).
// more is another list than notes.
void addNotesOnce(std::vector<std::string>& notes, const std::vector<std::string>& more);

}  // namespace qv::print
