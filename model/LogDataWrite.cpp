// Writing a log as its Dataset element: every attribute on every element, values exactly as
// the log holds them, children always all fifteen and in a fixed order. The element is laid out
// once, here, and goes either into a document (AppendDataTo) or straight out as text
// (WriteDataTo, how a project file is saved).
#include <stdexcept>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "model/LogData.h"
#include "model/NilObjectException.h"
#include "model/XmlTextWriter.h"

namespace {

// A null pointer in a list ends the write with an exception that names the list. The result is a
// plain reference into the log, so the loops below need no further null checks.
template <typename T>
const T& entry(const std::shared_ptr<T>& p, const char* list) {
  if (!p) throw NilObjectException(std::string("an absent entry in ") + list);
  return *p;
}

// Gives the event loop a turn between entries of a long log. Handlers that run here must not add
// or remove entries of the log being written, because the loops below hold iterators into its
// lists.
void yield() { qv::dialogs().yieldToEventLoop(); }

// Builds the element in a document, below the node it starts from.
class DocumentOut {
 public:
  explicit DocumentOut(pugi::xml_node parent) : current_(parent) {}
  // Steps down into the new element, and close steps back up, so the calls must pair; after a
  // balanced run current_ is the starting node again.
  void open(const char* tag) { current_ = current_.append_child(tag); }
  void attribute(const char* name, const std::string& value) {
    current_.append_attribute(name).set_value(value.data(), value.size());
  }
  void close() { current_ = current_.parent(); }

 private:
  pugi::xml_node current_;
};

// An element with its attributes and no children.
template <typename Out>
void leaf(Out& out, const char* tag, std::initializer_list<std::pair<const char*, const std::string*>> attributes) {
  out.open(tag);
  // The list carries pointers to the caller's strings, not copies, so these strings must live
  // until leaf returns.
  for (const auto& [name, value] : attributes) out.attribute(name, *value);
  out.close();
}

// One layout serves both outputs: Out needs only open, attribute and close. Attributes come before
// an element's children, because a writer that sends text straight out cannot go back to a start
// tag.
template <typename Out>
void writeDataset(const LogData& log, Out& out) {
  // The same for every log, as it is not read from the log.
  static const std::string kFontSizeOverride = "8";
  out.open("Dataset");
  out.attribute("Label", log.Label);
  out.attribute("FontSizeOverride", kFontSizeOverride);
  out.attribute("PrintedOffset", log.PrintedOffset);
  out.attribute("FirstTick", log.FirstTick);

  leaf(out, "Template", {{"Name", &log.TemplateName}});
  leaf(out, "Units", {{"Input", &log.UnitsIn}, {"Output", &log.UnitsOut}});
  // CoordE goes out as X here and as ew in the second Coords below, CoordN as Y and as ns. A
  // change to one element has to be matched in the other.
  leaf(out, "Coords", {{"X", &log.CoordE}, {"Y", &log.CoordN}});
  leaf(out, "Units", {{"Input", &log.UnitsIn}, {"Output", &log.UnitsOut}});
  leaf(out, "Figure", {{"Number", &log.Figure}, {"Date", &log.FigureDate}});
  leaf(out, "FreeFormProjectInfo", {{"text", &log.FreeFormProjectInfo}});
  leaf(out, "Coords", {{"ns", &log.CoordN}, {"ew", &log.CoordE}});

  out.open("Header");
  for (std::size_t i = 0; i < log.Header.size(); ++i) {
    const std::string index = qv::integerToText(static_cast<std::int64_t>(i) + 1);
    leaf(out, "Data", {{"Index", &index}, {"Value", &log.Header[i]}});
    yield();
  }
  out.close();

  out.open("HeaderChecks");
  leaf(out, "Sampler", {{"Auto", &log.AutoSampler}});
  leaf(out, "Depth", {{"Auto", &log.AutoDepth}});
  out.close();

  out.open("Soil_Layers");
  for (const auto& p : log.Layers) {
    const Layer& l = entry(p, "Soil_Layers");
    leaf(out, "Data",
         {{"Top", &l.Top}, {"Type", &l.Boundary}, {"Bottom", &l.Bottom}, {"Soil_Type", &l.SoilType},
          {"Consistency", &l.Consistency}, {"Description", &l.Description}, {"FontSize", &l.FontSize},
          {"ColorOverride", &l.ColorOverride}, {"BackColorOverride", &l.BackColorOverride}, {"Shrink", &l.Shrink},
          {"ShowOnDepthColumn", &l.ShowOnDepthColumn}, {"ShowOnElevationColumn", &l.ShowOnElevationColumn}});
    yield();
  }
  out.close();

  out.open("Water");
  for (const auto& p : log.Water) {
    const ::Water& w = entry(p, "Water");
    leaf(out, "Data", {{"Depth", &w.Depth}, {"Text", &w.Text}, {"WaterType", &w.WaterType}});
    yield();
  }
  out.close();

  out.open("Samples");
  for (const auto& p : log.Samples) {
    const Sample& s = entry(p, "Samples");
    // Changing kCustomColumns stops the build here, since the Lab attributes below are written out
    // by hand.
    static_assert(Sample::kCustomColumns == 7, "a sample element names seven lab columns");
    // Checked before the element is begun, so that no half element is written.
    const std::vector<std::string>& lab = s.CustomColumn;
    if (lab.size() < Sample::kCustomColumns) throw std::out_of_range("a sample holds fewer than seven lab values");
    // Type, Number, Blows and Style carry SampleType, Label, BlowCount and Position, the same
    // pairs Sample::setData reads back. Lab values past the seventh are not written.
    leaf(out, "Data",
         {{"Top", &s.Top}, {"Type", &s.SampleType}, {"Number", &s.Label}, {"Length", &s.Length},
          {"Blows", &s.BlowCount}, {"Consistency", &s.Consistency}, {"Lab1", &lab[0]}, {"Lab2", &lab[1]},
          {"Lab3", &lab[2]}, {"Lab4", &lab[3]}, {"Lab5", &lab[4]}, {"Lab6", &lab[5]}, {"Lab7", &lab[6]},
          {"Remarks", &s.Remarks}, {"Style", &s.Position}, {"Offset", &s.Offset},
          {"VerticalPosition", &s.VerticalPosition}, {"FontSize", &s.FontSize}});
    yield();
  }
  out.close();

  out.open("Recoveries");
  for (const auto& p : log.Recoveries) {
    const ::Recovery& r = entry(p, "Recoveries");
    leaf(out, "Data", {{"Length", &r.Length}, {"Recovery", &r.Recovery}});
    yield();
  }
  out.close();

  out.open("Images");
  for (const auto& p : log.Images) {
    const Image& im = entry(p, "Images");
    leaf(out, "Data",
         {{"Top", &im.Top}, {"Column", &im.Column}, {"Align", &im.Align}, {"Length", &im.Length},
          {"Filename", &im.Filename}});
    yield();
  }
  out.close();

  out.open("Well_Completion");
  for (const auto& p : log.Well.Backfill) {
    const ::Backfill& b = entry(p, "Backfill");
    // An entry with three empty texts leaves no element; one with only Top "5" is written. The
    // null check comes first, so an absent entry still throws.
    if (b.Top.empty() && b.Bottom.empty() && b.Material.empty()) continue;
    leaf(out, "Backfill", {{"Top", &b.Top}, {"Bottom", &b.Bottom}, {"Backfill", &b.Material}});
    yield();
  }
  for (const auto& p : log.Well.Labels) {
    const WellLabel& w = entry(p, "Labels");
    // FontSize does not count: a label that holds nothing else is dropped.
    if (w.Top.empty() && w.PointsTo.empty() && w.Label.empty()) continue;
    leaf(out, "Labels",
         {{"Depth", &w.Top}, {"PointsTo", &w.PointsTo}, {"Label", &w.Label}, {"Fontsizeoverride", &w.FontSize}});
    yield();
  }
  std::int64_t number = 1;
  for (const auto& p : log.Well.Pipes) {
    const Pipe& pipe = entry(p, "Pipes");
    // The position is part of the tag: the first pipe is Pipe1, the second Pipe2. Disabled pipes
    // are written too, so later numbers do not shift.
    out.open(("Pipe" + qv::integerToText(number)).c_str());
    out.attribute("enabled", pipe.Enabled);
    out.attribute("depth", pipe.CasingDepth);
    out.attribute("stickupheight", pipe.StickupHeight);
    out.attribute("protectorheight", pipe.ProtectorHeight);
    out.attribute("endcap", pipe.EndCap);
    out.attribute("casingelevation", pipe.TopElevation);
    out.attribute("wellbox", pipe.WellBox);
    out.attribute("wellboxtop", pipe.WellBoxTop);
    out.attribute("wellboxbottom", pipe.WellBoxBottom);
    out.attribute("doublecased", pipe.DoubleCased);
    for (const auto& si : pipe.SlottedIntervals) {
      const SlottedInterval& s = entry(si, "SlottedSections");
      if (s.Top.empty() && s.Bottom.empty()) continue;
      leaf(out, "SlottedSections", {{"Top", &s.Top}, {"Bottom", &s.Bottom}});
    }
    out.close();
    ++number;
    yield();
  }
  out.close();

  out.close();
}

}  // namespace

pugi::xml_document LogData::GetData() const {
  pugi::xml_document doc;
  AppendDataTo(doc);
  return doc;
}

pugi::xml_node LogData::AppendDataTo(pugi::xml_node parent) const {
  // Kept to tell, after a failure, whether the new element was added at all. If the last child is
  // still this one, nothing may be removed, or a sibling that was there before would be lost.
  const pugi::xml_node before = parent.last_child();
  DocumentOut out(parent);
  try {
    writeDataset(*this, out);
  } catch (...) {
    // A half-built element never reaches a file or another log.
    if (parent.last_child() != before) parent.remove_child(parent.last_child());
    throw;
  }
  return parent.last_child();
}

// Nothing is taken back here: if an entry throws halfway, what has gone to the writer stays there,
// and the caller has to treat the output as incomplete.
void LogData::WriteDataTo(qv::XmlTextWriter& out) const { writeDataset(*this, out); }
