/*
 * Sets up a log and derives values from its header texts, layers and samples. Constructor gives
 * Header the size that the Header.at calls rely on, and UpdateHeader can only lengthen it.
 * GetElevation converts according to the UnitsIn that SetUnits has normalised.
 */
#include "model/LogData.h"

#include <algorithm>
#include <optional>

#include "base/NumberText.h"
#include "base/TextUtil.h"

LogData::LogData() { Constructor(); }

void LogData::Constructor() {
  Header.assign(kHeaderCount, std::string());
  Data = std::make_shared<pugi::xml_document>();
  Well = WellDefinition();
  Layers.clear();
  auto layer = std::make_shared<Layer>();
  layer->Boundary = "Known";
  Layers.push_back(layer);
}

int LogData::GetState(CheckBoxState state) {
  switch (state) {
    case CheckBoxState::Checked: return 1;
    case CheckBoxState::Indeterminate: return 2;
    default: return 0;
  }
}

CheckBoxState LogData::SetState(int value) {
  if (value == 0) return CheckBoxState::Unchecked;
  if (value == 1) return CheckBoxState::Checked;
  // Every other number, negative ones included, reads as Indeterminate.
  return CheckBoxState::Indeterminate;
}

void LogData::SetUnits(std::string_view unitsIn, std::string_view unitsOut) {
  auto normalised = [](std::string_view units) {
    // Any other spelling, an empty text included, counts as english.
    std::string lower = qv::toLowerCase(units);
    return (lower == "metric" || lower == "m/cm" || lower == "m" || lower == "cm") ? "metric" : "english";
  };
  UnitsIn = normalised(unitsIn);
  UnitsOut = normalised(unitsOut);
}

void LogData::UpdateHeader(int index, const std::string& text) {
  if (index < 0) return;
  // With 19 fields, index 20 lengthens the list to 21 and leaves field 19 empty.
  if (static_cast<std::size_t>(index) >= Header.size()) Header.resize(static_cast<std::size_t>(index) + 1);
  Header[static_cast<std::size_t>(index)] = text;
  if (index == 3) Label = text;
}

double LogData::GetElevation(std::string_view units) const {
  const std::string& text = Header.at(kElevationHeader);
  if (text.empty()) return kNoElevation;
  // Keeps what precedes the first space, less one foot mark: "102.5' MSL" gives 102.5.
  std::string word = text.substr(0, text.find(' '));
  if (!word.empty() && word.back() == '\'') word.pop_back();
  std::optional<double> number = qv::parseNumberStrict(word);
  // A blank before the number, or letters against it, make the elevation count as not given.
  if (!number || word.empty() || word.front() == '\t' || word.back() == '\t') return kNoElevation;
  double v = *number;
  bool logMetric = qv::startsWithIgnoreCase(UnitsIn, "m");
  // From feet to metres, 100 gives 100 * 12 * 2.54 / 100 = 30.48; the next case is the reverse.
  if (qv::startsWithIgnoreCase(units, "m") && !logMetric) return v * 12 * 2.54 / 100;
  if ((qv::startsWithIgnoreCase(units, "f") || qv::startsWithIgnoreCase(units, "e")) && logMetric)
    return v * 100 / 30.48;
  return v;
}

std::optional<std::string> LogData::UnreadElevation() const {
  const std::string& text = Header.at(kElevationHeader);
  // Empty units ask for no conversion. The last test leaves out a header that really says -1234,
  // which GetElevation cannot tell from none.
  if (qv::isBlank(text) || GetElevation("") != kNoElevation || qv::parseNumber(text) == kNoElevation) return {};
  return text;
}

double LogData::GetMaxDepth() const {
  // Starting from 0 keeps the result from being negative.
  double m = 0;
  for (const auto& layer : Layers) {
    m = std::max(m, qv::parseNumber(layer->Bottom));
    m = std::max(m, qv::parseNumber(layer->Top));
  }
  return std::max(m, qv::parseNumber(Header.at(kTotalDepthHeader)));
}

std::string LogData::GetAllSamplers() const {
  std::vector<std::string> types;
  for (const auto& sample : Samples)
    if (!sample->SampleType.empty()) types.push_back(sample->SampleType);
  std::stable_sort(types.begin(), types.end(), qv::CaseInsensitiveLess());
  // Sorting has put equal types side by side, so comparing neighbours is enough. Going backwards
  // keeps the indexes still to visit valid after an erase, and the spelling met first in Samples
  // stays.
  for (std::size_t i = types.size(); i-- > 1;)
    if (qv::equalsIgnoreCase(types[i], types[i - 1])) types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
  return qv::join(types, ", ");
}
