// One saved state of the writer's own state stack: the recorded colours, line width, current
// point, unit and font that a restore applies again.
#pragma once

#include <cstdint>
#include <string>

struct GraphicState {
  std::string ColorFill;
  bool ColorFillEmpty = false;
  std::string ColorFillStencil;
  std::string ColorLine;
  bool ColorLineEmpty = false;
  std::string ColorLineStencil;
  std::string ColorText;
  bool ColorTextEmpty = false;
  std::string ColorTextStencil;
  std::string FontFamily;
  float FONTSIZE = 0;
  std::int64_t FontStyle = 0;
  // Part of the record, but neither saved nor restored: dashes and line style stay as the
  // content left them.
  float LineDashOff = 0;
  float LineDashOn = 0;
  float LineMiterLimit = 0;
  std::int64_t LineStyle = 0;
  float LineWidth = 0;  // points
  float PosX = 0;       // points
  float PosY = 0;       // points
  float ScaleUnit = 0;  // points per user unit
};
