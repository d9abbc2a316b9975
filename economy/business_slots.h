#pragma once
// The player's business slots, as the shop reads them: the portfolio, a later layer, implements
// this and the main scene binds it.
namespace Companies {

class IBusinessSlots {
 public:
  virtual ~IBusinessSlots() = default;
  virtual int NumberOfBusinesses() const = 0;
  virtual int MaxNumberOfBusinesses() const = 0;
  // A free slot: another business can be bought.
  virtual bool BusinessSlotsAvailable() const = 0;
};

}  // namespace Companies
