// One existing PDF file read for page import, kept for the rest of the output document: its
// object offsets, the numbers its copied objects received in the output, and its page list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct pdfFileDescriptor {
  struct PDFPagePrivate {
    // The page object's number in the file; negated once the page's form is in the output, so
    // 0 or below means "already written" (0 itself: a page whose number could not be read).
    std::int64_t ObjId = 0;
    // The media box's size in points, set when the page is first placed.
    float Width = 0;
    float Height = 0;
    // The media box's lower-left corner, so a box away from the origin still lands in its place.
    float OriginX = 0;
    float OriginY = 0;
  };

  std::string Author;
  std::string Creator;
  bool Encrypted = false;
  // The file's canonical path: the key the table is searched by, compared exactly.
  std::string FileName;
  // Output number of each copied object by its number in the file; 0 not copied yet, -1 an
  // object the file does not hold (written as null wherever it is referenced).
  std::vector<std::int64_t> ObjNewId;
  // Byte offset of each object by number, 0 for an object the tables do not list.
  std::vector<std::int64_t> ObjOffset;
  std::int64_t PageCount = 0;
  // Pages at positions 1 to PageCount; position 0 is not used.
  std::vector<PDFPagePrivate> Pages;
  std::string Producer;
  std::string Subject;
  std::string Title;
  // The header's minor version minus 3: the writer's version level the file needs.
  std::int64_t Version = 0;
  // Why the file gave no pages, in a sentence for the user; empty when nothing went wrong.
  std::string Problem;
};
