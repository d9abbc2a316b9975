#pragma once
// What the passive income needs of the business portfolio, which lives in a later layer: its
// hourly totals, its offline and online income with their money-movement parts, and the reversal
// of journaled business changes and its save. The portfolio implements it and is bound as this
// interface in the main scene; without a binding the businesses earn nothing.
#include <optional>
#include <vector>

#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/time/time_records.h"
#include "platform/base/datetime.h"

class IPortfolioIncome {
 public:
  virtual ~IPortfolioIncome() = default;

  // The sum of the businesses' own incomes per hour (with specialists and their ad boosts).
  virtual float GetTotalIncomePerHour() const = 0;
  // The businesses' part of the hourly passive income: their own incomes plus the premium card's
  // share and the all-companies boost.
  virtual float GetBoostedTotalIncomePerHour() const = 0;

  // The businesses' income from the record's exit time to `endTime` (now when none).
  virtual float CalculateOfflineEarning(const SaveWrappers::TimeData* data,
                                        std::optional<base::DateTime> endTime = std::nullopt) = 0;
  // The businesses' income for the paid part [paidStart, paidEnd] of an absence that ended at
  // `actualReturnTime`.
  virtual float CalculateLimitedOfflineEarning(const SaveWrappers::TimeData* data, base::DateTime paidStart,
                                               base::DateTime paidEnd, base::DateTime actualReturnTime) = 0;
  // Filled by both computations above.
  virtual float GetLastOfflineBaseIncome() const = 0;
  virtual float GetLastOfflineCompaniesIncomeAdBoostBonus() const = 0;
  virtual const std::vector<Services::MoneyMovementPart>& GetLastOfflineMoneyMovements() const = 0;
  // The businesses' own catch-up of the absence since the exit time saved at the pause; the
  // passive income runs it at a resume before its offline return moves that time on.
  virtual void CatchUpAbsence(const std::optional<SaveWrappers::TimeData>& /*exit*/) {}
  // Brings the film studios' timed states up to `currentTime`.
  virtual void SynchronizeMovieStudioTimers(base::DateTime currentTime) = 0;
  // The parts of one online payout of 1/countPiece of an hour.
  virtual std::vector<Services::MoneyMovementPart> CreateOnlineMoneyMovements(int countPiece) = 0;

  // Reversal of journaled changes: false when the business is no longer owned.
  virtual bool ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& record) = 0;
  virtual bool ReduceCompanyEarning(int companyId, float income) = 0;
  // Writes every business family, the totals and the purchased kinds, durably; once the
  // portfolio has loaded (its creation), also before it starts.
  virtual void SaveAll() = 0;
};
