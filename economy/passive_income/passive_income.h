#pragma once
// Passive income: the businesses' income, the rent of rental buildings and the dividends of share
// holdings.
//
// - Hourly total and payout (passive_income.cpp): the hourly total of all three, shown in the
//   hourly text, is paid in CountPiece equal pieces per hour of play as online money movements
//   ("ChangeCurrencyValue"), each explained by one part per business, building and holding and
//   reconciled with the total. A blocked internet gate skips a payout. The exit time is saved
//   at pause and quit.
// - Offline return (offline_return.cpp), at start and at every resume: the income
//   from the time until which passive income was paid to now, credited at once under a
//   transaction id, or, with the remote offline limit on, capped and kept as a saved pending
//   grant that the player takes. After a return the next payout is due one full period later, so
//   a pause never pays the same time twice.
// - Reversal of journaled changes (rollback.cpp): each reversal takes back exactly
//   what was credited; a change whose money still waits in the pending grant comes out of the
//   grant, not out of the balance.
//
// The businesses, the buildings, the holdings and the purchases that raise income live in later
// layers and are reached through the interfaces of economy/ (IPortfolioIncome, IRentalIncome,
// IDividendIncome, IPremiumCard, ISpecialistMultipliers); without one its share or multiplier is
// 0. One component of the main scene; main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_rollback.h"
#include "core/signals/signal_bus.h"
#include "platform/base/datetime.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

class IPortfolioIncome;
class InternetChecker;
class OfflineIncomePopup;
class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Companies {
struct UpdateIncomeTimer;
}
namespace IAP {
class IPremiumCard;
class ISpecialistMultipliers;
}  // namespace IAP
namespace Items {
class IDividendIncome;
class IRentalIncome;
}  // namespace Items
namespace SaveWrappers {
struct PendingOfflineIncomeData;
}
namespace Services {
class AdsRemoteConfig;
class SaveDataService;
class TimeService;
namespace PiggyBank {
class PiggyBankService;
}
}  // namespace Services

class PassiveIncome : public engine::Behaviour,
                      public di::IInjectable,
                      public Services::PiggyBank::IPiggyBankRollback {
 public:
  // Set in the scene: shows the hourly total.
  engine::Ref<ui::Text> _allIncomeInHourText;
  // Set in the scene: shows a pending grant that waits for the player.
  engine::Ref<OfflineIncomePopup> _offlineIncomePopup;

  // Needs SaveDataService, TimeService and PlayerWallet; everything else is optional.
  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The hourly total last computed.
  double AllIncomeValue() const { return _allIncomeValue; }
  // The Unix second saved at the last pause or quit.
  int64_t TimeToExit() const { return _timeToExit; }
  // Payouts per hour: the timer asset's CountPiece, 1 without the asset; a count below 1 counts
  // as 1.
  int CountPiece() const;
  // The seconds of income one payout covers: 3600 / CountPiece rounded, halves to even.
  int64_t PayoutPeriodSeconds() const;
  // The rent and the dividends per hour, before specialists and the card; 0 without buildings or
  // holdings.
  float RentPerHour() const;
  float DividendsPerHour() const;

  // Takes the pending offline-income grant, times 1 or with the ad bonus (1 + max(0, percent) /
  // 100): false when nothing is pending or the wallet refused it (the grant then stays).
  bool ClaimPendingOfflineIncome();
  bool ClaimPendingOfflineIncomeWithBonus(int bonusPercent);

  // Reverses one journaled change (called by the journal once network time shows it lies after
  // the trusted now).
  void RollbackChanges(const Services::PiggyBank::PiggyBankRecord& piggyBankRecord) override;
  // Writes what the reversals changed: the businesses, then the wallet.
  void SaveRolledBack() override;

 private:
  // The owned premium card's boost, the engineer's (rent) and the business analyst's (dividends),
  // each its percent / 100; 0 when not owned.
  struct Multipliers {
    float boost = 0;
    float eng = 0;
    float analyst = 0;
  };
  using Pending = SaveWrappers::PendingOfflineIncomeData;

  // ---- Hourly total and payout (passive_income.cpp).
  void CalculateAllIncome();
  Multipliers CurrentMultipliers() const;
  engine::Routine PayoutRoutine();
  // Starts the wait for the next payout afresh: one full period from now.
  void RestartPayoutWait();
  void PayOnlineIncome();
  std::vector<Services::MoneyMovementPart> CreateOnlineParts() const;
  // One part per rental building and per holding: 1 / CountPiece of an hour's rent and dividends
  // online, or `offlineHours` of it.
  void AppendAssetParts(std::vector<Services::MoneyMovementPart>& parts, std::optional<float> offlineHours,
                        int64_t periodSeconds) const;
  void SaveExitTime();

  // ---- Offline return (offline_return.cpp).
  void ProcessOfflineReturn();
  void PayTimeAway(base::DateTime now, std::optional<Pending>& pending);
  std::vector<Services::MoneyMovementPart> CreateOfflineParts(float hours, base::DateTime paidFrom,
                                                              base::DateTime paidTo, double expected) const;
  // An asset's offline income: what the balance is credited and what its running total grows by.
  struct AssetIncome {
    float credited = 0;
    float earning = 0;
  };
  void JournalAssetIncome(base::DateTime from, base::DateTime to, AssetIncome rent, AssetIncome dividends);
  void ProcessLimitedIncome(double expected, const std::vector<Services::MoneyMovementPart>& parts,
                            base::DateTime exitTime, base::DateTime paidEnd, base::DateTime now,
                            std::optional<Pending>& pending, double limitHours);
  void SendOfflineIncomeProcessed(double actualHours, double limitHours, bool wasLimited, bool popup) const;
  void ShowPendingIncome(std::optional<Pending>& pending);
  // Credits the grant once through the wallet, then clears it (in the file and in `pending`).
  bool TakePendingIncome(std::optional<Pending>& pending, double multiplier);
  bool IsOfflineLimitEnabled() const;
  double MaxOfflineIncomeHours() const;
  double OfflineIncomePopupDelayHours() const;

  // ---- Reversal (rollback.cpp).
  // Takes `amount` back as a "rollback": out of the pending grant when the record's period lies
  // in one it still holds, else out of the balance.
  void TakeBack(const Services::PiggyBank::PiggyBankRecord& record, float amount, std::string_view source,
                const std::string& sourceId);

  Services::SaveDataService* _saveDataService = nullptr;
  const Companies::UpdateIncomeTimer* _timer = nullptr;
  Items::IDividendIncome* _shares = nullptr;
  Items::IRentalIncome* _property = nullptr;
  IPortfolioIncome* _companies = nullptr;
  IAP::ISpecialistMultipliers* _specialistsState = nullptr;
  IAP::IPremiumCard* _boostState = nullptr;
  Services::TimeService* _timeService = nullptr;
  Services::PiggyBank::PiggyBankService* _piggyBankService = nullptr;
  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  PlayerWallet* _playerWallet = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  InternetChecker* _internetChecker = nullptr;

  double _allIncomeValue = 0;
  int64_t _timeToExit = 0;
  int64_t _lastProcessedOfflineReturnUnixTime = -1;
  engine::Coroutine _payoutRoutine;

  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
};
