#pragma once
// The abstract business: the card of one owned business in the companies list together with its
// whole economic state. It owns what every kind shares: the level, the timed paid upgrade, the
// income per hour with its specialist share and the doubled-income ad boost, the capitalization,
// the badge, the piecewise offline income and the reversal of a journaled upgrade. The kinds
// derive from it and replace the virtual operations they need.
//
// The portfolio creates it from a kind's template through the container, then calls Initialize
// for a purchase, or the kind's restore, which applies RestoreGeneralBusinessData, its own fields
// and FinishRestore. Every frame it polls its timers against the trusted clock (UpdateTimers; a
// kind with its own timers replaces the poll). What only some kinds can do is a capability of
// theirs (companies/capabilities.h).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companies/business_config.h"
#include "companies/general_business_data.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_args.h"
#include "core/signals/signal_bus.h"
#include "monetisation/iap/purchase_states.h"
#include "platform/base/datetime.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class PlayerWallet;
namespace Services {
class SaveDataService;
class TimeService;
}  // namespace Services
namespace IAP::UI {
class SpecialistInfoPopup;
class SpecialistOfferPopup;
}  // namespace IAP::UI
namespace Services::PiggyBank {
class PiggyBankService;
struct CompanyUpgradeRecord;
}  // namespace Services::PiggyBank

namespace Companies {

class MyCompany;

// Saves the file that holds a business's record at once (the portfolio does): what a business
// pays for is saved together with its payment.
class IBusinessRecordSaver {
 public:
  virtual ~IBusinessRecordSaver() = default;
  virtual void SaveRecordOf(const MyCompany& company) = 0;
};

// The argument of "SpecialistPurchased": the specialist and its multiplier.
using SpecialistPurchasedArgs = SignalBusLogic::SignalArgs<IAP::IAPSpecialistsState::SpecialistType, float>;

class MyCompany : public engine::Behaviour, public di::IInjectable, public INotifiable {
 public:
  ~MyCompany() override = 0;

  // Set on the template.
  engine::Ref<ui::Image> _companyImage;
  engine::Ref<ui::Text> _companyType;
  engine::Ref<ui::Text> _name;
  engine::Ref<ui::Text> _incomePerHour;
  engine::Ref<ui::Button> _button;
  engine::Ref<ui::Image> _notifiacationIcon;
  engine::Ref<ui::Text> _notificationText;
  engine::Ref<ui::Button> _specialistButton;
  engine::Ref<ui::Image> _specialistAvatar;

  // Needs PlayerWallet, SaveDataService, TimeService and PiggyBankService; the permanent boost
  // and specialists states are optional (without them every multiplier is 0).
  void Construct(di::Container& container) override;
  void Update() override;
  void OnDestroy() override;

  // ---- Badge
  base::Event<>& OnNotificationChanged() override { return _notificationChanged; }
  bool IsNotificationActive() const override { return _isNotificationActive; }

  // ---- Virtual operations
  virtual int MaxLevel() const;
  virtual float BaseIncomeForPermanentBoost() const { return BaseIncomePerHour; }
  virtual float BaseIncomeForCompaniesAdBoost() const { return BaseIncomeForPermanentBoost(); }
  // A newly bought business; `idForStars` is for the kinds with star variants.
  virtual void Initialize(const BusinessConfig* config, const std::string& name, int id, int idForStars);
  virtual void SetIncreaseIncomeData(const BusinessConfig* config);
  // Level (clamped to 1..MaxLevel) and the next upgrade's row of the table.
  virtual void SetUpgradeData(int level);
  // Pays the upgrade through the wallet and starts its timer, saving the business with its
  // payment; nothing when the wallet can't pay.
  virtual void StartUpgrade();
  virtual void ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& companyUpgradeRecord);
  virtual void CheckNotificationStatus(double value);
  virtual void SetNotification(bool isActive);
  virtual void CheckReachAchievementCurrentBusiness() {}
  virtual void CheckReachAchievementMaxLevel();
  virtual void SignalBus_ChangeBalanceValue(const SignalBusLogic::SignalArgs<double>& /*args*/) {}
  // The doubled-income ad boost; a second ad while it runs changes nothing.
  virtual void OnAdBoostIncome();
  virtual void CompleteAdBoostIncome();
  virtual void CompleteUpgrade();
  virtual void IncreaseBaseIncome(float amount);
  virtual void RecalculateIncome();
  virtual void UpdateLevel() { ++CompanyLevel; }
  virtual void UpdateCapitalization(float amount) { Capitalization += amount; }
  // The business's own income over an absence (without the premium card's share, which the
  // portfolio adds). `countPiece` and `actualReturnTime` serve the kinds that need them.
  virtual float CalculateOfflineIncome(base::DateTime exitTime, base::DateTime currentTime, float countPiece,
                                       std::optional<base::DateTime> actualReturnTime = std::nullopt);
  virtual float CalculateLimitedOfflineIncome(base::DateTime actualExitTime, base::DateTime paidStartTime,
                                              base::DateTime paidEndTime, base::DateTime actualReturnTime,
                                              float countPiece);
  // Cut at the boost's end and the running upgrade's end.
  virtual float CalculatePreciseOfflineIncome(base::DateTime exitTime, base::DateTime returnTime);
  virtual float GetIncomeMultiplierForPeriod(base::DateTime periodStart, base::DateTime periodEnd) const;
  virtual void UpdateLocalization();
  virtual void SignalBus_SpecialistPurchased(const SpecialistPurchasedArgs& args);

  // Called when the business leaves the portfolio (sold or merged): gives back the price of
  // upgrades it paid for and will never finish.
  virtual void RefundUnfinishedUpgrades() {
    if (IsTimerRunning) CancelRunningUpgrade();
  }

  // ---- Other operations
  bool CanUpgrade() const;
  bool CheckTimerRunning() const { return IsTimerRunning; }
  void StartUpgradeTimer();
  void SetCompaniesIncomeBoostWindow(base::DateTime startTime, base::DateTime endTime);
  void ResetOfflineBaseIncomeTracking();
  float RegisterOfflineBaseEarning(base::DateTime periodStart, base::DateTime periodEnd,
                                   float baseIncomePerHour);
  float GetBaseIncomeAtTime(base::DateTime time) const;
  // The end of every offline income: `income` (tracked since ResetOfflineBaseIncomeTracking) plus
  // the specialist's share of the tracked base, added to TotalEarning and journaled for
  // [start, end) while network time is missing; returns the total.
  float SettleOfflineIncome(float income, base::DateTime start, base::DateTime end);
  void UpdateIncomeForAllTime(int pieceCount);
  void UpdateEarningAFKTime(float income) { TotalEarning += income; }
  void UpdateIncomePerHourText();
  void RaiseNotificationChanged() { _notificationChanged.Invoke(); }
  void ReportQuestUpgrade();
  float GetSpecialistBoost() const;
  // Hides the specialist button, then shows it with the avatar of the kind's owned specialist;
  // a tap on it opens OpenSpecialistPopup.
  void UpdateSpecialistState();
  bool TryGetSpecialistConfig(IAP::IAPSpecialistsState::ConfigPtr& config) const;
  // The owned specialist's bubble above the card's specialist button.
  void OpenSpecialistPopup();
  // The owned specialist's bubble beside a business screen's button, with the income per hour
  // before and added by the specialist.
  void OpenBusinessSpecialistPopup(engine::RectTransform* anchor);
  void OpenBusinessSpecialistPopup(engine::RectTransform* anchor, const std::string& detailsLocalizationKey,
                                   std::vector<std::string> detailsArguments);
  // After a successful action that the kind's specialist would improve: may offer that specialist.
  void TryOfferSpecialist(const std::string& triggerId);
  float CalculateIncomeWithCompanyBoosts(float baseIncome) const;

  // The common part of a kind's save record.
  GeneralBusinessData ToGeneralBusinessData() const;
  // Restore rules 1 to 5: handlers, configuration and the common fields. The kind then restores its
  // own fields and calls FinishRestore.
  void RestoreGeneralBusinessData(const BusinessConfig* config, const GeneralBusinessData& data);
  // Income (and its text), the upgrade row of the restored level and the badge. A saved base income
  // above what the kind's level table gives at its level is held to that first.
  void FinishRestore();
  // Whether the last restore had to hold the saved base income to the level table.
  bool IncomeHeldOnRestore() const { return _incomeHeldOnRestore; }

  // ---- Derived values
  base::DateTime UpgradeEndTime() const { return TimerStartTime + TimerDuration; }
  base::DateTime BoostEndTime() const;
  bool IsBoostActive() const;
  float SpecialistBoostMultiplier() const { return GetSpecialistBoost(); }
  float SpecialistBonusPerHour() const { return BaseIncomePerHour * GetSpecialistBoost(); }
  float BaseIncomePerHourWithSpecialist() const { return BaseIncomePerHour + SpecialistBonusPerHour(); }
  float LocalAdBonusPerHour() const { return IsBoostActive() ? BaseIncomePerHour : 0.0f; }
  std::string AnalyticsId() const;
  engine::Ref<ui::Button> Button() const { return _button; }
  Services::SaveDataService* SaveDataService() const { return _saveDataService; }
  base::DateTime CompaniesBoostWindowStart() const { return _companiesBoostStart; }
  base::DateTime CompaniesBoostWindowEnd() const { return _companiesBoostEnd; }

  // ---- State
  float TotalEarning = 0;
  const BusinessConfig* CurrentConfig = nullptr;
  std::string CompanyName;
  float IncomePerHour = 0;
  int CompanyLevel = 1;
  float UpgradePrice = 0;
  float IncreaseIncomeValue = 0;
  float Capitalization = 0;
  float SellPrice = 0;
  base::DateTime TimerStartTime = base::DateTime::MinValue();
  base::TimeSpan TimerDuration;
  bool IsTimerRunning = false;
  int CompanyID = 0;
  float BaseIncomePerHour = 0;
  float LastOfflineBaseIncome = 0;
  float LastOfflineBaseIncomeInsideCompaniesBoostWindow = 0;
  bool IsIncomeIncreased = false;
  base::DateTime RaiseTimerStartTime = base::DateTime::MinValue();
  base::TimeSpan RaiseIncomeTimerDuration;

 protected:
  // The per-frame poll: the upgrade timer, then the boost. A kind with timers of its own
  // replaces it.
  virtual void UpdateTimers();
  // What a running upgrade returns when it is cancelled (the clock went back past its start, or a
  // reversal finds it running): its price, unless a kind's upgrade costs something else.
  virtual float CancelledUpgradeRefund() const { return UpgradePrice; }
  // The income one upgrade row added (read bounded), which a reversal takes back; a kind with
  // tables of its own answers from them.
  virtual float UpgradeIncomeStep(int row) const;
  // The base income at level 1 when the kind's income follows its level table alone (the rows'
  // steps add to it); none for a kind whose income grows by other means as well.
  virtual std::optional<float> TableStartIncome() const { return std::nullopt; }

  void CheckUpgradeTimer();
  void CheckBoostTimer();
  // Stops a running upgrade and returns CancelledUpgradeRefund.
  void CancelRunningUpgrade();
  // One "business" movement of this business now: the operation type and the signed amount.
  Services::MoneyMovementArgs MoneyMovement(std::string_view operationType, double signedAmount) const;
  void FireMoneyMovement(std::string_view operationType, double signedAmount) const;
  // The table row, bounded: a row outside the table gives the nearest one with a warning; null
  // for an empty table or no configuration.
  const UpgradeBusinessLevels* UpgradeRow(int row) const;
  void SubscribeHandlers();
  void UnsubscribeHandlers();
  double WalletBalance() const;

  PlayerWallet* _wallet = nullptr;
  IAP::IAPPermanentBoostState* _boostState = nullptr;
  IAP::IAPSpecialistsState* _specialistsState = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* TimeService = nullptr;
  Services::PiggyBank::PiggyBankService* PiggyBankService = nullptr;
  IBusinessRecordSaver* _recordSaver = nullptr;
  engine::Ref<IAP::UI::SpecialistInfoPopup> _specialistInfoPopup;
  engine::Ref<IAP::UI::SpecialistOfferPopup> _specialistOfferPopup;

  float _minutesForTimer = 0;
  bool _isNotificationActive = false;
  bool _incomeHeldOnRestore = false;

 private:
  base::Event<> _notificationChanged;
  base::DateTime _companiesBoostStart = base::DateTime::MinValue();
  base::DateTime _companiesBoostEnd = base::DateTime::MinValue();
  SignalBusLogic::SignalSubscription _balanceSubscription;
  SignalBusLogic::SignalSubscription _specialistSubscription;
  base::Event<>::Id _languageListener = 0;
  int _specialistClickListener = 0;
};

}  // namespace Companies
