// Tiling patterns, which carry every hatch, and colour gradients: both registered by name in
// the pattern resources that the end of the document writes for every page.
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/veDAD.h"

void veDAD::BeginTiling(const std::string& name, float x1, float y1, float x2, float y2, float stepX, float stepY,
                        std::int64_t kind) {
  if (!mvarInPattern) {
    mvarInPattern = true;
    mvarShadingName = qv::toUpperCase(qv::trim(name));
    mvarShadingParam = std::string("<< /Type /Pattern /PatternType 1 /PaintType ") + (kind == 0 ? "1" : "2") + vbCR +
                       "/TilingType 1" + vbCR + "/BBox [" + zzFScale(x1) + " " + zzFScale(y1) + " " + zzFScale(x2) +
                       " " + zzFScale(y2) + "]" + vbCR + "/Resources 3 0 R" + vbCR + "/XStep " + zzFScale(stepX) +
                       " /YStep " + zzFScale(stepY) + vbCR + "/Matrix [1 0 0 1 0 0]";
    zzBStringInit(mvarBufferPattern);
    zzBStringAdd(mvarBufferPattern, "1 0 0 -1 0 " + zzFScale(y2 - y1) + " cm");
  }
  mvarInStencil = kind == 1;
}

void veDAD::EndTiling() {
  // Only an open pattern ends: without one there is no dictionary to write, and a pattern that
  // has ended is not written a second time.
  if (!mvarInPattern) return;
  // A name already written keeps its first pattern: one name, one object in the resources.
  const std::string entry = "/" + qv::escapePdfName(mvarShadingName) + " ";
  const std::size_t at = mvarSHResource.find(entry);
  if (mvarShadingName.empty() || (at != std::string::npos && (at == 0 || mvarSHResource[at - 1] == '\r'))) {
    zzBStringInit(mvarBufferPattern);
    mvarInPattern = false;
    mvarInStencil = false;
    return;
  }
  const std::string text = zzBStringValue(mvarBufferPattern);
  // Converted as page content is, so that text drawn into it reads in the fonts' encoding.
  const std::string winAnsi = qv::toWinAnsi(text);
  std::vector<std::uint8_t> bytes(winAnsi.begin(), winAnsi.end());
  mvarInPattern = false;
  mvarInStencil = false;
  const std::int64_t n = zzObjInit(0);
  zzWriteToFile(mvarShadingParam);
  zzPutStream(bytes, n, "", 0, 0);
  zzObjEnd();
  mvarSHResource += "/" + qv::escapePdfName(mvarShadingName) + " " + std::to_string(n) + " 0 R " + vbCR;
}

void veDAD::AddGradient(const std::string& name, std::int64_t type, const std::string& startColor,
                        const std::string& endColor, float x1, float y1, float x2, float y2, float r1, float r2,
                        bool extendStart, bool extendEnd) {
  std::string c1 = startColor, c2 = endColor, scratch;
  zzParseColor(c1, scratch);
  zzParseColor(c2, scratch);
  if (mvarInObject) {
    const float h = GetPageHeight(true);
    y1 = h - y1;
    y2 = h - y2;
  }
  std::string t = "<</Type /Pattern /PatternType 2 /Matrix [ 1 0 0 -1 0 " + zzFSng(mvarPageHeight) +
                  "] /Shading <<" + vbCRLF + "/ColorSpace /DeviceRGB" + vbCR;
  if (type == 1)
    t += "/ShadingType 3 /Coords [" + zzFScale(x1) + " " + zzFScale(y1) + " " + zzFScale(r1) + " " + zzFScale(x2) +
         " " + zzFScale(y2) + " " + zzFScale(r2) + "]" + vbCR;
  else
    t += "/ShadingType 2 /Coords [" + zzFScale(x1) + " " + zzFScale(y1) + " " + zzFScale(x2) + " " + zzFScale(y2) +
         "]" + vbCR;
  t += "/Extend [" + zzFBool(extendStart) + " " + zzFBool(extendEnd) + "] " + vbCR;
  t += "/Function " + vbCR;
  t += "<< /FunctionType 3 /Domain [0.000 1.000] /Bounds [] /Encode [0 1 ] " + vbCR;
  t += "/Functions [" + vbCR;
  t += "<< /FunctionType 2 /Domain [0.000 1.000] /C0 [" + zzFRGB(c1) + "] /C1 [" + zzFRGB(c2) + "] /N 1 >>]" + vbCR;
  t += ">>" + vbCR + ">>" + vbCR + ">>";
  const std::int64_t n = zzObjInit(0);
  zzWriteToFile(t);
  zzObjEnd();
  mvarSHResource += "/" + qv::escapePdfName(qv::toUpperCase(qv::trim(name))) + " " + std::to_string(n) + " 0 R " + vbCR;
}
