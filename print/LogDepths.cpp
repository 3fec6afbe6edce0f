/*
 * Turns a log's depth texts into numbers once and hands them out while a scope for that log lives.
 * The scope points running at its own reading and restores the earlier one at its end, so scopes
 * must end in reverse order. A DepthReader takes the running reading when it is built and falls
 * back to Column::ConvertDepth for an entry that does not match it.
 */
#include "print/LogDepths.h"

#include "base/NumberText.h"
#include "model/LogData.h"
#include "print/ColumnLayerVisit.h"
#include "print/PrintUnits.h"
#include "template/Column.h"

namespace qv::print {

namespace {

thread_local const LogDepths* running = nullptr;

// The running reading when it is the one of log.
const LogDepths* readingOf(const LogData* log) { return running && running->log == log ? running : nullptr; }

}  // namespace

// The same product of the same two numbers as Column::ConvertDepth, so the depths agree to the bit.
LogDepths::LogDepths(const LogData& source) : log(&source) {
  const double main = depthFactor(source, false);
  const double sub = depthFactor(source, true);
  layers.reserve(source.Layers.size());
  for (const auto& layer : source.Layers)
    layers.push_back({layer.get(), parseNumber(layer->Top) * main, parseNumber(layer->Bottom) * main});
  samples.reserve(source.Samples.size());
  for (const auto& sample : source.Samples)
    samples.push_back({sample.get(), parseNumber(sample->Top) * main, parseNumber(sample->Length) * sub});
  // The qualified name is needed: the member maxDepthOut hides the function here.
  maxDepthOut = qv::print::maxDepthOut(source);
}

LogDepthsScope::LogDepthsScope(const LogData& log) : depths_(log), previous_(running) { running = &depths_; }

LogDepthsScope::~LogDepthsScope() { running = previous_; }

// The reading is looked up only here, so a reader that found one must not outlive its scope.
DepthReader::DepthReader(const Column& column) : column_(column), read_(readingOf(column.ld)) {}

double DepthReader::layerTop(std::size_t i) const {
  const auto& layer = column_.ld->Layers[i];
  // The index alone is not enough: after an insertion or removal, place i may hold another layer,
  // so its address must match the one read.
  if (read_ && i < read_->layers.size() && read_->layers[i].item == layer.get()) return read_->layers[i].top;
  return column_.ConvertDepth(layer->Top, false);
}

double DepthReader::layerBottom(std::size_t i) const {
  const auto& layer = column_.ld->Layers[i];
  if (read_ && i < read_->layers.size() && read_->layers[i].item == layer.get()) return read_->layers[i].second;
  return column_.ConvertDepth(layer->Bottom, false);
}

double DepthReader::sampleTop(std::size_t i) const {
  const auto& sample = column_.ld->Samples[i];
  if (read_ && i < read_->samples.size() && read_->samples[i].item == sample.get()) return read_->samples[i].top;
  return column_.ConvertDepth(sample->Top, false);
}

double DepthReader::sampleLength(std::size_t i) const {
  const auto& sample = column_.ld->Samples[i];
  if (read_ && i < read_->samples.size() && read_->samples[i].item == sample.get()) return read_->samples[i].second;
  return column_.ConvertDepth(sample->Length, true);
}

double printedMaxDepthOut(const LogData& log) {
  if (const LogDepths* read = readingOf(&log)) return read->maxDepthOut;
  return maxDepthOut(log);
}

// With no offset, a page from 10 to 20 holds 20 but not 10, while a page from 0 holds 0. With a
// printed offset of 5 and a factor of 1, a topDepth of -5 gives -5 + 5 = 0, so that page holds its
// top too.
bool pageHoldsDepth(const Column& column, double depth) {
  if (depth > column.bottomDepth) return false;
  if (depth > column.topDepth) return true;
  if (depth < column.topDepth) return false;
  // The page's own top before the printed offset, as Column::Print took the offset off.
  const double pageTop = column.topDepth + parseNumber(column.ld->PrintedOffset) * depthFactor(*column.ld, false);
  return pageTop <= 0;
}

}  // namespace qv::print
