/*
 * Supplies the analytics names of the business kinds and the defaults of the configuration base
 * class.
 */
#include "companies/business_config.h"

#include <array>

namespace Companies {

namespace {
// Indexed by the enumeration's number, so the order must follow BusinessType: Taxi = 14 reads
// entry 14, "taxi".
constexpr std::array<std::string_view, 18> kEventNames = {
    "salon",        "factory",    "store",        "clothing_brand",  "holding_company",
    "space_agency", "clinic",     "vetclinic",    "plastic_surgery", "energy_company",
    "construction", "insurance",  "it_company",   "delivery",        "taxi",
    "mma",          "autorepair", "movie_studio",
};
}  // namespace

std::string_view GetBusinessNameForEvent(BusinessType type) {
  const auto index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(kEventNames.size())) return "unknown";
  return kEventNames[static_cast<size_t>(index)];
}

// Pure virtual, yet derived destructors call it, so it needs this body.
BusinessConfig::~BusinessConfig() = default;

float BusinessConfig::UpgradeMinutes(size_t /*row*/) const { return 0; }

}  // namespace Companies
