#pragma once
// The configuration asset of a clinic: what the plastic-surgery merger reads of it (its price
// and the clinic type). The clinic kind adds its own fields here.
#include "companies/business_config.h"
#include "platform/json/record.h"

namespace Companies {

// Saved as its number.
enum class ClinicType : int { Hospital = 0, VetClinic = 1, PlasticSurgery = 2 };

class ClinicConfig : public BusinessConfig {
 public:
  Companies::ClinicType ClinicType = Companies::ClinicType::Hospital;
};
SERIAL_DERIVED_RECORD(ClinicConfig, BusinessConfig, ClinicType)

}  // namespace Companies
