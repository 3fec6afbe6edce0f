// The monitoring-well construction of one log: backfill intervals, labels and pipes.
#pragma once

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "model/Backfill.h"
#include "model/Pipe.h"
#include "model/WellLabel.h"

class WellDefinition {
 public:
  std::vector<std::shared_ptr<::Backfill>> Backfill;
  std::vector<std::shared_ptr<WellLabel>> Labels;
  std::vector<std::shared_ptr<Pipe>> Pipes;

  WellDefinition() { Constructor(); }
  void Constructor();
  // Appends what the Well_Completion element holds, bringing older pipe elements up to date in
  // place first.
  void SetData(pugi::xml_node element);
};
