// The stretches of a section's printing that work on the geometry its frame worked out: the
// header fields of the title and header blocks, and the key of the key page. Internal to the
// printing layer.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Column;
class Header;
class LogData;
class Section;
class TextBox;
class clsTitleBlock;
class veDAD;

namespace qv::print {

// A section's box on the output paper and the place and scale of its content, kept as numbers
// for the length of one call: the template's own texts are never rewritten, so printing the
// same section on every page of a job cannot drift.
struct SectionFrame {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the box, horizontal values scaled
  double originX = 0, originY = 0;        // where the content's (0, 0) lies on the page
  double scaleX = 1, scaleY = 1;          // the content's scale
  double shiftX = 0, shiftY = 0;          // how far the box moved from where it was read
  double xScale = 1;                      // the page's horizontal scale
  double bodyYScale = 1;                  // how the section stretches below its column top
};

// Draws a text of the title or header block in its box, vertically centred unless align places it
// down the box (8 from the top, 16 at the foot), at the size ShrinkToFit finds from the writer's
// current one; returns that size and puts the writer's size back. A text that does not fit even at the smallest size is set at it from the box's top and
// cut at the box's foot: the lines below are left out, and the notes name what (say, the value
// "..." of the header field "Project:"). What the note names is worked out only for a note.
double drawFieldText(veDAD& pdf, double x, double y, double width, double height, const std::string& text, int align,
                     const std::function<std::string()>& what);

// A text as a note quotes it: on one line, its typed and real line breaks as blanks.
std::string quotedInNote(const std::string& text);

void printHeaderFields(veDAD& pdf, const Section& section, const SectionFrame& frame, int pageNumber,
                       LogData& log, std::vector<Header>* headers, const clsTitleBlock* titleBlock);

// The key of the key page's log section; appends the hatches of the material and sampler boxes.
void printKey(veDAD& pdf, const Section& section, const SectionFrame& frame, LogData& log,
              std::vector<Column>& columns, const std::vector<std::string>& displayed,
              const std::string& fontName, std::vector<TextBox>* textBoxes, bool autoMaterials,
              bool autoSamplers, const std::vector<std::string>& materialList,
              const std::vector<std::string>& samplerList, bool printColor, bool printBackColor,
              std::vector<std::string>& hatchNames);

}  // namespace qv::print
