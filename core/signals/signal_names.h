#pragma once
// The names of every signal of the game. Senders and receivers always name a signal through
// these constants.
//
// Each constant is followed by the argument its signal carries, which picks the bus table:
//   none   EventArgs, fired without a value (SignalBus<EventArgs>::Fire(name));
//   T      SignalArgs<T>;
//   (T, U) SignalArgs<T, U>, values in that order;
//   a record name (QuestActionArgs, MoneyMovementArgs) that record itself;
//   -      nothing fires or receives it.
// Game types are those their features define; "long" is int64_t.
#include <string_view>

namespace SignalBusLogic {

struct SignalNames {
  SignalNames() = delete;

  static constexpr std::string_view AD_LOADED = "AdLoaded";  // none
  static constexpr std::string_view AD_SHOWED = "AdShowed";  // none
  static constexpr std::string_view AD_INITIALIZED = "AdsInitialized";  // -
  static constexpr std::string_view AD_LOAD = "AdLoad";  // -
  static constexpr std::string_view BUILDING_ENABLED = "BuildingEnabled";  // UI button
  static constexpr std::string_view BUY_BUILDING = "BuyBuilding";  // (BuildingConfig, int)
  static constexpr std::string_view BUY_COINS = "BuyCoins";  // (Cryptocurrency, long)
  static constexpr std::string_view BUY_STOCK = "BuyStock";  // (Stock, long)
  static constexpr std::string_view SAVE_STOCK_TRANSACTION = "SaveStockTransaction";  // none
  static constexpr std::string_view CHANGE_BALANCE_VALUE = "ChangeBalanceValue";  // double
  static constexpr std::string_view CHANGE_CLICK_BOOST_VALUE = "ChangeClickBoostValue";  // float
  // MoneyMovementArgs; the debug cheat window alone fires double (a separate table)
  static constexpr std::string_view CHANGE_CURRENCY_VALUE = "ChangeCurrencyValue";
  static constexpr std::string_view CHANGE_TICKETS_COUNT = "ChangeTicketsCount";  // int
  static constexpr std::string_view CLOSE_BUSINESS = "CloseBusiness";  // MyCompany
  static constexpr std::string_view CONSTRUCTION_UPDATE = "ConstructionUpdate";  // none
  static constexpr std::string_view DAILY_REWARD = "DailyReward";  // DailyReward
  static constexpr std::string_view DECREASE_INCOME = "DecreaseIncome";  // MyBuilding
  static constexpr std::string_view DECREASE_PASSIVE_INCOME = "DecreasePassiveIncome";  // float
  static constexpr std::string_view GAS_OIL_CONTRACTS_COMPLETED = "GasOilContractsCompleted";  // none
  static constexpr std::string_view IN_APP_AUTOCLICK_BOUGHT = "InAppAutoclickBought";  // int
  static constexpr std::string_view IN_APP_BUSINESS_SLOT_BOUGHT = "InAppBusinessSlotBought";  // none
  static constexpr std::string_view INCREASE_INCOME_PROPERTY = "IncreaseIncomeProperty";  // float
  static constexpr std::string_view INTERNET_CONNECTION_CHANGED = "InternetConnectionChanged";  // bool
  // UI button
  static constexpr std::string_view INTERSTITIAL_AD_BUTTON_INITIALIZED = "InterstitialAdButtonInitialized";
  // (MyMMACompany, ActiveMmaContract)
  static constexpr std::string_view MMA_CONTRACT_COMPLETED = "MmaContractCompleted";
  // (UI button, SellingObject)
  static constexpr std::string_view NEW_BUILDING_STARTED = "NewBuildingStarted";
  // (UI button, ProjectInProgress)
  static constexpr std::string_view NEW_IT_PROJECT_STARTED = "NewITProjectStarted";
  static constexpr std::string_view IT_PROJECT_FINISHED = "ITProjectFinished";  // MyCompany
  // MyCompany
  static constexpr std::string_view CLINIC_OPERATION_CHANGED_STATE = "ClinicOperationChangedState";
  static constexpr std::string_view NEW_LEVEL = "NewLevel";  // int
  static constexpr std::string_view BOOST_INCOME_TIMER_COMPLETED = "BoostIncomeTimerCompleted";  // int
  static constexpr std::string_view CAR_RESOURCE_EXPIRED = "CarResourceExpired";  // MyDeliveryTaxiCompany
  // (MyMMACompany, optional int)
  static constexpr std::string_view COMPETITION_STAGE_FINISHED = "CompetitionStageFinished";
  static constexpr std::string_view MMA_STRENGTH_CHANGED = "MmaStrengthChanged";  // MyMMACompany
  static constexpr std::string_view OPEN_REPAIR_COMPANY = "OpenRepairCompany";  // none
  static constexpr std::string_view SERVICE_TIMER_COMPLETED = "ServiceTimerCompleted";  // int
  static constexpr std::string_view SHOWROOM_TIMER_COMPLETED = "ShowroomTimerCompleted";  // int
  static constexpr std::string_view COMPANY_TIMER_COMPLETED = "CompanyTimerComplete";  // int
  // (float, image sprite)
  static constexpr std::string_view PERMANENT_BOOST_PURCHASED = "PermanentBoostPurchased";
  static constexpr std::string_view REACH_ACHIEVEMENT = "ReachAchievement";  // TrophyType
  static constexpr std::string_view REMOVE_BUILDING_IN_MARKET = "RemoveBuildingInMarket";  // int
  static constexpr std::string_view REMOVE_COIN = "RemoveCoin";  // int
  static constexpr std::string_view REMOVE_STOCK = "RemoveStock";  // int
  static constexpr std::string_view SELL_MY_BUILDING = "SellMyBuilding";  // int
  static constexpr std::string_view SELL_SHARES = "SellShares";  // -
  static constexpr std::string_view SFS_CONTRACTS_COMPLETED = "SFSContractsCompleted";  // none
  // (BusinessConfig, string, int)
  static constexpr std::string_view STARTER_PACK_PURCHASED = "StarterPackPurchased";
  static constexpr std::string_view NO_ADS_PURCHASED = "NoAdsPurchased";  // -
  static constexpr std::string_view UPDATE_ALL_INCOME_VALUE = "UpdateAllIncomeValue";  // none
  static constexpr std::string_view UPDATE_BUSINESS_INCOME = "UpdateBusinessIncome";  // none
  static constexpr std::string_view UPDATE_BUYOUT_COMPANIES = "UpdateBuyoutCompanies";  // int
  static constexpr std::string_view UPDATE_CAPITALIZATION = "UpdateCapitalization";  // none
  static constexpr std::string_view UPDATE_CAR_MARKET = "UpdateCarMarket";  // (int, MyAutoRepairCompany)
  static constexpr std::string_view UPDATE_COINS_PORTFOLIO = "UpdateCoinsPortfolio";  // none
  static constexpr std::string_view UPDATE_FINANCE = "UpdateFinance";  // none
  // (table of ItemCategory to a pair of ints, float)
  static constexpr std::string_view UPDATE_ITEM_COUNTS = "UpdateItemCounts";
  static constexpr std::string_view UPDATE_IT_SCREEN = "UpdateITScreen";  // none
  static constexpr std::string_view UPDATE_NFT_COUNTS = "UpdateNFTCounts";  // int
  // (float, long, int)
  static constexpr std::string_view UPDATE_PORTFOLIO_FROM_SELL = "UpdatePortfolioFromSell";
  static constexpr std::string_view UPDATE_SHARE_FOR_ALL_TIME = "UpdateShareForAllTime";  // none
  static constexpr std::string_view UPDATE_SHARE_PORTFOLIO = "UpdateSharePortfolio";  // none
  // none
  static constexpr std::string_view UPDATE_TOTAL_EARNING_CRYPTO_FROM = "UpdateTotalEarningCryptoFrom";
  // (table of VehicleCategory to int, float)
  static constexpr std::string_view UPDATE_VEHICLE_COUNTS = "UpdateVehicleCounts";
  static constexpr std::string_view UPDATE_ISLAND_COUNTS = "UpdateIslandCounts";  // (int, float)
  static constexpr std::string_view TOTAL_BUSINESS_NOTIFICATIONS = "TotalBusinessNotifications";  // int
  // (MenuScreen, MenuScreen)
  static constexpr std::string_view ACTIVE_SCREEN_CHANGED = "ActiveScreenChanged";
  static constexpr std::string_view INAPP_IS_PURCHAISING = "InAppIsPurchaising";  // bool
  // scene transform
  static constexpr std::string_view BUTTON_CREATED_FOR_TUTORIAL = "ButtonCreatedForTutorial";
  static constexpr std::string_view PRELAST_STEP_TUTORIAL = "PrelastStepTutorial";  // none
  static constexpr std::string_view AUTOCLICK_ENDED = "AutoclickEnded";  // none
  static constexpr std::string_view TUTORIAL_ENDED = "TutorialEnded";  // none
  static constexpr std::string_view SPECIALIST_PURCHASED = "SpecialistPurchased";  // (SpecialistType, float)
  static constexpr std::string_view THIRD_BUSINESS_BOUGHT = "ThirdBusinessBought";  // none
  // (MovieStudioCompany, Movie, time span)
  static constexpr std::string_view MOVIE_STATE_CHANGED = "MovieStateChanged";
  static constexpr std::string_view QUEST_ACTION_COMPLETED = "QuestActionCompleted";  // QuestActionArgs
};

}  // namespace SignalBusLogic
