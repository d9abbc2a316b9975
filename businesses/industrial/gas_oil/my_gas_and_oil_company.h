#pragma once
// The oil and gas business. It produces gas and oil, which grow with the wells the player buys.
// Its levels are contracts: at each level below the highest a customer asks for a minimum of
// both productions; once both are met the contract is signed for free and runs on the inherited
// upgrade timer, and its completion adds the contract's income per hour and moves to the next
// level. The income, the doubled-income boost, the offline income and the reversal of a
// journaled contract are the base's.
//
// Wells are saved together with their payment; a contract is saved when it is signed.
#include <string>

#include "businesses/industrial/gas_oil/gas_oil_config.h"
#include "businesses/industrial/gas_oil/gas_oil_records.h"
#include "companies/my_company.h"

namespace Companies {

class MyGasAndOilCompany : public MyCompany {
 public:
  enum class WellType : int { Gas = 0, Oil = 1 };
  // The most wells one purchase buys (the screen's three digits).
  static constexpr int kMaxWellsPerPurchase = 999;

  // ---- Overrides
  // Leaves CurrentConfig null for a configuration of another class.
  void Initialize(const BusinessConfig* config, const std::string& name, int id, int idForStars) override;
  // The level (clamped to 1..MaxLevel) and, below the highest, its contract.
  void SetUpgradeData(int level) override;
  // Signs the current contract: its timer starts, nothing is paid.
  void StartUpgrade() override;
  // Lit below the highest level while no contract runs and both minimums are met.
  void CheckNotificationStatus(double value) override;
  void CheckReachAchievementMaxLevel() override;
  void SignalBus_ChangeBalanceValue(const SignalBusLogic::SignalArgs<double>& args) override;
  // The base completion; the last contract done fires "GasOilContractsCompleted".
  void CompleteUpgrade() override;

  // ---- Restore and save
  bool InitializeFromData(const BusinessConfig* config, const SaveWrappers::GasOilData& data);
  SaveWrappers::GasOilData ToSaveData() const;

  // ---- What the screen calls
  // Buys that many wells of the selected kind when the wallet can pay them, saved with the payment.
  void BuyWells(int wellCount);
  // Signs the contract when both productions meet its minimums, no contract runs and one applies.
  void TryToSignContract();
  // The rewarded skip: completes the running contract now.
  void SkipUpgradeTimer();
  bool CheckCanBuyWells(double price) const;
  double GetWalletBalance() const { return WalletBalance(); }
  // Empty while no contract runs.
  std::string GetRemainingTime() const;
  // The share of the running contract done, 0 to 1; 1 while none runs.
  float GetContractProgress() const;
  bool MeetsContractMinimums() const {
    return CurrentGasProduction >= GasMinRequared && CurrentOilProduction >= OilMinRequared;
  }
  // Whether a contract applies at the current level (none at the highest).
  bool HasContract() const { return CompanyLevel < MaxLevel(); }
  // The price and the production of one well of that kind; 0 and 0 for no kind.
  struct WellOffer {
    float cost = 0;
    float production = 0;
  };
  WellOffer Well(WellType type) const;
  const GasAndOilConfig* GasAndOilConfiguration() const { return dynamic_cast<const GasAndOilConfig*>(CurrentConfig); }

  // ---- State
  float CurrentGasProduction = 0;
  float CurrentOilProduction = 0;
  std::string CustomerName;
  float GasMinRequared = 0;
  float OilMinRequared = 0;
  int CurrentContractId = 0;  // not used
  WellType _selectedWellType = WellType::Gas;

 protected:
  // A reversal takes back the income of the contract of the level it undoes.
  float UpgradeIncomeStep(int row) const override;
};

}  // namespace Companies
