#pragma once
// A space company: seven stages on the staged business's investments.
#include "companies/space_agency/space_agency_config.h"
#include "companies/space_agency/space_agency_records.h"
#include "companies/staged/my_staged_company.h"

namespace Companies {

class MySpaceAgencyCompany : public MyStagedCompany {
 public:
  // The restore of a saved business; false (and nothing restored) for an asset of another class.
  bool InitializeFromData(const BusinessConfig* config, const SaveWrappers::SpaceAgencyData& data);
  SaveWrappers::SpaceAgencyData ToSaveData() const;

  const Companies::SpaceAgencyConfig* SpaceAgencyConfig() const {
    return dynamic_cast<const Companies::SpaceAgencyConfig*>(CurrentConfig);
  }

 protected:
  bool Accepts(const BusinessConfig& config) const override;
};

}  // namespace Companies
