#pragma once
// The Profile tab: the player's net worth and its seven parts as texts and as a ring chart, the
// counts of what the player owns, the lifetime earnings by source, the links to support, the
// players' chat server and the privacy policy, and the restore-purchases button. It keeps nothing
// of its own and saves nothing: it shows the figures of IProfileFigures whenever its tab comes to
// the front, and again while it is in front whenever they change (at most once a frame).
#include <array>
#include <string>

#include "core/signals/signal_bus.h"
#include "core/startup/game_links_config.h"
#include "core/store/purchase_restore.h"
#include "platform/charts/chart_view.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/profile/profile_figures.h"

namespace Charts {
class ProfilePieChart;
}

namespace Items {

class Profile : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  engine::Ref<ui::Text> _balanceValue, _businessValue, _shareValue, _realEstateValue, _vehicleValue,
      _collectionsValue, _cryptocurrenciesValue, _totalValue;
  engine::Ref<ui::Text> _numberOfBusinessValue, _boughtRealEstateValue, _boughtOutCompaniesValue, _carsValue,
      _aircraftsValue, _yachtsValue, _collectionsItemsValue, _islandsValue;
  engine::Ref<ui::Text> _earnedInClickerValue, _earnedInBusinessValue, _earnedRentValue, _earnedFromDividendsValue,
      _earnedOnTradingValue, _earnedOnCryptoTradingValue;
  engine::Ref<ui::Button> _supportEmailButton, _discordButton, _privacyPolicyButton, _restorePurchasesButton;
  engine::Ref<Charts::ProfilePieChart> _profilePieChart;

  // Taken at the last refresh.
  float VehicleValue = 0;
  float Collections = 0;
  double TotalValue = 0;
  // The figures of the last refresh, for the chart.
  const ProfileFigures& Figures() const { return _figures; }

  void Construct(di::Container& container) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Refreshes every text and TotalValue from the figures now.
  void UpdateProfileScreen();
  void SupportEmailButton_Clicked();
  void DiscordButton_Clicked();
  void PrivacyPolicyButton_Clicked();
  // Also the restore popup's retry; does nothing while a restore runs.
  void RestorePurchasesButton_Clicked();
  bool IsRestoring() const { return _restoring; }

 private:
  // The texts and then the chart.
  void Refresh();
  void OpenLink(std::string GameConfigs::GameLinksConfig::*link) const;

  IProfileFigures* _sources = nullptr;
  Store::IPurchaseRestorer* _iAPController = nullptr;
  Store::IRestorePurchasesPopup* _restorePurchasesPopup = nullptr;
  GameConfigs::GameLinksConfig* _gameLinksConfig = nullptr;
  ProfileFigures _figures;
  bool _refreshed = false;
  bool _restoring = false;
  SignalBusLogic::SignalSubscription _screenSubscription;
  std::array<int, 4> _clickListeners{};
};

}  // namespace Items

namespace Charts {

// The ring of the seven parts of net worth, in the order of ProfileFigures.
class ProfilePieChart : public engine::Behaviour {
 public:
  static constexpr size_t kSectorCount = 7;
  // A part worth nothing is drawn this large, so that every sector exists and the total is never 0.
  static constexpr float kEmptySector = 0.00001f;

  // Set by the scene.
  engine::Ref<charts::ChartView> chart;
  std::array<engine::Color, kSectorCount> _sectorColors{};
  engine::Ref<Items::Profile> _profile;

  void OnEnable() override;
  // Redraws the ring from the profile's last refresh.
  void Draw();
  const std::array<float, kSectorCount>& SectorValues() const { return _sectorValues; }
  float Total() const { return _total; }

 private:
  std::array<float, kSectorCount> _sectorValues{};
  float _total = 0;
};

}  // namespace Charts
