#pragma once
// The store, factory and salon kind in the main scene: its screen and row template.
#include <memory>

#include "companies/store_fabric_salon/store_fabric_salon_family.h"

namespace scenes {

struct MainSceneParts;

std::unique_ptr<Companies::StoreFabricSalonFamily> BuildStoreFabricSalonScreen(MainSceneParts& parts);

}  // namespace scenes
