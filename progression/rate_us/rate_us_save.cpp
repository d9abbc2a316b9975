/*
 * Saves and loads the prompt's threshold and flag as one record through SaveDataService; both
 * functions share one key, so each finds what the other wrote.
 */
#include "progression/rate_us/rate_us_save.h"

#include "core/save/save_data_service.h"

namespace Services {

namespace {
constexpr const char* kRateUsKey = "RateUsData";
}  // namespace

bool SaveRateUsSettings(SaveDataService& service, double sum, bool canBe) {
  return service.SaveData(SaveWrappers::RateUsData{sum, canBe}, kRateUsKey);
}

std::optional<SaveWrappers::RateUsData> LoadRateUsSettings(SaveDataService& service) {
  return service.LoadData<SaveWrappers::RateUsData>(kRateUsKey);
}

}  // namespace Services
