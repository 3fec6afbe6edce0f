/*
 * Builds a LogData step by step: single values first, then layers, samples, water, recovery and
 * image entries, and last the well with its backfill, label and pipes. Each call creates new
 * entries, so two logs share none of them and differ only in their label. The values are fixed,
 * which lets a test compare them with what it gets back.
 */
#include "SampleProject.h"

namespace qv::test {

std::shared_ptr<LogData> richLog(const std::string& label) {
  auto log = std::make_shared<LogData>();
  log->Label = label;
  log->PrintedOffset = "2.5";
  log->FirstTick = "1";
  log->TemplateName = "standard.tpl";
  log->SetUnits("metric", "english");
  log->CoordN = "4500.25";
  log->CoordE = "1200.75";
  log->Figure = "A-1";
  log->FigureDate = "2026-03-05";
  // The line break, angle brackets, ampersand and quotes are characters that XML has to escape or
  // preserve; a mistake there shows up as changed text.
  log->FreeFormProjectInfo = "Line one\nLine <two> & \"three\"";
  for (int i = 0; i < 19; ++i) log->Header[static_cast<std::size_t>(i)] = "h" + std::to_string(i + 1);
  // Must follow the loop, which filled index i with "h" and i + 1: this slot held "h17" until now.
  log->Header[16] = "125.4";
  log->AutoDepth = "True";
  log->AutoSampler = "False";

  // Leaves exactly the four layers added below, whatever a new log starts with.
  log->Layers.clear();
  const char* layerTops[] = {"0", "3.5", "7"};
  for (const char* top : layerTops) {
    auto l = std::make_shared<Layer>();
    l->Top = top;
    l->Boundary = "Known";
    l->SoilType = "CL";
    l->Consistency = "stiff";
    l->Description = std::string("Clay at ") + top + "\nwith sand & 'gravel' <5%>";
    l->ColorOverride = "&h00FF00";
    // Flags are kept as text, and True, 1 and true are different spellings of the same value.
    // Making them uniform would lose that variety.
    l->Shrink = "True";
    l->ShowOnDepthColumn = "1";
    l->ShowOnElevationColumn = "true";
    log->Layers.push_back(l);
  }
  // Unlike the three layers above, this one also sets a Bottom. Its top of 8 keeps the list
  // ascending and free of ties, so sorting leaves it unchanged.
  auto thin = std::make_shared<Layer>();
  thin->Top = "8";
  thin->Bottom = "8.25";
  thin->Boundary = "Thin Layer (Bracketed)";
  thin->FontSize = "7";
  thin->Shrink = "0";
  thin->ShowOnDepthColumn = "0";
  thin->ShowOnElevationColumn = "0";
  log->Layers.push_back(thin);

  for (const char* top : {"1", "4.5"}) {
    auto s = std::make_shared<Sample>();
    s->Top = top;
    s->SampleType = "SS";
    s->Label = std::string("S-") + top;
    s->Length = "18";
    // The text itself holds 5, 7 and 9 separated by pairs of backslashes, the mark that
    // ReplaceAllLineEndings turns into line breaks.
    s->BlowCount = "5\\\\7\\\\9";
    s->Consistency = "dense";
    // The blanks between filled columns matter: if they were dropped, "PI=4" and "7" would move to
    // other positions.
    s->CustomColumn = {"12", "", "PI=4", "", "", "", "7"};
    s->Remarks = "no\nrecovery";
    s->Position = "Left";
    s->Offset = "0.5";
    s->VerticalPosition = "middle";
    s->FontSize = "Default";
    log->Samples.push_back(s);
  }
  auto w = std::make_shared<::Water>();
  w->Depth = "6";
  w->Text = "ATD";
  w->WaterType = "open";
  log->Water.push_back(w);
  auto r = std::make_shared<::Recovery>();
  r->Length = "5";
  r->Recovery = "80%";
  log->Recoveries.push_back(r);
  auto im = std::make_shared<Image>();
  im->Top = "2";
  im->Column = "Remarks";
  im->Align = "center";
  im->Length = "1.5";
  im->Filename = "core photo.jpg";
  log->Images.push_back(im);

  auto b = std::make_shared<Backfill>();
  b->Top = "0";
  b->Bottom = "2";
  b->Material = "Grout";
  log->Well.Backfill.push_back(b);
  auto lab = std::make_shared<WellLabel>();
  lab->Top = "3";
  lab->PointsTo = "casing";
  lab->Label = "2\" PVC";
  lab->FontSize = "9";
  log->Well.Labels.push_back(lab);
  for (int k = 0; k < 2; ++k) {
    auto p = std::make_shared<Pipe>();
    p->Enabled = "1";
    // The pipes differ only here: the first gets 20, the second 15, which tells them apart in a
    // check of their order.
    p->CasingDepth = k ? "15" : "20";
    p->StickupHeight = "2.5";
    p->ProtectorHeight = "3";
    p->TopElevation = "127.9";
    p->DoubleCased = "0";
    auto si = std::make_shared<SlottedInterval>();
    si->Top = "10";
    si->Bottom = "20";
    p->SlottedIntervals.push_back(si);
    log->Well.Pipes.push_back(p);
  }
  return log;
}

}  // namespace qv::test
