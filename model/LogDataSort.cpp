// Putting a log's layers, samples and well backfill in order of top depth. Each sort builds a
// new list of the same entries, scanning for the first entry that lies deeper; ties keep their
// order, except that two layers starting at the same depth are separated by 0.01.
#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"

namespace {

constexpr std::string_view kAdjustment = "0.01";

bool bracketed(const Layer& layer) {
  return qv::startsWithIgnoreCase(layer.Boundary, "thin") || qv::startsWithIgnoreCase(layer.Boundary, "brac");
}

struct Outcome {
  bool reordered = false;
  bool adjusted = false;
};

// emptyTopLast: an entry without a top goes to the end without being compared.
// separateTies: the layer rule for equal tops.
template <typename T>
Outcome sortByTop(std::vector<std::shared_ptr<T>>& list, bool emptyTopLast, bool separateTies) {
  Outcome outcome;
  const std::size_t n = list.size();
  std::vector<std::shared_ptr<T>> sorted;
  std::vector<double> keys;
  sorted.reserve(n);
  keys.reserve(n);
  sorted.push_back(list[0]);
  keys.push_back(qv::parseNumber(list[0]->Top));
  const double step = qv::parseNumber(kAdjustment);
  for (std::size_t i = 1; i < n; ++i) {
    const std::shared_ptr<T>& e = list[i];
    double key = qv::parseNumber(e->Top);
    std::size_t at = sorted.size();
    if (!(emptyTopLast && e->Top.empty())) {
      for (std::size_t k = 0; k < sorted.size(); ++k) {
        if (keys[k] > key) {
          at = k;
          break;
        }
        if constexpr (std::is_same_v<T, Layer>) {
          if (separateTies && keys[k] == key) {
            if (bracketed(*e)) {
              key += step;
              e->Top = qv::numberToText(key);
              at = k + 1;
            } else {
              keys[k] += step;
              sorted[k]->Top = qv::numberToText(keys[k]);
              at = k;
            }
            outcome.adjusted = true;
            break;
          }
        }
      }
    }
    sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(at), e);
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(at), key);
    qv::dialogs().yieldToEventLoop();
  }
  for (std::size_t p = 0; p < n; ++p) {
    if (!qv::equalsIgnoreCase(list[p]->Top, sorted[p]->Top)) {
      outcome.reordered = true;
      break;
    }
  }
  list = std::move(sorted);
  return outcome;
}

}  // namespace

void LogData::SortLayers() {
  if (Layers.empty()) return;
  // The outcome is not shown: this sort also runs for every log of a file being opened.
  sortByTop(Layers, true, true);
}

void LogData::SortSamples() {
  if (Samples.empty()) return;
  if (sortByTop(Samples, true, false).reordered)
    MiscExtends::MsgDialog("Samples Updated", "The sample data has been reordered by depth.", "", "OK", "", "");
}

void LogData::SortWellBackfill() {
  auto& list = Well.Backfill;
  if (list.empty()) return;
  for (std::size_t i = list.size(); i-- > 0;) {
    const ::Backfill& b = *list[i];
    if (b.Top.empty() && b.Bottom.empty() && b.Material.empty()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (list.empty()) return;
  if (sortByTop(list, false, false).reordered)
    MiscExtends::MsgDialog("Well Backfill Updated", "The well backfill data has been reordered by depth.", "", "OK", "",
                           "");
}
