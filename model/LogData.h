// One boring log of a project: header fields, identification and print settings, unit systems,
// coordinates, flags, and the lists of its entries with its well construction. Every value is
// held as text and converted where it is used.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "model/CheckBoxState.h"
#include "model/Image.h"
#include "model/Layer.h"
#include "model/Recovery.h"
#include "model/Sample.h"
#include "model/Water.h"
#include "model/WellDefinition.h"

namespace qv {
class XmlTextWriter;
}

class LogData {
 public:
  static constexpr int kHeaderCount = 19;
  // Header positions read by the derived values.
  static constexpr int kTotalDepthHeader = 15;
  static constexpr int kElevationHeader = 16;
  // A header index beyond this in a data file is ignored rather than lengthening the list.
  static constexpr int kMaxHeaderIndex = 1000;
  static constexpr double kNoElevation = -1234;

  std::string AutoDepth;
  std::string AutoSampler;
  std::string CoordE;
  std::string CoordN;
  std::shared_ptr<pugi::xml_document> Data;
  std::string Figure;
  std::string FigureDate;
  std::string FirstTick = "0";
  std::string FreeFormProjectInfo;
  std::vector<std::string> Header;
  std::vector<std::shared_ptr<Image>> Images;
  std::string Label = "New Log";
  std::vector<std::shared_ptr<Layer>> Layers;
  std::string OnFence = "true";
  std::string OnPlan = "true";
  std::string PrintedOffset;
  std::vector<std::shared_ptr<Recovery>> Recoveries;
  std::vector<std::shared_ptr<Sample>> Samples;
  std::string TemplateName;
  std::string UnitsIn = "english";
  std::string UnitsOut = "english";
  std::vector<std::shared_ptr<::Water>> Water;
  WellDefinition Well;

  LogData();
  LogData(const LogData&) = delete;
  LogData& operator=(const LogData&) = delete;

  void Constructor();

  // Derived values.
  std::string GetAllSamplers() const;
  double GetElevation(std::string_view units) const;
  // The surface elevation as the header holds it, where GetElevation reads it as not given though
  // it is written ("102,5", "5,280 ft"); nothing for an empty one, a number, or the number that
  // stands for none.
  std::optional<std::string> UnreadElevation() const;
  double GetMaxDepth() const;

  // The log's Dataset element, the root element of a new document.
  pugi::xml_document GetData() const;
  // Appends the log's Dataset element to parent; nothing when it fails.
  pugi::xml_node AppendDataTo(pugi::xml_node parent) const;
  // Writes the same element as text, at the writer's depth (how the project file is saved).
  void WriteDataTo(qv::XmlTextWriter& out) const;

  // Reads the log from the text of its Dataset element. Throws qv::XmlReadError when the text is
  // not XML; a part of the element that cannot be read is skipped.
  void SetData(std::string_view text);
  // The same from the element itself, as the project file hands it over. The element is read in
  // place, not kept: Data is left empty, and a section the element lacks is added to it.
  void SetData(pugi::xml_node element);

  static int GetState(CheckBoxState state);
  static CheckBoxState SetState(int value);
  void SetUnits(std::string_view unitsIn, std::string_view unitsOut);

  void SortLayers();
  void SortSamples();
  void SortWellBackfill();

  // Window-free halves of the log window's data entry.
  void UpdateFreeFormProjectInfo(const std::string& text) { FreeFormProjectInfo = text; }
  void UpdateHeader(int index, const std::string& text);

 private:
  void readDataset(pugi::xml_node root);
};
