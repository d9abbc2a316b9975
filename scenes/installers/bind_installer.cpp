#include "scenes/installers/bind_installer.h"

#include "economy/passive_income/passive_income.h"
// ---- includes of bound types ----
#include "companies/portfolio/my_companies.h"
#include "economy/update_income_timer.h"
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/product_configs.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/ads/reward_ads.h"
#include "monetisation/iap/purchase_states.h"
#include "monetisation/iap/popups/specialist_info_popup.h"
#include "monetisation/iap/popups/specialist_offer_popup.h"
#include "monetisation/iap/popups/specialist_popups.h"
#include "monetisation/iap/restore_purchases_popup.h"
#include "core/analytics/analytics_sdk_events_service.h"
#include "core/piggybank/piggy_bank_service.h"
#include "economy/income/income.h"
#include "assets/collectables/collectable_config.h"
#include "assets/collectables/collection_screen.h"
#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/my_coins.h"
#include "assets/real_estate/building_config.h"
#include "assets/real_estate/building_properties.h"
#include "assets/real_estate/my_property.h"
#include "assets/markets/market_configs.h"
#include "assets/stocks/my_shares.h"
#include "economy/wallet/player_wallet.h"
#include "core/internet/internet_checker.h"
#include "economy/wallet/earning_sources.h"
#include "progression/achievements/trophy_view.h"
#include "progression/daily_reward/daily_reward_controller.h"
#include "assets/islands/islands_screen.h"
#include "assets/items/items_main_screen.h"
#include "assets/vehicles/vehicle_shop_screen.h"
#include "progression/quests/quest_gameplay_bridge.h"
#include "scenes/installers/profile_figures_reader.h"

namespace DIInstallers {

// The rows in their fixed order; a row whose feature is not built yet is a comment.
void BindInstaller::InstallBindings(di::Container& c) const {
  // 1 QuestGameplayBridge: new component on a new object of its own, single, eager
  c.Bind<Quests::QuestGameplayBridge>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
  // 2-4 BuildingsCatalog, StockCatalog, CryptoCatalog: configuration assets
  if (_buildingsCatalog)
    c.Bind<Items::BuildingsCatalog>()
        .FromInstance(std::const_pointer_cast<Items::BuildingsCatalog>(_buildingsCatalog))
        .AsSingle();
  if (_stockCatalog)
    c.Bind<Items::StockCatalog>().FromInstance(std::const_pointer_cast<Items::StockCatalog>(_stockCatalog)).AsSingle();
  if (_cryptoCatalog)
    c.Bind<Items::CryptoCatalog>()
        .FromInstance(std::const_pointer_cast<Items::CryptoCatalog>(_cryptoCatalog))
        .AsSingle();
  // The collectables' catalog and screen, which the items hub opens
  if (_collectableCatalog)
    c.Bind<GameConfigs::CollectableCatalog>()
        .FromInstance(std::const_pointer_cast<GameConfigs::CollectableCatalog>(_collectableCatalog))
        .AsSingle();
  BindAsSingle(c, _collectionScreen);
  // 5 AdsController, also as the tab bar's interstitial and the rewarded ads' readiness
  BindAsSingle<Ads::AdsController, Ads::INavigationInterstitial, Ads::IRewardedAdReadiness>(c, _adsController);
  BindAsSingle(c, _rewardAds);  // the rewarded buttons' registry, with the controller
  // 6 PlayerWallet
  BindAsSingle(c, _wallet);
  // 7 MyCompanies, also as the businesses' income for the lower layers and their record saver
  if (_myCompanies)
    c.Bind<Companies::MyCompanies>()
        .FromInstance(_myCompanies)
        .AlsoAs<IPortfolioIncome, Companies::IBusinessRecordSaver, Companies::IBusinessSlots>()
        .AsSingle();
  // 8-11 MyShares, MyProperty, MyCoins, BuildingProperties
  BindHoldings(c);
  BindAsSingle(c, _myCoins);
  BindAsSingle(c, _buildingProperties);
  // 12 Income
  BindAsSingle(c, _income);
  // 13 CryptoExchange
  BindAsSingle(c, _cryptoExchange);
  // 14 UpdateIncomeTimer
  if (_updateIncomeTimer)
    c.Bind<Companies::UpdateIncomeTimer>()
        .FromInstance(std::const_pointer_cast<Companies::UpdateIncomeTimer>(_updateIncomeTimer))
        .AsSingle();
  // 15 business configuration assets
  for (const auto& bind : _businessConfigs) bind(c);
  // 16 IAPBusinessSlotsConfig
  if (_businessSlotsConfig)
    c.Bind<IAP::Configs::IAPBusinessSlotsConfig>()
        .FromInstance(std::const_pointer_cast<IAP::Configs::IAPBusinessSlotsConfig>(_businessSlotsConfig))
        .AsSingle();
  // 17 TrophyView
  BindAsSingle(c, _trophyView);
  // 18 IAPController, also as the profile's restorer, with the popup the profile opens
  BindAsSingle<IAP::IAPController, Store::IPurchaseRestorer>(c, _iapController);
  BindAsSingle<IAP::RestorePurchasesPopup, Store::IRestorePurchasesPopup>(c, _restorePurchasesPopup);
  // 19-22 IAPPermanentBoostState, IAPSpecialistsState, IAPStarterPackState, IAPNoAdsState (on first request)
  c.Bind<IAP::IAPPermanentBoostState>().AlsoAs<IAP::IPremiumCard>().AsSingle();
  c.Bind<IAP::IAPSpecialistsState>().AlsoAs<IAP::ISpecialistMultipliers>().AsSingle();
  c.Bind<IAP::IAPStarterPackState>().AsSingle();
  c.Bind<IAP::IAPNoAdsState>().AsSingle();
  // 23 DailyRewardController
  BindAsSingle(c, _dailyRewardController);
  // The possession screens and the Items tab that reads them.
  BindAsSingle(c, _vehicleShopScreen);
  BindAsSingle(c, _islandsScreen);
  BindAsSingle(c, _itemsMainScreen);
  // 24 MmaOpponentPool
  // 25 PiggyBankService: new component on a new object of its own, single, on first request
  c.Bind<Services::PiggyBank::PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
  // 26 PassiveIncome, also as the journal's reversal
  if (_passiveIncome)
    c.Bind<PassiveIncome>().AlsoAs<Services::PiggyBank::IPiggyBankRollback>().FromInstance(_passiveIncome).AsSingle();
  // 27 AnalyticEventsService: the scene's own sink, eager
  c.Bind<AnalyticEvents::AnalyticEventsService>().To<AnalyticEvents::AnalyticsSdkEventsService>().AsSingle().NonLazy();
  // The profile's figures, read from the components above
  c.Bind<Items::IProfileFigures>().To<ProfileFiguresReader>().AsSingle();
  // 28 GameLinksConfig
  if (_gameLinksConfig)
    c.Bind<GameConfigs::GameLinksConfig>()
        .FromInstance(std::const_pointer_cast<GameConfigs::GameLinksConfig>(_gameLinksConfig))
        .AsSingle();
  // 29 SpecialistInfoPopup, SpecialistOfferPopup
  BindAsSingle(c, _specialistInfoPopup);
  BindAsSingle(c, _specialistOfferPopup);
  // ... and both, with the owned specialists, as the holdings reach them
  c.Bind<IAP::ISpecialistPopups>().To<IAP::UI::SpecialistPopups>().AsSingle();
  // 30 OfflineIncomePopup
  // 31 InternetChecker
  BindAsSingle(c, _internetChecker);
  // The running totals of the total earnings.
  BindEarningSources(c);
}

void BindInstaller::BindHoldings(di::Container& c) const {
  BindAsSingle<Items::MyShares, Items::IDividendIncome>(c, _myShares);
  BindAsSingle<Items::MyProperty, Items::IRentalIncome>(c, _myProperty);
}

void BindInstaller::BindEarningSources(di::Container& c) const {
  using Place = EarningSources::Place;
  auto sources = std::make_shared<EarningSources>();
  sources->Set(Place::TapIncome, _income);
  sources->Set(Place::Businesses, _myCompanies);
  sources->Set(Place::Property, _myProperty);
  sources->Set(Place::Shares, _myShares);
  sources->Set(Place::Crypto, _cryptoExchange);
  c.Bind<EarningSources>().FromInstance(std::move(sources)).AsSingle();
}

}  // namespace DIInstallers
