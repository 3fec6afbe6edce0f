#include "fence/clsFencePage.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <mutex>
#include <random>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <unordered_set>

#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/SafeFiles.h"
#include "base/TextUtil.h"
#include "fence/FenceLogShared.h"
#include "fence/clsFenceLog.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/clsFileData.h"
#include "patterns/HatchStencils.h"
#include "patterns/PDFExtends.h"
#include "patterns/PatternLibraryCache.h"
#include "patterns/clsPatternDefinitions.h"
#include "pdf/PdfText.h"
#include "print/JobNotes.h"
#include "print/SectionStretches.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"
#include "template/Item.h"
#include "template/TextBox.h"

namespace {

constexpr double kPi = 3.14159265359;
// Where the construction's message asks users to report a failure.
constexpr const char* kSupportAddress = "support@tarnwick.example";

using qv::fencelog::f;
using qv::fencelog::inches;
using qv::fencelog::yield;
bool flag(const std::string& text) { return XMLExtends::ToBoolean(text); }

std::mt19937& fileNumbers() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

std::string fileName(std::int64_t n) { return "quorvixf" + qv::integerToText(n) + ".pdf"; }

// Sorts without regard to case and keeps each name once.
void sortUnique(std::vector<std::string>& names) {
  // A name repeated (in any spelling) after its first is dropped before the sort: the sheet's
  // materials come one for each layer of every boring, and the stable sort keeps the first
  // spelling of each name in front of the others all the same.
  std::vector<std::string> once;
  std::unordered_set<std::string> seen;
  for (std::string& name : names)
    if (seen.insert(qv::toLowerCase(name)).second) once.push_back(std::move(name));
  std::stable_sort(once.begin(), once.end(), qv::lessIgnoreCase);
  names = std::move(once);
}

bool blank(const std::string& text) { return qv::trim(text).empty(); }

// Why a boring cannot be placed by its coordinates; empty when both hold numbers.
std::string coordinateFault(const LogData& log) {
  const bool east = clsFenceLog::isCoordinate(log.CoordE), north = clsFenceLog::isCoordinate(log.CoordN);
  if (east && north) return "";
  if (blank(log.CoordE) && blank(log.CoordN)) return "it has no coordinates";
  std::string why;
  for (const auto& [name, text, holds] :
       {std::tuple{"east", &log.CoordE, east}, std::tuple{"north", &log.CoordN, north}}) {
    if (holds) continue;
    if (!why.empty()) why += " and ";
    why += blank(*text) ? std::string("it has no ") + name + " coordinate"
                        : std::string("its ") + name + " coordinate \"" + qv::trim(*text) + "\" is not a number";
  }
  return why;
}

// Whether the plan shows the boring: the user asked for it and its coordinates place it.
bool onPlan(const LogData& log) {
  return MiscExtends::BoolVal(log.OnPlan) && clsFenceLog::isCoordinate(log.CoordE) &&
         clsFenceLog::isCoordinate(log.CoordN);
}

// Room a plan label keeps from the frame, from dots, from other labels and from its leader's end.
constexpr double kLabelRoom = 0.01;
// The part of a label's line above its capitals: the line is 1.221 em high, the capitals stand
// 0.716 em above a baseline 0.212 em up from its bottom.
constexpr double kCapitalsFrom = (1.221 - 0.716 - 0.212) / 1.221;
// How far the deepest descenders (a "g", 0.220 em below the baseline) reach past the line's bottom.
constexpr double kDescentPast = (0.220 - 0.212) / 1.221;

std::string lengthText(double inchesValue) { return qv::numberToText(inchesValue) + " in"; }

}  // namespace

void clsFencePage::seedFileNumbers(std::uint32_t seed) { fileNumbers().seed(seed); }

clsFencePage::clsFencePage(clsFileData* project, pugi::xml_node fence) {
  int failures = 0;
  auto step = [&failures](int value, auto&& body) {
    try {
      body();
    } catch (const std::exception&) {
      failures += value;
    }
  };
  step(1, [&] {
    if (!project) throw std::invalid_argument("no project");
    fdata = project;
  });
  step(2, [&] {
    if (!project) throw std::invalid_argument("no project");
    logs.clear();
    for (const auto& log : project->Logs) {
      logs.push_back(log);
      yield();
    }
  });
  try {
    chooseOutputFile();
  } catch (const std::exception&) {
    failures += 4;
    // The shared temporary folder is open to every user: the file is created there new, never
    // through a name or a link someone else left, and kept until the sheet is written onto it.
    const std::filesystem::path shared = qv::specialFolder(qv::SpecialFolder::Temporary);
    std::int64_t n = std::uniform_int_distribution<std::int64_t>(0, 99)(fileNumbers());
    for (int attempt = 0;; ++attempt, ++n) {
      const int fd = qv::createNewFile(shared / fileName(n));
      if (fd >= 0) {
        ::close(fd);
        prnFile = shared / fileName(n);
        claimedShared_ = true;
        break;
      }
      if (errno != EEXIST || attempt > 10000)
        throw std::runtime_error("Cannot create the fence diagram's file in " + shared.string() + ": " +
                                 qv::systemReason(errno));
    }
  }
  step(8, [&] {
    pdf = std::make_unique<veDAD>();
    pdf->SetScale(1, 1);
  });
  step(16, [&] {
    if (!project) throw std::invalid_argument("no project");
    FenceOpitionsOverride = &project->FenceOptions;
  });
  step(32, [&] {
    FenceOptions = clsFenceOptions(fence);
    FenceOptionsDefault = clsFenceOptions(fence);
  });
  step(64, [&] {
    if (!project) throw std::invalid_argument("no project");
    FenceOptions.MergeFenceOptions(project->FenceOptions, true);
  });
  step(128, [&] {
    SetDesignPaperSizes();
    SetOutputPaperSizes();
  });
  step(256, [&] { Border = Shape(FenceOptions.PageX1, FenceOptions.PageY1, FenceOptions.PageX2, FenceOptions.PageY2,
                                 "roundrect", "0 in"); });
  step(512, [&] {
    FenceLog = std::make_unique<clsFenceLog>(logs, FenceOptions);
    FenceLog->DefaultFontSize = 7;
  });
  if (failures > 0) {
    qv::dialogs().showMessage(std::string("Please report the following to Tarnwick Software (") + kSupportAddress +
                                  "). Error caught in clsFencePage.Constructor: " + qv::integerToText(failures) + "\n" +
                                  "Please save your data and restart Quorvix to help prevent data loss.",
                              qv::MessageKind::Error);
  }
}

clsFencePage::~clsFencePage() {
  // A claimed file in the shared folder that was never written is not left behind.
  if (claimedShared_) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(prnFile, ec) && std::filesystem::file_size(prnFile, ec) == 0)
      std::filesystem::remove(prnFile, ec);
  }
}

void clsFencePage::chooseOutputFile() {
  const std::filesystem::path folder = qv::temporaryFolder();
  std::int64_t n = std::uniform_int_distribution<std::int64_t>(0, 99)(fileNumbers());
  std::error_code ec;
  std::filesystem::remove(folder / fileName(n), ec);  // a stale sheet of that number
  while (std::filesystem::exists(folder / fileName(n), ec) || std::filesystem::is_symlink(folder / fileName(n), ec)) {
    ++n;
    yield();
  }
  // The folder must take the file: try it now, so an unusable folder is known before drawing.
  const int fd = qv::createNewFile(folder / fileName(n));
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot create a file in " + folder.string());
  ::close(fd);
  std::filesystem::remove(folder / fileName(n), ec);
  prnFile = folder / fileName(n);
}

int clsFencePage::ConvertToPDFPaperSize(const std::string& paperName) {
  const std::string name = qv::toLowerCase(paperName);
  if (name == "letter") return 8;
  if (name == "letterr") return 9;
  if (name == "tabloid" || name == "ledger") return 10;
  if (name == "tabloidr" || name == "ledgerr") return 11;
  if (name == "legal") return 12;
  if (name == "legalr") return 13;
  if (name == "a4") return 0;
  if (name == "a4r") return 1;
  if (name == "a5") return 2;
  if (name == "a5r") return 3;
  return 8;
}

std::vector<double> clsFencePage::ArrayToDouble(const std::vector<std::string>* texts) {
  std::vector<double> numbers;
  if (!texts) return numbers;
  for (const std::string& t : *texts) {
    numbers.push_back(qv::parseNumber(t));
    yield();
  }
  return numbers;
}

std::pair<double, double> clsFencePage::measurePaper(const std::string& paperName) {
  veDAD scratch;
  scratch.SetPaperSize(ConvertToPDFPaperSize(paperName), 0, 0);
  scratch.SetScale(1, 1);
  const double height = scratch.GetPageHeight(false);
  const double width = scratch.GetPageWidth(false);
  return {width, height};
}

void clsFencePage::SetDesignPaperSizes() {
  std::tie(PageWidthDesign, PageHeightDesign) = measurePaper(FenceOptions.PaperSizeDesign);
}

void clsFencePage::SetOutputPaperSizes() {
  std::tie(PageWidthOutput, PageHeightOutput) = measurePaper(FenceOptions.PaperSizeOutput);
}

double clsFencePage::xScaleOfPapers() {
  SetDesignPaperSizes();
  SetOutputPaperSizes();
  return PageWidthOutput / PageWidthDesign;
}

double clsFencePage::yScaleOfPapers() {
  SetDesignPaperSizes();
  SetOutputPaperSizes();
  return PageHeightOutput / PageHeightDesign;
}

void clsFencePage::SetFileData(clsFileData& project) {
  fdata = &project;
  logs.clear();
  for (const auto& log : project.Logs) logs.push_back(log);
}

void clsFencePage::SetData(clsFileData& project) {
  fdata = &project;
  FenceOpitionsOverride = &project.FenceOptions;
  chooseOutputFile();
  SetFileData(project);
  pdf = std::make_unique<veDAD>();
  pdf->SetScale(1, 1);
  SetDesignPaperSizes();
  SetOutputPaperSizes();
  Border = Shape(FenceOptions.PageX1, FenceOptions.PageY1, FenceOptions.PageX2, FenceOptions.PageY2, "roundrect",
                 "0 in");
}

void clsFencePage::Print(bool color, bool backColor) {
  if (!pdf || !FenceLog) throw std::logic_error("the fence sheet was not built");
  printNotes.clear();
  printColor = color;
  printBackColor = backColor;
  FenceLog->printColor = color;
  FenceLog->printBackColor = backColor;
  // One set of libraries for the whole sheet: every hatch printer and the key share it.
  libraries_ = std::make_shared<qv::PatternLibraryCache>();
  FenceLog->libraries = libraries_;
  try {
    printSheet();
  } catch (...) {
    // Nothing half-written stays behind and nothing is handed to the viewer.
    pdf->AbortDoc();
    std::error_code ec;
    if (claimedShared_) std::filesystem::remove(prnFile, ec);
    throw;
  }
  pdf->OpenDoc();
}

void clsFencePage::printSheet() {
  const qv::PatternLibraryCache::JobScope jobLibraries(libraries_);
  // What the sheet holds that the fonts have no letter for prints as "?", and is named.
  const qv::UnshownCharacters unshown;
  pdf->BeginDoc(prnFile.string());
  SetDesignPaperSizes();
  SetOutputPaperSizes();
  xScale = PageWidthOutput / PageWidthDesign;
  yScale = PageHeightOutput / PageHeightDesign;
  pdf->SetPaperSize(ConvertToPDFPaperSize(FenceOptions.PaperSizeOutput), 0, 0);
  pdf->BeginPage(0);
  pdf->SetFont("Arial", 7, 0, 0);
  pdf->SetLineWidth(f(inches("0.0075 in")));
  if (Border) Border->Print(*pdf, 0, 0, xScale, yScale);
  const clsFenceOptions& o = FenceOptions;
  FenceLog->sheetBoxes.clear();
  FenceLog->sheetTop = -std::numeric_limits<double>::infinity();
  if (Border) FenceLog->sheetTop = inches(o.PageY1) * yScale;
  if (Border)
    FenceLog->sheetBoxes.push_back({inches(o.PageX1) * xScale, inches(o.PageY1) * yScale, inches(o.PageX2) * xScale,
                                    inches(o.PageY2) * yScale});
  const bool plan = flag(FenceOptions.PrintSitePlan) && !FenceOptions.IgnoreCoordinates;
  noteBoringsWithoutCoordinates(plan);
  if (plan) {
    PrintSitePlan();
    FenceLog->sheetBoxes.push_back(
        {inches(o.PlanX1) * xScale, inches(o.PlanY1) * yScale, inches(o.PlanX2) * xScale, inches(o.PlanY2) * yScale});
  }
  if (flag(FenceOptions.PrintTitleBlock)) {
    const double top = PrintTitleBlock();
    FenceLog->sheetBoxes.push_back(
        {inches(o.TitleBlockX1) * xScale, top, inches(o.TitleBlockX2) * xScale, inches(o.TitleBlockY2) * yScale});
  }
  materiallist = FenceLog->Print(*pdf, 0, 0, xScale, yScale);
  printNotes.insert(printNotes.end(), std::make_move_iterator(FenceLog->notes.begin()),
                    std::make_move_iterator(FenceLog->notes.end()));
  FenceLog->notes.clear();
  noteOverlappingStrips();
  for (const std::string& note : printNotes) qv::print::addJobNote(note);
  sortUnique(materiallist);
  if (flag(FenceOptions.PrintMaterial)) {
    PrintMaterialKey(lengthText(inches(FenceOptions.MaterialX1) * xScale),
                     lengthText(inches(FenceOptions.MaterialY1) * yScale),
                     lengthText(inches(FenceOptions.MaterialX2) * xScale),
                     lengthText(inches(FenceOptions.MaterialY2) * yScale));
  }
  pdf->EndPage();
  if (!unshown.empty()) {
    printNotes.push_back(unshown.note("the fence sheet"));
    qv::print::addJobNote(printNotes.back());
  }
  for (const std::string& name : FenceLog->hatchlist) {
    hatchList.push_back(name);
    yield();
  }
  sortUnique(hatchList);
  readStencils();
  pdf->EndDoc();
}

void clsFencePage::noteBoringsWithoutCoordinates(bool planDrawn) {
  if (FenceOptions.IgnoreCoordinates) return;
  for (std::size_t i = 0; i < logs.size(); ++i) {
    const LogData& log = *logs[i];
    const bool section = XMLExtends::ToBoolean(log.OnFence);
    const bool plan = planDrawn && MiscExtends::BoolVal(log.OnPlan);
    const std::string why = coordinateFault(log);
    if ((!section && !plan) || why.empty()) continue;
    const char* where = section && plan ? "the fence section and the site plan"
                        : section           ? "the fence section"
                                            : "the site plan";
    printNotes.push_back("Boring " + clsFenceLog::boringName(log, i) + " is left off " + where + ": " + why + ".");
  }
}

void clsFencePage::noteOverlappingStrips() {
  const auto& strips = FenceLog->placedStrips;
  // (A crowded section has a note for nearly every pair of strips: each name is made once.)
  std::vector<std::string> names;
  names.reserve(strips.size());
  for (const auto& strip : strips) names.push_back(clsFenceLog::boringName(*logs[strip.index], strip.index));
  // A strip hides part of another where it, or one of its data columns, stands over the other's
  // strip or one of its data columns; strips that only touch hide nothing of each other.
  const auto overlap = [&strips](std::size_t a, std::size_t b) {
    const double shared =
        std::min(strips[a].drawnRight, strips[b].drawnRight) - std::max(strips[a].drawnLeft, strips[b].drawnLeft);
    return shared > 1e-9;
  };
  // Counted first, so that the notes of a crowded section take their room at once.
  std::size_t pairs = 0;
  for (std::size_t a = 0; a < strips.size(); ++a)
    for (std::size_t b = a + 1; b < strips.size(); ++b) pairs += overlap(a, b) ? 1 : 0;
  printNotes.reserve(printNotes.size() + pairs);
  for (std::size_t a = 0; a < strips.size(); ++a)
    for (std::size_t b = a + 1; b < strips.size(); ++b) {
      if (!overlap(a, b)) continue;
      const std::string& earlier = names[a];
      const std::string& later = names[b];
      std::string& note = printNotes.emplace_back();
      note.reserve(80 + 2 * (earlier.size() + later.size()));
      note.append("The strips of borings ").append(earlier).append(" and ").append(later);
      note.append(" overlap on the fence section: ").append(later);
      note.append(" is drawn over ").append(earlier).append(".");
    }
}

void clsFencePage::readStencils() { qv::writeHatchStencils(*pdf, hatchList, false); }

void clsFencePage::PrintSitePlan() {
  veDAD& writer = *pdf;
  const clsFenceOptions& o = FenceOptions;
  const double x1 = inches(o.PlanX1) * xScale;
  const double x2 = inches(o.PlanX2) * xScale;
  const double y1 = inches(o.PlanY1) * yScale;
  const double y2 = inches(o.PlanY2) * yScale;
  const double w = x2 - x1;
  const double h = y2 - y1;
  writer.DrawRect(f(x1), f(y1), f(w), f(h), 2, 0, 255);

  const double ns0 = qv::parseNumber(o.NS[0]), ns1 = qv::parseNumber(o.NS[1]);
  const double ew0 = qv::parseNumber(o.EW[0]), ew1 = qv::parseNumber(o.EW[1]);
  double minN = std::min(ns0, ns1), maxN = std::max(ns0, ns1);
  double minE = std::min(ew0, ew1), maxE = std::max(ew0, ew1);
  for (const auto& log : logs) {
    if (onPlan(*log)) {
      const double n = qv::parseNumber(log->CoordN), e = qv::parseNumber(log->CoordE);
      minN = std::min(minN, n);
      maxN = std::max(maxN, n);
      minE = std::min(minE, e);
      maxE = std::max(maxE, e);
    }
    yield();
  }
  const double th = writer.TextHeight();
  const double hStrip = h - 2 * th - 0.1;
  const double s = 1.25 * std::max((maxE - minE) / w, (maxN - minN) / hStrip);
  // Every point in one place, or a box with no room left, gives no usable scale: the plan keeps
  // its box and draws nothing that would need one.
  if (!std::isfinite(s) || s <= 0 || w <= 0 || hStrip <= 0) return;

  PDFExtends::DrawScale(writer, (x1 + x2) / 2, y2 - 0.05 - th, 1.0, 0.1, "", qv::numberToText(std::round(s)), 2,
                        "Approx. Plan Scale", 0);
  const double w2 = w / 1.25;
  const double h2 = hStrip / 1.25;
  const double left = x1 + (w - w2) / 2;
  const double top = y1 + (hStrip - h2) / 2;
  const double bottom = top + h2;
  auto placeX = [&](double e) { return left + (e - minE) / s; };
  auto placeY = [&](double n) { return bottom - (n - minN) / s; };

  const double length = std::sqrt((ew1 - ew0) * (ew1 - ew0) + (ns1 - ns0) * (ns1 - ns0));
  const double angle = vbRoutines::ArcTangent(ns1 - ns0, ew1 - ew0) * 180 / kPi;
  const double tick = inches("0.15 in");
  writer.BeginSpace(f(placeX(ew0)), f(placeY(ns0)), 1, 1, f(angle));
  writer.DrawLine(0, 0, f(length / s), 0, 0);
  writer.DrawLine(0, 0, 0, f(-tick), 0);
  PDFExtends::drawTriangle(writer, 0, -tick, 0.05, 0.05, 0, 4);
  writer.DrawLine(f(length / s), 0, f(length / s), f(-tick), 0);
  PDFExtends::drawTriangle(writer, length / s, -tick, 0.05, 0.05, 0, 4);
  writer.EndSpace();

  const double r = inches("0.025 in");
  std::vector<PlanLabel> labels;
  std::vector<std::size_t> boring;  // each label's place in logs
  for (std::size_t i = 0; i < logs.size(); ++i) {
    const auto& log = logs[i];
    if (onPlan(*log)) {
      boring.push_back(i);
      PlanLabel label;
      label.text = log->Label;
      label.dotX = placeX(qv::parseNumber(log->CoordE));
      label.dotY = placeY(qv::parseNumber(log->CoordN));
      fitPlanLabel(writer, label, w - 2 * kLabelRoom);
      labels.push_back(std::move(label));
    }
  }
  // What a label had better not cover: the strip with the scale bar, its numbers and title; the
  // section line with its end ticks and their arrowheads (the ticks stand on the line's left).
  PlanMarks marks;
  marks.boxes.push_back(PlanBox{x1, y2 - 0.1 - 2 * th, x2, y2});
  {
    // As the scale draws them: the bar, "0" and the end number centred over its ends, the title
    // centred under it.
    const double cx = (x1 + x2) / 2, barTop = y2 - 0.1 - th, barBottom = y2 - th;
    const double zero = writer.TextLength("0") / 2, end = writer.TextLength(qv::numberToText(std::round(s))) / 2;
    const double title = writer.TextLength("Approx. Plan Scale") / 2;
    marks.inked.push_back(PlanBox{cx - 0.5, barTop, cx + 0.5, barBottom});
    marks.inked.push_back(PlanBox{cx - 0.5 - zero, barTop - th, cx - 0.5 + zero, barTop});
    marks.inked.push_back(PlanBox{cx + 0.5 - end, barTop - th, cx + 0.5 + end, barTop});
    marks.inked.push_back(PlanBox{cx - title, barBottom, cx + title, y2});
  }
  const double a = angle * kPi / 180;
  const double sx = placeX(ew0), sy = placeY(ns0);
  const double ex = sx + length / s * std::cos(a), ey = sy - length / s * std::sin(a);
  const double nx = -std::sin(a), ny = -std::cos(a);
  marks.lines.push_back(PlanSegment{sx, sy, ex, ey});
  for (const auto& [px, py] : {std::pair{sx, sy}, std::pair{ex, ey}}) {
    marks.lines.push_back(PlanSegment{px, py, px + tick * nx, py + tick * ny});
    marks.arrowheads.push_back(PlanBox{px + tick * nx - 0.03, py + tick * ny - 0.03, px + tick * nx + 0.03,
                                       py + tick * ny + 0.03});
  }
  placePlanLabels(labels, PlanBox{x1, y1, x2, y2}, marks, r, writer.GetLineWidth() / 2);
  // The labels left out, by what kept them off: other borings, the section line, both, neither.
  std::vector<std::string> unlabelled[4];
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const PlanLabel& label = labels[k];
    writer.DrawCircle(f(label.dotX), f(label.dotY), f(r), 4);
    if (!label.shown) {
      unlabelled[(label.blockedByBorings ? 1 : 0) + (label.blockedBySectionLine ? 2 : 0)].push_back(
          clsFenceLog::boringName(*logs[boring[k]], boring[k]));
      continue;
    }
    if (label.leader) {
      // From the dot's rim to just short of the label's letters, at half the plan's line.
      const double ex = label.leaderX, ey = label.leaderY;
      const double length = std::hypot(ex - label.dotX, ey - label.dotY);
      const double ux = (ex - label.dotX) / length, uy = (ey - label.dotY) / length;
      const double width = writer.GetLineWidth();
      writer.SetLineWidth(f(width / 2));
      writer.DrawLine(f(label.dotX + r * ux), f(label.dotY + r * uy), f(ex - kLabelRoom * ux),
                      f(ey - kLabelRoom * uy), 0);
      writer.SetLineWidth(f(width));
    }
    const double saved = writer.GetFontSize();
    writer.SetFontSize(f(label.size));
    // The letters stand at the box's top left: a box a little wider and deeper than they measure
    // keeps a line that just fits from being broken or dropped where the box lays it out.
    const double slack = label.height > label.lineHeight ? 0 : label.size / 72;
    constexpr double kHair = 1e-3;
    writer.DrawTaggedBox(f(label.x), f(label.y), f(label.width + slack), f(label.height + kHair), label.text, 9, 1, 0,
                         255);
    writer.SetFontSize(f(saved));
    yield();
  }
  const char* const clearOf[] = {nullptr, "the other borings", "the section line",
                                  "the other borings and the section line"};
  for (int why : {1, 3, 2, 0}) {
    const std::vector<std::string>& names = unlabelled[why];
    if (names.empty()) continue;
    const bool one = names.size() == 1;
    const std::string which =
        one ? "The label of boring " + names[0]
            : "The labels of borings " + qv::join(std::vector<std::string>(names.begin(), names.end() - 1), ", ") +
                  " and " + names.back();
    const std::string reason = why == 0 ? (one ? "the plan has no room for it near its dot"
                                               : "the plan has no room for them near their dots")
                                        : std::string(one ? "no place near its dot is clear of "
                                                          : "no place near their dots is clear of ") +
                                              clearOf[why];
    printNotes.push_back(which + (one ? " is" : " are") + " left off the site plan: " + reason + ".");
  }
}

void clsFencePage::fitPlanLabel(veDAD& writer, PlanLabel& label, double room) {
  const double size = writer.GetFontSize();
  label.size = size;
  label.width = writer.TextLength(label.text);
  label.height = label.lineHeight = writer.TextHeight();
  if (label.width <= room || !(room > 0)) return;
  const PDFExtends::FittedText oneLine =
      PDFExtends::ShrinkToFit(writer, room, 0, label.text, PDFExtends::TextLayout::OneLine);
  if (oneLine.fits) {
    writer.SetFontSize(f(oneLine.size));
    label.size = oneLine.size;
    label.width = writer.TextLength(label.text);
    label.height = label.lineHeight = writer.TextHeight();
    writer.SetFontSize(f(size));
    return;
  }
  // On two lines as the tagged box breaks them, the label takes the plan's width; at 4 points
  // it may need more lines, and keeps them all.
  label.size = PDFExtends::ShrinkToFit(writer, room, 2 * label.lineHeight, label.text).size;
  writer.SetFontSize(f(label.size));
  label.width = room;
  label.lineHeight = writer.TextHeight();
  label.height = PDFExtends::TextHeightWithin(writer, room, label.text);
  writer.SetFontSize(f(size));
}

namespace {

using PlanBox = clsFencePage::PlanBox;
using PlanLabel = clsFencePage::PlanLabel;
using PlanMarks = clsFencePage::PlanMarks;
using PlanSegment = clsFencePage::PlanSegment;

// The steps of the search for a place away from the dot (up and down its columns, and anywhere),
// and how far from the dot it goes, in lines.
constexpr double kColumnStep = 0.01;
constexpr double kGridStep = 0.02;
constexpr double kReachLines = 5;

// The plan's lengths are a few inches at most, far from where squaring them could overflow or
// lose digits: the plain root does, at a fraction of the cost of std::hypot, which the placement
// calls millions of times on a crowded plan.
double length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

double overlapArea(const PlanBox& a, const PlanBox& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0.0;
}

bool holds(const PlanBox& outer, const PlanBox& a) {
  return a.left >= outer.left && a.right <= outer.right && a.top >= outer.top && a.bottom <= outer.bottom;
}

// How much of a line runs through a box (the line cut to the box, Liang and Barsky's way).
double crossing(const PlanBox& b, const PlanSegment& l) {
  const double dx = l.x1 - l.x0, dy = l.y1 - l.y0;
  double t0 = 0, t1 = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {l.x0 - b.left, b.right - l.x0, l.y0 - b.top, b.bottom - l.y0};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return 0.0;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return 0.0;
  }
  return (t1 - t0) * length(dx, dy);
}

// The point of a box nearest to a point, and how far it is.
std::pair<double, double> nearestPoint(const PlanBox& b, double x, double y) {
  return {std::clamp(x, b.left, b.right), std::clamp(y, b.top, b.bottom)};
}
double distanceTo(const PlanBox& b, double x, double y) {
  const auto [nx, ny] = nearestPoint(b, x, y);
  return length(nx - x, ny - y);
}
double distanceToLine(const PlanSegment& l, double x, double y) {
  const double dx = l.x1 - l.x0, dy = l.y1 - l.y0, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - l.x0) * dx + (y - l.y0) * dy) / length2, 0.0, 1.0) : 0.0;
  return length(l.x0 + t * dx - x, l.y0 + t * dy - y);
}

PlanBox padded(const PlanBox& b) {
  return PlanBox{b.left - kLabelRoom, b.top - kLabelRoom, b.right + kLabelRoom, b.bottom + kLabelRoom};
}

// How much nearer its own dot than any other a label's letters stand, so that it reads as that
// dot's at a glance: half as near again, and a little more beside the dot.
bool clearlyNearer(double own, double other) { return other > own + std::max(kLabelRoom, own / 2); }

bool inside(const PlanBox& b, double x, double y) { return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom; }

PlanBox grown(const PlanBox& b, double by) { return PlanBox{b.left - by, b.top - by, b.right + by, b.bottom + by}; }

PlanBox around(const PlanSegment& l) {
  return PlanBox{std::min(l.x0, l.x1), std::min(l.y0, l.y1), std::max(l.x0, l.x1), std::max(l.y0, l.y1)};
}

// What a place is weighed against, filed by the cells of a grid over the plan, so that a place is
// weighed against the dots, labels and leaders near it rather than against every boring's: on a
// crowded plan that is what keeps the placement near linear in the number of borings. What lies
// outside the grid is filed in its edge cells, and a box reaching past the grid looks there.
class PlanCells {
 public:
  PlanCells(const PlanBox& area, double cell)
      : left_(area.left), top_(area.top), cell_(cell), perCell_(1 / cell), across_(count(area.right - area.left)),
        down_(count(area.bottom - area.top)), cells_(across_ * down_) {}

  void add(std::size_t index, const PlanBox& extent) {
    const auto [c0, c1] = span(extent.left, extent.right, left_, across_);
    const auto [r0, r1] = span(extent.top, extent.bottom, top_, down_);
    for (std::size_t row = r0; row <= r1; ++row)
      for (std::size_t column = c0; column <= c1; ++column) cells_[row * across_ + column].push_back(index);
  }

  // Whether the test holds for anything filed with an extent that may meet the box. What spans
  // several cells may be tested more than once, and in no particular order: the placement asks
  // only whether anything near stands in the way.
  template <typename Test>
  bool any(const PlanBox& b, const Test& test) const {
    const auto [c0, c1] = span(b.left, b.right, left_, across_);
    const auto [r0, r1] = span(b.top, b.bottom, top_, down_);
    for (std::size_t row = r0; row <= r1; ++row)
      for (std::size_t column = c0; column <= c1; ++column)
        for (const std::size_t index : cells_[row * across_ + column])
          if (test(index)) return true;
    return false;
  }

 private:
  static constexpr double kMostCells = 256;
  std::size_t count(double length) const {
    const double n = std::ceil(length / cell_);
    return n >= 1 ? static_cast<std::size_t>(std::min(n, kMostCells)) : 1;
  }
  // The cells from..to covers along one side, taken in to the grid; a length that is not a
  // number covers them all.
  std::pair<std::size_t, std::size_t> span(double from, double to, double origin, std::size_t n) const {
    if (std::isnan(from) || std::isnan(to)) return {0, n - 1};
    // Any rounding of the scaling is the same for what is filed and what is looked for.
    const auto cellOf = [&](double v) {
      const double k = (v - origin) * perCell_;
      if (!(k >= 1)) return std::size_t{0};
      return k < static_cast<double>(n - 1) ? static_cast<std::size_t>(static_cast<std::int64_t>(k)) : n - 1;
    };
    return {cellOf(std::min(from, to)), cellOf(std::max(from, to))};
  }

  double left_, top_, cell_, perCell_;
  std::size_t across_, down_;
  std::vector<std::vector<std::size_t>> cells_;
};

// A little more than rounding can add to a length: what is looked for in the cells around a box
// reaches this much further than the tests made of what is found there.
constexpr double kCellSlack = 1e-6;

// Sets the labels one after another, each clear of those set before it; see placePlanLabels.
class PlanLabelPlacer {
 public:
  PlanLabelPlacer(std::vector<PlanLabel>& labels, const PlanBox& box, const PlanMarks& marks, double dotRadius,
                  double outline)
      : labels_(labels),
        inside_{box.left + kLabelRoom, box.top + kLabelRoom, box.right - kLabelRoom, box.bottom - kLabelRoom},
        marks_(marks),
        r_(dotRadius),
        outline_(outline),
        dots_(box, cellFor(box)),
        takenCells_(box, cellFor(box)),
        leaderCells_(box, cellFor(box)) {
    for (std::size_t j = 0; j < labels_.size(); ++j)
      dots_.add(j, PlanBox{labels_[j].dotX, labels_[j].dotY, labels_[j].dotX, labels_[j].dotY});
    crowding_.fill(std::numeric_limits<std::size_t>::max());
  }

  void place(std::size_t i) {
    // Which dots are another mark than this label's, asked of nearly every place it is tried at.
    otherMarks_.resize(labels_.size());
    for (std::size_t j = 0; j < labels_.size(); ++j) otherMarks_[j] = dotsApart(i, j);
    otherMarksOf_ = i;
    double least = std::numeric_limits<double>::infinity();
    std::optional<PlanBox> chosen = besideDot(i, least);
    if (!chosen) chosen = awayFromDot(i, least);
    if (!chosen) {
      labels_[i].shown = false;
      return;
    }
    settle(i, *chosen);
  }

 private:
  // A placed label's box, where its letters stand in it, and the room kept round it.
  struct Taken {
    PlanBox box, letters, room;
  };

  // An eighth of an inch, about a line of a label, unless the plan is so large that the grid
  // would have too many cells.
  static double cellFor(const PlanBox& box) {
    return std::max({0.125, (box.right - box.left) / 200, (box.bottom - box.top) / 200});
  }
  struct Place {
    double distance, offCentre, x, y;
  };

  // Where a label's letters stand in a box at (x, y): below the part of its first line above the
  // capitals. They are what the label is read by, what leaders run to and keep off.
  PlanBox letters(std::size_t i, const PlanBox& b) const {
    return PlanBox{b.left, b.top + kCapitalsFrom * labels_[i].lineHeight, b.right, b.bottom};
  }
  PlanBox at(std::size_t i, double x, double y) const {
    return PlanBox{x, y, x + labels_[i].width, y + labels_[i].height};
  }
  // Dots that overlap on the page are one mark: a label beside it reads as any of theirs.
  bool otherMark(std::size_t i, std::size_t j) const {
    return i == otherMarksOf_ ? otherMarks_[j] != 0 : dotsApart(i, j);
  }
  bool dotsApart(std::size_t i, std::size_t j) const {
    return length(labels_[j].dotX - labels_[i].dotX, labels_[j].dotY - labels_[i].dotY) > 2 * r_;
  }
  PlanBox dot(std::size_t j) const {
    return PlanBox{labels_[j].dotX - r_, labels_[j].dotY - r_, labels_[j].dotX + r_, labels_[j].dotY + r_};
  }
  // A dot of its own mark as label i's letters keep off it: over or under it, off the stroke
  // round it too, and over it with the descenders that reach past the foot of the label's line.
  PlanBox markDot(std::size_t i, std::size_t j) const {
    const PlanBox d = dot(j);
    return PlanBox{d.left, d.top - outline_ - kDescentPast * labels_[i].lineHeight, d.right, d.bottom + outline_};
  }
  PlanBox ownDot(std::size_t i) const { return markDot(i, i); }

  // A place as the dots about it see it: the room kept round it and its letters, whether they
  // come back over its own dot, how far they stand from that dot, and how far about the place a
  // dot may stand and still crowd it (one further off neither meets the place nor stands as near
  // it as its own).
  struct Reading {
    PlanBox room, ink, nearby;
    bool overOwnDot;
    double own;
  };
  Reading readingOf(std::size_t i, const PlanBox& candidate) const {
    Reading reading{padded(candidate), letters(i, candidate), {}, false, 0};
    reading.overOwnDot = overlapArea(reading.ink, ownDot(i)) > 0;
    const double own = reading.own = distanceTo(reading.ink, labels_[i].dotX, labels_[i].dotY);
    const double dotReach = own >= 0 ? std::max(r_ + kLabelRoom, own + std::max(kLabelRoom, own / 2)) + kCellSlack
                                     : std::numeric_limits<double>::infinity();
    reading.nearby = grown(candidate, dotReach);
    return reading;
  }
  // Whether another boring's dot crowds the place: it meets it, or stands no clearly further from
  // its letters than its own dot. A dot of the label's own mark may be touched, as its own dot is,
  // its letters keeping off it as off their own.
  bool crowdedBy(std::size_t i, const PlanBox& candidate, const Reading& reading, std::size_t j) const {
    if (j == i || !inside(reading.nearby, labels_[j].dotX, labels_[j].dotY)) return false;
    if (!otherMark(i, j)) return overlapArea(candidate, dot(j)) > 0 || overlapArea(reading.ink, markDot(i, j)) > 0;
    return overlapArea(reading.room, dot(j)) > 0 ||
           !clearlyNearer(reading.own, distanceTo(reading.ink, labels_[j].dotX, labels_[j].dotY));
  }
  // Whether the room about a place meets a label or leader set before.
  bool nearTaken(const PlanBox& room) const {
    return takenCells_.any(room, [&](std::size_t k) { return overlapArea(room, taken_[k].room) > 0; }) ||
           leaderCells_.any(room, [&](std::size_t k) { return crossing(room, leaders_[k]) > 0; });
  }

  // What covering the plan's marks a place would cost, or nothing where the place will not do:
  // outside the box, over a dot (its own too), label or leader, nearer another dot than its own,
  // or (set more than a line away) with a leader through another label, past another dot or
  // through the scale's marks. What turned the place down is kept with the label, for the note
  // that tells of a label left out.
  std::optional<double> judge(std::size_t i, const PlanBox& candidate) {
    PlanLabel& label = labels_[i];
    if (!holds(inside_, candidate)) return std::nullopt;
    const auto byBorings = [&label] {
      label.blockedByBorings = true;
      return std::nullopt;
    };
    const auto bySectionLine = [&label] {
      label.blockedBySectionLine = true;
      return std::nullopt;
    };
    const double px = label.dotX, py = label.dotY;
    const Reading reading = readingOf(i, candidate);
    const PlanBox &room = reading.room, &ink = reading.ink;
    const double own = reading.own;
    // A dot that crowded one of the last places nearly always crowds this one: that is asked first,
    // before the labels and leaders set, which most places it crowds need not be weighed against;
    // the cells around the place are searched for the others only once those have let it pass.
    if (crowdedByLastCrowding(i, candidate, reading)) {
      if (crowdingIsTold(reading)) label.blockedByBorings = true;
      return std::nullopt;
    }
    if (nearTaken(room)) return byBorings();
    if (reading.overOwnDot) return std::nullopt;
    if (crowdedByAnyDot(i, candidate, reading)) return byBorings();
    if (own > label.lineHeight) {
      // The leader may pass close by another label, as long as it keeps off its letters by its
      // own width (half the plan's line, the stroke round a dot): one along their top would be
      // drawn over it.
      const auto [ex, ey] = nearestPoint(ink, px, py);
      const PlanSegment leader{px, py, ex, ey};
      const PlanBox alongside = grown(around(leader), r_ + kLabelRoom + kCellSlack);
      if (takenCells_.any(around(leader),
                          [&](std::size_t k) { return crossing(grown(taken_[k].letters, outline_), leader) > 0; }) ||
          dots_.any(alongside, [&](std::size_t j) {
            return j != i && inside(alongside, labels_[j].dotX, labels_[j].dotY) && otherMark(i, j) &&
                   distanceToLine(leader, labels_[j].dotX, labels_[j].dotY) < r_ + kLabelRoom;
          }))
        return byBorings();
      // Nor does it run through the scale's number, bar or title.
      for (const PlanBox& mark : marks_.inked)
        if (crossing(padded(mark), leader) > 0) return std::nullopt;
    }
    // The section line, its end ticks and their arrowheads never strike a label, nor graze its
    // letters with the width of their stroke.
    for (const PlanSegment& line : marks_.lines)
      if (crossing(padded(ink), line) > 0) return bySectionLine();
    for (const PlanBox& head : marks_.arrowheads)
      if (overlapArea(candidate, head) > 0) return bySectionLine();
    for (const PlanBox& mark : marks_.inked)
      if (overlapArea(room, mark) > 0) return std::nullopt;
    double soft = 0;
    for (const PlanBox& mark : marks_.boxes) soft += overlapArea(candidate, mark);
    for (const PlanSegment& line : marks_.lines) soft += crossing(room, line) * kLabelRoom;
    return soft;
  }

  // Takes the candidate if it will do and costs less than the best so far; says whether it is clear.
  bool consider(std::size_t i, const PlanBox& candidate, double& least, std::optional<PlanBox>& chosen) {
    const std::optional<double> cost = judge(i, candidate);
    if (!cost || *cost >= least) return false;
    least = *cost;
    chosen = candidate;
    return least == 0;
  }

  // Where a label may go beside its dot, the first choice first: to the right of its dot as it
  // always stood, then to the left, then beside the dot's middle, above or below on either side,
  // and then centred above or below it. The first clear of the plan's marks is taken, else the
  // one that covers the least of them. Near the box's sides, where none of these lies inside it,
  // each is tried again slid along the side into the box, as far as it goes.
  std::optional<PlanBox> besideDot(std::size_t i, double& least) {
    const PlanLabel& label = labels_[i];
    const double w = label.width, h = label.height, px = label.dotX, py = label.dotY, r = r_;
    const std::pair<double, double> beside[] = {
        {px + r, py - r},         {px - r - w, py - r},     {px + r, py - h / 2},      {px - r - w, py - h / 2},
        {px + r, py - r - h},     {px - r - w, py - r - h}, {px + r, py + r},          {px - r - w, py + r},
        {px - w / 2, ownDot(i).top - h}, {px - w / 2, py + r},
        // Between neighbours too near for the others, centred under the dot with its letters
        // right below it, clear of the dot's outline.
        {px - w / 2, py + r + outline_ - kCapitalsFrom * label.lineHeight}};
    std::optional<PlanBox> chosen;
    for (const auto& [cx, cy] : beside)
      if (consider(i, at(i, cx, cy), least, chosen)) return chosen;
    if (chosen || w > inside_.right - inside_.left || h > inside_.bottom - inside_.top) return chosen;
    for (const auto& [cx, cy] : beside) {
      const double x = std::clamp(cx, inside_.left, inside_.right - w);
      const double y = std::clamp(cy, inside_.top, inside_.bottom - h);
      // (Slid along, a label could come to cover its own dot.)
      if ((x != cx || y != cy) && overlapArea(at(i, x, y), dot(i)) == 0 && consider(i, at(i, x, y), least, chosen))
        return chosen;
    }
    return chosen;
  }

  // Every place beside the dot covers another dot or label, or reads as another boring's, as
  // where borings stand a dot or two apart: the label moves to the nearest place that will do.
  // First it goes up or down the columns right and left of the dot, where labels of borings on
  // one spot stack with their leaders along the column's inner edge, keeping the way to the dot
  // open; then anywhere. One clear of the plan's marks is looked for two lines further at the most.
  std::optional<PlanBox> awayFromDot(std::size_t i, double& least) {
    const PlanLabel& label = labels_[i];
    const double w = label.width, h = label.height, px = label.dotX, py = label.dotY, r = r_;
    // A label stands clearly nearer its own dot only within twice the distance from that dot to
    // the next boring's: a box's distance to the other dot is at most its distance to the own
    // dot plus the distance between the dots.
    double nextDot = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < labels_.size(); ++j)
      if (j != i && otherMark(i, j)) nextDot = std::min(nextDot, length(labels_[j].dotX - px, labels_[j].dotY - py));
    const double reach = std::min(kReachLines * label.lineHeight, 2 * nextDot);
    const auto add = [&](std::vector<Place>& places, double cx, double cy) {
      const PlanBox candidate = at(i, cx, cy);
      const double d = distanceTo(candidate, px, py);
      if (d <= reach && holds(inside_, candidate))
        places.push_back(Place{d, length(cx + w / 2 - px, cy + h / 2 - py), cx, cy});
    };
    // Both are laid from the dot; the grid's places lie within reach of it. The grid is laid only
    // where the columns hold no place that will do.
    const auto layColumns = [&](std::vector<Place>& columns) {
      for (int k = -static_cast<int>((reach + h) / kColumnStep) - 1; k * kColumnStep <= reach + r; ++k) {
        add(columns, px + r, py - r + k * kColumnStep);
        add(columns, px - r - w, py - r + k * kColumnStep);
      }
    };
    const auto layGrid = [&](std::vector<Place>& anywhere) {
      const int across = static_cast<int>((reach + w) / kGridStep) + 1;
      const int down = static_cast<int>((reach + h) / kGridStep) + 1;
      for (int j = -down; j <= down; ++j) {
        // Only the places inside the box and within reach are added: a row or column of places
        // outside the box, or a row further above or below the dot than reach, holds none.
        const double cy = py - r + j * kGridStep;
        if (!(cy >= inside_.top && cy + h <= inside_.bottom) || !(std::fabs(std::clamp(py, cy, cy + h) - py) <= reach))
          continue;
        for (int k = -across; k <= across; ++k)
          if (const double cx = px + r + k * kGridStep; cx >= inside_.left && cx + w <= inside_.right)
            add(anywhere, cx, cy);
      }
    };
    places_.clear();
    layColumns(places_);
    if (std::optional<PlanBox> chosen = nearestThatWillDo(i, places_, least)) return chosen;
    places_.clear();
    layGrid(places_);
    return nearestThatWillDo(i, places_, least);
  }

  // The nearest of the places that will do, tried from the nearest out: the first clear of the
  // plan's marks, else the one that covers the least of them of those up to two lines further
  // than the first that will do.
  std::optional<PlanBox> nearestThatWillDo(std::size_t i, std::vector<Place>& all, double& least) {
    const double lineHeight = labels_[i].lineHeight;
    const auto byDistance = [](const Place& a, const Place& b) {
      return a.distance < b.distance || (a.distance == b.distance && a.offCentre < b.offCentre);
    };
    // Most places of a crowded plan stand nearer another boring's dot than their own, which no
    // label set changes: they are passed over before the rest are put in order, as if tried and
    // turned down. That takes the places left in their order among all, unless two of them lie
    // alike (their order among all is none in particular): then all are ordered and tried.
    std::vector<Place>& open = open_;
    passOverCrowded(i, all, open);
    std::sort(open.begin(), open.end(), byDistance);
    const bool alike = std::adjacent_find(open.begin(), open.end(), [](const Place& a, const Place& b) {
                         return a.distance == b.distance && a.offCentre == b.offCentre;
                       }) != open.end();
    if (alike) std::sort(all.begin(), all.end(), byDistance);
    const std::vector<Place>& places = alike ? all : open;
    std::optional<PlanBox> chosen;
    double limit = std::numeric_limits<double>::infinity();
    for (const Place& place : places) {
      if (place.distance > limit) break;
      const bool first = !chosen;
      const bool clear = consider(i, at(i, place.x, place.y), least, chosen);
      if (first && chosen) limit = place.distance + 2 * (lineHeight + 2 * kLabelRoom);
      if (clear) break;
    }
    return chosen;
  }

  // Gives in open the places no other boring's dot crowds, in their order. Each of the others is
  // turned down, and what turned it down is kept with the label, as judge would.
  void passOverCrowded(std::size_t i, const std::vector<Place>& places, std::vector<Place>& open) {
    PlanLabel& label = labels_[i];
    open.clear();
    for (const Place& place : places) {
      const PlanBox candidate = at(i, place.x, place.y);
      const Reading reading = readingOf(i, candidate);
      if (!crowded(i, candidate, reading)) open.push_back(place);
      else if (!label.blockedByBorings) label.blockedByBorings = crowdingIsTold(reading);
    }
  }
  // Whether a place another dot crowds is told as turned down by the borings: the reason kept is
  // the first of a label or leader in its way, the place over its own dot (which is not told), and
  // the dot that crowds it.
  bool crowdingIsTold(const Reading& reading) const { return !reading.overOwnDot || nearTaken(reading.room); }
  // Whether another boring's dot crowds the place. The places are tried from the dot outwards, and
  // a dot that crowded one of the last few nearly always crowds the next: those are asked first,
  // before the cells around the place are searched.
  bool crowded(std::size_t i, const PlanBox& candidate, const Reading& reading) {
    return crowdedByLastCrowding(i, candidate, reading) || crowdedByAnyDot(i, candidate, reading);
  }
  bool crowdedByLastCrowding(std::size_t i, const PlanBox& candidate, const Reading& reading) const {
    return std::any_of(crowding_.begin(), crowding_.end(),
                       [&](std::size_t j) { return j < labels_.size() && crowdedBy(i, candidate, reading, j); });
  }
  // (The dot found is asked first from then on.)
  bool crowdedByAnyDot(std::size_t i, const PlanBox& candidate, const Reading& reading) {
    return dots_.any(reading.nearby, [&](std::size_t j) {
      if (!crowdedBy(i, candidate, reading, j)) return false;
      std::rotate(crowding_.rbegin(), crowding_.rbegin() + 1, crowding_.rend());
      crowding_.front() = j;
      return true;
    });
  }

  // Sets the label at the place, with a leader where that is more than a line from its dot.
  void settle(std::size_t i, const PlanBox& chosen) {
    PlanLabel& label = labels_[i];
    const PlanBox ink = letters(i, chosen);
    label.x = chosen.left;
    label.y = chosen.top;
    label.leader = distanceTo(ink, label.dotX, label.dotY) > label.lineHeight;
    taken_.push_back(Taken{chosen, ink, padded(chosen)});
    takenCells_.add(taken_.size() - 1, taken_.back().room);
    if (label.leader) {
      std::tie(label.leaderX, label.leaderY) = nearestPoint(ink, label.dotX, label.dotY);
      leaders_.push_back(PlanSegment{label.dotX, label.dotY, label.leaderX, label.leaderY});
      leaderCells_.add(leaders_.size() - 1, around(leaders_.back()));
    }
  }

  std::vector<PlanLabel>& labels_;
  const PlanBox inside_;
  const PlanMarks& marks_;
  const double r_;
  const double outline_;
  // The dots that crowded the last places, the latest first.
  std::array<std::size_t, 4> crowding_{};
  std::vector<Taken> taken_;         // the labels placed so far
  std::vector<PlanSegment> leaders_;  // and their leaders
  std::vector<Place> places_, open_;  // the places looked at for the label being set, kept for the next
  // For the label being set (otherMarksOf_), whether each dot is another mark than its own.
  std::vector<char> otherMarks_;
  std::size_t otherMarksOf_ = std::numeric_limits<std::size_t>::max();
  PlanCells dots_, takenCells_, leaderCells_;
};

}  // namespace

void clsFencePage::placePlanLabels(std::vector<PlanLabel>& labels, const PlanBox& box, const PlanMarks& marks,
                                   double dotRadius, double outline) {
  PlanLabelPlacer placer(labels, box, marks, dotRadius, outline);
  for (std::size_t i = 0; i < labels.size(); ++i) placer.place(i);
}


namespace {

// The text with each word too wide for the room even at the smallest size, which would run out
// across the lines of its box, broken after its hyphens, else between its letters, into lines
// that fit there. A text with markup is left as it is.
std::string wordsBrokenToFit(veDAD& writer, const std::string& text, double room) {
  if (text.find('<') != std::string::npos || !(room > 0)) return text;
  const float size = writer.GetFontSize();
  writer.SetFontSize(4);
  std::string out, word;
  const auto endWord = [&] {
    if (!word.empty() && writer.TextLength(word) > room)
      word = qv::join(qv::fencelog::brokenToWidth(writer, word, room, true), std::string(MiscExtends::LineEnd));
    out += word;
    word.clear();
  };
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\r') {
      endWord();
      out += c;
    } else {
      word += c;
    }
  }
  endWord();
  writer.SetFontSize(size);
  return out;
}

}  // namespace

double clsFencePage::PrintTitleBlock() {
  veDAD& writer = *pdf;
  const clsFenceOptions& o = FenceOptions;
  const double left = inches(o.TitleBlockX1) * xScale;
  const double width = inches(o.TitleBlockX2) * xScale - left;
  double y = inches(o.TitleBlockY2) * yScale;
  // Each box is framed, and its text fitted inside the frame's lines as a log's header field is:
  // set smaller where it is too long, never below the smallest size; what still does not fit is
  // cut at the box's foot and named in the sheet's notes.
  std::vector<std::string> cut;
  const auto box = [&](double x, double top, double w, double h, const std::string& text, int align,
                       const char* what) {
    writer.DrawRect(f(x), f(top), f(w), f(h), 2, 0, 255);
    // (A box too small for that room keeps most of what it has.)
    const double clear = writer.GetLineWidth() / 2 + qv::fencelog::kFrameRoom;
    const double across = std::max(0.0, std::min(clear, w / 4)), down = std::max(0.0, std::min(clear, h / 4));
    const qv::print::JobNotesScope scope(cut);
    const std::string named =
        std::string("the ") + what + " " + qv::print::quotedInNote(text) + " of the fence sheet's title block";
    const std::string fitted = wordsBrokenToFit(writer, text, w - 2 * across);
    if (fitted != text) qv::print::addJobNote("To fit its field, a word of " + named + " is broken across lines.");
    qv::print::drawFieldText(writer, x + across, top + down, w - 2 * across, h - 2 * down, fitted, align,
                             [&] { return named; });
  };
  const bool project = flag(o.PrintProject);
  const bool figure = flag(o.PrintFigure);
  const double hV = inches(o.ProjectHeight);
  const double hC = inches(o.ProjectTitleHeight);
  // Centred across, and down too but for the value of a pair shown alone, laid from its box's top.
  constexpr int kCentred = 4, kFromTheTop = 8 | 4;
  if (project && figure) {
    y -= hV;
    box(left, y, width / 2, hV, o.Project, kCentred, "project");
    box(left + width / 2, y, width / 2, hV, o.Figure, kCentred, "figure");
    y -= hC;
    box(left, y, width / 2, hC, o.ProjectTitle, kCentred, "project caption");
    box(left + width / 2, y, width / 2, hC, o.FigureTitle, kCentred, "figure caption");
  } else if (project || figure) {
    box(left, y - hV, width, hV, project ? o.Project : o.Figure, kFromTheTop, project ? "project" : "figure");
    y = y - hV - hC;
    box(left, y, width, hC, project ? o.ProjectTitle : o.FigureTitle, kCentred,
        project ? "project caption" : "figure caption");
  }
  struct Row {
    const std::string& print;
    const std::string& height;
    const std::string& text;
    const char* what;
  };
  for (const Row& row : {Row{o.PrintSubtitle, o.SubtitleHeight, o.SubTitle, "subtitle"},
                         Row{o.PrintTitle, o.TitleHeight, o.Title, "title"},
                         Row{o.PrintCompany, o.CompanyHeight, o.Company, "company"}}) {
    if (!flag(row.print)) continue;
    const double h = inches(row.height);
    y -= h;
    box(left, y, width, h, row.text, kCentred, row.what);
  }
  printNotes.insert(printNotes.end(), cut.begin(), cut.end());
  return y;
}

void clsFencePage::PrintFenceKey() {
  veDAD& writer = *pdf;
  const clsFenceOptions& o = FenceOptions;
  const double x1 = inches(o.FenceKeyX1) * xScale, x2 = inches(o.FenceKeyX2) * xScale;
  const double y1 = inches(o.FenceKeyY1) * yScale, y2 = inches(o.FenceKeyY2) * yScale;
  const double w = x2 - x1, h = y2 - y1;
  const double xb = (x1 + x2) / 2 - 0.1;
  const double yb = y1 + 0.2;
  writer.DrawRect(f(x1), f(y1), f(w), f(h), 2, 0, 255);
  writer.DrawTaggedBox(f(x1), f(y1), f(w), f(h), "Legend", 20, 1, 0, 255);
  const double t = writer.TextHeight();
  writer.DrawTaggedBox(f(x1), f(yb - t - 0.02), f(w), f(t), "Log", 4, 1, 0, 255);
  writer.SetColorFill("lightgrey");
  writer.DrawRect(f(xb), f(yb), 0.2f, f(y2 - t - 0.1 - yb), 4, 0, 255);
  writer.SetColorFill("");
  writer.SetFontSize(4);
  for (std::size_t i = 0; i < o.PrintLeft.size(); ++i) {
    writer.DrawTaggedBox(f(xb - static_cast<double>(i + 1) * 0.2), f(yb), 0.2f, 0.5f, o.PrintLeft[i], 36, 1, 0, 255);
    yield();
  }
  for (std::size_t j = 0; j < o.PrintRight.size(); ++j) {
    writer.DrawTaggedBox(f(xb + 0.2 + static_cast<double>(j) * 0.2), f(yb), 0.2f, 0.5f, o.PrintRight[j], 36, 1, 0,
                         255);
    yield();
  }
}

void clsFencePage::PrintMaterialKey(const std::string& kx1, const std::string& ky1, const std::string& kx2,
                                    const std::string& ky2) {
  veDAD& writer = *pdf;
  const double W = inches(kx2) - inches(kx1);
  const double H = inches(ky2) - inches(ky1);
  TextBox key;
  key.Title = "MATERIAL GRAPHIC SYMBOLS";
  key.TitleFont.fontsize = "8";
  key.BoxFont.fontsize = "6";
  key.x1 = kx1;
  key.y1 = ky1;
  // The box sets its columns in from its left side by a margin: the columns share what is left
  // with a margin on the right too, so that the last one ends inside the key's place.
  key.Width = lengthText(std::max(W - 2 * 0.1, 0.0));

  clsPatternDefinitions library(clsPatternDefinitions::material);
  if (libraries_)
    library.Import(libraries_->library(false), false);
  else
    library.Load();
  for (const auto& pattern : library.Pattern) {
    ::Item entry;
    entry.Symbol = pattern->ID;
    entry.Description = pattern->Description;
    entry.SymbolType = "uscs";
    const bool wanted = FenceOptions.AutoMaterials ? MiscExtends::Contains(materiallist, pattern->ID)
                                                   : MiscExtends::BoolVal(pattern->OnKey);
    if (wanted) key.Item.push_back(std::move(entry));
    yield();
  }

  const MaterialKeyLayout layout = layoutMaterialKey(key.Item.size(), H, writer.TextHeight());
  key.LabelFont.fontsize = layout.fontSize;
  key.DescriptionFont.fontsize = layout.fontSize;
  key.SBoxWidth = lengthText(layout.swatchWidth);
  key.SBoxHeight = lengthText(layout.swatchHeight);
  key.NumCols = qv::integerToText(layout.columns);
  key.ItemsPerCol = qv::integerToText(layout.rows);
  key.printColor = FenceOptions.printColor;
  key.printBackColor = printBackColor;
  key.Print(writer, ky1, "Arial");
  writer.SetColorFill("black");
  for (const std::string& name : key.HatchList) {
    hatchList.push_back(name);
    yield();
  }
}

clsFencePage::MaterialKeyLayout clsFencePage::layoutMaterialKey(std::size_t entries, double height,
                                                                double textHeight) {
  struct Rung {
    std::size_t upTo;
    const char* font;
    double swatch;
    int columns;
    int plannedRows;
  };
  static constexpr Rung kLadder[] = {
      {9, "8", 0.3, 2, 4}, {12, "8", 0.25, 2, 6}, {21, "7", 0.175, 3, 7}, {30, "6", 0.125, 4, 9}, {SIZE_MAX, "5", 0.1, 4, 12}};
  const Rung& rung =
      *std::find_if(std::begin(kLadder), std::end(kLadder), [entries](const Rung& r) { return entries <= r.upTo; });
  MaterialKeyLayout layout;
  layout.fontSize = rung.font;
  layout.swatchWidth = rung.swatch;
  layout.columns = rung.columns;
  // One row gap of 0.05 in between the planned rows.
  const double reserve = (rung.plannedRows - 1) * 0.05;
  layout.swatchHeight = std::min(rung.swatch, (height - reserve) / rung.plannedRows);
  layout.rows = (static_cast<std::int64_t>(entries) + rung.columns - 1) / rung.columns;
  if (layout.rows > 0) {
    const double k = static_cast<double>(layout.rows);
    const double fit = (height - 2 * textHeight - 0.05 * k) / k;
    if (layout.swatchHeight > fit) layout.swatchHeight = fit;
  }
  return layout;
}

namespace qv {
namespace {
std::unique_ptr<FenceSheet> buildSheet(clsFileData* project, pugi::xml_node fence) {
  return std::make_unique<clsFencePage>(project, fence);
}
}  // namespace

void installFenceSheets() { setFenceSheetBuilder(buildSheet); }
}  // namespace qv
