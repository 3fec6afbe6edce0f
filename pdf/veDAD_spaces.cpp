// Local coordinate spaces, the writer's own state stack and the table layout built on both.
#include <cmath>

#include "pdf/DrawGeometry.h"
#include "pdf/veDAD.h"

void veDAD::BeginSpace(float x, float y, float scaleX, float scaleY, float angle) {
  zzAddData("q");
  if (x != 0 || y != 0 || scaleX != 1 || scaleY != 1)
    zzAddData(zzFSng(scaleX) + " 0 0 " + zzFSng(scaleY) + " " + zzFScale(x) + " " + zzFScale(y) + " cm");
  if (angle != 0) AxisRotation(angle);
  SetXY(0, 0);
}

void veDAD::EndSpace() { zzAddData("Q"); }

void veDAD::BeginClip(float x, float y, float width, float height) {
  zzSpaceSave();
  ++mvarClipsOpen;
  zzAddData("q");
  zzAddData(zzFScale(x) + " " + zzFScale(y) + " " + zzFScale(width) + " " + zzFScale(height) + " re W n");
}

void veDAD::EndClip() {
  if (mvarClipsOpen <= 0 || mvarGSCount <= 0) return;
  --mvarClipsOpen;
  zzAddData("Q");
  // "Q" has put back the page's line width and colours; the writer takes back its own record of
  // them. What else it remembers (the font, the point last drawn to) is not part of the page's
  // state and stays as set.
  const GraphicState& s = aSTATE[static_cast<std::size_t>(mvarGSCount)];
  mvarColorFill = s.ColorFill;
  mvarColorFillStencil = s.ColorFillStencil;
  mvarColorFillEmpty = s.ColorFillEmpty;
  mvarColorLine = s.ColorLine;
  mvarColorLineStencil = s.ColorLineStencil;
  mvarColorLineEmpty = s.ColorLineEmpty;
  mvarLineWidth = s.LineWidth;
  --mvarGSCount;
}

void veDAD::AxisRotation(float angle) {
  // Whole turns, and angles within half a degree of one, leave the axes as they are.
  const double a = angle;
  bool write = std::fmod(std::trunc(a), 360.0) != 0;
  if (!write) write = std::fmod(std::round(a), 360.0) != 0;
  if (!write) return;
  const double r = a * qv::kDegreesToRadians;
  const auto c = static_cast<float>(std::cos(r));
  const auto s = static_cast<float>(std::sin(r));
  zzAddData(zzFSng(c) + " " + zzFSng(-s) + " " + zzFSng(s) + " " + zzFSng(c) + " 0 0 cm");
}

void veDAD::AxisScaling(float scaleX, float scaleY) {
  zzAddData(zzFSng(scaleX) + " 0 0 " + zzFSng(scaleY) + " 0 0 cm");
}

void veDAD::AxisSkewing(float angleX, float angleY) {
  const auto tx = static_cast<float>(std::tan(angleX * qv::kDegreesToRadians));
  const auto ty = static_cast<float>(std::tan(angleY * qv::kDegreesToRadians));
  zzAddData("1 " + zzFSng(tx) + " " + zzFSng(ty) + " 1 0 0 cm");
}

void veDAD::AxisTranslation(float x, float y) {
  zzAddData("1 0 0 1 " + zzFScale(x) + " " + zzFScale(y) + " cm");
  SetXY(0, 0);
}

void veDAD::zzSpaceSave() {
  const std::int64_t n = ++mvarGSCount;
  zzGrowRecords(aSTATE, n);
  GraphicState& s = aSTATE[static_cast<std::size_t>(n)];
  s.ColorFill = mvarColorFill;
  s.ColorFillStencil = mvarColorFillStencil;
  s.ColorFillEmpty = mvarColorFillEmpty;
  s.ColorLine = mvarColorLine;
  s.ColorLineStencil = mvarColorLineStencil;
  s.ColorLineEmpty = mvarColorLineEmpty;
  s.ColorText = mvarColorText;
  s.ColorTextStencil = mvarColorTextStencil;
  s.ColorTextEmpty = mvarColorTextEmpty;
  s.LineWidth = mvarLineWidth;
  s.PosX = mvarCurrX;
  s.PosY = mvarCurrY;
  s.ScaleUnit = mvarKUnit;
  s.FontFamily = mvarFontFamily;
  s.FONTSIZE = mvarFontSize;
  s.FontStyle = mvarFontStyle;
}

void veDAD::zzSpaceLoad() {
  if (mvarGSCount <= 0 || static_cast<std::size_t>(mvarGSCount) >= aSTATE.size()) return;
  const GraphicState& s = aSTATE[static_cast<std::size_t>(mvarGSCount)];
  mvarCurrX = s.PosX;
  mvarCurrY = s.PosY;
  mvarKUnit = s.ScaleUnit;
  SetColorLine(s.ColorLine + ";" + s.ColorLineStencil);
  mvarColorLineEmpty = s.ColorLineEmpty;
  SetColorFill(s.ColorFill + ";" + s.ColorFillStencil);
  mvarColorFillEmpty = s.ColorFillEmpty;
  SetColorText(s.ColorText + ";" + s.ColorTextStencil);
  mvarColorTextEmpty = s.ColorTextEmpty;
  SetLineWidth(s.LineWidth / mvarKUnit);
  SetFont(s.FontFamily, s.FONTSIZE, s.FontStyle, 0);
  --mvarGSCount;
}

void veDAD::zzRaiseTableExtents() {
  if (sngCellX > tablemaxX) tablemaxX = sngCellX;
  if (sngCellY > tablemaxY) tablemaxY = sngCellY;
}

void veDAD::BeginTable(float x, float y, float width) {
  sngTableWidth = width * mvarKUnit;
  if (sngTableWidth == 0) sngTableWidth = (GetPageWidth(true) - x) * mvarKUnit;
  sngCellX = x;
  sngCellY = y;
  SetXY(x, y);
  zzSpaceSave();
  blnRowFlag = false;
  blnColFlag = false;
  zzAddData("q");
  tablemaxX = sngCellX;
  tablemaxY = sngCellY;
}

// A cell of the open outer row or column: its own space, its background inset by half the
// line width, its frame when lines have a width.
void veDAD::zzTableCell(float width, float height) {
  BeginSpace(sngCellX, sngCellY, 1, 1, 0);
  const float L = mvarLineWidth;
  const float K = mvarKUnit;
  if (!mvarColorFill.empty() && !mvarColorFillEmpty)
    zzAddData(zzFSng(L / 2) + " " + zzFSng(L / 2) + " " + zzFScale(width - L / K) + " " + zzFScale(height - L / K) +
              " re f*");
  if (L > 0) zzAddData("0 0 " + zzFScale(width) + " " + zzFScale(height) + " re S");
}

void veDAD::BeginColumn(float width) {
  zzRaiseTableExtents();
  if (blnRowFlag) {
    zzTableCell(width, sngRowHeight);
    sngCellX += width;
  } else {
    sngColWidth = width;
    zzSpaceSave();
    blnColFlag = true;
  }
}

void veDAD::BeginRow(float height) {
  zzRaiseTableExtents();
  if (blnColFlag) {
    zzTableCell(sngColWidth, height);
    sngCellY += height;
  } else {
    sngRowHeight = height;
    zzSpaceSave();
    blnRowFlag = true;
  }
}

void veDAD::EndColumn() {
  zzRaiseTableExtents();
  if (blnRowFlag) {
    EndSpace();
  } else {
    zzSpaceLoad();
    sngCellX += sngColWidth;
    sngCellY = mvarCurrY / mvarKUnit;
  }
  blnColFlag = false;
  zzRaiseTableExtents();
}

void veDAD::EndRow() {
  zzRaiseTableExtents();
  if (blnColFlag) {
    EndSpace();
  } else {
    zzSpaceLoad();
    // The point moves down under the row, by the row's height in points.
    mvarCurrY += sngRowHeight * mvarKUnit;
    sngCellX = mvarCurrX / mvarKUnit;
    sngCellY += sngRowHeight;
  }
  blnRowFlag = false;
  zzRaiseTableExtents();
}

void veDAD::EndTable() {
  zzAddData("Q");
  zzSpaceLoad();
  SetXY(tablemaxX, tablemaxY);
}
