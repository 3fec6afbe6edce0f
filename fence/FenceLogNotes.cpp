// What the notes of a fence print say of the section's strips: how they name a boring, and which
// strips the plot cuts off, where.
#include "fence/clsFenceLog.h"

#include <algorithm>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "fence/FenceLogShared.h"
#include "model/LogData.h"
#include "model/clsFenceOptions.h"

using namespace qv::fencelog;

std::string clsFenceLog::boringName(const LogData& log, std::size_t index) {
  if (!qv::trim(log.Label).empty()) return "\"" + log.Label + "\"";
  return "number " + qv::integerToText(static_cast<std::int64_t>(index) + 1) + " (it has no label)";
}

std::pair<double, double> clsFenceLog::stripReach(const PlacedStrip& strip, double pageYScale) {
  // Asked for again and again while the section is laid out: worked out once for a strip where it
  // stands.
  const KnownReach asked{strip.left, pageYScale, unitConversionFactor, {}};
  if (const auto known = knownReaches.find(strip.index); known != knownReaches.end() && known->second.sameAs(asked))
    return known->second.reach;
  KnownReach& known = knownReaches[strip.index] = asked;
  known.reach = workOutStripReach(strip, pageYScale);
  return known.reach;
}

std::pair<double, double> clsFenceLog::workOutStripReach(const PlacedStrip& strip, double pageYScale) {
  const clsFenceOptions& o = *FenceOptions;
  LogData& log = *strip.log;
  const StripFrame frame = stripFrame(log, strip.left, pageYScale, o.IgnoreElevation);
  // The well's casing sticks up above the ground only where a well column draws it.
  double top = wellColumns(frame).empty() ? frame.stripTop : std::min(frame.stripTop, frame.wellTop);
  double bottom = frame.stripTop;
  const auto at = [&](double depth) { return pageY(frame.plotTop, frame.ground, depth); };
  for (const LayerPass& pass : layerPasses(log, frame)) {
    top = std::min(top, std::min(pass.topY, pass.gapSource ? pass.gapTopY : pass.topY));
    bottom = std::max(bottom, pass.bottomY);
  }
  for (const auto& sample : log.Samples) {
    const double sampleTop = ConvertDepth(log, sample->Top, false);
    bottom = std::max(bottom, at(sampleTop + ConvertDepth(log, sample->Length, true)));
  }
  for (const auto& water : log.Water) bottom = std::max(bottom, at(ConvertDepth(log, water->Depth, false)));
  for (const auto& pipe : log.Well.Pipes)
    if (MiscExtends::BoolVal(pipe->Enabled))
      bottom = std::max(bottom, at(ConvertDepth(log, qv::numberToText(pipe->GetBottom()), false)));
  for (const auto& entry : log.Well.Backfill) bottom = std::max(bottom, at(ConvertDepth(log, entry->Bottom, false)));
  return {top, bottom};
}

void clsFenceLog::noteCutStrip(const PlacedStrip& strip, double pageYScale) {
  LogData& log = *strip.log;
  const auto [top, bottom] = stripReach(strip, pageYScale);
  // A strip that reaches the frame's line (as its ground does at the plot's top elevation) is
  // not cut: only what lies beyond the line is.
  const double line = frameHalfLine + kOnTheLine;
  std::vector<std::string> where;
  if (top < plotInside.top - line) where.push_back("top");
  if (bottom > plotInside.bottom + line) where.push_back("bottom");
  if (strip.drawnLeft < plotInside.left - line) where.push_back("left side");
  if (strip.drawnRight > plotInside.right + line) where.push_back("right side");
  if (where.empty()) return;
  std::string list = where[0];
  for (std::size_t i = 1; i < where.size(); ++i) list += (i + 1 == where.size() ? " and " : ", ") + where[i];
  // A strip cut off whole takes its title and headings with it.
  std::string with;
  const auto found = stripLabels.find(strip.index);
  if (found != stripLabels.end()) {
    const StripLabels& labels = found->second;
    std::vector<std::string> quoted;
    for (const std::string& h : labels.headingsLeftOut) quoted.push_back("\"" + h + "\"");
    if (labels.titleLeftOut && !quoted.empty())
      with = ", with its title and headings (" + qv::join(quoted, ", ") + ")";
    else if (labels.titleLeftOut)
      with = ", with its title";
    else if (!quoted.empty())
      with = ", with its headings (" + qv::join(quoted, ", ") + ")";
  }
  notes.push_back("The strip of boring " + boringName(log, strip.index) + " is cut off at the " + list +
                  " of the fence plot" + with + ".");
}
