#include "scenes/installers/bind_installer.h"

#include "economy/passive_income.h"
// ---- includes of bound types ----

namespace DIInstallers {

// The rows in their fixed order; a row whose feature is not built yet is a comment.
void BindInstaller::InstallBindings(di::Container& c) const {
  // 1 QuestGameplayBridge: new component on a new object of its own, single, eager
  // 2-4 BuildingsCatalog, StockCatalog, CryptoCatalog: configuration assets
  // 5 AdsController
  // 6 PlayerWallet
  // 7 MyCompanies
  // 8-11 MyShares, MyProperty, MyCoins, BuildingProperties
  // 12 Income
  // 13 CryptoExchange
  // 14 UpdateIncomeTimer
  // 15 business configuration assets
  // 16 IAPBusinessSlotsConfig
  // 17 TrophyView
  // 18 IAPController
  // 19-22 IAPPermanentBoostState, IAPSpecialistsState, IAPStarterPackState, IAPNoAdsState (on first request)
  // 23 DailyRewardController
  // 24 MmaOpponentPool
  // 25 PiggyBankService: new component on a new object of its own, single, on first request
  // 26 PassiveIncome
  BindAsSingle(c, _passiveIncome);
  // 27 AnalyticEventsService: the scene's own sink, eager
  // 28 GameLinksConfig
  if (_gameLinksConfig)
    c.Bind<GameConfigs::GameLinksConfig>()
        .FromInstance(std::const_pointer_cast<GameConfigs::GameLinksConfig>(_gameLinksConfig))
        .AsSingle();
  // 29 SpecialistInfoPopup, SpecialistOfferPopup
  // 30 OfflineIncomePopup
  // 31 InternetChecker
}

}  // namespace DIInstallers
