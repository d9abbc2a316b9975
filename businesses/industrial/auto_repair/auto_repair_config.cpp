/*
 * Joins the cars' sprite folder with a car's view name.
 */
#include "businesses/industrial/auto_repair/auto_repair_config.h"

namespace Companies {

std::string CarIconPath(const std::string& carView) { return "Sprites/Items/Vehicles/Cars/" + carView; }

}  // namespace Companies
