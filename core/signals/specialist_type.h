#pragma once
// The paid specialists. They are sold by the store, but the income code and the signal of a
// purchase name them too. Saved as their number, so values never change.
#include "core/signals/signal.h"
#include "core/signals/signal_args.h"

namespace IAP::Configs {

enum class SpecialistType : int { Mechanic = 0, Medic = 1, Logistician = 2, Engineer = 3, BusinessAnalyst = 4 };

}  // namespace IAP::Configs

namespace SignalBusLogic::SignalNames {
// A specialist bought, with its boost.
inline constexpr Signal<SignalArgs<IAP::Configs::SpecialistType, float>> SPECIALIST_PURCHASED{"SpecialistPurchased"};
}  // namespace SignalBusLogic::SignalNames
