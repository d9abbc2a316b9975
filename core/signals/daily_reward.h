#pragma once
// One entry of the daily gift calendar, and the signal that announces a claimed one. It lives in
// core because both the progression that grants it and the possessions that follow it hear it.
#include <cstdint>
#include <string>

#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "platform/json/record.h"

namespace DailyRewards {

enum class RewardType : int { Tickets = 0, Money = 1, AutoClicker = 2, LuxuryItem = 3, Reocurring = 4 };

struct DailyReward {
  int32_t Day = 0;  // calendar slot, from 0
  RewardType Type = RewardType::Money;
  int32_t AmountOfReward = 0;  // tickets, money or auto-clicker minutes; the fixed part of a recurring one
  std::string RewardImage;     // sprite shown once taken
  std::string Text;            // localization key, may hold one argument
  std::string Description;     // localization key; empty: none
};
SERIAL_RECORD(DailyReward, Day, Type, AmountOfReward, RewardImage, Text, Description)

}  // namespace DailyRewards

namespace SignalBusLogic::SignalNames {
// A claimed calendar entry (tickets, auto-clicker time and luxury items only).
inline constexpr Signal<SignalArgs<DailyRewards::DailyReward>> DAILY_REWARD{"DailyReward"};
}  // namespace SignalBusLogic::SignalNames
