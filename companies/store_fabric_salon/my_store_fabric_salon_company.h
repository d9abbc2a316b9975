#pragma once
// A salon, factory or store in one of its star variants. The one-star variant is the base
// business; the two- and three-star variants start from their own price and income and upgrade
// along their own rows, durations and highest level. Each carries three contract slots that are
// only created, saved and read back.
#include <optional>
#include <string>
#include <vector>

#include "companies/my_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_config.h"
#include "companies/store_fabric_salon/store_fabric_salon_records.h"

namespace Companies {

class MyStoreFabricSalonCompany : public MyCompany {
 public:
  static constexpr int ContractSlotCount = 3;

  // Set on the row template: shown while an upgrade runs, with a bar filling as it goes.
  engine::Ref<engine::GameObject> _upgradingGroup;
  engine::Ref<ui::Image> _upgradingFill;

  // The base's timer poll, then the row's upgrade mark.
  void Update() override;

  int MaxLevel() const override;
  // Does nothing for a configuration of another class or a variant other than 0, 1 or 2.
  void Initialize(const BusinessConfig* config, const std::string& name, int id, int idForStars) override;
  void SetIncreaseIncomeData(const BusinessConfig* config) override;
  void SetUpgradeData(int level) override;
  void CheckReachAchievementMaxLevel() override;
  // The base completion; a level gained may offer the kind's specialist.
  void CompleteUpgrade() override;
  void SignalBus_ChangeBalanceValue(const SignalBusLogic::SignalArgs<double>& args) override;

  // The restore of a saved business; false (and nothing restored) for a configuration of another class.
  bool InitializeFromData(const BusinessConfig* config, const SaveWrappers::StoreFabricSalonData& data);
  // Three slots copied from the first three of `contracts`, the rest empty.
  void InitActiveContracts(const std::vector<SaveWrappers::ActiveContract>* contracts);
  void SubscribeCompanySignals() { SubscribeHandlers(); }
  // Empty while no upgrade runs.
  std::string GetRemainingTime() const;
  // The share of the running upgrade already done, 0 to 1; 0 while none runs.
  float UpgradeProgress() const;
  // Finishes the running upgrade now (the skip reward).
  void SkipUpgradeTimer();
  SaveWrappers::StoreFabricSalonData ToSaveData() const;

  const StoreFabricSalonSO* StoreFabricSalonConfig() const {
    return dynamic_cast<const StoreFabricSalonSO*>(CurrentConfig);
  }

  int IdForStars = 0;
  Companies::BusinessType BusinessType = Companies::BusinessType::Salon;
  std::vector<SaveWrappers::ActiveContract> ActiveContracts;

 protected:
  // A reversal takes back the income step of the variant's own rows.
  float UpgradeIncomeStep(int row) const override;
  std::optional<float> TableStartIncome() const override;

 private:
  // The variant's row, bounded like the base table: a row outside gives the nearest with a
  // warning; null for the one-star variant or an empty table.
  const StoreFabricSalonLevel* StarRow(int row) const;
};

}  // namespace Companies
