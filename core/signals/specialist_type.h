#pragma once
// The paid specialists. They are sold by the store, but the income code and the
// "SpecialistPurchased" signal name them too. Saved as their number, so values never change.

namespace IAP::Configs {

enum class SpecialistType : int { Mechanic = 0, Medic = 1, Logistician = 2, Engineer = 3, BusinessAnalyst = 4 };

}  // namespace IAP::Configs
