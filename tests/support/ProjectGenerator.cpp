#include "support/ProjectGenerator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace qv::test {

SeededDraw::SeededDraw(std::uint64_t seed) : engine_(seed) {}

std::uint64_t SeededDraw::raw() { return engine_(); }

long long SeededDraw::between(long long lo, long long hi) {
  if (hi <= lo) return lo;
  const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<long long>(raw() % span);
}

double SeededDraw::real(double lo, double hi) {
  // The top 53 bits as a fraction in [0, 1).
  const double unit = static_cast<double>(raw() >> 11) * 0x1.0p-53;
  return lo + (hi - lo) * unit;
}

bool SeededDraw::chance(double p) { return real(0, 1) < p; }

namespace {

// A number as a person types it: at most `decimals` places, no trailing zeros.
std::string num(double v, int decimals = 2) {
  const double scale = std::pow(10.0, decimals);
  v = std::round(v * scale) / scale;
  if (v == 0) v = 0;  // no "-0"
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals).ptr;
  std::string s(text, end);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

std::string esc(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string attr(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + esc(value) + "\"";
}

struct Soil {
  const char* id;
  const char* name;
  bool coarse;
};

const std::vector<Soil>& soils() {
  static const std::vector<Soil> list{
      {"CL", "LEAN CLAY", false},
      {"CH", "FAT CLAY", false},
      {"ML", "SILT", false},
      {"CL-ML", "SILTY CLAY", false},
      {"SM", "SILTY SAND", true},
      {"SC", "CLAYEY SAND", true},
      {"SP", "POORLY GRADED SAND", true},
      {"SW", "WELL-GRADED SAND", true},
      {"SP-SM", "POORLY GRADED SAND WITH SILT", true},
      {"SW-SM", "WELL-GRADED SAND WITH SILT", true},
      {"GP", "POORLY GRADED GRAVEL", true},
      {"GW", "WELL-GRADED GRAVEL", true},
      {"GW-GM", "WELL-GRADED GRAVEL WITH SILT", true},
      {"GM", "SILTY GRAVEL", true},
      {"Sandstone", "SANDSTONE", true},
      {"Shale", "SHALE", false},
      {"Siltstone", "SILTSTONE", false},
  };
  return list;
}

const std::vector<std::string> kFine{"Very soft", "Soft", "Medium stiff", "Stiff", "Very stiff", "Hard"};
const std::vector<std::string> kCoarse{"Very loose", "Loose", "Medium dense", "Dense", "Very dense"};
const std::vector<std::string> kColours{"brown",           "grey",          "dark grey",
                                        "olive brown",     "reddish brown", "light brown",
                                        "yellowish brown", "bluish grey",   "mottled orange and grey"};
const std::vector<std::string> kMoisture{"dry", "moist", "damp", "wet", "saturated"};
const std::vector<std::string> kExtras{"trace fine gravel",
                                       "some fine to coarse sand",
                                       "with organics and rootlets in upper 6 inches",
                                       "iron oxide staining along relict fractures",
                                       "occasional cobbles up to 6 inches; drilling chatter",
                                       "thin interbeds of silty fine sand, laminated",
                                       "slight hydrocarbon odour; PID reading 12 ppm",
                                       "petroleum-like sheen on sampler water",
                                       "calcareous nodules, weakly cemented",
                                       "heaving sand observed in augers; added water to control",
                                       "weathered, highly fractured, friable"};

struct Boundary {
  const char* type;
  int weight;
};
const std::vector<Boundary> kBoundaries{
    {"Known (---)", 70}, {"Inferred (- -)", 12}, {"Queried (-- ? --)", 8}, {"Minor Change (Arrow)", 10}};

std::string boundaryType(SeededDraw& draw) {
  long long r = draw.between(0, 99);
  for (const Boundary& b : kBoundaries) {
    if (r < b.weight) return b.type;
    r -= b.weight;
  }
  return kBoundaries.front().type;
}

// A log's units and where its depths print: a depth d (input units) prints at (d + offset) * f
// in output units.
struct LogUnits {
  bool metricIn = false, metricOut = false;
  double f = 1;       // input to output units
  double offset = 0;  // printed offset, input units
  int decimals = 2;   // places a depth is typed with
  double printed(double d) const { return (d + offset) * f; }
  double depthAt(double printedDepth) const { return printedDepth / f - offset; }
  double out(double lengthOut) const { return lengthOut / f; }  // a length in output units, as input
};

class LogMaker {
 public:
  LogMaker(SeededDraw& draw, const PageDepths& pages, const LogUnits& u, double depth) : d_(draw), u_(u) {
    for (double b = pages.first; b < u.printed(depth) + pages.later; b += pages.later) {
      const double at = u.depthAt(b);
      if (at > 0) breaks_.push_back(at);
    }
  }

  const std::vector<double>& breaks() const { return breaks_; }

  double round(double v) const {
    const double scale = std::pow(10.0, u_.decimals);
    return std::round(v * scale) / scale;
  }

  // v rounded up to the places a depth is typed with: a spacing kept at its least.
  double roundUp(double v) const {
    const double scale = std::pow(10.0, u_.decimals);
    return std::ceil(v * scale - 1e-6) / scale;
  }

  // v, or where it lies less than the clearance below a page break or less than above it above one,
  // the clearance below that break.
  double clearOfBreaks(double v, double clearance, double above) const {
    for (const double b : breaks_)
      if (v - b < clearance && b - v < above) v = roundUp(b + clearance);
    return v;
  }
  double clearOfBreaks(double v, double clearance) const { return clearOfBreaks(v, clearance, clearance); }

  // The first page break deeper than from (and within reach), if any.
  bool breakAfter(double from, double reach, double& at) const {
    for (const double b : breaks_)
      if (b > from && b - from <= reach) return at = b, true;
    return false;
  }

  // A depth just beside a tick (a whole output unit of printed depth) near v.
  double nearTick(double v) {
    const double tick = std::round(u_.printed(v));
    const std::vector<double> offs{-0.2, -0.1, -0.05, 0, 0.05, 0.1, 0.15};
    return u_.depthAt(tick + d_.pick(offs));
  }

  // A depth on, or a little beside, a page break near v; v itself when no break is near.
  double nearBreak(double v, double reach) {
    double b = 0;
    if (!breakAfter(v - reach, 2 * reach, b)) return v;
    const std::vector<double> offs{0, 0, 0, -0.05, -0.1, -0.2, 0.1};
    return b + u_.out(d_.pick(offs));
  }

 private:
  SeededDraw& d_;
  LogUnits u_;
  std::vector<double> breaks_;
};

struct Site {
  std::string project, number, location, client;
  double baseElevation = 100;
  int elevationDecimals = 1;
  bool metric = false;
  double e0 = 0, n0 = 0, angle = 0, length = 300;  // the fence section
};

// Several different remarks from the list, in the order drawn.
std::string longText(SeededDraw& draw, std::vector<std::string> words, int count) {
  std::string s;
  for (int i = 0; i < count && !words.empty(); ++i) {
    const auto k = static_cast<std::size_t>(draw.between(0, static_cast<long long>(words.size()) - 1));
    s += (i ? "; " : "") + words[k];
    words.erase(words.begin() + static_cast<long>(k));
  }
  return s;
}

std::string layerDescription(SeededDraw& draw, const Soil& soil, const std::string& consistency) {
  const bool rock = std::string(soil.id).find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
  std::string s = "<b>" + std::string(soil.name) + (rock ? std::string() : " (" + std::string(soil.id) + ")") +
                  "</b>: " + draw.pick(kColours) + ", " + draw.pick(kMoisture);
  if (!consistency.empty()) s += ", " + consistency;
  if (draw.chance(0.5))
    s += ", " + longText(draw, kExtras, draw.chance(0.3) ? static_cast<int>(draw.between(2, 5)) : 1);
  return s;
}

// A plain site's description: the soil, its colour and moisture, and a remark where the layer is
// thick enough for a second line.
std::string plainDescription(SeededDraw& draw, const Soil& soil, double feet) {
  const bool rock = std::string(soil.id).find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
  std::string s = "<b>" + std::string(soil.name) + (rock ? std::string() : " (" + std::string(soil.id) + ")") +
                  "</b>: " + draw.pick(kColours) + ", " + draw.pick(kMoisture);
  if (feet >= 4 && draw.chance(0.5)) s += ", " + longText(draw, kExtras, feet >= 8 ? 2 : 1);
  return s;
}

std::string blows(SeededDraw& draw) {
  switch (draw.between(0, 7)) {
    case 0:
      return "50/" + std::to_string(draw.between(1, 6)) + "\"";
    case 1:
      return std::to_string(draw.between(8, 30)) + "-" + std::to_string(draw.between(20, 50)) + "-50/" +
             std::to_string(draw.between(2, 5)) + "\"";
    case 2:
      return "WOH";
    case 3:
      return std::to_string(draw.between(1, 99));
    default:
      return std::to_string(draw.between(1, 20)) + "-" + std::to_string(draw.between(2, 30)) + "-" +
             std::to_string(draw.between(3, 60));
  }
}

// A text of exactly n characters: the words given, said again as often as it takes.
std::string exactly(const std::string& words, std::size_t n) {
  std::string s = words;
  while (s.size() < n) s += "; " + words;
  s.resize(n);
  if (s.back() == ' ' || s.back() == ';') s.back() = '.';
  return s;
}

// What a log is drawn as beyond the seed's main stream: a plain site's, or a hazard site's with the
// hazards added since, drawn from a stream of their own so that the rest of a hazard project stays
// what its seed has always made.
struct LogStyle {
  bool plain = false;
  SeededDraw* extra = nullptr;  // a hazard site's added hazards
  SeededDraw* missing = nullptr;  // a hazard site's materials and samplers no library holds
  double elevationShift = 0;    // site units: the ground far below or above the other borings'
  bool shallow = false;         // one page deep at the most, as the borings of a crowded section
};

struct MadeLog {
  std::string xml;
  std::string summary;
  std::vector<LibraryMiss> misses;
  double east = 0, north = 0, station = 0;
  double topElevation = 0;  // ground or stick-up
  double bottomElevation = 0;
};

// Words that no library entry holds, nor with a "y" or "ey" added: an ID made of them draws
// nothing.
const std::vector<std::string>& unknownWords() {
  static const std::vector<std::string> words{"weathered", "granite", "saprolite", "with", "quartz", "veins",
                                              "and", "relict", "foliation", "orange", "brown", "mottled",
                                              "dense", "fractured", "bedrock", "boulders", "cobbles", "mica"};
  return words;
}

// An ID of 60 to 90 characters of such words, beginning with the first word given.
std::string longUnknownId(SeededDraw& draw, const std::string& first) {
  const auto length = static_cast<std::size_t>(draw.between(60, 90));
  std::string id = first;
  while (true) {
    const std::string& word = draw.pick(unknownWords());
    if (id.size() + 1 + word.size() > length) break;
    id += " " + word;
  }
  while (id.size() < 60) id += " mica";
  return id;
}

MadeLog makeLog(SeededDraw& draw, const PageDepths& pages, const Site& site, const std::string& name, bool well,
                double station, double offLine, const LogStyle& style) {
  MadeLog made;
  std::string summary;
  LogUnits u;
  u.metricIn = site.metric;
  // A plain site's log typed in metres below sea level prints in metres: printed in feet, its
  // scale's labels to the hundredth reach seven figures deep down ("-100.75"), wider than a narrow
  // elevation column printed on a smaller paper holds at 4 pt, like those of high ground.
  const double mixed = draw.real(0, 1);
  const bool keepUnits = style.plain && site.metric && site.baseElevation < 0;
  u.metricOut = mixed < 0.12 && !keepUnits ? !u.metricIn : u.metricIn;
  constexpr double kFeetPerMetre = 3.280839895013123;
  u.f = u.metricIn == u.metricOut ? 1 : (u.metricIn ? kFeetPerMetre : 1 / kFeetPerMetre);
  u.decimals = u.metricIn == u.metricOut ? 2 : 3;
  if (u.metricIn != u.metricOut)
    summary += u.metricIn ? "metres typed, feet printed; " : "feet typed, metres printed; ";
  else
    summary += u.metricIn ? "metric; " : "feet; ";

  const double r = draw.real(0, 1);
  if (style.plain)
    u.offset = r < 0.7 ? 0 : (u.metricIn ? 1 : 5);
  else if (r < 0.45)
    u.offset = 0;
  else if (r < 0.6)
    u.offset = u.metricIn ? 1 : 5;
  else
    u.offset = u.metricIn ? draw.pick(std::vector<double>{0.5, 1.2, 0.35, 2.75})
                          : draw.pick(std::vector<double>{2.5, 1.3, 0.75, 3.35, 7.25});
  std::string firstTick = "0";
  if (!style.plain && draw.chance(0.35)) firstTick = num(draw.pick(std::vector<double>{2.5, 1, 0.5, 3.3, 4}));
  if (u.offset != 0) summary += "printed offset " + num(u.offset) + "; ";
  if (firstTick != "0") summary += "first tick " + firstTick + "; ";

  // Depth in output units: one page, two, or more.
  const bool out = u.metricOut;
  const double pr = draw.real(0, 1);
  double depthOut = pr < 0.35  ? draw.real(out ? 4 : 12, pages.first)
                    : pr < 0.8 ? draw.real(pages.first, pages.first + pages.later)
                               : draw.real(pages.first + pages.later, pages.first + 2.6 * pages.later);
  if (out && depthOut > 45) depthOut = draw.real(20, 45);
  if (style.shallow) depthOut = std::min(depthOut, 0.8 * pages.first);
  double depth = u.out(depthOut);
  LogMaker m(draw, pages, u, depth);
  // Now and then the boring ends on a page break.
  double endBreak = 0;
  if (!style.plain && draw.chance(0.15) && m.breakAfter(depth - u.out(12), u.out(24), endBreak)) depth = endBreak;
  depth = m.round(depth);
  // A plain boring ends a foot or more from a page break: one that would end within a foot of it,
  // above or below, reaches a foot past it. Above a break, the page holds the text under its
  // bottom too. At 4 points the narrowest description column (0.74 in) holds "Bottom of boring at
  // 35.12 feet" or "Bottom of boring at 10.247 m" on a line, but a depth of five figures in feet or
  // six in metres ("106.112 feet") takes two lines, which a foot and a half holds on the smallest
  // paper, where a foot is about a ninth of an inch.
  if (style.plain) {
    const std::string typed = num(depth, u.decimals);
    const auto figures = std::count_if(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool twoLines = figures >= (u.metricIn ? 6 : 5);
    depth = m.clearOfBreaks(depth, u.out(1.1), u.out(twoLines ? 1.6 : 1.1));
  }
  // A plain site's elevation labels stay above -100 in the units the log prints in, as those of
  // high ground stay below a thousand: seven figures to the hundredth ("-100.75") are wider than a
  // narrow elevation column printed on a smaller paper holds at 4 pt. The scale runs on to the
  // foot of the boring's last page, which stays above the depth where the lowest ground the log
  // may get reaches -100: a boring whose last page would go deeper ends, a foot or more from its
  // breaks, on the last page above that depth.
  if (style.plain) {
    // The lowest ground drawn below, as it is typed (rounded to a tenth at the most).
    const double lowestGround = site.baseElevation - 3 / (site.metric ? kFeetPerMetre : 1) - 0.05;
    const double deepest = lowestGround + u.out(100);
    // The last page's foot, which may lie past the breaks drawn for the depth first drawn (a
    // boring that ends just past a break reaches a foot past it); the deepest break above that
    // depth, and the break before it.
    double foot = 0, above = 0, from = 0;
    for (double b = pages.first; foot == 0; b += pages.later)
      if (u.depthAt(b) > depth) foot = u.depthAt(b);
    for (const double b : m.breaks())
      if (b < deepest) from = above, above = b;
    if (foot >= deepest && above > 0) depth = m.round(draw.real(from + u.out(2), above - u.out(2)));
  }
  summary += "depth " + num(depth, u.decimals) + "; breaks at";
  for (const double b : m.breaks())
    if (b < depth + 1e-9) summary += " " + num(b, u.decimals);

  // The ground's elevation.
  const double elevation =
      site.baseElevation + draw.real(-3, 3) / (site.metric ? kFeetPerMetre : 1) + style.elevationShift;
  const std::string elevationText = num(elevation, site.elevationDecimals);

  // Layers: a walk down the hole, now and then landing on or beside a page break or a tick.
  struct LayerRow {
    double top = 0, bottom = -1;
    std::string type, soil, consistency, description;
  };
  std::vector<LayerRow> layers;
  std::vector<double> tops{0};
  double at = 0;
  int thinCount = 0, onBreak = 0, nearTick = 0;
  // A plain site's spacings are reckoned in the units the log prints in, a metre standing on the
  // page where a foot would: a printed foot (or metre), in the units the log is typed in.
  const double foot = u.out(1);
  // A plain site's layers are a foot thick or more, on every page they print on: a boundary
  // within a foot of a page break moves to a foot below it.
  while (style.plain) {
    const double feet = draw.chance(0.2)   ? draw.real(1.1, 2.5)
                        : draw.chance(0.8) ? draw.real(2.5, 9)
                                           : draw.real(9, 25);
    double next = m.round(at + feet * foot);
    // A boundary stands on a foot of the scale or a quarter of one clear of it: a few hundredths
    // beside the grid's tick it would print in one mark with that tick, whose long stroke leaves
    // its label no room beside it on a smaller paper. The grid's ticks stand at whole output units
    // of the typed depth: a printed offset moves the page breaks, not the ticks.
    if (const double tick = std::round(next * u.f); std::fabs(next * u.f - tick) < 0.25) next = m.round(tick / u.f);
    next = m.clearOfBreaks(next, 1.1 * foot);
    // The last layer is two feet or more: on the smallest paper it holds its own text and what the
    // text above pushes into it, leaving the boring's bottom the room its text takes below it.
    if (next > depth - 2.2 * foot) break;
    tops.push_back(next);
    at = next;
  }
  while (!style.plain) {
    const double th = draw.chance(0.25)   ? draw.real(0.1, 0.6)
                      : draw.chance(0.75) ? draw.real(1.5, 9)
                                          : draw.real(9, 25);
    if (th < 0.6) ++thinCount;
    double next = at + u.out(out ? th / 3 : th);
    const double snap = draw.real(0, 1);
    double crossed = 0;
    if (m.breakAfter(at, next - at, crossed) && draw.chance(0.5)) {
      // The walk passes a page break: land on it, or just beside it.
      next = crossed + u.out(draw.pick(std::vector<double>{0, 0, -0.2, -0.1, 0.1}));
      ++onBreak;
    } else if (snap < 0.15) {
      const double b = m.nearBreak(next, u.out(out ? 3 : 10));
      if (b != next) ++onBreak;
      next = b;
    } else if (snap < 0.35) {
      next = m.nearTick(next);
      ++nearTick;
    }
    next = m.round(next);
    if (next <= at + u.out(0.05)) next = m.round(at + u.out(0.1));
    if (next >= depth - u.out(0.05)) break;
    tops.push_back(next);
    at = next;
  }
  summary += "; " + std::to_string(tops.size()) + " layers (" + std::to_string(thinCount) + " thin, " +
             std::to_string(onBreak) + " at breaks, " + std::to_string(nearTick) + " by ticks)";
  const Soil* previous = nullptr;
  for (std::size_t i = 0; i < tops.size(); ++i) {
    LayerRow row;
    row.top = tops[i];
    row.type = i == 0 ? "Known (---)" : boundaryType(draw);
    if (i == 0 && draw.chance(0.4)) {
      const bool asphalt = draw.chance(0.5);
      row.soil = asphalt ? "Asphalt" : draw.chance(0.5) ? "Topsoil" : "Fill";
      row.description = asphalt
                            ? "<b>ASPHALT</b> (" + std::to_string(draw.between(2, 6)) + " inches) over aggregate base"
                        : row.soil == "Topsoil"
                            ? "<b>TOPSOIL</b>: dark brown, moist, with roots"
                            : "<b>FILL</b>: " + draw.pick(kColours) + " silty sand with gravel" +
                                  (style.plain ? "" : " and brick fragments");
    } else {
      const Soil* soil = &draw.pick(soils());
      if (soil == previous) soil = &soils()[(static_cast<std::size_t>(soil - &soils()[0]) + 1) % soils().size()];
      previous = soil;
      row.soil = soil->id;
      row.consistency = draw.chance(0.85) ? draw.pick(soil->coarse ? kCoarse : kFine) : "";
      if (style.plain) {
        // As much said of a layer as its thickness has room for.
        const double feet = ((i + 1 < tops.size() ? tops[i + 1] : depth) - tops[i]) / foot;
        row.description = plainDescription(draw, *soil, feet);
      } else {
        row.description = layerDescription(draw, *soil, draw.chance(0.5) ? lower(row.consistency) : "");
      }
    }
    layers.push_back(row);
  }
  // A thin layer of its own inside one of the others, now and then at a page break.
  if (!style.plain && draw.chance(0.45) && tops.size() > 1) {
    const std::size_t i = static_cast<std::size_t>(draw.between(0, static_cast<long long>(tops.size()) - 1));
    const double lo = tops[i], hi = i + 1 < tops.size() ? tops[i + 1] : depth;
    if (hi - lo > u.out(1)) {
      LayerRow thin;
      thin.top =
          m.round(draw.chance(0.3) ? m.nearBreak(lo + (hi - lo) / 2, (hi - lo) / 2) : draw.real(lo, hi - u.out(0.6)));
      thin.top = std::clamp(thin.top, m.round(lo + u.out(0.1)), m.round(hi - u.out(0.6)));
      thin.bottom = m.round(thin.top + u.out(draw.real(0.1, 0.5)));
      thin.type = "Thin Layer (Bracketed)";
      thin.soil = draw.pick(std::vector<std::string>{"SM", "ML", "GP", "CL"});
      thin.description = "Seam of " + std::string(thin.soil == "SM"   ? "silty sand"
                                                  : thin.soil == "ML" ? "silt"
                                                  : thin.soil == "GP" ? "gravel"
                                                                      : "clay");
      layers.push_back(thin);
      summary += "; a thin layer " + num(thin.top, u.decimals) + "-" + num(thin.bottom, u.decimals);
    }
  }

  // Samples: a drilling schedule, with pairs close together, back to back, without length and
  // on page breaks.
  struct SampleRow {
    double top = 0;
    std::string type, number, length, blows, lab1, lab2, lab3, lab4, lab5, lab6, lab7, remarks, position;
  };
  std::vector<SampleRow> samples;
  double s = u.out(out ? draw.real(0.5, 1.5) : draw.real(1, 5));
  s = m.round(std::round(s * 2) / 2);
  int close = 0, backToBack = 0, zero = 0, onBreakSamples = 0, number = 1;
  const std::string prefix = draw.chance(0.8) ? "S-" : draw.chance(0.5) ? "" : "SPT-";
  // A plain site's schedule: every 2.5 ft to 20 ft and every 5 ft below, each sample clear of the
  // next.
  if (style.plain) s = m.round(foot * draw.pick(std::vector<double>{2.5, 3, 5}));
  while (style.plain) {
    SampleRow row;
    row.top = s;
    const double tr = draw.real(0, 1);
    row.type = tr < 0.65 ? "SS" : tr < 0.8 ? "ST" : tr < 0.9 ? "Ring" : "Core";
    const double lengthSub = u.metricIn ? draw.pick(std::vector<double>{45, 45, 60, 30})
                                        : draw.pick(std::vector<double>{18, 18, 24, 12});
    if (s + lengthSub / (u.metricIn ? 100 : 12) > depth) break;
    row.number = prefix + std::to_string(number++);
    row.length = num(lengthSub);
    row.blows = row.type == "SS" || row.type == "Ring" ? blows(draw) : "";
    if (draw.chance(0.6)) row.lab1 = num(draw.real(5, 45), 1);
    if (draw.chance(0.3)) row.lab2 = num(draw.real(85, 130), 1);
    if (draw.chance(0.2)) row.lab3 = num(draw.real(2, 80), 0);
    if (draw.chance(0.2)) row.lab4 = num(draw.real(20, 60), 0);
    if (draw.chance(0.25))
      row.remarks = draw.pick(std::vector<std::string>{"LL=45, PI=22", "Consol", "UC", "Disturbed", "PID 12 ppm"});
    row.position = draw.chance(0.85) ? "middle" : "top";
    samples.push_back(row);
    const double printed = s * u.f;
    s = m.roundUp(s + u.out(printed < 20 ? 2.5 : 5));
  }
  // A metric log may be sampled at less than a metre (a sample every 2.5 ft, in metres): crowded
  // on the page where its texts are set smaller, above all on a landscape paper.
  double underAMetre = 0;
  if (style.extra && out && style.extra->chance(0.5))
    underAMetre = style.extra->pick(std::vector<double>{0.76, 0.76, 0.6, 0.9});
  if (underAMetre > 0) summary += "; samples " + num(underAMetre, 2) + " m apart";
  while (!style.plain && s < depth - u.out(0.2)) {
    SampleRow row;
    row.top = s;
    const double tr = draw.real(0, 1);
    row.type = tr < 0.6 ? "SS" : tr < 0.75 ? "ST" : tr < 0.85 ? "Ring" : tr < 0.9 ? "Core" : tr < 0.95 ? "Grab" : "NR";
    row.number = prefix + std::to_string(number++) + (draw.chance(0.08) ? "A (duplicate)" : "");
    double lengthSub = u.metricIn ? draw.pick(std::vector<double>{45, 45, 60, 30, 15})
                                  : draw.pick(std::vector<double>{18, 18, 24, 12, 6});
    if (row.type == "Grab" || draw.chance(0.06)) lengthSub = 0, ++zero;
    row.length = lengthSub == 0 ? (draw.chance(0.5) ? "0" : "") : num(lengthSub);
    row.blows = row.type == "SS" || row.type == "Ring" ? (lengthSub == 0 ? "50/0" : blows(draw)) : "";
    if (draw.chance(0.6)) row.lab1 = num(draw.real(5, 45), 1);
    if (draw.chance(0.3)) row.lab2 = num(draw.real(85, 130), 1);
    if (draw.chance(0.2)) row.lab3 = num(draw.real(2, 80), 0);
    if (draw.chance(0.25))
      row.remarks = draw.pick(std::vector<std::string>{"LL=45, PI=22", "Consol", "UC", "Sieve, -200 = 34%",
                                                       "Recovered 8 in. of 18 in.; sampler refusal on cobble",
                                                       "Disturbed", "PID 12 ppm", "Corrosivity suite"});
    row.position = draw.chance(0.85) ? "middle" : "top";
    samples.push_back(row);
    const double length = lengthSub / (u.metricIn ? 100 : 12);
    const double gap = draw.real(0, 1);
    double next, crossed = 0;
    const double regular = s + u.out(underAMetre > 0 ? underAMetre : out ? 1.5 : (s < u.out(20) ? 2.5 : 5));
    if (gap < 0.12)
      next = s + u.out(out ? draw.real(0.1, 0.25) : draw.real(0.3, 0.8)), ++close;
    else if (gap < 0.22 && length > 0)
      next = s + length, ++backToBack;
    else if (m.breakAfter(s, regular - s + u.out(0.01), crossed) && gap < 0.7) {
      // The schedule passes a page break: a sample starts on it, or runs across it.
      next = crossed - (draw.chance(0.6) ? 0 : draw.chance(0.5) ? length / 2 : u.out(0.1));
      ++onBreakSamples;
    } else
      next = s + u.out(out ? draw.pick(std::vector<double>{0.75, 1.5}) : (s < u.out(20) ? 2.5 : 5));
    s = m.round(std::max(next, s + u.out(0.05)));
  }
  // Values for every custom column, the ones the master templates leave hidden included.
  if (style.extra) {
    SeededDraw& extra = *style.extra;
    for (SampleRow& row : samples) {
      if (extra.chance(0.4)) row.lab4 = num(extra.real(20, 60), 0);
      if (extra.chance(0.4)) row.lab5 = num(extra.real(2, 40), 0);
      if (extra.chance(0.3)) row.lab6 = num(extra.real(0.25, 4.5), 2);
      if (extra.chance(0.3))
        row.lab7 = extra.pick(std::vector<std::string>{"Consol", "UC; Sieve", "Corrosivity suite", "R-value 42",
                                                       "Triaxial CU, 3 points", "Organic content 4.2%"});
    }
  }
  summary += "; " + std::to_string(samples.size()) + " samples (" + std::to_string(close) + " close, " +
             std::to_string(backToBack) + " back to back, " + std::to_string(zero) + " without length, " +
             std::to_string(onBreakSamples) + " at breaks)";

  // A plain site's boundary has room for its labels beside it on the smallest paper, where they
  // stand about half a printed foot tall: one whose elevation label takes six figures or more
  // ("150.94"), too wide to keep clear of the long stroke of a labelled tick of the grid (every
  // fifth foot) a little beside it, with a sample's end on its other side, the two less than
  // 0.6 ft apart, moves onto the nearer of them (else the other) where the layers about it keep a
  // foot or more and stay that far from the breaks. The grid's labels are the typed depths. (A
  // metre's grid leaves more room beside its ticks.)
  if (style.plain && !u.metricIn && !u.metricOut) {
    std::vector<double> ends;
    for (const SampleRow& row : samples) {
      ends.push_back(row.top);
      ends.push_back(m.round(row.top + std::stod(row.length) / 12));
    }
    for (std::size_t i = 1; i < layers.size(); ++i) {
      const double at = layers[i].top;
      if (num(elevation - at, 2).size() < 6) continue;
      const double tick = 5 * std::round(at / 5), tickOff = tick - at;
      if (std::fabs(tickOff) < 0.05 || std::fabs(tickOff) >= 0.6) continue;
      double end = 0, endOff = HUGE_VAL;
      for (const double e : ends) {
        const double off = e - at;
        if (std::fabs(off) < 0.05) {
          endOff = HUGE_VAL;
          break;
        }
        if ((off < 0) != (tickOff < 0) && std::fabs(off) < std::fabs(endOff)) end = e, endOff = off;
      }
      if (!(std::fabs(tickOff) + std::fabs(endOff) < 0.6)) continue;
      const double before = layers[i - 1].top, after = i + 1 < layers.size() ? layers[i + 1].top : depth;
      const auto fits = [&](double to) {
        const double least = 1.1 * foot - 1e-9;
        return to - before >= least && after - to >= least &&
               std::none_of(m.breaks().begin(), m.breaks().end(), [&](double b) { return std::fabs(to - b) < least; });
      };
      const bool endFirst = std::fabs(endOff) < std::fabs(tickOff);
      for (const double to : {m.round(endFirst ? end : tick), m.round(endFirst ? tick : end)})
        if (fits(to)) {
          layers[i].top = to;
          break;
        }
    }
  }

  // Groundwater readings: close pairs and readings at the breaks; on a plain site, one to three
  // readings 2 ft or more apart, each a foot or more from a page break, as its layers' boundaries
  // are: a reading on the break sets its note at the foot of one page, where the texts of the
  // layers above it are pushed down to.
  struct WaterRow {
    double depth = 0;
    std::string text, type;
  };
  std::vector<WaterRow> water;
  const long long readings = style.plain ? draw.between(1, 3) : draw.chance(0.2) ? 0 : draw.between(1, 3);
  double w = m.round(draw.real(depth * 0.15, depth * (style.plain ? 0.6 : 0.85)));
  for (long long i = 0; i < readings; ++i) {
    WaterRow row;
    const double wr = style.plain ? 1 : draw.real(0, 1);
    if (style.plain) {
      if (i > 0) w = m.roundUp(w + foot * draw.real(2.2, 6));
      // Nor does a reading fall in a layer thinner than 2.5 ft that ends less than 2.5 ft above a
      // page break: its note takes the room of the layer's description, which on the smallest paper
      // is pushed down past the layer's foot, and finds no room left above the break. Where thin
      // layers follow, each description pushes the next one down in turn, to the foot of the run
      // of them, and the break is reckoned from there. Nor does it fall just below such a run, in
      // the thicker layer after it, above a break less than 2.5 ft below the run's foot: the last
      // thin layer's description, pushed down past that foot, meets its note there. It moves below
      // the break.
      const auto bottomOf = [&](std::size_t k) { return k + 1 < layers.size() ? layers[k + 1].top : depth; };
      const auto thin = [&](std::size_t k) { return bottomOf(k) - layers[k].top < 2.5 * foot; };
      for (int moves = 0; moves < 8; ++moves) {
        const double was = w;
        w = m.clearOfBreaks(w, 1.1 * foot);
        for (std::size_t k = 0; k < layers.size(); ++k) {
          if (!(w >= layers[k].top && w < bottomOf(k))) continue;
          if (thin(k)) {
            std::size_t last = k;
            while (last + 1 < layers.size() && thin(last + 1)) ++last;
            for (const double b : m.breaks())
              if (b >= bottomOf(k) && b - bottomOf(last) < 2.5 * foot) w = m.roundUp(b + 1.1 * foot);
          } else if (k > 0 && thin(k - 1)) {
            for (const double b : m.breaks())
              if (b > w && b - layers[k].top < 2.5 * foot) w = m.roundUp(b + 1.1 * foot);
          }
        }
        if (w == was) break;
      }
      if (w >= depth - foot) break;
    } else if (i > 0 && wr < 0.4)
      w = m.round(w + (u.metricIn ? 0.15 : 0.2));
    else if (wr < 0.65)
      w = m.round(m.nearBreak(w, depth));
    else if (i > 0)
      w = m.round(draw.real(depth * 0.1, depth * 0.9));
    if (w <= 0 || w >= depth) w = m.round(depth / 2);
    // Two readings at one depth are one reading.
    while (std::any_of(water.begin(), water.end(), [&](const WaterRow& r) { return r.depth == w; }))
      w = m.round(w + (u.metricIn ? 0.15 : 0.2));
    row.depth = w;
    row.text = draw.pick(
        std::vector<std::string>{"ATD", "AW 24 hr", "AW 48 hr", "ATD 3/11/24", "Perched", "Seepage", "After 15 min"});
    row.type = i == 0 ? "open" : "solid";
    water.push_back(row);
    summary += "; water " + num(w, u.decimals);
  }

  // A well: casing, screen, backfill and labels near the top, the bottom and the breaks.
  std::string wellXml = "    <Well_Completion />\n";
  if (well) {
    const double pipe = m.round(depth - u.out(draw.real(0, out ? 1 : 3)));
    const double screen = m.round(std::max(pipe - u.out(out ? draw.real(1.5, 6) : draw.real(5, 20)), depth * 0.2));
    const double stick = draw.chance(0.5) ? 0 : draw.real(2, 3.5) / (u.metricIn ? kFeetPerMetre : 1);
    const double seal = m.round(std::max(screen - u.out(out ? 0.6 : 2), u.out(1)));
    wellXml = "    <Well_Completion>\n";
    wellXml += "      <Backfill" + attr("Top", "0") + attr("Bottom", num(std::min(u.out(1.5), seal), u.decimals)) +
               attr("Backfill", "Concrete") + " />\n";
    // Now and then the seal is of a material no library holds.
    std::string sealMaterial = "CL";
    if (style.missing && style.missing->chance(0.4)) {
      sealMaterial = style.missing->pick(std::vector<std::string>{"Grout", "Bentonite"});
      made.misses.push_back({"material", sealMaterial, name, "Well Log"});
    }
    if (seal > u.out(1.5))
      wellXml += "      <Backfill" + attr("Top", num(u.out(1.5), u.decimals)) + attr("Bottom", num(seal, u.decimals)) +
                 attr("Backfill", sealMaterial) + " />\n";
    else if (sealMaterial != "CL")
      made.misses.pop_back();
    wellXml += "      <Backfill" + attr("Top", num(seal, u.decimals)) + attr("Bottom", num(depth, u.decimals)) +
               attr("Backfill", "SP") + " />\n";
    const std::vector<std::string> texts{"Flush-mount monument",
                                         "Bentonite seal",
                                         "2-in. Sch 40 PVC riser",
                                         "0.010-in. slot screen",
                                         "#2/12 sand pack",
                                         "MW-5 (nested well)",
                                         "Locking cap",
                                         "Grout: cement-bentonite, 5% bentonite by weight"};
    const auto labelXml = [&](double depthOfLabel, const std::string& text) {
      return "      <Labels" + attr("Depth", num(depthOfLabel, u.decimals)) +
             attr("PointsTo", draw.pick(std::vector<std::string>{"Pipe 1", "Pipe 1 (side)", ""})) +
             attr("Label", text) + attr("Fontsizeoverride", "Default") + " />\n";
    };
    const long long labels = style.plain ? 0 : draw.between(2, 5);
    if (style.plain) {
      // A plain well's labels: at the top, the seal and the screen, 3 ft or more apart and as far
      // from the page breaks: the texts of a sample on a break, shown again at the top of the next
      // page, take the room above one there in the same column, a remark of three lines on the
      // smallest paper. Which labels a well has, and the draws made for them, go by the seal's and
      // the screen's own depths: a label moved off a break leaves the rest of the project as it was.
      summary += "; well to " + num(pipe, u.decimals) + ", labels at";
      const std::vector<std::pair<double, std::string>> plainLabels{
          {0, "Flush-mount monument"}, {seal, "Bentonite seal"}, {screen, "0.010-in. slot screen"}};
      double last = -1e9, lastShown = -1e9;
      for (const auto& [depthOfLabel, text] : plainLabels) {
        if (depthOfLabel - last < 3 * foot) continue;
        last = depthOfLabel;
        const double shown = m.clearOfBreaks(depthOfLabel, 3 * foot);
        const std::string xml = labelXml(shown, text);
        if (shown - lastShown < 3 * foot || shown >= depth) continue;
        lastShown = shown;
        wellXml += xml;
        summary += " " + num(shown, u.decimals);
      }
    }
    std::vector<double> where{m.round(u.out(draw.pick(std::vector<double>{0, 0.1, 0.3}))),
                              m.round(depth - u.out(draw.real(0, 0.4)))};
    for (const double b : m.breaks())
      if (b < depth)
        where.push_back(m.round(b + (where.size() == 2 ? 0 : u.out(draw.pick(std::vector<double>{0, -0.1, 0.2})))));
    where.push_back(seal);
    where.push_back(screen);
    if (!style.plain) summary += "; well to " + num(pipe, u.decimals) + ", labels at";
    // A well that reaches past a page break mostly has a label right on it.
    const bool labelOnBreak = !style.plain && where.size() > 4 && draw.chance(0.7);
    for (long long i = 0; i < labels; ++i) {
      if (where.empty()) break;
      const std::size_t k = i == 0 && labelOnBreak
                                ? 2
                                : static_cast<std::size_t>(draw.between(0, static_cast<long long>(where.size()) - 1));
      const double depthOfLabel = where[k];
      where.erase(where.begin() + static_cast<long>(k));
      wellXml += "      <Labels" + attr("Depth", num(depthOfLabel, u.decimals)) +
                 attr("PointsTo", draw.pick(std::vector<std::string>{"Pipe 1", "Pipe 1 (side)", ""})) +
                 attr("Label", draw.pick(texts)) + attr("Fontsizeoverride", "Default") + " />\n";
      summary += " " + num(depthOfLabel, u.decimals);
    }
    wellXml += "      <Pipe1 enabled=\"1\"" + attr("depth", num(pipe, u.decimals)) +
               attr("stickupheight", num(stick, 1)) + attr("protectorheight", num(stick > 0 ? stick + 0.5 : 0, 1)) +
               " endcap=\"1\" casingelevation=\"\" wellbox=\"0\" wellboxtop=\"-0.5\" wellboxbottom=\"0\" "
               "doublecased=\"false\">\n";
    wellXml += "        <SlottedSections" + attr("Top", num(screen, u.decimals)) +
               attr("Bottom", num(pipe, u.decimals)) + " />\n      </Pipe1>\n    </Well_Completion>\n";
    made.topElevation = elevation + stick;
  } else {
    made.topElevation = elevation;
  }
  made.bottomElevation = elevation - depth;

  // Where it stands on the site.
  const double ca = std::cos(site.angle), sa = std::sin(site.angle);
  made.station = station;
  made.east = site.e0 + station * ca - offLine * sa;
  made.north = site.n0 + station * sa + offLine * ca;
  const std::string east = num(made.east, 1), north = num(made.north, 1);

  const std::string inUnits = u.metricIn ? "metric" : "english", outUnits = u.metricOut ? "metric" : "english";
  std::string x;
  x += "  <Dataset" + attr("Label", name) + " FontSizeOverride=\"8\"" + attr("PrintedOffset", num(u.offset)) +
       attr("FirstTick", firstTick) + ">\n";
  x += "    <Template Name=\".tpl\" />\n";
  x += "    <Units" + attr("Input", inUnits) + attr("Output", outUnits) + " />\n";
  x += "    <Figure" + attr("Number", "A-" + std::to_string(draw.between(1, 40))) + " Date=\"\" />\n";
  x += "    <FreeFormProjectInfo text=\"\" />\n";
  x += "    <Coords" + attr("ns", north) + attr("ew", east) + " />\n";
  std::vector<std::string> header{
      site.project,
      site.number,
      site.location,
      name,
      "03/11/2024",
      "03/12/2024",
      draw.pick(std::vector<std::string>{"Delta Drilling, Inc.", "Cascade Drilling",
                                         "Gregg Drilling & Testing, Western Division"}),
      draw.pick(std::vector<std::string>{"Hollow-stem auger", "Mud rotary", "Sonic", "Direct push"}),
      "R. Alvarez",
      "K. Nakamura",
      u.metricIn ? "200" : "8",
      "140 lb autohammer, 30 in drop",
      "SPT (SS), Shelby tube (ST)",
      water.empty() ? "Not encountered" : "Encountered at " + num(water[0].depth, u.decimals),
      "N " + north + "  E " + east,
      num(depth, u.decimals),
      elevationText,
      "J. Ortiz",
      ""};
  // Header values of 200 characters in fields that hold a line or two.
  if (style.extra && style.extra->chance(0.5)) {
    SeededDraw& extra = *style.extra;
    const std::vector<std::size_t> fields{0, 2, 6, 7, 11, 12, 13};
    for (long long n = extra.between(1, 3); n > 0; --n) {
      std::string& value = header[extra.pick(fields)];
      value = exactly(value + ", as noted by the field engineer: site access through the north gate, utilities cleared "
                              "by the locator on 03/08/2024, traffic control by the city, work stopped twice for rain",
                      200);
    }
  }
  // Now and then a layer of a material, and samples of a sampler, that no library holds: a short
  // name or one of 60 to 90 characters.
  if (style.missing) {
    SeededDraw& missing = *style.missing;
    if (layers.size() > 1 && missing.chance(0.4)) {
      const std::string id = missing.chance(0.5) ? "Granite" : longUnknownId(missing, "Weathered");
      for (long long n = missing.between(1, 2); n > 0; --n)
        layers[static_cast<std::size_t>(missing.between(1, static_cast<long long>(layers.size()) - 1))].soil = id;
      made.misses.push_back({"material", id, name, "Material Graphic Symbol"});
      summary += "; material \"" + id + "\" in no library";
    }
    if (!samples.empty() && missing.chance(0.3)) {
      const std::string id = missing.chance(0.5) ? "Vibracore" : longUnknownId(missing, "Vibracore");
      for (long long n = missing.between(1, 2); n > 0; --n)
        samples[static_cast<std::size_t>(missing.between(0, static_cast<long long>(samples.size()) - 1))].type = id;
      made.misses.push_back({"sampler", id, name, "Sample Type"});
      summary += "; sampler \"" + id + "\" in no library";
    }
  }
  x += "    <Header>\n";
  for (std::size_t i = 0; i < header.size(); ++i)
    x += "      <Data" + attr("Index", std::to_string(i + 1)) + attr("Value", header[i]) + " />\n";
  x += "    </Header>\n    <HeaderChecks>\n      <Sampler Auto=\"false\" />\n      <Depth Auto=\"false\" />\n"
       "    </HeaderChecks>\n    <Soil_Layers>\n";
  const auto layerXml = [&](const LayerRow& l) {
    return "      <Data" + attr("Top", num(l.top, u.decimals)) + attr("Type", l.type) +
           attr("Bottom", l.bottom >= 0 ? num(l.bottom, u.decimals) : "") + attr("Soil_Type", l.soil) +
           attr("Consistency", l.consistency) + attr("Description", l.description) +
           " FontSize=\"Default\" ColorOverride=\"&amp;hFFFFFF\" BackColorOverride=\"&amp;hFFFFFF\" Shrink=\"0\" "
           "ShowOnDepthColumn=\"true\" ShowOnElevationColumn=\"true\" />\n";
  };
  for (const LayerRow& l : layers) x += layerXml(l);
  LayerRow bottom;
  bottom.top = depth;
  bottom.type = "Bottom of Boring (---)";
  bottom.description = "Bottom of boring at " + num(depth, u.decimals) + (u.metricIn ? " m" : " feet");
  x += layerXml(bottom);
  x += "    </Soil_Layers>\n    <Water>\n";
  for (const WaterRow& row : water)
    x += "      <Data" + attr("Depth", num(row.depth, u.decimals)) + attr("Text", row.text) +
         attr("WaterType", row.type) + " />\n";
  x += "    </Water>\n    <Samples>\n";
  for (const SampleRow& row : samples)
    x += "      <Data" + attr("Top", num(row.top, u.decimals)) + attr("Type", row.type) + attr("Number", row.number) +
         attr("Length", row.length) + attr("Blows", row.blows) + " Consistency=\"\"" + attr("Lab1", row.lab1) +
         attr("Lab2", row.lab2) + attr("Lab3", row.lab3) + attr("Lab4", row.lab4) + attr("Lab5", row.lab5) +
         attr("Lab6", row.lab6) + attr("Lab7", row.lab7) +
         attr("Remarks", row.remarks) + " Style=\"Normal\" Offset=\"\"" + attr("VerticalPosition", row.position) +
         " FontSize=\"Default\" />\n";
  x += "    </Samples>\n    <Recoveries />\n    <Images />\n" + wellXml + "  </Dataset>\n";
  made.xml = x;
  made.summary = summary;
  return made;
}

struct Paper {
  const char* name;
  double width, height;
};

// The fence sheet: the section through the borings, laid out on the paper.
// A plain site's plot holds every boring whole and its strips keep two data columns a side at
// most. The plot's depths are those of every boring but the one outside it, if any.
std::string fenceXml(SeededDraw& draw, const Site& site, const std::vector<MadeLog>& logs, const Paper& paper,
                     bool plain, std::size_t outside) {
  const double W = paper.width, H = paper.height;
  const double plotLeft = 1.3, plotRight = W - 2.7, plotTop = 1.5, plotBottom = std::min(H - 3.5, 1.5 + 0.45 * (H - 2));
  const double length = plotRight - plotLeft, height = plotBottom - plotTop;
  double lo = 0, hi = site.length, top = -1e300, bottom = 1e300;
  for (std::size_t i = 0; i < logs.size(); ++i) {
    const MadeLog& l = logs[i];
    lo = std::min(lo, l.station), hi = std::max(hi, l.station);
    if (i != outside) top = std::max(top, l.topElevation), bottom = std::min(bottom, l.bottomElevation);
  }
  const double shortInLong = site.metric ? 100 : 12, factor = site.metric ? 2.54 : 1;
  // Now and then the axis starts a little past the first boring, or stops just short of it.
  const double xMin = std::floor(lo) - (draw.chance(0.7) || plain ? 0 : std::round(draw.real(-10, 10)));
  const double hScale = std::ceil((hi - xMin + draw.real(0, 0.1) * (hi - lo)) * 12 / length / 10) * 10;
  const double yMax = std::ceil(top + (site.metric ? 1 : 5) + draw.real(0, 5));
  // A plot as deep as the deepest boring, or shorter than it.
  const bool shortPlot = draw.chance(0.35) && !plain;
  const double span = (yMax - bottom) * (shortPlot ? draw.real(0.45, 0.85) : draw.real(1.02, 1.3));
  const double vScale = std::max(1.0, std::ceil(span * shortInLong / (height * factor)));
  const double range = vScale * height * factor / shortInLong;
  const double yStep = range > 200 ? 50 : range > 80 ? 20 : range > 30 ? 10 : range > 12 ? 5 : 2;
  const double hRange = hScale * length / 12;
  const double xStep = hRange > 1500 ? 200 : hRange > 600 ? 100 : hRange > 250 ? 50 : hRange > 100 ? 20 : 10;
  const std::vector<std::string> kinds{"Blows (Value)", "Blows (Graph)", "USCS", "Water",
                                       "Sample ID",     "Custom Col 1",  "Well"};
  const std::vector<std::string> titles{"N", "N-graph", "USCS", "GW", "Sample", "MC %", "Well"};
  std::vector<std::size_t> order{0, 1, 2, 3, 4, 5, 6};
  for (std::size_t i = order.size() - 1; i > 0; --i)
    std::swap(order[i], order[static_cast<std::size_t>(draw.between(0, static_cast<long long>(i)))]);
  const long long most = plain ? 2 : 3;
  const long long left = std::min(draw.between(0, 3), most), right = std::min(draw.between(0, 3), most);
  std::string data;
  std::size_t next = 0;
  for (long long i = 0; i < left && next < order.size(); ++i, ++next)
    data += "      <printleft" + attr("index", std::to_string(i)) + attr("print", kinds[order[next]]) +
            attr("title", titles[order[next]]) + " />\n";
  for (long long i = 0; i < right && next < order.size(); ++i, ++next)
    data += "      <printright" + attr("index", std::to_string(i)) + attr("print", kinds[order[next]]) +
            attr("title", titles[order[next]]) + " />\n";
  const auto in = [](double v) { return num(v, 2) + " in"; };
  std::string x = "  <fence copiedtemplatevalues=\"true\" ignorecoordinates=\"false\" ignoreelevation=\"false\"" +
                  attr("fenceunits", site.metric ? "metric" : "english") + " printcolor=\"true\">\n";
  x += "    <page" + attr("x1", "0.5 in") + attr("y1", "1 in") + attr("x2", in(W - 0.5)) + attr("y2", in(H - 0.5)) +
       attr("papersizedesign", paper.name) + attr("papersizeoutput", paper.name) + " />\n";
  const double e1 = site.e0, n1 = site.n0;
  const double e2 = site.e0 + site.length * std::cos(site.angle), n2 = site.n0 + site.length * std::sin(site.angle);
  x += "    <section" + attr("ew1", num(e1, 1)) + attr("ew2", num(e2, 1)) + attr("ns1", num(n1, 1)) +
       attr("ns2", num(n2, 1)) + " />\n";
  x += "    <scales" + attr("x1", in(plotLeft)) + attr("y1", in(plotTop)) + attr("x2", in(plotRight)) +
       attr("y2", in(plotBottom)) + attr("horizontalmin", num(xMin, 0)) + attr("horizontalscale", num(hScale, 0)) +
       attr("horizontallength", in(length)) + attr("horizontalfirstlabel", num(std::ceil(xMin / xStep) * xStep, 0)) +
       attr("horizontalstep", num(xStep, 0)) + attr("horizontalgrid", draw.chance(0.5) ? "1" : "0") +
       attr("verticalmax", num(yMax, 0)) + attr("verticalscale", num(vScale, 0)) + attr("verticallength", in(height)) +
       attr("verticalfirstlabel", num(std::floor(yMax / yStep) * yStep, 0)) + attr("verticalstep", num(yStep, 0)) +
       attr("verticalgrid", draw.chance(0.5) ? "1" : "0") + " printscalehorizontal=\"1\"" +
       attr("printscalevertical", draw.chance(0.5) ? "1" : "0") +
       " axisdatafontsize=\"6\" axislabelfontsize=\"8\" />\n";
  x += "    <material" + attr("x1", "1 in") + attr("x2", in(W - 2.5)) + attr("y1", in(plotBottom + 0.6)) +
       attr("y2", in(H - 0.5)) + " printmaterial=\"true\" automaterials=\"True\" />\n";
  x += "    <plan" + attr("x1", in(W - 2.5)) + attr("x2", in(W - 0.5)) + " y1=\"1 in\" y2=\"2.5 in\"" +
       attr("printsiteplan", draw.chance(0.8) ? "true" : "false") + " printscale=\"true\" />\n";
  x += "    <fencekey" + attr("x1", in(W - 2.5)) + attr("x2", in(W - 0.5)) +
       " y1=\"2.5 in\" y2=\"4 in\" printfencekey=\"true\" />\n";
  x += "    <titles printtitleblock=\"true\"" + attr("x1", in(W - 2.5)) + attr("x2", in(W - 0.5)) +
       attr("y2", in(H - 0.5)) + ">\n";
  x += "      <company height=\"0.5 in\" print=\"true\">Northfork Geotechnical</company>\n";
  x += "      <title height=\"0.5 in\" print=\"true\">Geologic Cross Section " +
       esc(draw.pick(std::vector<std::string>{"A-A'", "B-B'", "C-C' (along the levee crest)"})) + "</title>\n";
  x += "      <subtitle height=\"0.5 in\" print=\"true\">" + esc(site.client) + "</subtitle>\n";
  x += "      <projecttitle height=\"0.15 in\" print=\"true\">Project</projecttitle>\n";
  x += "      <figuretitle print=\"true\">Figure</figuretitle>\n";
  x += "      <project height=\"0.35 in\" print=\"true\">" + esc(site.project + ", " + site.number) + "</project>\n";
  x += "      <figure>B-" + std::to_string(draw.between(1, 9)) + "</figure>\n";
  x += "    </titles>\n";
  x += "    <data" + attr("logwidth", in(draw.real(0.15, 0.3))) + attr("datawidth", in(draw.real(0.12, 0.22))) +
       " logtitleoffset=\"0.25 in\" datatitleoffset=\"0.12 in\" datafontsize=\"4 pt\" logbackcolor=\"white\"" +
       attr("titlerotation", draw.chance(0.3) ? "90" : "") + ">\n" + data + "    </data>\n  </fence>\n";
  return x;
}

}  // namespace

SiteClass siteClassOf(std::uint64_t seed) { return seed % 3 == 1 ? SiteClass::Plain : SiteClass::Hazard; }

namespace {

// Two hazard seeds in every thirty (20, 29, 50, 59, ...) make a crowded section: fifteen borings
// at irregular spacing, some 0.3 to 0.5 in apart on the sheet, so that their strips overlap, on
// each landscape paper in turn (LetterR, TabloidR, LegalR, A4R). None of the seeds kept as cases
// of their own is one of them.
bool crowdedSection(std::uint64_t seed) { return seed % 30 == 20 || seed % 30 == 29; }

const char* crowdedPaper(std::uint64_t seed) {
  static const char* const papers[] = {"LetterR", "TabloidR", "LegalR", "A4R"};
  return papers[((seed / 30) * 2 + (seed % 30 == 29 ? 1 : 0)) % 4];
}

// The stations of a crowded section's fifteen borings along a section line `length` long that
// the plot draws about `plotInches` long: gaps of 0.36 to 0.5 in (the axis's rounding may bring
// them to 0.3 in) and wider ones, from a stream of the section's own, all within the plot.
std::vector<double> crowdedStations(SeededDraw& draw, double length, double plotInches) {
  constexpr int kBorings = 15;
  constexpr double kNear = 0.36, kWide = 0.6;
  std::vector<double> gaps;
  for (int i = 1; i < kBorings; ++i) gaps.push_back(draw.chance(0.6) ? draw.real(kNear, 0.5) : draw.real(kWide, 1.6));
  // Where they would run past the plot, the wide gaps close up toward kWide, then the near ones
  // toward kNear, then all of them.
  const double room = 0.98 * plotInches;
  const auto total = [&] {
    double sum = 0;
    for (const double g : gaps) sum += g;
    return sum;
  };
  for (const auto& [from, least] : {std::pair{kWide, kWide}, std::pair{0.0, kNear}}) {
    double extra = 0;
    for (const double g : gaps)
      if (g >= from) extra += g - least;
    const double over = total() - room;
    if (!(over > 0) || !(extra > 0)) continue;
    const double keep = std::max(0.0, 1 - over / extra);
    for (double& g : gaps)
      if (g >= from) g = least + (g - least) * keep;
  }
  const double shrink = total() > room ? room / total() : 1;
  std::vector<double> stations;
  double at = draw.real(0, std::max(0.01, plotInches - total() * shrink) * 0.9);
  stations.push_back(at);
  for (const double g : gaps) stations.push_back(at += g * shrink);
  for (double& s : stations) s *= length / plotInches;
  return stations;
}

}  // namespace

GeneratedProject generateProject(std::uint64_t seed, const PageDepths& pages) {
  SeededDraw draw(seed);
  // The hazards a hazard site has gained since its seed's main stream was laid down.
  SeededDraw extra(seed ^ 0x9e3779b97f4a7c15ULL);
  SeededDraw missing(seed ^ 0x5851f42d4c957f2dULL);
  GeneratedProject project;
  project.seed = seed;
  project.site = siteClassOf(seed);
  const bool plain = project.plain();
  Site site;
  site.metric = draw.chance(0.3);
  const bool longNames = draw.chance(0.3);
  site.project = longNames ? "Riverside Commerce Park Phase II - Building C Warehouse Expansion and Stormwater Basin"
                           : draw.pick(std::vector<std::string>{"Riverside Commerce Park", "Harbor Street Bridge",
                                                                "Elm Creek Levee Repair", "Lot 7 Apartments"});
  site.number = draw.pick(std::vector<std::string>{"24-1187", "2023.0412.01", "G-5521"});
  site.location = longNames
                      ? "1450 Levee Road, between Station 12+50 and 18+00, West Sacramento, Yolo County, California"
                      : "1450 Levee Road, Sacramento, California";
  if (plain && longNames) {
    // As long as a plain site's header values get: 80 characters.
    site.project = "Riverside Commerce Park Phase II - Building C Warehouse Expansion";
    site.location = "1450 Levee Road, between Station 12+50 and 18+00, West Sacramento, CA 95691-3314";
  }
  site.client = draw.pick(std::vector<std::string>{"Building C", "North abutment", "Reach 3"});
  // Elevations as surveyors give them: ordinary, high ground, below sea level, or to many places.
  // A plain site keeps below a thousand: the scale's labels of high ground, seven figures to the
  // hundredth, are wider than a narrow elevation column printed on a smaller paper holds at 4 pt
  // (a hazard site's are named as left out there).
  const double er = draw.real(0, 1), metre = site.metric ? 0.3048 : 1;
  if (er < 0.45)
    site.baseElevation = draw.real(20, 400) * metre, site.elevationDecimals = 1;
  else if (er < 0.65)
    site.baseElevation = (plain ? draw.real(400, 950) : draw.real(1000, 9500)) * metre, site.elevationDecimals = 2;
  else if (er < 0.8)
    site.baseElevation = draw.real(-40, -2) * metre, site.elevationDecimals = 1;
  else
    site.baseElevation = draw.real(5, 300) * metre, site.elevationDecimals = static_cast<int>(draw.between(3, 5));
  // The section line and the borings' stations along it.
  const bool stateGrid = draw.chance(0.5);
  site.e0 = stateGrid ? draw.real(6740000, 6750000) : draw.real(1000, 5000);
  site.n0 = stateGrid ? draw.real(2040000, 2050000) : draw.real(1000, 5000);
  site.angle = draw.chance(0.5) ? 0 : draw.real(-1.5, 1.5);
  site.length = site.metric ? draw.real(40, 200) : draw.real(120, 700);
  const bool crowded = !plain && crowdedSection(seed);
  const long long drawnCount = draw.between(2, plain ? 4 : 5);
  const long long count = crowded ? 15 : drawnCount;
  const std::vector<Paper> papers{
      {"LetterR", 11, 8.5}, {"LetterR", 11, 8.5}, {"LegalR", 14, 8.5}, {"A4R", 11.69, 8.27}, {"TabloidR", 17, 11}};
  SeededDraw crowd(seed ^ 0x2545f4914f6cdd1dULL);
  std::vector<double> crowdedAt;
  const Paper* crowdedOn = nullptr;
  if (crowded) {
    for (const Paper& p : papers)
      if (std::string(p.name) == crowdedPaper(seed)) crowdedOn = &p;
    crowdedAt = crowdedStations(crowd, site.length, crowdedOn->width - 4);
  }
  // Now and then a hazard site's boring stands far below the others, its strip wholly below the
  // section's plot, or well above them, its strip reaching above the plot or wholly over it.
  std::size_t outside = std::string::npos;
  double shift = 0;
  if (!plain) {
    const double e = extra.real(0, 1);
    if (e < 0.3) {
      outside = static_cast<std::size_t>(extra.between(0, count - 1));
      shift = e < 0.15 ? (site.metric ? -100 : -320) : site.metric ? extra.real(11, 18) : extra.real(25, 40);
    }
  }
  std::vector<MadeLog> logs;
  std::string body;
  double previous = 0;
  const double unit = site.metric ? 0.3048 : 1;  // a foot in the site's units
  for (long long i = 0; i < count; ++i) {
    const bool well = draw.chance(0.35);
    std::string name = (well ? "MW-" : "B-") + std::to_string(draw.between(1, 40));
    if (longNames && !plain && draw.chance(0.5)) name += well ? " (nested well, deep)" : "A (offset boring)";
    for (const MadeLog& l : logs)
      if (l.xml.find("Label=\"" + esc(name) + "\"") != std::string::npos) name += "-" + std::to_string(i + 1);
    const double sr = draw.real(0, 1);
    double station = sr < 0.2             ? draw.real(0.5, 8) * unit
                     : sr < 0.35          ? site.length - draw.real(0.5, 8) * unit
                     : sr < 0.55 && i > 0 ? previous + draw.real(2, 12) * unit
                     : sr < 0.6           ? -draw.real(2, 15) * unit
                                          : draw.real(0, site.length);
    // A plain site's borings stand spread evenly along the section.
    if (plain) station = site.length * (static_cast<double>(i) + 0.5) / static_cast<double>(count);
    if (crowded) station = crowdedAt[static_cast<std::size_t>(i)];
    previous = station;
    const double offLine = draw.chance(0.5) ? 0 : draw.real(-80, 80) * unit;
    LogStyle style;
    style.plain = plain;
    style.extra = plain ? nullptr : &extra;
    style.missing = plain ? nullptr : &missing;
    if (static_cast<std::size_t>(i) == outside) style.elevationShift = shift;
    style.shallow = crowded;
    MadeLog made = makeLog(draw, pages, site, name, well, station, offLine, style);
    project.logs.push_back(name + ": station " + num(station, 1) + (offLine != 0 ? " off " + num(offLine, 1) : "") +
                           (style.elevationShift < 0   ? "; ground far below the others (its strip below the plot)"
                            : style.elevationShift > 0 ? "; ground well above the others (its strip above the plot)"
                                                       : "") +
                           "; " + made.summary);
    body += made.xml;
    project.misses.insert(project.misses.end(), made.misses.begin(), made.misses.end());
    logs.push_back(std::move(made));
  }
  const Paper& drawnPaper = draw.pick(papers);
  const Paper& paper = crowded ? *crowdedOn : drawnPaper;
  project.fencePaper = paper.name;
  project.text = "<?xml version=\"1.0\"?>\n<Document Title=\"Quorvix\" Version=\"4\" FullVersion=\"4.8.2.2\">\n" +
                 body + fenceXml(draw, site, logs, paper, plain, outside) + "</Document>\n";
  return project;
}

GeneratedLibraries generateLibraries(std::uint64_t seed, std::size_t count) {
  SeededDraw draw(seed);
  GeneratedLibraries made;
  made.materialsXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<materials>\n";
  made.hatchXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hatchpatterns thin=\"0.25 pt\" medium=\"0.5 pt\" "
                  "thick=\"1 pt\">\n";
  static const std::vector<std::string> fills{"solid", "gravel", "sand", "silt", "clay", "xhatch_thin"};
  for (std::size_t n = 0; n < count; ++n) {
    // A number first keeps the names apart and their order the order of their numbers.
    const std::string number = "Unit " + std::to_string(1000 + n);
    const std::string id = longUnknownId(draw, number);
    made.materialIds.push_back(id);
    made.materialsXml += "  <material><id>" + id + "</id><onkey>1</onkey><hatch><type>" + draw.pick(fills) +
                         "</type><color>&amp;h" + draw.pick(std::vector<std::string>{"000000", "0000FF", "008000"}) +
                         "</color></hatch></material>\n";
    std::string name = longUnknownId(draw, "unit_" + std::to_string(1000 + n));
    for (char& c : name)
      if (c == ' ' || c == ',') c = '_';
    made.hatchNames.push_back(name);
    made.hatchXml += "  <" + name + " description=\"Lines\" fill=\"false\" fillcolor=\"solid\" rotate=\"0\" "
                     "size=\"0.0625\" pointsize=\"0.01 in\" width=\"thin\" location=\"full\"><line width=\"\">0,0.5\n"
                     "1,0.5\n</line></" + name + ">\n";
  }
  made.materialsXml += "</materials>\n";
  made.hatchXml += "</hatchpatterns>\n";
  return made;
}

}  // namespace qv::test
