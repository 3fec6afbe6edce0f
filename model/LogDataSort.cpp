// Putting a log's layers, samples and well backfill in order of top depth. Each sort places every
// entry before the first one already placed that lies deeper; ties keep their order, except that
// two layers starting at the same depth are separated by 0.01.
#include <algorithm>
#include <cmath>
#include <limits>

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
// The order is worked out on positions; the entries themselves are moved into place once, and
// not at all when they are in order already.
template <typename T>
Outcome sortByTop(std::vector<std::shared_ptr<T>>& list, bool emptyTopLast, bool separateTies) {
  Outcome outcome;
  const std::size_t n = list.size();
  std::vector<std::size_t> order;
  std::vector<double> keys;
  order.reserve(n);
  keys.reserve(n);
  order.push_back(0);
  keys.push_back(qv::parseNumber(list[0]->Top));
  const double step = qv::parseNumber(kAdjustment);
  // The greatest key placed so far: an entry deeper than every one before it (as most are, the
  // entries being kept in order) goes last without a look at the others.
  double deepest = std::isnan(keys[0]) ? -std::numeric_limits<double>::infinity() : keys[0];
  for (std::size_t i = 1; i < n; ++i) {
    T& e = *list[i];
    double key = qv::parseNumber(e.Top);
    std::size_t at = order.size();
    if (key > deepest) {
      deepest = key;
    } else if (!(emptyTopLast && e.Top.empty())) {
      for (std::size_t k = 0; k < order.size(); ++k) {
        if (keys[k] > key) {
          at = k;
          break;
        }
        if constexpr (std::is_same_v<T, Layer>) {
          if (separateTies && keys[k] == key) {
            if (bracketed(e)) {
              key += step;
              e.Top = qv::numberToText(key);
              at = k + 1;
            } else {
              keys[k] += step;
              list[order[k]]->Top = qv::numberToText(keys[k]);
              at = k;
            }
            deepest = std::max({deepest, key, keys[k]});
            outcome.adjusted = true;
            break;
          }
        }
      }
    }
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), i);
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(at), key);
    qv::dialogs().yieldToEventLoop();
  }
  bool moved = false;
  for (std::size_t p = 0; p < n; ++p) {
    if (order[p] == p) continue;
    moved = true;
    if (!qv::equalsIgnoreCase(list[p]->Top, list[order[p]]->Top)) {
      outcome.reordered = true;
      break;
    }
  }
  for (std::size_t p = 0; !moved && p < n; ++p) moved = order[p] != p;
  if (moved) {
    std::vector<std::shared_ptr<T>> sorted;
    sorted.reserve(n);
    for (std::size_t p : order) sorted.push_back(std::move(list[p]));
    list = std::move(sorted);
  }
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
