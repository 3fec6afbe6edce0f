// Column frame, title and depth ticks, and the two depth conversions every renderer uses.
// (Until the column renderers are complete, a column only records its page state.)
#include "template/Column.h"

#include "model/LogData.h"
#include "pdf/veDAD.h"

std::vector<std::string>& Column::Print(veDAD& pdfDoc, const std::string& xOffset,
                                        const std::string& y0Text, const std::string& y1Text,
                                        const std::string& y2Text, double top, double bottom,
                                        LogData& log, double /*sectionLeft*/,
                                        double /*sectionRight*/, double /*xScale*/,
                                        Column* wellLogColumn, Column* remarksColumn,
                                        std::vector<std::string>& materialList,
                                        std::vector<std::string>& samplerList, bool printColor,
                                        bool printBackColor) {
  pdf = &pdfDoc;
  ld = &log;
  y0 = y0Text;
  y1 = y1Text;
  y2 = y2Text;
  topDepth = top;
  bottomDepth = bottom;
  if (bottomDepth != topDepth) {
    PrintLayers(xOffset, materialList, printColor, printBackColor);
    PrintSamples(xOffset, samplerList);
    PrintRecoveries(xOffset);
    PrintImages(xOffset);
    PrintWater(xOffset);
    PrintWell(xOffset, wellLogColumn, remarksColumn, materialList);
  }
  return hatchList;
}

double Column::ConvertDepth(const std::string&, bool) const { return 0; }
double Column::ConvertToPaperUnits(double) const { return 0; }
