// Colour strings and the writer's fill, line and text colours, line settings, transparency.
#include "pdf/ColourString.h"
#include "pdf/PdfText.h"
#include "pdf/veDAD.h"

veDAD::ResolvedColour& veDAD::zzResolveColor(const std::string& color) const {
  // A document of ever new colour texts holds no more of them than this.
  constexpr std::size_t kMostKept = 256;
  if (mvarResolvedColours.size() >= kMostKept) {
    mvarResolvedColours.clear();
    mvarRecentColours = {};
  }
  return *mvarRecentColours.get(color, [&] {
    if (const auto found = mvarResolvedColours.find(color); found != mvarResolvedColours.end()) return &found->second;
    qv::ResolvedColour r = qv::resolveColourString(color);
    return &mvarResolvedColours.emplace(color, ResolvedColour{std::move(r.colour), std::move(r.stencil), {}, {}})
                .first->second;
  });
}

void veDAD::zzParseColor(std::string& color, std::string& stencil) const {
  const ResolvedColour& resolved = zzResolveColor(color);
  color = resolved.colour;
  stencil = resolved.stencil;
}

std::string veDAD::zzFRGB(const std::string& color) const {
  return mvarRGBOperands.get(color, [&] {
    const auto c = qv::colourChannels(color);
    return zzFByte(static_cast<std::uint8_t>(c[0])) + " " + zzFByte(static_cast<std::uint8_t>(c[1])) + " " +
           zzFByte(static_cast<std::uint8_t>(c[2]));
  });
}

// Fill and line colours follow one procedure; only their fields and the case of the operators
// differ.
void veDAD::zzSetPaintColour(const std::string& text, bool fill) {
  if (mvarInStencil) return;
  std::string& colour = fill ? mvarColorFill : mvarColorLine;
  bool& empty = fill ? mvarColorFillEmpty : mvarColorLineEmpty;
  std::string& stencilField = fill ? mvarColorFillStencil : mvarColorLineStencil;
  // Read in place: writing the operands below resolves no other colour text.
  ResolvedColour& r = zzResolveColor(text);
  const std::string& resolved = r.colour;
  const std::string& stencil = r.stencil;
  // Stored empty values come back as blanks, and a string that resolves to nothing names no
  // colour and no pattern: both are the empty colour, never a "/Pattern cs / scn" of no name.
  if (resolved.empty()) {
    empty = true;
    return;
  }
  colour = resolved;
  const bool stencilled = resolved.front() != '#' && !stencil.empty() && stencil.front() == '#';
  if (stencilled) stencilField = stencil;
  std::optional<std::string>& paint = fill ? r.fillOperator : r.lineOperator;
  if (!paint) {
    if (resolved.front() == '#') {
      paint = zzFRGB(resolved) + (fill ? " rg" : " RG");
    } else if (stencil.empty()) {
      paint = std::string(fill ? "/Pattern cs /" : "/Pattern CS /") + qv::escapePdfName(resolved) +
              (fill ? " scn" : " SCN");
    } else if (stencilled) {
      paint = std::string(fill ? "/xxCSxx cs " : "/xxCSxx CS ") + zzFRGB(stencil) + " /" +
              qv::escapePdfName(resolved) + (fill ? " scn" : " SCN");
    } else {
      paint = std::string();
    }
  }
  if (!paint->empty()) zzAddData(*paint);
  empty = false;
}

void veDAD::SetColorFill(const std::string& color) { zzSetPaintColour(color, true); }

void veDAD::SetColorLine(const std::string& color) { zzSetPaintColour(color, false); }

void veDAD::SetColorText(const std::string& color) {
  if (mvarInStencil) return;
  if (mvarColorTextSettled && !mvarColorTextEmpty && color == mvarColorText) return;
  const ResolvedColour& r = zzResolveColor(color);
  const std::string& resolved = r.colour;
  const std::string& stencil = r.stencil;
  if (resolved.empty()) {
    mvarColorTextEmpty = true;
    return;
  }
  mvarColorText = resolved;
  mvarColorTextStencil = stencil;
  mvarColorTextEmpty = false;
  mvarColorTextSettled = color == resolved;
}

std::string veDAD::GetColorFill() const { return mvarColorFill; }

void veDAD::SetLineWidth(float width) {
  if (!(width >= 0)) return;
  mvarLineWidth = width * mvarKUnit;
  zzAddData(mvarLineWidthOperators.get(mvarLineWidth, [&] { return zzFSng(mvarLineWidth) + " w"; }));
}

double veDAD::GetLineWidth() const {
  return static_cast<double>(mvarLineWidth) / static_cast<double>(mvarKUnit);
}

void veDAD::SetLineStyle(std::int64_t style, float miterLimit) {
  zzAddData(std::to_string(qv::lineCapCode(style)) + " J");
  zzAddData(std::to_string(qv::lineJoinCode(style)) + " j");
  if (miterLimit >= 1) zzAddData(zzFSng(miterLimit) + " M");
}

void veDAD::SetDash(const std::string& pattern, float phase) {
  const qv::DashPattern d = qv::parseDashPattern(pattern);
  std::string array;
  if (d.kind == qv::DashPattern::Kind::Solid) {
    phase = 0;
  } else {
    for (std::size_t i = 0; i < d.lengths.size(); ++i) {
      // A list of the caller's own lengths has always begun with a blank, a named one not.
      if (i > 0 || d.kind == qv::DashPattern::Kind::Custom) array += ' ';
      array += zzFScale(d.lengths[i]);
    }
  }
  zzAddData("[" + array + " ] " + zzFScale(phase) + " d");
}

void veDAD::SetAlpha(std::int64_t opacity) {
  std::string value;
  if (opacity < 0) value = "0";
  else if (opacity > 100) value = "1";
  else value = zzFSng(static_cast<float>(static_cast<double>(opacity) / 100.0));
  ++mvarALCount;
  const std::string name = "/GSTATE_" + std::to_string(mvarALCount);
  const std::int64_t n = zzObjInit(0);
  zzWriteToFile("<</Type /ExtGState /ca " + value + " /CA " + value + " /BM /Normal >>");
  zzObjEnd();
  mvarALResource += name + " " + std::to_string(n) + " 0 R ";
  zzAddData(name + " gs");
  zzSetReaderSpec(1);
}
