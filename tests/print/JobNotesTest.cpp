// A print job's notes: each given once, whoever gave it to the list first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/JobNotes.h"

namespace qv::test {
namespace {

// Interleaves two ways into one list: addJobNote through the open scope, and addNoteOnce straight
// on the vector. A scope that checked only notes it had added itself would repeat "a logo left
// out" or "held before the job".
TEST(JobNotes, EachNoteIsGivenOnceThoughTheListWasGivenNotesBesideTheScope) {
  std::vector<std::string> notes{"held before the job"};
  {
    const print::JobNotesScope job(notes);
    print::addJobNote("a picture left out");
    // The job's own code adds to its list beside the scope (a logo that cannot be placed).
    print::addNoteOnce(notes, "a logo left out");
    print::addJobNote("a logo left out");
    print::addJobNote("held before the job");
    print::addJobNote("a picture left out");
    {
      // A second scope on the same list: "a picture left out" must be recognised though the outer
      // scope added it.
      const print::JobNotesScope again(notes);
      print::addJobNote("a text cut");
      print::addJobNote("a picture left out");
    }
    // The nested scope added this one, so the outer scope must notice what arrived while it was
    // covered.
    print::addJobNote("a text cut");
  }
  // Both scopes have ended, so this note reaches no list and is missing from the expected four.
  print::addJobNote("given with no job running");
  EXPECT_EQ(notes, (std::vector<std::string>{"held before the job", "a picture left out", "a logo left out",
                                             "a text cut"}));
}

TEST(JobNotes, ANoteListTakenIntoAnotherAddsEachNoteOnceInItsOrder) {
  struct Case {
    std::vector<std::string> held, more, merged;
  };
  // In the third case a, b, a, c, b merges to a, b, c: repeats within the incoming list are
  // dropped too.
  const std::vector<Case> cases{
      {{}, {}, {}},
      {{"held"}, {}, {"held"}},
      {{}, {"a", "b", "a", "c", "b"}, {"a", "b", "c"}},
      {{"held", "a cut"},
       {"a picture", "held", "a cut", "a picture", "a text"},
       {"held", "a cut", "a picture", "a text"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> notes = c.held;
    print::addNotesOnce(notes, c.more);
    EXPECT_EQ(notes, c.merged) << testing::PrintToString(c.more);
  }
}

TEST(JobNotes, ThousandsOfNotesGivenOverAndOverAreEachKeptOnceInTheOrderFirstGiven) {
  // A crowded fence sheet names thousands of texts, many of them more than once.
  std::vector<std::string> notes{"held before the job"}, expected = notes;
  {
    const print::JobNotesScope job(notes);
    for (int round = 0; round < 3; ++round)
      for (int k = 0; k < 3000; ++k) {
        const std::string note = "There was no room for the sample ID \"S-" + std::to_string(k) + "\".";
        // Rounds two and three only repeat, so 9000 calls leave 3000 notes after the held one.
        if (round == 0) expected.push_back(note);
        print::addJobNote(note);
        // Runs six times a round, at k = 0, 500 up to 2500, repeating a note that predates the
        // scope.
        if (k % 500 == 0) print::addJobNote("held before the job");
      }
  }
  EXPECT_EQ(notes, expected);
}

TEST(JobNotes, ATrialsNotesAreDroppedAndTheJobAroundItKeepsOnlyItsOwn) {
  std::vector<std::string> notes;
  EXPECT_FALSE(print::jobNotesKept());
  {
    const print::JobNotesScope job(notes);
    EXPECT_TRUE(print::jobNotesKept());
    print::addJobNote("a text cut");
    {
      // A scope given no list hides the outer one until it ends, so its note is dropped.
      const print::JobNotesScope trial;
      EXPECT_FALSE(print::jobNotesKept());
      print::addJobNote("a text left out in the trial");
    }
    EXPECT_TRUE(print::jobNotesKept());
    print::addJobNote("a picture left out");
  }
  EXPECT_FALSE(print::jobNotesKept());
  EXPECT_EQ(notes, (std::vector<std::string>{"a text cut", "a picture left out"}));
}

}  // namespace
}  // namespace qv::test
