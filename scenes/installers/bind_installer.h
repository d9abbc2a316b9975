#pragma once
// The main scene's bindings: its components and configuration assets, in the order of
// InstallBindings, so every component of the scene receives them by injection.
#include <functional>
#include <memory>
#include <vector>

#include "core/startup/game_links_config.h"
#include "platform/di/container.h"

class PassiveIncome;
// ---- forward declarations of bound types ----
namespace Companies {
class MyCompanies;
struct UpdateIncomeTimer;
}  // namespace Companies
namespace IAP {
class IAPController;
class RestorePurchasesPopup;
namespace Configs {
class IAPBusinessSlotsConfig;
}
namespace UI {
class SpecialistInfoPopup;
class SpecialistOfferPopup;
}  // namespace UI
}  // namespace IAP
namespace Ads {
class AdsController;
class RewardAds;
}  // namespace Ads
class Income;
class PlayerWallet;
namespace Items {
class MyShares;
class MyProperty;
class MyCoins;
class BuildingProperties;
class BuildingsCatalog;
class CryptoExchange;
struct StockCatalog;
struct CryptoCatalog;
class TrophyView;
}  // namespace Items
namespace Screens {
class CollectionScreen;
}
namespace GameConfigs {
struct CollectableCatalog;
}
class InternetChecker;
namespace DailyRewards {
class DailyRewardController;
}
namespace Screens {
class VehicleShopScreen;
class IslandsScreen;
class ItemsMainScreen;
class NFTScreen;
}  // namespace Screens

namespace DIInstallers {

class BindInstaller {
 public:
  // Set by the scene to its components and assets.
  PassiveIncome* _passiveIncome = nullptr;
  std::shared_ptr<const GameConfigs::GameLinksConfig> _gameLinksConfig;
  // ---- fields ----
  std::shared_ptr<const Items::BuildingsCatalog> _buildingsCatalog;
  std::shared_ptr<const GameConfigs::CollectableCatalog> _collectableCatalog;
  Screens::CollectionScreen* _collectionScreen = nullptr;
  Companies::MyCompanies* _myCompanies = nullptr;  // also the businesses' IPortfolioIncome
  std::shared_ptr<const Companies::UpdateIncomeTimer> _updateIncomeTimer;
  // The business kinds' configurations, each bound as its own class under its id.
  std::vector<std::function<void(di::Container&)>> _businessConfigs;
  std::shared_ptr<const IAP::Configs::IAPBusinessSlotsConfig> _businessSlotsConfig;
  IAP::IAPController* _iapController = nullptr;
  IAP::RestorePurchasesPopup* _restorePurchasesPopup = nullptr;
  Ads::AdsController* _adsController = nullptr;
  Ads::RewardAds* _rewardAds = nullptr;
  DailyRewards::DailyRewardController* _dailyRewardController = nullptr;
  Screens::VehicleShopScreen* _vehicleShopScreen = nullptr;
  Screens::IslandsScreen* _islandsScreen = nullptr;
  Screens::NFTScreen* _nftScreen = nullptr;
  Screens::ItemsMainScreen* _itemsMainScreen = nullptr;
  Income* _income = nullptr;
  PlayerWallet* _wallet = nullptr;
  Items::MyShares* _myShares = nullptr;
  Items::MyProperty* _myProperty = nullptr;
  Items::MyCoins* _myCoins = nullptr;
  Items::BuildingProperties* _buildingProperties = nullptr;
  Items::CryptoExchange* _cryptoExchange = nullptr;
  std::shared_ptr<const Items::StockCatalog> _stockCatalog;
  std::shared_ptr<const Items::CryptoCatalog> _cryptoCatalog;
  InternetChecker* _internetChecker = nullptr;
  IAP::UI::SpecialistInfoPopup* _specialistInfoPopup = nullptr;
  IAP::UI::SpecialistOfferPopup* _specialistOfferPopup = nullptr;
  Items::TrophyView* _trophyView = nullptr;

  void InstallBindings(di::Container& container) const;
  // The holdings, also as the rent and the dividends that the passive income reads.
  void BindHoldings(di::Container& container) const;
  // The running totals that the wallet sums, each keeper in its place.
  void BindEarningSources(di::Container& container) const;

  // Binds T, and each of `Also` (interfaces it implements for lower layers), to the given scene
  // instance as the single instance in the scene.
  template <class T, class... Also>
  static void BindAsSingle(di::Container& container, T* instance) {
    if (instance) container.Bind<T>().template AlsoAs<Also...>().FromInstance(instance).AsSingle();
  }
};

}  // namespace DIInstallers
