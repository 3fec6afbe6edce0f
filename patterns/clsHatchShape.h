// One primitive of a hatch tile (a line, a dot, a circle or a polygon) with its points, given
// as fractions of the tile's side.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

class clsHatchShape {
 public:
  // The size of a "point" or "circle": a length with its unit.
  std::string PointSize;
  // "line", "point", "shape" or "circle"; any other kind is kept and draws nothing.
  std::string Type;
  // A line-weight name or a length; empty means the hatch's own width.
  std::string Width;

  // The point list as the library file holds it: "x,y" and a line feed per point.
  std::string GetContent() const;
  // Replaces the points from a point-list text; items that are not numbers read as 0.
  void SetData(std::string_view text);
  // A document holding one element for this primitive, for the caller to copy into its own.
  pugi::xml_document ToXML() const;
  // The last point index, -1 without points.
  int UBound() const;
  // The coordinate read as a number; std::out_of_range for an index outside the list.
  double X(int index) const;
  double Y(int index) const;
  // Sets a coordinate's text as given, growing the list with empty entries when needed.
  void X(int index, std::string text);
  void Y(int index, std::string text);

  // Whether both primitives draw the same: kinds, widths and point sizes equal without regard
  // to case and the same point texts.
  bool SameAs(const clsHatchShape& other) const;

 private:
  std::vector<std::string> mX;
  std::vector<std::string> mY;
};
