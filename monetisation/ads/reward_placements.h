/*
 * Gives every rewarded-ad placement one compile-time name and gathers all of them in a single
 * array. Code that shows or rewards an ad can use the constant, while code that has to handle the
 * whole set can loop over the array instead of repeating the list. The views point at string
 * literals, so they stay valid for the whole run and cost no allocation. An API that takes a
 * std::string, such as TicketsScreen::OpenScreen, needs an explicit conversion, because a
 * string_view does not convert by itself.
 */
#pragma once
// The placement names of the rewarded-ad buttons, as the ad controller and analytics report
// them. They are data others match on: keep every byte (the specialization change's name holds
// U+FFFD where a "c" would be expected).
#include <array>
#include <string_view>

namespace Ads::Placements {

inline constexpr std::string_view ClickBooster = "click_booster";
inline constexpr std::string_view StoreFabricSalonSkipUpgrade = "store_fabric_salon_skip_upgrade_timer";
inline constexpr std::string_view BankSkipUpgrade = "bank_skip_upgrade_timer";
// The strings follow no single pattern: this one has no "_timer" ending, although the upgrade
// skips around it do. Use the constant and never build a name from a business prefix and a suffix.
inline constexpr std::string_view GasAndOilSkipContract = "gas_and_oil_skip_contract";
inline constexpr std::string_view ClinicSkipUpgrade = "clinic_skip_upgrade_timer";
inline constexpr std::string_view TaxiDeliverySkipUpgrade = "taxi_delivery_skip_upgrade_timer";
inline constexpr std::string_view ItSkipUpgrade = "it_skip_upgrade_timer";
// Here the action comes before the business, so a test for a "clinic_" prefix misses this
// placement.
inline constexpr std::string_view ClinicOperation = "acceleration_timer_clinic_operation";
inline constexpr std::string_view ClothingHoldingSkipUpgrade = "clothing_holding_skip_upgrade_timer";
inline constexpr std::string_view SpaceAgencySkipUpgrade = "space_agency_skip_upgrade_timer";
// The three hex escapes are the UTF-8 bytes of one character, so size() counts it as 3. The last
// escape ends at "h" because that is not a hex digit; a following letter from a to f would be read
// as part of the escape.
inline constexpr std::string_view AutoRepairSkipSpecialization = "autorepair_skip_\xEF\xBF\xBDhanging_specialization_timer";
inline constexpr std::string_view AutoRepairSkipServiceUpgrade = "autorepair_skip_service_upgrade_timer";
inline constexpr std::string_view AutoRepairSkipShowroomUpgrade = "autorepair_skip_showroom_upgrade_timer";
inline constexpr std::string_view AutoRepairSkipCarRepair = "autorepair_skip_car_repair_timer";
inline constexpr std::string_view SellBusinessFullPrice = "sell_business_full_price";
inline constexpr std::string_view StoreFabricSalonIncomeBooster = "store_fabric_salon_income_booster";
inline constexpr std::string_view ClinicIncomeBooster = "clinic_income_booster";
inline constexpr std::string_view GasAndOilIncomeBooster = "gas_and_oil_income_booster";
inline constexpr std::string_view BankIncomeBooster = "bank_income_booster";
inline constexpr std::string_view TaxiDeliveryIncomeBooster = "taxi_delivery_income_booster";
inline constexpr std::string_view ClothingHoldingIncomeBooster = "clothing_holding_income_booster";
inline constexpr std::string_view SpaceAgencyIncomeBooster = "space_agency_income_booster";
inline constexpr std::string_view AddBusinessSlot = "add_business_slot";
inline constexpr std::string_view MmaIncomeBooster = "mma_income_booster";
inline constexpr std::string_view MmaSkipTraining = "mma_skip_training_timer";
inline constexpr std::string_view MmaSkipCompetition = "mma_skip_competition_timer";
inline constexpr std::string_view MmaIncreaseWinChance = "mma_increase_win_chance";
inline constexpr std::string_view MmaIncreaseContractTimer = "mma_increase_contract_timer";
inline constexpr std::string_view RewardedAutoclicker = "rewarded_autoclicker";
inline constexpr std::string_view RewardedDailyAward = "rewarded_daily_award";
inline constexpr std::string_view MovieStudioSkipUpgrade = "movie_studio_skip_upgrade_timer";
inline constexpr std::string_view MovieStudioIncomeBooster = "movie_studio_income_booster";
inline constexpr std::string_view MovieStudioSkipProduction = "movie_studio_skip_movie_production_timer";
inline constexpr std::string_view MovieStudioRaiseRating = "movie_studio_raise_movie_rating";
inline constexpr std::string_view OfflineIncomeBonus = "offline_income_bonus";
inline constexpr std::string_view QuestReroll = "quest_reroll";
inline constexpr std::string_view QuestRewardDouble = "quest_reward_double";
inline constexpr std::string_view AllCompaniesIncomeBooster = "all_companies_income_booster";
// Registered at run time, for list rows that come and go.
inline constexpr std::string_view ConstructionProject = "construction_acceleration_timer_project";
// Separate from ItSkipUpgrade: this is the project timer, that one the upgrade timer.
inline constexpr std::string_view ItProject = "it_acceleration_timer_project";

// The size is written out, so it must change with the list. With 41 names and a size of 40 the
// code does not compile, but with 39 names it does, and the last element is then an empty view
// that matches no placement. A new constant takes part in loops over the set only once it is added
// here too.
inline constexpr std::array<std::string_view, 40> All = {
    ClickBooster, StoreFabricSalonSkipUpgrade, BankSkipUpgrade, GasAndOilSkipContract, ClinicSkipUpgrade,
    TaxiDeliverySkipUpgrade, ItSkipUpgrade, ClinicOperation, ClothingHoldingSkipUpgrade, SpaceAgencySkipUpgrade,
    AutoRepairSkipSpecialization, AutoRepairSkipServiceUpgrade, AutoRepairSkipShowroomUpgrade,
    AutoRepairSkipCarRepair, SellBusinessFullPrice, StoreFabricSalonIncomeBooster, ClinicIncomeBooster,
    GasAndOilIncomeBooster, BankIncomeBooster, TaxiDeliveryIncomeBooster, ClothingHoldingIncomeBooster,
    SpaceAgencyIncomeBooster, AddBusinessSlot, MmaIncomeBooster, MmaSkipTraining, MmaSkipCompetition,
    MmaIncreaseWinChance, MmaIncreaseContractTimer, RewardedAutoclicker, RewardedDailyAward,
    MovieStudioSkipUpgrade, MovieStudioIncomeBooster, MovieStudioSkipProduction, MovieStudioRaiseRating,
    OfflineIncomeBonus, QuestReroll, QuestRewardDouble, AllCompaniesIncomeBooster, ConstructionProject, ItProject};

}  // namespace Ads::Placements
