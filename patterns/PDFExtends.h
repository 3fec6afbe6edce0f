// Drawing operations the boring logs and fence sheets need beyond what the PDF writer offers:
// boundary ticks, arrow lines, brackets, queried lines, scale bars, triangles, groundwater
// symbols, and text boxes whose text shrinks until it fits. Each takes the writer first and
// draws in its current unit, colours and line width.
#pragma once

#include <string>

class veDAD;

namespace PDFExtends {

void DrawArrow(veDAD& pdf, double x, double y, bool withHead);
void DrawArrowLine(veDAD& pdf, double x1, double y1, double x2, double y2, double headSize, int style);
void drawbracket(veDAD& pdf, double x, double yTop, double yBottom);
// A line between equal points has no direction and draws nothing.
void drawQueriedLine(veDAD& pdf, double x1, double y1, double x2, double y2, bool showQuery);
// midLabel is not drawn: the bar shows "0", the end label and the caption.
void DrawScale(veDAD& pdf, double x, double y, double length, double height, const std::string& midLabel,
               const std::string& endLabel, int segments, const std::string& caption, double angle);
void drawTriangle(veDAD& pdf, double x, double y, double width, double height, double angle, int style);
// extraLength does not change the drawing.
void drawwater(veDAD& pdf, double x, double y, const std::string& waterType, const std::string& label, bool leftSide,
               bool leader, double extraLength, double offset, double size, double lineWidth);

// Draws the tagged text in the box at the largest size, from the writer's current one down in
// steps of 0.05 point, at which it fits, and returns that size. The writer's size is put back.
// No text is made smaller than 4 points: a text that does not fit at that size is drawn at it,
// in the box grown downwards as far as its lines need.
double DrawTaggedBoxWithin(veDAD& pdf, double x, double y, double width, double height, const std::string& text,
                           int align, int frameStyle, double radius, int sides);
// The size at which the tagged text fits a box of the width and height (above zero), in the
// writer's current font: its current size, else the largest one found going down in steps of
// 0.05 point, but never below 4 points (nor below the current size). Draws nothing.
double SizeToFit(veDAD& pdf, double width, double height, const std::string& text);
// The same for a box of any depth: the size at which no word is wider than the width.
double SizeToFitWidth(veDAD& pdf, double width, const std::string& text);
// The height all the lines of the tagged text take in a box of the width, in the writer's current
// font and size. Draws nothing.
double TextHeightWithin(veDAD& pdf, double width, const std::string& text);
// The size at which the plain text, word-wrapped as DrawTextBox wraps it, is no taller than the
// height in a box of the width: the writer's current size, else the largest one found going down
// in steps of 0.05 point, but never below 4 points (nor below the current size). The writer's
// size is put back; draws nothing.
double TextBoxSizeToFit(veDAD& pdf, double width, double height, const std::string& text);
// The width of the widest line in the writer's current font.
double TextWidth(veDAD& pdf, const std::string& text);

}  // namespace PDFExtends
