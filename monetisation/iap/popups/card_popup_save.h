#pragma once
// "CardPopupData": the premium-card popup's snooze instant and flags, written with the plain-record
// writer; the load gives none when no file yields a record.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/datetime.h"
#include "platform/json/record.h"

struct CardPopupData {
  int64_t ShowTime = 0;  // Unix seconds (UTC) before which the popup may not show again
  bool IsThirdBusinessBought = false;
  bool IsCardBought = false;
};
SERIAL_RECORD(CardPopupData, ShowTime, IsThirdBusinessBought, IsCardBought)
inline std::string_view RangeFault(const CardPopupData& data) {
  return base::DateTime::HoldsUnixSeconds(data.ShowTime) ? "" : "ShowTime outside the years 1 to 9999";
}

namespace Services {

class SaveDataService;

void SaveCardPopupData(SaveDataService& service, const CardPopupData& data);
std::optional<CardPopupData> LoadCardPopupData(SaveDataService& service);

}  // namespace Services
