#pragma once
// The rate-us prompt's save and load pair: "RateUsData" with the plain-record writer.
#include <optional>

#include "progression/rate_us/rate_us_config.h"

namespace Services {

class SaveDataService;

bool SaveRateUsSettings(SaveDataService& service, double sum, bool canBe);
// None when neither the file nor its backup yields one.
std::optional<SaveWrappers::RateUsData> LoadRateUsSettings(SaveDataService& service);

}  // namespace Services
