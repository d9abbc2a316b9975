#pragma once
// The Income tab, the tab the game opens on: every tap on the earn area credits the tap value to
// the wallet. The value comes from a per-level table chosen at start from the remote variant
// "click_income_variant"; the player buys the next level with money. A premium card multiplies
// the value, the tap booster swaps in the table's boosted value for a while, and the auto-clicker
// taps for the player. The level and the money tapped so far are kept in "IncomeData", saved at
// pause and quit and right after every level purchase.
//
// The component sits on the earn area object itself, so that the area's pointer-down reaches it;
// only a press whose topmost hit is the earn area counts as a tap.
#include <memory>
#include <string>
#include <string_view>

#include "core/signals/signal_bus.h"
#include "core/signals/trophy_type.h"
#include "economy/income/income_config.h"
#include "economy/wallet/earning_sources.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_events.h"

namespace Services {
class AdsRemoteConfig;
class SaveDataService;
class SessionService;
}  // namespace Services
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace IAP {
class IPremiumCard;
}
namespace Ads {
class IRewardedAdReadiness;
}
namespace Items {
class IDividendIncome;
class IRentalIncome;
}  // namespace Items
namespace ui {
class Image;
class Text;
}  // namespace ui
class IPortfolioIncome;
class PlayerWallet;
class PopupPool;

class Income : public engine::Behaviour,
               public di::IInjectable,
               public ui::IPointerDownHandler,
               public IEarningSource {
 public:
  static constexpr std::string_view DefaultVariantId = "15_base";

  // ---- Set in the scene.
  engine::Ref<engine::GameObject> _earnArea;
  engine::Ref<ui::Text> _earnAreaTip;
  engine::Ref<engine::Transform> _tapImage;
  engine::Ref<ui::Text> _cliclValueText;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<ui::Text> _levelText;
  engine::Ref<ui::Text> _levelUpPriceText;
  engine::Ref<ui::Text> _nextClickValueText;  // optional
  engine::Ref<ui::Image> _fillImage;
  engine::Ref<engine::GameObject> _fillBar;
  engine::Ref<ui::Text> _balanceText;  // refreshed by the wallet
  engine::Ref<engine::GameObject> _upgradeButton;
  engine::Ref<PopupPool> _popupPool;
  engine::Ref<engine::Transform> _fingerPoint;
  engine::Ref<ui::Image> _playerCard;
  std::string _standartCard;  // sprite path of the card shown without a premium card
  engine::Ref<engine::GameObject> _adRewardAutoclickerButton;
  std::shared_ptr<const ScriptableIncome> _config;  // the fallback table
  engine::Color clickAreaBaseColor = engine::Color::White();
  engine::Color clickAreaColor = engine::Color::White();
  bool _isNewDesign = false;
  float _height = 100;  // figure-eight of the automatic taps around the finger point
  float _width = 160;
  float _speed = 0.5f;    // figure-eight rounds per second
  int _currentLevel = 1;  // the level of a new game

  // ---- Lifecycle.
  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // ---- What other components call.
  // The tap booster: boosted tap value on, with its analytics event.
  void SetClickBoostValue();
  // The tap booster: the plain tap value again.
  void SetClassicClick();
  // Reward of the rewarded placement "rewarded_autoclicker": 60 seconds of auto-clicking.
  void OnAdAutoclickerComplete();
  // One automatic tap, on a figure eight around the finger point.
  void AutoClick();
  // While on, manual taps are ignored and the earn area's tip is hidden.
  void SetAutoclick(bool autoclick);
  // The upgrade button: buys the next level when the wallet covers its price.
  void LevelUp();
  void OnPointerDown(ui::PointerEventData& eventData) override;

  float CurrentPriceToUpgrade() const { return _priceToUpgrade; }
  float TotalEarnedInClicker() const { return _totalEarnedInClicker; }
  // IEarningSource: the money tapped so far, known once "IncomeData" has been read at start.
  bool IsEarningLoaded() const override { return _isEarningLoaded; }
  float AddEarnings(float sum) const override { return sum + _totalEarnedInClicker; }
  float ClickValue() const { return _clickValue; }
  // What a tap pays at the current level while the booster runs.
  float ClickValueAfterBoost() const { return _clickValueAfterBoost; }
  int CurrentLevel() const { return _currentLevel; }
  bool IsMaxLevel() const { return _isMaxLevel; }
  const std::string& ActiveIncomeVariantId() const { return _activeIncomeVariantId; }

  // A remote variant id as the tables are named: blank gives "15_base"; otherwise trimmed,
  // lower-cased, without a leading "click_".
  static std::string NormalizeVariantId(std::string_view raw);
  // The resource path of a normalized id's table; empty for an id that names none.
  static std::string VariantResourcePath(std::string_view normalizedId);

 private:
  bool HasTable() const;
  // The ad controller while it exists.
  Ads::IRewardedAdReadiness* RewardedAds() const;
  int RowCount() const;
  float CardMultiplier() const;
  double Balance() const;
  bool IsIncomeScreenActive() const;

  void ChooseConfig();
  void LoadSavedState();
  void InitializeSettings(int level);
  void RefreshTexts();
  void RefreshLocalizedTexts();
  void RefreshFill(double balance);
  void CheckMaxLevel();
  void CheckUpgradeButton();
  void CheckRewardAutoclickerButton();
  void ShowPlayerCard(const std::string& sprite);
  void ReachTrophyOnce(TrophyType trophy);
  void ApplyClick(engine::Vector3 worldPoint);
  void FlashEarnArea();
  void SendLevelUpAnalytics();
  void SendTapSessionSummary();
  void FlushAndSave(const char* reason);
  void Save();

  // State, in the order of the tap screen's record of it.
  float _clickValue = 0;
  float _priceToUpgrade = 0;
  float _upgradeClickValue = 0;
  float _clickValueAfterBoost = 0;
  bool _isMaxLevel = false;
  std::string _activeIncomeVariantId{DefaultVariantId};
  bool _isInitialized = false;
  bool _isAutoclickOn = false;
  float _totalEarnedInClicker = 0;
  bool _isEarningLoaded = false;
  int _tapCount = 0;
  float _moneyEarned = 0;
  bool _isBoostedNow = false;
  bool _isBoostedDuringSession = false;
  float _duration = 0;

  std::shared_ptr<const ScriptableIncome> _activeConfig;
  engine::Ref<engine::RectTransform> _earnAreaRect;
  engine::Ref<ui::Image> _earnAreaImage;
  tween::Tween _tapTween;
  tween::Tween _flashTween;

  // Injected.
  PlayerWallet* _wallet = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  IAP::IPremiumCard* _permanentBoostState = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  Ads::IRewardedAdReadiness* _rewardedAds = nullptr;
  engine::Ref<engine::Component> _rewardedAdsComponent;  // whether _rewardedAds still exists
  Items::IDividendIncome* _myShares = nullptr;
  Items::IRentalIncome* _myProperty = nullptr;
  IPortfolioIncome* _portfolioIncome = nullptr;  // absent without businesses

  SignalBusLogic::SignalSubscription _balanceChanged;
  SignalBusLogic::SignalSubscription _permanentBoostPurchased;
  SignalBusLogic::SignalSubscription _activeScreenChanged;
  SignalBusLogic::SignalSubscription _internetConnectionChanged;
  uint64_t _languageChangedId = 0;
  uint64_t _rewardedReadyId = 0;
};
