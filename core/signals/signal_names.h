#pragma once
// The signals of the game. Senders and receivers always name a signal through these constants;
// each binds the signal's name and the argument it carries, which picks the bus table.
//
// Every signal lives in SignalBusLogic::SignalNames. This file declares each one whose argument
// core can name (no value, plain values, platform and core types), whether or not anything uses
// it yet. A signal whose argument holds a type of a higher layer is declared in that feature's
// header, beside the type, in the same namespace; it joins when the feature that fires or
// receives it does. So `grep -rn SIGNAL_NAME` finds the declaration, every fire and every
// subscription.
#include <cstdint>
#include <string>

#include "core/money/money_movement.h"
#include "core/shell/menu_screen.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "core/signals/trophy_type.h"

namespace engine {
class Transform;
}
namespace ui {
class Button;
}

namespace SignalBusLogic::SignalNames {

inline constexpr Signal<EventArgs> AD_LOADED{"AdLoaded"};
inline constexpr Signal<EventArgs> AD_SHOWED{"AdShowed"};
inline constexpr Signal<EventArgs> AD_INITIALIZED{"AdsInitialized"};
inline constexpr Signal<EventArgs> AD_LOAD{"AdLoad"};
inline constexpr Signal<SignalArgs<ui::Button*>> BUILDING_ENABLED{"BuildingEnabled"};
inline constexpr Signal<EventArgs> SAVE_STOCK_TRANSACTION{"SaveStockTransaction"};
inline constexpr Signal<SignalArgs<double>> CHANGE_BALANCE_VALUE{"ChangeBalanceValue"};
inline constexpr Signal<SignalArgs<float>> CHANGE_CLICK_BOOST_VALUE{"ChangeClickBoostValue"};
// Every money movement; the wallet alone receives it.
inline constexpr Signal<Services::MoneyMovementArgs> CHANGE_CURRENCY_VALUE{"ChangeCurrencyValue"};
// The same name carrying a bare amount, as the debug cheats send it; its own table.
inline constexpr Signal<SignalArgs<double>> CHANGE_CURRENCY_VALUE_PLAIN{"ChangeCurrencyValue"};
inline constexpr Signal<SignalArgs<int>> CHANGE_TICKETS_COUNT{"ChangeTicketsCount"};
inline constexpr Signal<EventArgs> CONSTRUCTION_UPDATE{"ConstructionUpdate"};
inline constexpr Signal<SignalArgs<float>> DECREASE_PASSIVE_INCOME{"DecreasePassiveIncome"};
inline constexpr Signal<EventArgs> GAS_OIL_CONTRACTS_COMPLETED{"GasOilContractsCompleted"};
inline constexpr Signal<SignalArgs<int>> IN_APP_AUTOCLICK_BOUGHT{"InAppAutoclickBought"};
inline constexpr Signal<EventArgs> IN_APP_BUSINESS_SLOT_BOUGHT{"InAppBusinessSlotBought"};
inline constexpr Signal<SignalArgs<float>> INCREASE_INCOME_PROPERTY{"IncreaseIncomeProperty"};
inline constexpr Signal<SignalArgs<bool>> INTERNET_CONNECTION_CHANGED{"InternetConnectionChanged"};
inline constexpr Signal<SignalArgs<ui::Button*>> INTERSTITIAL_AD_BUTTON_INITIALIZED{
    "InterstitialAdButtonInitialized"};
inline constexpr Signal<SignalArgs<int>> NEW_LEVEL{"NewLevel"};
// The timer signals carry the id of the business concerned.
inline constexpr Signal<SignalArgs<int>> BOOST_INCOME_TIMER_COMPLETED{"BoostIncomeTimerCompleted"};
inline constexpr Signal<EventArgs> OPEN_REPAIR_COMPANY{"OpenRepairCompany"};
inline constexpr Signal<SignalArgs<int>> SERVICE_TIMER_COMPLETED{"ServiceTimerCompleted"};
inline constexpr Signal<SignalArgs<int>> SHOWROOM_TIMER_COMPLETED{"ShowroomTimerCompleted"};
inline constexpr Signal<SignalArgs<int>> COMPANY_TIMER_COMPLETED{"CompanyTimerComplete"};
// The boost and its card's sprite path.
inline constexpr Signal<SignalArgs<float, std::string>> PERMANENT_BOOST_PURCHASED{"PermanentBoostPurchased"};
inline constexpr Signal<SignalArgs<TrophyType>> REACH_ACHIEVEMENT{"ReachAchievement"};
inline constexpr Signal<SignalArgs<int>> REMOVE_BUILDING_IN_MARKET{"RemoveBuildingInMarket"};
inline constexpr Signal<SignalArgs<int>> REMOVE_COIN{"RemoveCoin"};
inline constexpr Signal<SignalArgs<int>> REMOVE_STOCK{"RemoveStock"};
inline constexpr Signal<SignalArgs<int>> SELL_MY_BUILDING{"SellMyBuilding"};
inline constexpr Signal<EventArgs> SELL_SHARES{"SellShares"};
inline constexpr Signal<EventArgs> SFS_CONTRACTS_COMPLETED{"SFSContractsCompleted"};
inline constexpr Signal<EventArgs> NO_ADS_PURCHASED{"NoAdsPurchased"};
inline constexpr Signal<EventArgs> UPDATE_ALL_INCOME_VALUE{"UpdateAllIncomeValue"};
inline constexpr Signal<EventArgs> UPDATE_BUSINESS_INCOME{"UpdateBusinessIncome"};
inline constexpr Signal<SignalArgs<int>> UPDATE_BUYOUT_COMPANIES{"UpdateBuyoutCompanies"};
inline constexpr Signal<EventArgs> UPDATE_CAPITALIZATION{"UpdateCapitalization"};
inline constexpr Signal<EventArgs> UPDATE_COINS_PORTFOLIO{"UpdateCoinsPortfolio"};
inline constexpr Signal<EventArgs> UPDATE_FINANCE{"UpdateFinance"};
inline constexpr Signal<EventArgs> UPDATE_IT_SCREEN{"UpdateITScreen"};
inline constexpr Signal<SignalArgs<int>> UPDATE_NFT_COUNTS{"UpdateNFTCounts"};
inline constexpr Signal<SignalArgs<float, int64_t, int>> UPDATE_PORTFOLIO_FROM_SELL{"UpdatePortfolioFromSell"};
inline constexpr Signal<EventArgs> UPDATE_SHARE_FOR_ALL_TIME{"UpdateShareForAllTime"};
inline constexpr Signal<EventArgs> UPDATE_SHARE_PORTFOLIO{"UpdateSharePortfolio"};
inline constexpr Signal<EventArgs> UPDATE_TOTAL_EARNING_CRYPTO_FROM{"UpdateTotalEarningCryptoFrom"};
inline constexpr Signal<SignalArgs<int, float>> UPDATE_ISLAND_COUNTS{"UpdateIslandCounts"};
inline constexpr Signal<SignalArgs<int>> TOTAL_BUSINESS_NOTIFICATIONS{"TotalBusinessNotifications"};
inline constexpr Signal<SignalArgs<Screens::MenuScreen, Screens::MenuScreen>> ACTIVE_SCREEN_CHANGED{
    "ActiveScreenChanged"};
inline constexpr Signal<SignalArgs<bool>> INAPP_IS_PURCHAISING{"InAppIsPurchaising"};
inline constexpr Signal<SignalArgs<engine::Transform*>> BUTTON_CREATED_FOR_TUTORIAL{"ButtonCreatedForTutorial"};
inline constexpr Signal<EventArgs> PRELAST_STEP_TUTORIAL{"PrelastStepTutorial"};
inline constexpr Signal<EventArgs> AUTOCLICK_ENDED{"AutoclickEnded"};
inline constexpr Signal<EventArgs> TUTORIAL_ENDED{"TutorialEnded"};
inline constexpr Signal<EventArgs> THIRD_BUSINESS_BOUGHT{"ThirdBusinessBought"};
// The starter pack's business: its configuration's resource path, its name and star variant.
inline constexpr Signal<SignalArgs<std::string, std::string, int>> STARTER_PACK_PURCHASED{"StarterPackPurchased"};
inline constexpr Signal<Quests::QuestActionArgs> QUEST_ACTION_COMPLETED{"QuestActionCompleted"};

}  // namespace SignalBusLogic::SignalNames
