/*
 * Runs the tap-for-money screen: it picks a table of levels, restores the player's level, credits
 * taps and sells the next level. Start chooses the table before it loads the level, because
 * InitializeSettings clamps the level to the table's rows and derives the price and tap values
 * from them. Manual and automatic taps meet in ApplyClick, which credits money by signal and
 * counts the tap session in memory. LevelUp pays, saves and derives everything again for the new
 * row. Leaving the screen, pausing and quitting flush the accumulated money and send the session
 * summary; pausing and quitting also save.
 */
#include "economy/income/income.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "core/ads/ad_hooks.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/localization/localization_keys.h"
#include "core/money/money_movement.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/shell/menu_screen.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "economy/income/income_records.h"
#include "economy/income/income_save.h"
#include "economy/income/popup_pool.h"
#include "economy/passive_income/asset_income.h"
#include "economy/portfolio_income.h"
#include "economy/purchase_multipliers.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/localization/localization.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

using AnalyticEvents::AnalyticEventNames;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

// Must stay lowercase: NormalizeVariantId compares it with an id it has already lowercased.
constexpr std::string_view kVariantPrefix = "click_";
using TitleKeys = Game::Localization::LocalizationKeys::IncomeScreen::Title;
constexpr int kRewardAutoclickSeconds = 60;
constexpr float kMaxLevelClickTextHeight = 200;

// An empty string counts as blank too. The unsigned char parameter matters, since std::isspace is
// undefined for negative char values.
bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Money(float value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

// The money movement of every tap and level purchase; `aggregate` makes it online income.
Services::MoneyMovementArgs ClickerMovement(std::string_view detail, double amount, double baseAmount,
                                            bool aggregate) {
  Services::MoneyMovementPart part;
  part.Source = Services::MoneyMovementCatalog::SourceClicker;
  part.SourceDetail1 = "income_screen";
  part.SourceDetail2 = detail;
  // Positive for a tap and negative for a level purchase, which passes 0 as its base amount.
  part.SignedAmount = amount;
  part.BaseAmount = baseAmount;
  return Services::MoneyMovementArgs(part, aggregate);
}

}  // namespace

// Reduces the spellings of a variant id to one form, so that remote and saved ids can be compared:
// " Click_40_Base " becomes "40_base".
std::string Income::NormalizeVariantId(std::string_view raw) {
  const auto first =
      std::find_if_not(raw.begin(), raw.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  const auto last =
      std::find_if_not(raw.rbegin(), raw.rend(), [](unsigned char c) { return std::isspace(c) != 0; });
  // A blank id has to leave here: first is then the end and last.base() the beginning, which is no
  // valid range for the string below.
  if (first == raw.end()) return std::string(DefaultVariantId);
  std::string id(first, last.base());
  std::transform(id.begin(), id.end(), id.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Stripped after trimming and lowercasing, so "CLICK_" matches as well. An id that was only the
  // prefix becomes empty and later finds no path.
  if (id.starts_with(kVariantPrefix)) id.erase(0, kVariantPrefix.size());
  return id;
}

// Expects an id from NormalizeVariantId. An unknown one gives an empty path, which sends
// ChooseConfig to the fallback table.
std::string Income::VariantResourcePath(std::string_view normalizedId) {
  if (normalizedId == "15_base") return "Income/IncomeSettings_15_Base";
  if (normalizedId == "40_base") return "Income/IncomeSettings_40_Base";
  if (normalizedId == "15_new_price") return "Income/IncomeSettings_15_NewPrice";
  if (normalizedId == "40_new_price") return "Income/IncomeSettings_40_NewPrice";
  return {};
}

void Income::Construct(di::Container& c) {
  // Each of these services is optional; the methods below test the pointer before they use it.
  _wallet = c.TryResolve<PlayerWallet>();
  _saveDataService = c.TryResolve<Services::SaveDataService>();
  _permanentBoostState = c.TryResolve<IAP::IPremiumCard>();
  _analyticEventsService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = c.TryResolve<Services::SessionService>();
  _adsRemoteConfig = c.TryResolve<Services::AdsRemoteConfig>();
  _rewardedAds = c.TryResolve<Ads::IRewardedAdReadiness>();
  // RewardedAds() hands out the interface only while this component is set. An implementation that
  // is no engine component therefore counts as absent and the reward button stays hidden.
  _rewardedAdsComponent = dynamic_cast<engine::Component*>(_rewardedAds);
  _myShares = c.TryResolve<Items::IDividendIncome>();
  _myProperty = c.TryResolve<Items::IRentalIncome>();
  _portfolioIncome = c.TryResolve<IPortfolioIncome>();
}

void Income::Awake() {
  _balanceChanged = SignalBus<SignalArgs<double>>::SubscribeScoped(SignalNames::CHANGE_BALANCE_VALUE,
                                                                   [this](const SignalArgs<double>& args) {
                                                                     // The fill uses the balance carried by the signal,
                                                                     // while the button asks the wallet itself.
                                                                     RefreshFill(args.Value);
                                                                     CheckUpgradeButton();
                                                                   });
  _permanentBoostPurchased = SignalBus<SignalArgs<float, std::string>>::SubscribeScoped(
      SignalNames::PERMANENT_BOOST_PURCHASED, [this](const SignalArgs<float, std::string>& args) {
        // The level is unchanged, but the card's multiplier is part of every tap value and those
        // have to be derived again.
        InitializeSettings(_currentLevel);
        ShowPlayerCard(args.Value2);
      });
  using ScreenChanged = SignalArgs<Screens::MenuScreen, Screens::MenuScreen>;
  _activeScreenChanged = SignalBus<ScreenChanged>::SubscribeScoped(
      SignalNames::ACTIVE_SCREEN_CHANGED, [this](const ScreenChanged& args) {
        if (args.Value1 != Screens::MenuScreen::Income) return;
        // Flushed before the summary, which reads the balance.
        if (_wallet) _wallet->FlushAccumulatedMoneyMovements("income_screen_closed");
        SendTapSessionSummary();
      });
  _internetConnectionChanged = SignalBus<SignalArgs<bool>>::SubscribeScoped(
      SignalNames::INTERNET_CONNECTION_CHANGED,
      [this](const SignalArgs<bool>&) { CheckRewardAutoclickerButton(); });
  // Unlike the scoped subscriptions above, this one and the ad readiness one return an id that
  // OnDestroy must use to remove them.
  _languageChangedId =
      loc::Localization::Current().LanguageChanged().Add([this] { RefreshLocalizedTexts(); });
  // A rewarded ad that becomes ready shows the button at once rather than at the next
  // connectivity poll.
  if (Ads::IRewardedAdReadiness* ads = RewardedAds())
    _rewardedReadyId =
        ads->OnRewardedReadyStateChanged().Add([this](bool) { CheckRewardAutoclickerButton(); });

  if (_earnArea) {
    _earnAreaRect = _earnArea->rectTransform();
    _earnAreaImage = _earnArea->GetComponent<ui::Image>();
  }
  CheckRewardAutoclickerButton();
}

void Income::Start() {
  // Has to precede LoadSavedState: without a table InitializeSettings returns early, leaving the
  // level unclamped and the price and tap values unset.
  ChooseConfig();
  LoadSavedState();
  CheckUpgradeButton();
  RefreshLocalizedTexts();
  RefreshTexts();
  const bool ownsCard = _permanentBoostState && !_permanentBoostState->PermanentBoostId().empty();
  // An empty path makes ShowPlayerCard use the standard card.
  ShowPlayerCard(ownsCard ? _permanentBoostState->ImagePath() : std::string());
  if (_analyticEventsService)
    _analyticEventsService->LogEvent(AnalyticEventNames::APP_STARTING,
                                     {{AnalyticEventNames::APP_STARTING_PARAM_STEP,
                                       std::string(AnalyticEventNames::APP_STARTING_GAMEFIELD_SHOWN)}});
  // Set last, so a pause or quit before this point saves nothing and cannot replace the stored
  // level with one not yet loaded.
  _isInitialized = true;
}

// Counts on whichever screen is active, until a summary is sent and resets it.
void Income::Update() { _duration += engine::Time::DeltaTime(); }

void Income::OnApplicationPause(bool paused) {
  if (paused && _isInitialized) FlushAndSave("application_pause");
}

void Income::OnApplicationQuit() {
  if (_isInitialized) FlushAndSave("application_quit");
}

void Income::OnDestroy() {
  _balanceChanged.Reset();
  _permanentBoostPurchased.Reset();
  _activeScreenChanged.Reset();
  _internetConnectionChanged.Reset();
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
  if (Ads::IRewardedAdReadiness* ads = RewardedAds()) ads->OnRewardedReadyStateChanged().Remove(_rewardedReadyId);
}

Ads::IRewardedAdReadiness* Income::RewardedAds() const { return _rewardedAdsComponent ? _rewardedAds : nullptr; }

bool Income::HasTable() const { return _activeConfig && !_activeConfig->incomeLevels.empty(); }

// Without a table this is 0, so the tests of the form _currentLevel < RowCount() fail and no
// upgrade is offered.
int Income::RowCount() const { return HasTable() ? static_cast<int>(_activeConfig->incomeLevels.size()) : 0; }

// A share added to 1 by the callers: 0.5 makes a tap worth 1.5 times its row's value, and no card
// gives 0 and leaves it as it is.
float Income::CardMultiplier() const {
  return _permanentBoostState ? _permanentBoostState->CurrentBoostMultiplier() : 0.0f;
}

double Income::Balance() const { return _wallet ? _wallet->BalanceValue() : 0.0; }

bool Income::IsIncomeScreenActive() const {
  return Screens::CurrentScreenContext::ActiveScreen() == Screens::MenuScreen::Income;
}

void Income::ChooseConfig() {
  std::string raw = _adsRemoteConfig ? _adsRemoteConfig->ClickIncomeVariant() : std::string();
  // A missing or blank remote value selects the default variant's resource; it does not go
  // straight to the fallback table.
  if (IsBlank(raw)) raw = std::string(DefaultVariantId);
  const std::string id = NormalizeVariantId(raw);
  const std::string path = VariantResourcePath(id);
  std::shared_ptr<const ScriptableIncome> table =
      path.empty() ? nullptr : engine::Resources::Load<ScriptableIncome>(path);
  // An empty table could not be played; it counts as one that did not load.
  if (table && !table->incomeLevels.empty()) {
    _activeConfig = std::move(table);
    _activeIncomeVariantId = id;
    engine::Log::Info("[Income] Applied income config variant: " + id);
  } else {
    // The serialized table goes under the default id, which is also what Save then records. It may
    // itself be null or empty, hence the HasTable checks elsewhere.
    _activeConfig = _config;
    _activeIncomeVariantId = std::string(DefaultVariantId);
    engine::Log::Warning("[Income] Income config variant '" + raw +
                         "' not found. Using serialized fallback config.");
  }
}

void Income::LoadSavedState() {
  if (_saveDataService) {
    const std::optional<SaveWrappers::IncomeData> data = Services::LoadIncomeData(*_saveDataService);
    // Level 0 means no stored progress, since levels start at 1; the initial level and total are
    // then kept.
    if (data && data->CurrentLevel != 0) {
      const std::string savedId = NormalizeVariantId(data->IncomeVariantId);
      if (savedId != _activeIncomeVariantId)
        engine::Log::Info("[Income] Income config variant changed: " + savedId + " -> " +
                          _activeIncomeVariantId);
      // The level stays when the table changed; InitializeSettings clamps it to the new rows.
      _currentLevel = data->CurrentLevel;
      _totalEarnedInClicker = data->TotalEarning;
    }
  }
  _isEarningLoaded = true;
  // This order matters: the fill divides by the price that InitializeSettings sets, and
  // CheckMaxLevel compares the clamped level with the rows.
  InitializeSettings(_currentLevel);
  RefreshFill(Balance());
  CheckMaxLevel();
  CheckUpgradeButton();
}

// Derives the price, the tap values and the texts from the level's row. It can be repeated at any
// time, as it starts from the table's values and not from earlier results.
void Income::InitializeSettings(int level) {
  if (!HasTable()) return;
  const auto& rows = _activeConfig->incomeLevels;
  const int count = RowCount();
  // Levels are 1-based and rows 0-based. A saved level 60 with a table of 40 rows becomes 40, and
  // the next save stores 40.
  _currentLevel = std::clamp(level, 1, count);
  const float factor = 1 + CardMultiplier();
  const IncomeLevelSettings& row = rows[static_cast<size_t>(_currentLevel - 1)];
  // The level used as an index is the next row: level 3 reads index 3, the fourth row. At level 40
  // of 40 the minimum is 39, the last row itself, so the read stays in range.
  _upgradeClickValue = rows[static_cast<size_t>(std::min(_currentLevel, count - 1))].ClickValue * factor;
  _priceToUpgrade = row.PriceToUpgrade;
  // A running boost survives a level-up or a card purchase, because the boosted column is chosen
  // again here.
  _clickValue = (_isBoostedNow ? row.ClickValueAfterBoost : row.ClickValue) * factor;
  _clickValueAfterBoost = row.ClickValueAfterBoost * factor;
  if (_levelUpPriceText)
    _levelUpPriceText->SetText(loc::GetText(TitleKeys::LevelUp) + " (" + Money(_priceToUpgrade) + ")");
  if (_nextClickValueText) _nextClickValueText->SetText(Money(_upgradeClickValue));
  SignalBus<SignalArgs<float>>::Fire(SignalNames::CHANGE_CLICK_BOOST_VALUE,
                                     SignalArgs<float>(_clickValueAfterBoost));
  RefreshTexts();
}

void Income::RefreshTexts() {
  if (_cliclValueText)
    _cliclValueText->SetText(Money(_clickValue) + " " + loc::GetText(TitleKeys::ProfitPerClick));
  // The price is that of leaving the current level, so the last level shows none.
  if (_priceText) _priceText->SetText(_currentLevel < RowCount() ? Money(_priceToUpgrade) : std::string());
  if (_levelText) _levelText->SetText(std::to_string(_currentLevel));
}

// Only words change with the language, so the texts are rebuilt from the stored values and nothing
// is derived again.
void Income::RefreshLocalizedTexts() {
  if (_cliclValueText)
    _cliclValueText->SetText(Money(_clickValue) + " " + loc::GetText(TitleKeys::ProfitPerClick));
  if (_levelUpPriceText)
    _levelUpPriceText->SetText(loc::GetText(TitleKeys::LevelUp) + " (" + Money(_priceToUpgrade) + ")");
  if (_nextClickValueText) _nextClickValueText->SetText(Money(_upgradeClickValue));
  SignalBus<SignalArgs<float>>::Fire(SignalNames::CHANGE_CLICK_BOOST_VALUE,
                                     SignalArgs<float>(_clickValueAfterBoost));
}

void Income::RefreshFill(double balance) {
  if (_isMaxLevel || !_fillImage) return;
  // A price of 0 or less shows a full bar and avoids the division. A balance of 250 against a
  // price of 1000 fills 0.25, and anything above the price is clamped to 1.
  const double amount = _priceToUpgrade <= 0 ? 1.0 : balance / _priceToUpgrade;
  _fillImage->SetFillAmount(static_cast<float>(std::clamp(amount, 0.0, 1.0)));
}

void Income::CheckMaxLevel() {
  if (!HasTable()) {
    _isMaxLevel = false;
    return;
  }
  // With 40 rows, level 40 is the maximum: there is no row left to buy.
  _isMaxLevel = _currentLevel >= RowCount();
  if (!_isMaxLevel) {
    if (_fillBar) _fillBar->SetActive(true);
    return;
  }
  if (_fillBar) _fillBar->SetActive(false);
  if (!_isNewDesign && _cliclValueText)
    if (engine::RectTransform* rect = _cliclValueText->rectTransform())
      rect->SetSizeWithCurrentAnchors(false, kMaxLevelClickTextHeight);
  // Also at load, so a maximum reached earlier grants any trophy still missing.
  if (_currentLevel > 0) ReachTrophyOnce(TrophyType::LevelUp);
  // Level 11 is the first one reached after ten upgrades from level 1; LevelUp tests for the same
  // level.
  if (_currentLevel > 10) ReachTrophyOnce(TrophyType::UpdateLevelClicker10Times);
  ReachTrophyOnce(TrophyType::MaxLevelClicker);
}

void Income::CheckUpgradeButton() {
  if (!_upgradeButton) return;
  // Also hides the button when there is no wallet, table or next level, not only when the balance
  // is short.
  const bool canBuy =
      HasTable() && _currentLevel < RowCount() && _wallet && _wallet->CheckCanBuy(_priceToUpgrade);
  _upgradeButton->SetActive(canBuy);
}

void Income::CheckRewardAutoclickerButton() {
  if (!_adRewardAutoclickerButton) return;
  // All four conditions are needed, and RewardedAds() is tested for null before its readiness is
  // asked.
  const bool show = _adsRemoteConfig && _adsRemoteConfig->IsRewardAutoclickerEnabled() &&
                    Ads::AdButtonsController::CheckInternetConnection() && RewardedAds() &&
                    RewardedAds()->IsRewardReady();
  _adRewardAutoclickerButton->SetActive(show);
}

void Income::ShowPlayerCard(const std::string& sprite) {
  if (!_playerCard) return;
  // A path that resolves to no sprite file falls back to the standard card too.
  const bool loads = !sprite.empty() && engine::Resources::SpriteFile(sprite).has_value();
  _playerCard->SetSprite(loads ? sprite : _standartCard);
}

void Income::ReachTrophyOnce(TrophyType trophy) {
  // Keeps the checks repeated at each load from firing again for a trophy already held. Without a
  // save service that cannot be known, so the signal is fired.
  if (_saveDataService && _saveDataService->IsTrophyReached(trophy)) return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(trophy));
}

void Income::SetClickBoostValue() {
  // The index relies on InitializeSettings having clamped the level to at least 1; without a table
  // a default row stands in.
  const IncomeLevelSettings row = HasTable()
                                      ? _activeConfig->incomeLevels[static_cast<size_t>(_currentLevel - 1)]
                                      : IncomeLevelSettings{};
  // The same formula InitializeSettings uses while boosted: a boosted row value of 10 with a card
  // multiplier of 0.5 gives 15.
  _clickValue = row.ClickValueAfterBoost * (1 + CardMultiplier());
  _isBoostedNow = true;
  // Stays set when SetClassicClick ends the boost, so the summary still tells that one was used.
  _isBoostedDuringSession = true;
  if (_analyticEventsService)
    _analyticEventsService->LogEvent(
        AnalyticEventNames::TAP_BOOST_AD_CLICKED,
        {{AnalyticEventNames::TAP_BOOST_AD_CLICKED_PARAM_CURRENT_INCOME_PER_TAP, row.ClickValue},
         {AnalyticEventNames::TAP_BOOST_AD_CLICKED_PARAM_BOOST_INCOME_PER_TAP, row.ClickValueAfterBoost},
         {AnalyticEventNames::TAP_BOOST_AD_CLICKED_PARAM_BALANCE, Balance()},
         {AnalyticEventNames::TAP_BOOST_AD_CLICKED_PARAM_SESSION_NUMBER,
          _sessionService ? _sessionService->SessionNumber() : 0}});
  RefreshTexts();
}

// Ends the boost by going back to the row's plain value with the card's factor; clearing the flag
// makes later InitializeSettings calls use that column too.
void Income::SetClassicClick() {
  const float value =
      HasTable() ? _activeConfig->incomeLevels[static_cast<size_t>(_currentLevel - 1)].ClickValue : 0;
  _clickValue = value * (1 + CardMultiplier());
  _isBoostedNow = false;
  RefreshTexts();
}

void Income::OnAdAutoclickerComplete() {
  // AutoClicker subscribes to this signal: it adds the 60 seconds to its stock and saves them.
  SignalBus<SignalArgs<int>>::Fire(SignalNames::IN_APP_AUTOCLICK_BOUGHT,
                                   SignalArgs<int>(kRewardAutoclickSeconds));
}

// AutoClicker calls this when a run starts and ends. While the flag is set OnPointerDown ignores
// the player's own taps.
void Income::SetAutoclick(bool autoclick) {
  _isAutoclickOn = autoclick;
  if (_earnAreaTip) _earnAreaTip->gameObject().SetActive(!autoclick);
}

void Income::OnPointerDown(ui::PointerEventData& eventData) {
  // Only a press whose topmost hit is the earn area itself counts, so one that lands on another
  // object earns nothing.
  if (_isAutoclickOn || !_earnArea || eventData.pointerCurrentRaycast.gameObject.get() != _earnArea.get())
    return;
  engine::RectTransform* rect = _earnAreaRect.get();
  engine::Vector2 local;
  if (!rect || !rect->ScreenPointToLocalPointInRectangle(eventData.position, local)) return;
  if (_isNewDesign) FlashEarnArea();
  // The screen position was projected into the area's own space; turning it back into world space
  // gives the point where the popup appears.
  ApplyClick(rect->TransformPoint(local));
}

void Income::AutoClick() {
  // The finger marker is preferred as the centre, then the earn area, then the origin, so a tap is
  // credited even without either of them.
  const engine::Vector3 center = _fingerPoint    ? _fingerPoint->position()
                                 : _earnAreaRect ? _earnAreaRect->position()
                                                 : engine::Vector3{};
  // One full turn takes 1 / _speed seconds of game time: with _speed 0.5, two seconds.
  const float theta = 2 * std::numbers::pi_v<float> * _speed * engine::Time::GameTime();
  // Traces a figure eight around the centre, reaching _width sideways and half of _height up and
  // down. With a width of 100, a height of 60 and theta at pi / 4, the offset is about 70.7 and
  // 30.
  ApplyClick(center + engine::Vector3(_width * std::sin(theta), _height * std::sin(2 * theta) / 2, 0));
}

void Income::FlashEarnArea() {
  ui::Image* image = _earnAreaImage.get();
  if (!image) return;
  // Stops a flash still running, so that two tweens do not set the colour at once.
  _flashTween.Kill();
  tween::Sequence flash = tween::NewSequence();
  auto get = [image] { return image->color(); };
  auto set = [image](engine::Color c) { image->SetColor(c); };
  flash.Append(tween::To(get, set, clickAreaColor, 0.1f).SetTarget(*image));
  // Returns to the fixed base colour and not to the one found at the start, so a flash interrupted
  // halfway still leaves the right colour.
  flash.Append(tween::To(get, set, clickAreaBaseColor, 0.1f).SetTarget(*image));
  flash.SetTarget(*image);
  _flashTween = flash;
}

void Income::ApplyClick(engine::Vector3 worldPoint) {
  if (engine::Transform* image = _tapImage.get()) {
    // Quick taps restart the squeeze; its end scale is an absolute 1.0, so interrupted ones do not
    // shrink the image step by step.
    _tapTween.Kill();
    tween::Sequence squeeze = tween::NewSequence();
    squeeze.Append(tween::Scale(*image, 0.75f, 0.1f));
    squeeze.Append(tween::Scale(*image, 1.0f, 0.1f));
    squeeze.SetTarget(*image);
    _tapTween = squeeze;
  }
  // Automatic taps made while another tab is in front credit money without a popup.
  if (IsIncomeScreenActive() && _popupPool) _popupPool->SpawnPopupFromPool(worldPoint.x, worldPoint.y);
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      ClickerMovement(Services::MoneyMovementCatalog::DetailTap, _clickValue, _clickValue, true));
  // The lifetime total, written by Save. It is not saved per tap but with the next level-up, pause
  // or quit.
  _totalEarnedInClicker += _clickValue;
  Quests::QuestEvents::Report(Quests::QuestActionType::Tap, 1);
  Quests::QuestEvents::ReportMoney(Quests::QuestActionType::EarnClickMoney, _clickValue);
  _tapCount += 1;
  // Together with _tapCount this covers only the current tap session, and SendTapSessionSummary
  // sets both back to 0.
  _moneyEarned += _clickValue;
}

void Income::LevelUp() {
  const int rows = RowCount();
  // The button is shown only while the balance covers the price, but a scripted click or a
  // second click on a stale button must not drive the balance below zero.
  if (!HasTable() || _currentLevel >= rows || !_wallet || !_wallet->CheckCanBuy(_priceToUpgrade)) {
    // A refused purchase brings the bar and the button back in line with the current level and
    // balance.
    CheckMaxLevel();
    CheckUpgradeButton();
    return;
  }
  // Copied before any signal goes out, because InitializeSettings replaces _priceToUpgrade and a
  // card purchase signal can call it as well.
  const float price = _priceToUpgrade;
  _currentLevel += 1;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                          SignalArgs<TrophyType>(TrophyType::LevelUp));
  // Covered, as asked above; the payment follows the level and its trophy.
  _wallet->Spend(ClickerMovement(Services::MoneyMovementCatalog::TypeUpgrade, -static_cast<double>(price), 0,
                                 /*aggregate=*/false));
  // The debit may reach the wallet's file before the next pause; the level it paid for must too.
  Save();
  // From here on the price and tap values are those of the new row, so NEW_LEVEL handlers and the
  // fill below see the new state.
  InitializeSettings(_currentLevel);
  SignalBus<SignalArgs<int>>::Fire(SignalNames::NEW_LEVEL, SignalArgs<int>(_currentLevel));
  // The bar now measures the remaining balance against the next price, not the one just paid.
  RefreshFill(Balance());
  // Tested for equality so that later levels do not ask again; CheckMaxLevel covers players
  // already beyond it at the maximum.
  if (_currentLevel == 11) ReachTrophyOnce(TrophyType::UpdateLevelClicker10Times);
  SendLevelUpAnalytics();
  CheckMaxLevel();
  CheckUpgradeButton();
}

void Income::SendLevelUpAnalytics() {
  if (!_analyticEventsService) return;
  // An income source that is absent is reported as 0.
  const float realEstate = _myProperty ? _myProperty->IncomeValue() : 0.0f;
  const float stocks = _myShares ? _myShares->DividendPeriod() : 0.0f;
  const float businesses = _portfolioIncome ? _portfolioIncome->GetTotalIncomePerHour() : 0.0f;
  _analyticEventsService->LogEvent(
      AnalyticEventNames::LEVEL_CLICK_UP,
      {{AnalyticEventNames::LEVEL_CLICK_UP_PARAM_TAP_LEVEL, _currentLevel},
       {AnalyticEventNames::LEVEL_CLICK_UP_PARAM_SESSION_NUMBER,
        _sessionService ? _sessionService->SessionNumber() : 0},
       {AnalyticEventNames::LEVEL_CLICK_UP_PARAM_DAYS_SINCE_INSTALL,
        _sessionService ? _sessionService->DaysSinceInstall() : 0},
       {AnalyticEventNames::PARAM_REAL_ESTATE_PASSIVE_INCOME_PER_HOUR, realEstate},
       {AnalyticEventNames::PARAM_STOKS_PASSIVE_INCOME_PER_HOUR, stocks},
       {AnalyticEventNames::PARAM_BUSINESS_PASSIVE_INCOME_PER_HOUR, businesses}});
}

void Income::SendTapSessionSummary() {
  // A session without taps or earnings sends nothing and resets nothing, so _duration keeps
  // running into the next summary.
  if (_tapCount <= 0 || _moneyEarned <= 0) return;
  if (_analyticEventsService)
    _analyticEventsService->LogEvent(
        AnalyticEventNames::TAP_SESSION_SUMMARY,
        {{AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_TAPS_COUNT, _tapCount},
         {AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_TOTAL_EARNED, _moneyEarned},
         {AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_DURATION_SEC, _duration},
         {AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_TAP_LEVEL, _currentLevel},
         {AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_BOOST_USED, _isBoostedDuringSession},
         {AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_SESSION_NUMBER,
          _sessionService ? _sessionService->SessionNumber() : 0},
         {AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_BALANCE, Balance()}});
  // Reset even when there is no analytics service, so the counters always start afresh after a
  // session with earnings.
  _tapCount = 0;
  _moneyEarned = 0;
  _duration = 0;
  // A boost still running belongs to the next session as well.
  _isBoostedDuringSession = _isBoostedNow;
}

void Income::FlushAndSave(const char* reason) {
  // The accumulated taps are flushed to the wallet before the summary reads the balance and before
  // the level is saved.
  if (_wallet) _wallet->FlushAccumulatedMoneyMovements(reason);
  SendTapSessionSummary();
  if (!_saveDataService) return;
  // Opened after the flush and the summary, so it encloses only the save of this record.
  Services::SaveDataService::DurableScope durable(*_saveDataService);
  Save();
}

// Stores the active variant id with the level, so that the next LoadSavedState can log a change of
// table.
void Income::Save() {
  if (_saveDataService)
    Services::SaveIncomeData(*_saveDataService, _currentLevel, _totalEarnedInClicker, _activeIncomeVariantId);
}
