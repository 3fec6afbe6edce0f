// Drawing operations the boring logs and fence sheets need beyond what the PDF writer offers:
// boundary ticks, arrow lines, brackets, queried lines, scale bars, triangles, groundwater
// symbols, and text boxes whose text shrinks until it fits. Each takes the writer first and
// draws in its current unit, colours and line width.
#pragma once

#include <functional>
#include <optional>
#include <string>

class veDAD;

namespace PDFExtends {

void DrawArrow(veDAD& pdf, double x, double y, bool withHead);
void DrawArrowLine(veDAD& pdf, double x1, double y1, double x2, double y2, double headSize, int style);
void drawbracket(veDAD& pdf, double x, double yTop, double yBottom);
// A line between equal points has no direction and draws nothing. Where markFits is given, a
// question mark is drawn only where it says yes, given the stretch along the line the mark takes
// (from and to, page inches from the first point).
void drawQueriedLine(veDAD& pdf, double x1, double y1, double x2, double y2, bool showQuery,
                     const std::function<bool(double from, double to)>& markFits = nullptr);
// The rhythm of drawQueriedLine's dashes along the line, in page inches: a dash, and the step from
// the start of one to the start of the next.
constexpr double kQueriedDash = 0.1 * 0.75, kQueriedPeriod = 0.2 * 0.75;
// The longest dashed line drawQueriedLine draws within length whose last dash is half a dash or
// more: where a line ends beside a text, a sliver of a dash reads as a mark of the text's own.
double wholeDashesWithin(double length);
// midLabel is not drawn: the bar shows "0", the end label and the caption.
void DrawScale(veDAD& pdf, double x, double y, double length, double height, const std::string& midLabel,
               const std::string& endLabel, int segments, const std::string& caption, double angle);
void drawTriangle(veDAD& pdf, double x, double y, double width, double height, double angle, int style);
// extraLength does not change the drawing. The label's baseline stands noteRise above the level
// (below it when negative), waterNoteRise when not given.
void drawwater(veDAD& pdf, double x, double y, const std::string& waterType, const std::string& label, bool leftSide,
               bool leader, double extraLength, double offset, double size, double lineWidth,
               std::optional<double> noteRise = std::nullopt);
// How far above a water level its note's baseline stands, in the writer's current font: the
// level's line width and the letters' descent (a quarter of the line height), so that no line
// drawn along the level (its own, a layer boundary at that depth) runs through the letters.
double waterNoteRise(veDAD& pdf, double lineWidth);

// The writer texts are fitted and laid out on to learn where they would stand: a document written
// nowhere, one per thread, begun once and kept, so measuring costs no file and no new writer.
// Whoever uses it sets the font it starts from (and the paper, where the page's foot counts), so
// one use leaves nothing behind for the next.
veDAD& measuringWriter();

// How a text is laid out in its box: with markup tags, as DrawTaggedBox lays it out; plain,
// word-wrapped as DrawTextBox wraps it; or as one line of plain text, never wrapped, as DrawText
// sets it, where only its width counts.
enum class TextLayout { Tagged, Plain, OneLine };

struct FittedText {
  double size = 0;   // the size in points to draw the text at
  bool fits = true;  // whether all of the text fits the box at that size
};

// Every printed text that must fit a box is fitted here. The size is the writer's current one
// when the text fits the box at it; else the largest found going down from it in steps of 0.05
// point at which the text, in the writer's font, fits; but never below 4 points. A text that
// does not fit at 4 points gets 4 points and fits false: it is drawn at 4 points in its place,
// never smaller. A writer already set below 4 points keeps its size: the text is neither made
// smaller nor larger. A writer set to no size at all, and a blank text, keep the current size.
// The writer's size is put back; draws nothing.
FittedText ShrinkToFit(veDAD& pdf, double width, double height, const std::string& text,
                       TextLayout layout = TextLayout::Tagged);

// Draws the tagged text (typed line breaks read as lines) in the box at the size ShrinkToFit
// finds and returns that size; the writer's size is put back. A text that does not fit even at
// that size is drawn whole all the same in a box grown as far as its lines need: around the box's
// middle for a vertically centred text, upwards from its bottom for a text standing on the
// bottom, else downwards from its top.
double DrawTaggedBoxWithin(veDAD& pdf, double x, double y, double width, double height, const std::string& text,
                           int align, int frameStyle, double radius, int sides);
// The same with the fit ShrinkToFit already gave for the text (typed line breaks read as lines)
// in a box of this width and height, which must be above zero.
double DrawTaggedBoxWithin(veDAD& pdf, double x, double y, double width, double height, const std::string& text,
                           int align, int frameStyle, double radius, int sides, const FittedText& fitted);
// ShrinkToFit's size for the tagged text in a box of the width and height.
double SizeToFit(veDAD& pdf, double width, double height, const std::string& text);
// The same for a box of any depth: the size at which no word is wider than the width.
double SizeToFitWidth(veDAD& pdf, double width, const std::string& text);
// That fit with whether the words do fit the width at that size (at the smallest size one wider
// does not).
FittedText ShrinkToFitWidth(veDAD& pdf, double width, const std::string& text);
// The height all the lines of the tagged text take in a box of the width, in the writer's current
// font and size. Draws nothing.
double TextHeightWithin(veDAD& pdf, double width, const std::string& text);
// The width of the widest line in the writer's current font.
double TextWidth(veDAD& pdf, const std::string& text);

}  // namespace PDFExtends
