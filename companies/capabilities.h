#pragma once
// What some kinds can do beyond an ordinary business. A kind derives from the capabilities it has
// next to MyCompany; the portfolio asks a business for one with CapabilityOf and treats a business
// without it as an ordinary one. Nothing on MyCompany grows a flag per kind.
#include <optional>

#include "companies/my_company.h"
#include "core/time/time_records.h"
#include "platform/base/datetime.h"

namespace Companies {

// A business whose income is its staff's salaries (the IT company): a cost that is left out of
// the base the premium card and the all-companies boost pay on, and reported as salary.
class ISalaryCost {
 public:
  virtual ~ISalaryCost() = default;
};

// The car repair shop, whose presence links the delivery and taxi fleets to it.
class ICarRepairShop {
 public:
  virtual ~ICarRepairShop() = default;
};

// A fleet that uses the car repair shop.
class IRepairCompanyLink {
 public:
  virtual ~IRepairCompanyLink() = default;
  // Whether a repair shop is owned, and whether the repair option of every vehicle follows it now.
  virtual void SetRepairCompanyLink(bool repairCompanyOpened, bool applyToVehicles) = 0;
};

// A kind with timed state of its own, brought up to date once the offline income is computed.
class ITimedState {
 public:
  virtual ~ITimedState() = default;
  virtual void SynchronizeTimedState(base::DateTime currentTime) = 0;
};

// A kind that makes up the work of the time away itself, from the exit time saved at the pause
// (nothing without one); the portfolio runs it at each resume, before the offline return moves
// that time on.
class IAbsenceCatchUp {
 public:
  virtual ~IAbsenceCatchUp() = default;
  virtual void AfkTimeApply(const std::optional<SaveWrappers::TimeData>& data) = 0;
};

// ---- What the mergers read of the kinds they merge

// The vehicle types of a delivery and taxi fleet.
enum class TypeOfTransport : int { City = 0, LongDistance = 1 };

// A delivery or taxi fleet: how many vehicles of a type it holds, whatever their state.
class IFleetCarCounts {
 public:
  virtual ~IFleetCarCounts() = default;
  virtual int GetCarCountByType(TypeOfTransport type) const = 0;
};

// A construction firm; the space merger compares its TotalEarning.
class IConstructionFirm {
 public:
  virtual ~IConstructionFirm() = default;
};

// A bank: the funds in its vault.
class IBankFunds {
 public:
  virtual ~IBankFunds() = default;
  virtual float CurrentTotalFunds() const = 0;
};

class ClinicConfig;
// A clinic (hospital, vet clinic or plastic surgery): its current configuration.
class IClinic {
 public:
  virtual ~IClinic() = default;
  virtual const Companies::ClinicConfig* ClinicConfig() const = 0;
};

// The business's capability, or null when its kind has none.
template <class Capability>
Capability* CapabilityOf(MyCompany& company) {
  return dynamic_cast<Capability*>(&company);
}
template <class Capability>
const Capability* CapabilityOf(const MyCompany& company) {
  return dynamic_cast<const Capability*>(&company);
}
template <class Capability>
bool Has(const MyCompany& company) {
  return CapabilityOf<Capability>(company) != nullptr;
}

}  // namespace Companies
