#pragma once
// The bank. Its income is not a table value: it follows from a small deposits-and-loans model
// driven by the two rates the player sets and by the funds, which grow with the deposits up to
// the vault's capacity. The model steps every 180 seconds of play and in 180-second steps over
// an absence; the upgrade (on the inherited timer) enlarges the vault. It has the base's x2 ad
// boost and specialist share on top of the model's result, which may be negative.
#include <memory>
#include <string>

#include "businesses/services/bank/bank_config.h"
#include "businesses/services/bank/bank_records.h"
#include "companies/capabilities.h"
#include "companies/my_company.h"
#include "core/time/step_routine.h"

namespace Companies {

class MyBankCompany : public MyCompany, public IBankFunds {
 public:
  static constexpr float minRate = 7.2f;
  static constexpr float maxRate = 10.8f;
  static constexpr float maxCirculation = 1;
  static constexpr float minCirculation = 0.7f;
  static constexpr float _depositStep = 0.01095f;
  static constexpr double BANK_UPDATE_DURATION_SECONDS = 180;

  // Starts the model's 180-second routine.
  void Start() override;
  void Update() override;

  // ---- Overrides
  // Leaves CurrentConfig null for a configuration of another class.
  void Initialize(const BusinessConfig* config, const std::string& name, int id, int idForStars) override;
  // The boost off and its duration; the base income is the model's.
  void SetIncreaseIncomeData(const BusinessConfig* config) override;
  void SetUpgradeData(int level) override;
  void ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& companyUpgradeRecord) override;
  void CheckReachAchievementMaxLevel() override;
  void SignalBus_ChangeBalanceValue(const SignalBusLogic::SignalArgs<double>& args) override;
  // The vault enlarged, then the base level-up.
  void CompleteUpgrade() override;
  // The model sets the base income: only a recalculation.
  void IncreaseBaseIncome(float amount) override;
  float CalculateLimitedOfflineIncome(base::DateTime actualExitTime, base::DateTime paidStartTime,
                                      base::DateTime paidEndTime, base::DateTime actualReturnTime,
                                      float countPiece) override;
  float CalculatePreciseOfflineIncome(base::DateTime exitTime, base::DateTime returnTime) override;
  void SignalBus_SpecialistPurchased(const SpecialistPurchasedArgs& args) override;

  // ---- Restore and save
  bool InitializeFromData(const BusinessConfig* config, const SaveWrappers::BankData& data);
  SaveWrappers::BankData ToSaveData() const;

  // ---- The model
  // One step, the income recalculated and "UpdateFinance".
  void UpdateFinancialData();
  // One step of the model: the figures, the funds and the base income, nothing else.
  void CalculateNetIncome();
  // The rates of the next steps.
  void ChangeRates(float depositValue, float loanValue);
  void ApplyAcceptBool() { IsFirstAccept = false; }
  // The credit share of the loan rate: 1 up to 7.2 %, 0.7 from 10.8 %, linear between.
  static float CreditShare(float loanInterest);

  // ---- Upgrade
  // Empty while no upgrade runs.
  std::string GetRemainingTime() const;
  // Finishes the running upgrade now (the skip reward); nothing while none runs.
  void SkipUpgradeTimer();
  // The vault capacity of the level reached by `time`: one more while the running upgrade has
  // ended by then.
  void UpdateBankCapacityForOfflineTime(base::DateTime calculationTime);

  float CurrentTotalFunds() const override { return TotalFunds; }

  // ---- State
  float DepositInterest = 0;
  float LoanInterest = 0;
  float TotalFunds = 0;  // saved as "CurrentTotalFunds"
  float CurrentMaxCapacity = 0;
  float MaxCapacityAfterUpgrade = 0;
  float DepositsContribution = 0;
  float CreditCirculation = 0;
  float CreditIncome = 0;
  float DepositorsMoney = 0;
  bool IsFirstAccept = true;

 private:
  // The model over the absence from the actual exit to the actual return, paying only the part
  // inside the paid window.
  float CalculateLimitedBankIncome(base::DateTime actualExitTime, base::DateTime paidStartTime,
                                   base::DateTime paidEndTime, base::DateTime actualReturnTime);
  int LevelAt(base::DateTime time) const;
  void Refund(float amount) const;

  const BankConfig* _bankConfig = nullptr;
  std::unique_ptr<Services::StepRoutine> _bankRoutine;
};

}  // namespace Companies
