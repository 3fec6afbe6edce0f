// One labelled field of a log's header on the printed page: which header input of the log it
// shows (by its screen caption index), its captions, its box and its fonts.
#pragma once

#include <string>

#include <pugixml.hpp>

class veDAD;

class Header {
 public:
  std::string align = "left";
  std::string Enabled = "false";
  std::string EnglishLabel;
  std::string FontBold = "true";
  std::string FontName = "Arial";
  std::string FontSize = "8";
  std::string Height = "0";
  std::string Label;
  std::string MetricLabel;
  std::string Multiline = "false";
  std::string RightSide;
  std::string ScreenCaptionIndex = "1";
  std::string ScreenLabel;
  std::string ValueFontBold = "true";
  std::string ValueFontSize = "8";
  std::string Width = "4";
  std::string x1 = "0";
  std::string y1 = "0";

  // The writer's alignment code: 4 centred, 2 right, 1 left (also for any other word).
  int GetAlignment() const;

  // Draws the field's label and value with its box at origin + (x1, y1) * scale and returns
  // the size at which a left-aligned value was set (0 otherwise). Defined by print/.
  double Print(veDAD& pdf, double originX, double originY, double scaleX, double scaleY, const std::string& value,
               const std::string& units);

  // Reads the field from a "header" element.
  void readFrom(pugi::xml_node element);
  // Writes the field into a new, empty "header" element.
  void writeTo(pugi::xml_node element) const;
};
