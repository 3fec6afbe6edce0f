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
      pugi::xml_node d = layers.append_child("Data");
      set(d, "Top", l.Top);
      set(d, "Type", l.Boundary);
      set(d, "Bottom", l.Bottom);
      set(d, "Soil_Type", l.SoilType);
      set(d, "Consistency", l.Consistency);
      set(d, "Description", l.Description);
      set(d, "FontSize", l.FontSize);
      set(d, "ColorOverride", l.ColorOverride);
      set(d, "BackColorOverride", l.BackColorOverride);
      set(d, "Shrink", l.Shrink);
      set(d, "ShowOnDepthColumn", l.ShowOnDepthColumn);
      set(d, "ShowOnElevationColumn", l.ShowOnElevationColumn);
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
      pugi::xml_node d = samples.append_child("Data");
      set(d, "Top", s.Top);
      set(d, "Type", s.SampleType);
      set(d, "Number", s.Label);
      set(d, "Length", s.Length);
      set(d, "Blows", s.BlowCount);
      set(d, "Consistency", s.Consistency);
      for (int k = 1; k <= Sample::kCustomColumns; ++k)
        set(d, ("Lab" + qv::integerToText(k)).c_str(), s.CustomColumn.at(static_cast<std::size_t>(k - 1)));
      set(d, "Remarks", s.Remarks);
      set(d, "Style", s.Position);
      set(d, "Offset", s.Offset);
      set(d, "VerticalPosition", s.VerticalPosition);
      set(d, "FontSize", s.FontSize);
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
  } catch (...) {
    // A half-built element never reaches a file or another log.
    parent.remove_child(ds);
    throw;
  }
  return ds;
}
