#pragma once
// A business that grows through a short run of named stages (the clothing brand, the holding
// company and the space company). Each stage is one level reached by the timed paid upgrade of
// the base, presented as an investment. Unlike the base, the upgrade row of the highest level is
// loaded too (its price is never offered), a clock going back only delays a running investment,
// and a rewarded ad cuts what is left of it to a quarter.
#include <string>

#include "companies/my_company.h"
#include "companies/staged/staged_business_config.h"

namespace Companies {

class MyStagedCompany : public MyCompany {
 public:
  // Leaves the business without a configuration (refused) for an asset of another class.
  void Initialize(const BusinessConfig* config, const std::string& name, int id, int idForStars) override;
  // Level clamped to 1..MaxLevel, then its row (at MaxLevel too), read bounded.
  void SetUpgradeData(int level) override;
  void SignalBus_ChangeBalanceValue(const SignalBusLogic::SignalArgs<double>& args) override;

  // Empty while no upgrade runs.
  std::string GetRemainingTime() const;
  // Divides what is left of the running upgrade by `multiplier`; nothing while none runs.
  void ReduceUpgradeTime(float multiplier);

  const StagedBusinessConfig* StagedConfig() const { return dynamic_cast<const StagedBusinessConfig*>(CurrentConfig); }

 protected:
  // The investment completes once its time has run out; a start after now only delays it.
  void UpdateTimers() override;
  // Whether the kind makes businesses of this asset.
  virtual bool Accepts(const BusinessConfig& config) const = 0;
  // The kind's own fields of a new business, once the base has set it up.
  virtual void InitializeKind(const StagedBusinessConfig& /*config*/) {}
  // The restore of the kind's record: false (nothing restored) for an asset of another class.
  bool RestoreStaged(const BusinessConfig* config, const GeneralBusinessData& data);
};

}  // namespace Companies
