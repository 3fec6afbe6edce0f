// Writing a log as its Dataset element: every attribute on every element, values exactly as
// the log holds them, children always all fifteen and in a fixed order.
#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "model/LogData.h"
#include "model/NilObjectException.h"

namespace {

void set(pugi::xml_node node, const char* name, const std::string& value) {
  node.append_attribute(name).set_value(value.data(), value.size());
}

template <typename T>
const T& entry(const std::shared_ptr<T>& p, const char* list) {
  if (!p) throw NilObjectException(std::string("an absent entry in ") + list);
  return *p;
}

void yield() { qv::dialogs().yieldToEventLoop(); }

// The attribute names of a layer and of a sample element, in the order they are written.
constexpr char kEntryTemplates[] =
    "<Data Top=\"\" Type=\"\" Bottom=\"\" Soil_Type=\"\" Consistency=\"\" Description=\"\" FontSize=\"\" "
    "ColorOverride=\"\" BackColorOverride=\"\" Shrink=\"\" ShowOnDepthColumn=\"\" ShowOnElevationColumn=\"\"/>"
    "<Data Top=\"\" Type=\"\" Number=\"\" Length=\"\" Blows=\"\" Consistency=\"\" Lab1=\"\" Lab2=\"\" Lab3=\"\" "
    "Lab4=\"\" Lab5=\"\" Lab6=\"\" Lab7=\"\" Remarks=\"\" Style=\"\" Offset=\"\" VerticalPosition=\"\" FontSize=\"\"/>";

// Fills the attributes of an element copied from a template, in order.
class AttributeFiller {
 public:
  explicit AttributeFiller(pugi::xml_node node) : next_(node.first_attribute()) {}
  AttributeFiller& operator<<(const std::string& value) {
    if (!next_) throw NilObjectException("an entry template has too few attributes");
    next_.set_value(value.data(), value.size());
    next_ = next_.next_attribute();
    return *this;
  }

 private:
  pugi::xml_attribute next_;
};

}  // namespace

pugi::xml_document LogData::GetData() const {
  pugi::xml_document doc;
  AppendDataTo(doc);
  return doc;
}

pugi::xml_node LogData::AppendDataTo(pugi::xml_node parent) const {
  pugi::xml_node ds = parent.append_child("Dataset");
  try {
    set(ds, "Label", Label);
    set(ds, "FontSizeOverride", "8");
    set(ds, "PrintedOffset", PrintedOffset);
    set(ds, "FirstTick", FirstTick);

    // Layers and samples are copied from template elements parsed into this document: the
    // copies share the template's attribute names instead of each allocating its own.
    pugi::xml_node templates = ds.append_child("Templates");
    if (!templates.append_buffer(kEntryTemplates, sizeof kEntryTemplates - 1, pugi::parse_default))
      throw NilObjectException("the entry templates could not be read");
    const pugi::xml_node layerTemplate = templates.first_child();
    const pugi::xml_node sampleTemplate = layerTemplate.next_sibling();

    pugi::xml_node n = ds.append_child("Template");
    set(n, "Name", TemplateName);
    n = ds.append_child("Units");
    set(n, "Input", UnitsIn);
    set(n, "Output", UnitsOut);
    n = ds.append_child("Coords");
    set(n, "X", CoordE);
    set(n, "Y", CoordN);
    n = ds.append_child("Units");
    set(n, "Input", UnitsIn);
    set(n, "Output", UnitsOut);
    n = ds.append_child("Figure");
    set(n, "Number", Figure);
    set(n, "Date", FigureDate);
    n = ds.append_child("FreeFormProjectInfo");
    set(n, "text", FreeFormProjectInfo);
    n = ds.append_child("Coords");
    set(n, "ns", CoordN);
    set(n, "ew", CoordE);

    pugi::xml_node header = ds.append_child("Header");
    for (std::size_t i = 0; i < Header.size(); ++i) {
      pugi::xml_node d = header.append_child("Data");
      set(d, "Index", qv::integerToText(static_cast<std::int64_t>(i) + 1));
      set(d, "Value", Header[i]);
      yield();
    }

    pugi::xml_node checks = ds.append_child("HeaderChecks");
    set(checks.append_child("Sampler"), "Auto", AutoSampler);
    set(checks.append_child("Depth"), "Auto", AutoDepth);

    pugi::xml_node layers = ds.append_child("Soil_Layers");
    for (const auto& p : Layers) {
      const Layer& l = entry(p, "Soil_Layers");
      AttributeFiller(layers.append_copy(layerTemplate))
          << l.Top << l.Boundary << l.Bottom << l.SoilType << l.Consistency << l.Description << l.FontSize
          << l.ColorOverride << l.BackColorOverride << l.Shrink << l.ShowOnDepthColumn << l.ShowOnElevationColumn;
      yield();
    }

    pugi::xml_node water = ds.append_child("Water");
    for (const auto& p : Water) {
      const ::Water& w = entry(p, "Water");
      pugi::xml_node d = water.append_child("Data");
      set(d, "Depth", w.Depth);
      set(d, "Text", w.Text);
      set(d, "WaterType", w.WaterType);
      yield();
    }

    pugi::xml_node samples = ds.append_child("Samples");
    for (const auto& p : Samples) {
      const Sample& s = entry(p, "Samples");
      static_assert(Sample::kCustomColumns == 7, "the sample template names seven lab columns");
      AttributeFiller fill(samples.append_copy(sampleTemplate));
      fill << s.Top << s.SampleType << s.Label << s.Length << s.BlowCount << s.Consistency;
      for (int k = 0; k < Sample::kCustomColumns; ++k) fill << s.CustomColumn.at(static_cast<std::size_t>(k));
      fill << s.Remarks << s.Position << s.Offset << s.VerticalPosition << s.FontSize;
      yield();
    }

    pugi::xml_node recoveries = ds.append_child("Recoveries");
    for (const auto& p : Recoveries) {
      const ::Recovery& r = entry(p, "Recoveries");
      pugi::xml_node d = recoveries.append_child("Data");
      set(d, "Length", r.Length);
      set(d, "Recovery", r.Recovery);
      yield();
    }

    pugi::xml_node images = ds.append_child("Images");
    for (const auto& p : Images) {
      const Image& im = entry(p, "Images");
      pugi::xml_node d = images.append_child("Data");
      set(d, "Top", im.Top);
      set(d, "Column", im.Column);
      set(d, "Align", im.Align);
      set(d, "Length", im.Length);
      set(d, "Filename", im.Filename);
      yield();
    }

    pugi::xml_node well = ds.append_child("Well_Completion");
    for (const auto& p : Well.Backfill) {
      const ::Backfill& b = entry(p, "Backfill");
      if (b.Top.empty() && b.Bottom.empty() && b.Material.empty()) continue;
      pugi::xml_node d = well.append_child("Backfill");
      set(d, "Top", b.Top);
      set(d, "Bottom", b.Bottom);
      set(d, "Backfill", b.Material);
      yield();
    }
    for (const auto& p : Well.Labels) {
      const WellLabel& w = entry(p, "Labels");
      if (w.Top.empty() && w.PointsTo.empty() && w.Label.empty()) continue;
      pugi::xml_node d = well.append_child("Labels");
      set(d, "Depth", w.Top);
      set(d, "PointsTo", w.PointsTo);
      set(d, "Label", w.Label);
      set(d, "Fontsizeoverride", w.FontSize);
      yield();
    }
    std::int64_t number = 1;
    for (const auto& p : Well.Pipes) {
      const Pipe& pipe = entry(p, "Pipes");
      pugi::xml_node d = well.append_child(("Pipe" + qv::integerToText(number)).c_str());
      set(d, "enabled", pipe.Enabled);
      set(d, "depth", pipe.CasingDepth);
      set(d, "stickupheight", pipe.StickupHeight);
      set(d, "protectorheight", pipe.ProtectorHeight);
      set(d, "endcap", pipe.EndCap);
      set(d, "casingelevation", pipe.TopElevation);
      set(d, "wellbox", pipe.WellBox);
      set(d, "wellboxtop", pipe.WellBoxTop);
      set(d, "wellboxbottom", pipe.WellBoxBottom);
      set(d, "doublecased", pipe.DoubleCased);
      for (const auto& si : pipe.SlottedIntervals) {
        const SlottedInterval& s = entry(si, "SlottedSections");
        if (s.Top.empty() && s.Bottom.empty()) continue;
        pugi::xml_node sd = d.append_child("SlottedSections");
        set(sd, "Top", s.Top);
        set(sd, "Bottom", s.Bottom);
      }
      ++number;
      yield();
    }
    ds.remove_child(templates);
  } catch (...) {
    // A half-built element never reaches a file or another log.
    parent.remove_child(ds);
    throw;
  }
  return ds;
}
