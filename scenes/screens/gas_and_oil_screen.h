#pragma once
// The oil and gas kind in the main scene: its screen and the business's row template.
#include <memory>

#include "businesses/industrial/gas_oil/gas_oil_family.h"

namespace scenes {

struct MainSceneParts;

std::unique_ptr<Companies::GasOilFamily> BuildGasAndOilScreen(MainSceneParts& parts);

}  // namespace scenes
