// Spot checks of names and saved ids whose texts differ from what their identifiers suggest.
#include "core/signals/signal_names.h"

#include <gtest/gtest.h>

#include "core/signals/quest_events.h"
#include "core/signals/trophy_type.h"

namespace {

namespace SignalNames = SignalBusLogic::SignalNames;

// These texts do not follow from the identifiers, so they cannot be respelled to match:
// COMPANY_TIMER_COMPLETED reads "CompanyTimerComplete", without the final d.
TEST(SignalNamesTest, TextsAreThoseTheGameUses) {
  EXPECT_EQ(SignalNames::COMPANY_TIMER_COMPLETED.Name, "CompanyTimerComplete");
  EXPECT_EQ(SignalNames::AD_INITIALIZED.Name, "AdsInitialized");
  EXPECT_EQ(SignalNames::INAPP_IS_PURCHAISING.Name, "InAppIsPurchaising");
  EXPECT_EQ(SignalNames::SFS_CONTRACTS_COMPLETED.Name, "SFSContractsCompleted");
  EXPECT_EQ(SignalNames::CHANGE_CURRENCY_VALUE.Name, "ChangeCurrencyValue");
  // Shares its text with the constant above, so the text alone cannot tell the two apart.
  EXPECT_EQ(SignalNames::CHANGE_CURRENCY_VALUE_PLAIN.Name, "ChangeCurrencyValue");
  EXPECT_EQ(SignalNames::QUEST_ACTION_COMPLETED.Name, "QuestActionCompleted");
}

// Saved numbers must keep their meaning: an implicitly numbered entry inserted before
// EarnMillionDollars would push it from 15 to 16, and older saves would then point to a different
// trophy.
TEST(SignalNamesTest, SavedIdsKeepTheirValues) {
  EXPECT_EQ(static_cast<int>(TrophyType::LevelUp), 0);
  EXPECT_EQ(static_cast<int>(TrophyType::EarnMillionDollars), 15);
  EXPECT_EQ(static_cast<int>(TrophyType::Repair250CarsInAutoservice), 41);
  EXPECT_EQ(static_cast<int>(TrophyType::AwardedAllAchievements), 53);
  EXPECT_EQ(static_cast<int>(TrophyType::MovieMaxRating), 56);
  EXPECT_EQ(static_cast<int>(Quests::QuestActionType::CompleteProject), 9);
  EXPECT_EQ(static_cast<int>(Quests::QuestActionType::EarnClickMoney), 13);
}

}  // namespace
