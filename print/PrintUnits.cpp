#include "print/PrintUnits.h"

#include <cstdint>
#include <vector>

#include "base/AppState.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "print/ColumnLayerVisit.h"

namespace qv::print {

namespace {

// What MiscExtends::ConvertUnits gives for each text asked for, in one unit. The same few texts
// come on every page, many times over: they are found by a short hash in a table of their own
// rather than through a general map, whose hashing and chains cost more than the reading saved.
class RememberedLengths {
 public:
  explicit RememberedLengths(int unit) : unit_(unit) {}

  double get(const std::string& length) {
    std::size_t at = hash(length) & (kSlots - 1);
    for (;;) {
      Slot& slot = slots_[at];
      if (!slot.used) break;
      if (slot.text == length) return slot.value;
      at = (at + 1) & (kSlots - 1);
    }
    const double value = MiscExtends::ConvertUnits(length, unit_);
    // Texts that keep changing (a log's own sizes) are not hoarded: the table is let go at half full.
    if (used_ >= kSlots / 2) {
      for (Slot& slot : slots_) slot = Slot{};
      used_ = 0;
      at = hash(length) & (kSlots - 1);
    }
    slots_[at] = Slot{true, length, value};
    ++used_;
    return value;
  }

 private:
  static constexpr std::size_t kSlots = 512;
  struct Slot {
    bool used = false;
    std::string text;
    double value = 0;
  };
  static std::size_t hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }
  int unit_;
  std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
  std::size_t used_ = 0;
};

}  // namespace

double inches(const std::string& length) {
  thread_local RememberedLengths known(MiscExtends::Inches);
  return known.get(length);
}

double points(const std::string& length) {
  thread_local RememberedLengths known(MiscExtends::Points);
  return known.get(length);
}

double columnTextInset() {
  static const double inset = 1.1 * inches("0.1 in");
  return inset;
}

double unitFactor(const LogData& log) {
  if (equalsIgnoreCase(log.UnitsIn, log.UnitsOut)) return 1;
  return equalsIgnoreCase(log.UnitsIn, "english") ? AppState::FeetToMeters : AppState::MetersToFeet;
}

double printedOffsetOut(const LogData& log) { return parseNumber(log.PrintedOffset) * unitFactor(log); }

double maxDepthOut(const LogData& log) { return log.GetMaxDepth() * unitFactor(log); }

}  // namespace qv::print
