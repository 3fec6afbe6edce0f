/*
 * Writes the tiling patterns that named hatch fills refer to. writeHatchStencils draws the hatches
 * found in the library through drawHatchCell, then registers an empty tile for the names left
 * over. The names vector doubles as the work list: a name is emptied once its library pattern is
 * written or when it repeats an earlier one, so callers get the vector back changed.
 */
#include "patterns/HatchStencils.h"

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "patterns/clsHatchDefinitions.h"
#include "pdf/veDAD.h"

namespace qv {
namespace {

double inches(const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); }

void drawHatchCell(veDAD& pdf, const clsHatchDefinitions& lib, const clsHatch& hatch, double size,
                   bool sheetPointSize) {
  const bool filled = XMLExtends::ToBoolean(hatch.Fill);
  for (const auto& shape : hatch.Shape) {
    if (!shape) continue;
    const std::string& width = shape->Width.empty() ? hatch.Width : shape->Width;
    if (!width.empty()) {
      // -1 means no line weight has that name; the width text is then read as a length itself.
      // Without any width the one set before stays in force.
      double thickness = -1;
      for (const clsLineWeight& weight : lib.LineWeight)
        if (equalsIgnoreCase(weight.Name, width)) {
          thickness = inches(weight.Thickness);
          break;
        }
      if (thickness < 0) thickness = inches(width);
      pdf.SetLineWidth(static_cast<float>(thickness));
    }
    std::vector<double> points;
    for (int i = 0; i <= shape->UBound(); ++i) {
      // Shape coordinates are multiplied by the tile size: 0.5 in a tile of size 2 lands at 1. The
      // list runs x, y, x, y, so a line needs four values.
      points.push_back(shape->X(i) * size);
      points.push_back(shape->Y(i) * size);
    }
    if (equalsIgnoreCase(shape->Type, "shape")) {
      if (!points.empty()) pdf.DrawPolyline(points, filled ? 6 : 2);
    } else if (equalsIgnoreCase(shape->Type, "line")) {
      pdf.SetLineStyle(64, 0);
      if (points.size() >= 4)
        pdf.DrawLine(static_cast<float>(points[0]), static_cast<float>(points[1]), static_cast<float>(points[2]),
                     static_cast<float>(points[3]), 0);
    } else if (equalsIgnoreCase(shape->Type, "point")) {
      // The flag swaps the dot size of the shape for that of the hatch; circles below keep their
      // own.
      double r = inches(sheetPointSize ? hatch.PointSize : shape->PointSize);
      if (points.size() >= 2 && r > 0)
        pdf.DrawCircle(static_cast<float>(points[0]), static_cast<float>(points[1]), static_cast<float>(r), 4);
    } else if (equalsIgnoreCase(shape->Type, "circle")) {
      double r = inches(shape->PointSize);
      if (points.size() >= 2 && r > 0)
        pdf.DrawCircle(static_cast<float>(points[0]), static_cast<float>(points[1]), static_cast<float>(r), 2);
    }
  }
}

}  // namespace

void writeHatchStencils(veDAD& pdf, std::vector<std::string>& names, bool sheetPointSize) {
  clsHatchDefinitions lib;
  lib.Load(names);
  // Two registrations under one name would leave a reader to pick one: a name listed twice
  // (in any case) is written once.
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t k = 0; k < i && !names[i].empty(); ++k)
      if (equalsIgnoreCase(names[k], names[i])) names[i].clear();
  pdf.SetScale(1, 1.0f);
  for (const auto& hatch : lib.Pattern) {
    // Whole names only: a hatch whose name is part of a used name is not what that fill meant.
    auto listed = names.end();
    for (auto it = names.begin(); it != names.end(); ++it)
      if (!it->empty() && equalsIgnoreCase(*it, hatch->Name)) {
        listed = it;
        break;
      }
    if (listed == names.end()) continue;
    const double size = parseNumber(hatch->Size);
    // A tile without extent is no pattern a reader accepts: the name gets the empty pattern below.
    if (!(size > 0)) continue;
    pdf.BeginTiling(hatch->Name, 0, 0, static_cast<float>(size), static_cast<float>(size), static_cast<float>(size),
                    static_cast<float>(size), 1);
    pdf.SetLineWidth(0.001f);
    pdf.BeginSpace(0, 0, 1, 1, static_cast<float>(parseNumber(hatch->Rotate)));
    drawHatchCell(pdf, lib, *hatch, size, sheetPointSize);
    pdf.EndSpace();
    pdf.EndTiling();
    // Marks the name as done, so neither a second library hatch of that name nor the loop below
    // writes it again.
    listed->clear();
  }
  // What is left was not found or has no usable size; the empty tile gives such a fill a pattern
  // to refer to.
  for (const std::string& name : names) {
    if (name.empty()) continue;
    pdf.BeginTiling(name, 0, 0, 1, 1, 1, 1, 1);
    pdf.EndTiling();
  }
}

}  // namespace qv
