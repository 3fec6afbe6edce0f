// Reading a log back from its Dataset element. Older names are accepted, every missing or empty
// value gets its default (coordinates stay empty), and a section that cannot be read is skipped
// so the rest still is.
#include "base/TextUtil.h"
#include "model/AttributeSnapshot.h"
#include "model/LogData.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"
#include "pdf/vbRoutines.h"

using XMLExtends::GetAttrValue;
using XMLExtends::GetChildWithTag;

namespace {

// Runs one section of the reader; whatever goes wrong inside it ends only that section.
template <typename Section, typename Fallback>
void guarded(Section section, Fallback fallback) {
  try {
    section();
  } catch (...) {
    fallback();
  }
}

template <typename Section>
void guarded(Section section) {
  guarded(section, [] {});
}

template <typename Entry, typename Read>
void readList(pugi::xml_node root, const char* tag, std::vector<std::shared_ptr<Entry>>& list, Read read) {
  list.clear();
  guarded([&] {
    pugi::xml_node container = GetChildWithTag(root, tag);
    for (pugi::xml_node child : qv::childrenWithTag(container, "Data")) {
      auto entry = std::make_shared<Entry>();
      read(*entry, child);
      list.push_back(entry);
    }
  });
}

}  // namespace

void LogData::SetData(std::string_view text) {
  Data = std::make_shared<pugi::xml_document>();
  try {
    qv::loadXmlText(*Data, text);
  } catch (...) {
    Data->reset();
    throw;
  }
  readDataset(Data->document_element());
}

void LogData::SetData(pugi::xml_node element) {
  // The element is read where it stands: a project's logs are read straight from the project
  // file's document, so opening a file does not hold each log's data twice.
  Data = std::make_shared<pugi::xml_document>();
  if (!element || element.type() != pugi::node_element) throw NilObjectException("LogData.SetData was given no element");
  readDataset(element);
}

void LogData::readDataset(pugi::xml_node root) {
  // The printed offset used to be kept on the well element.
  pugi::xml_node well = GetChildWithTag(root, "Well_Completion");
  std::string olderOffset = GetAttrValue(well, "OffsetDepth", "0");
  PrintedOffset = qv::trim(GetAttrValue(root, "PrintedOffset", olderOffset));
  FirstTick = qv::trim(GetAttrValue(root, "FirstTick", "0"));

  guarded([&] {
    TemplateName = GetAttrValue(GetChildWithTag(root, "template"), "name");
    if (!qv::endsWithIgnoreCase(TemplateName, ".tpl")) TemplateName += ".tpl";
  });

  guarded(
      [&] {
        pugi::xml_node units = GetChildWithTag(root, "units");
        SetUnits(GetAttrValue(units, "input"), GetAttrValue(units, "output"));
      },
      [&] { SetUnits("english", "english"); });

  guarded([&] {
    pugi::xml_node figure = GetChildWithTag(root, "Figure");
    Figure = GetAttrValue(figure, "Number");
    FigureDate = GetAttrValue(figure, "Date");
  });

  // Coordinates nobody gave stay empty rather than taking 0: a boring at east 0, north 0 would
  // stand on every site plan of a project that uses real coordinates.
  guarded(
      [&] {
        pugi::xml_node coords = GetChildWithTag(root, "coords");
        CoordN = GetAttrValue(coords, "ns", GetAttrValue(coords, "y"));
        CoordE = GetAttrValue(coords, "ew", GetAttrValue(coords, "x"));
      },
      [&] {
        CoordN.clear();
        CoordE.clear();
      });

  guarded([&] {
    pugi::xml_node header = GetChildWithTag(root, "header");
    static constexpr std::string_view kNames[] = {"Index", "Value"};
    for (pugi::xml_node child : qv::childrenWithTag(header, "data")) {
      const qv::AttributeSnapshot attributes(child, kNames);
      std::int64_t index = vbRoutines::Int(attributes.get("Index", "0"));
      std::string value = attributes.get("Value");
      // Indexes count from 1. One beyond any header a template can show is not trusted to
      // lengthen the list: a damaged file could otherwise ask for billions of fields.
      if (index < 1 || index > kMaxHeaderIndex) continue;
      std::size_t position = static_cast<std::size_t>(index - 1);
      if (position >= Header.size()) Header.resize(position + 1);
      Header[position] = value;
    }
  });

  guarded([&] {
    pugi::xml_node checks = GetChildWithTag(root, "headerchecks");
    AutoSampler = GetAttrValue(GetChildWithTag(checks, "Sampler"), "Auto", "0");
    AutoDepth = GetAttrValue(GetChildWithTag(checks, "Depth"), "Auto", "0");
  });

  guarded([&] { FreeFormProjectInfo = GetAttrValue(GetChildWithTag(root, "FreeFormProjectInfo"), "text"); });

  readList<Layer>(root, "Soil_Layers", Layers, [](Layer& l, pugi::xml_node n) { l.setData(n); });
  SortLayers();
  readList<::Water>(root, "Water", Water, [](::Water& w, pugi::xml_node n) { w.SetData(n); });
  readList<Sample>(root, "Samples", Samples, [](Sample& s, pugi::xml_node n) {
    s.Constructor();
    s.setData(n);
  });
  readList<::Recovery>(root, "Recoveries", Recoveries, [](::Recovery& r, pugi::xml_node n) { r.setData(n); });
  readList<Image>(root, "Images", Images, [](Image& im, pugi::xml_node n) { im.SetData(n); });

  guarded([&] {
    pugi::xml_node element = GetChildWithTag(root, "Well_Completion");
    Well = WellDefinition();
    Well.Constructor();
    Well.SetData(element);
  });
}
