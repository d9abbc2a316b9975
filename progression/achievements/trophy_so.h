#pragma once
// One achievement kind as authored: its texts' keys, its picture and its kind; the set lists them
// in display and creation order ("Trophies/TrophySet").
#include <string>
#include <vector>

#include "core/signals/trophy_type.h"
#include "platform/json/record.h"

namespace GameConfigs {

struct TrophySO {
  std::string TrophyName;         // localization key of the title
  std::string TrophyDescription;  // localization key of the description
  std::string TrophyImage;        // sprite shown once reached
  TrophyType Type{};
};
SERIAL_RECORD(TrophySO, TrophyName, TrophyDescription, TrophyImage, Type)

struct TrophySet {
  std::vector<TrophySO> Trophies;
};
SERIAL_RECORD(TrophySet, Trophies)

}  // namespace GameConfigs
