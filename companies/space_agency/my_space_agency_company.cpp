/*
 * Ties the staged business to the space company's own configuration class and save record.
 */
#include "companies/space_agency/my_space_agency_company.h"

namespace Companies {

bool MySpaceAgencyCompany::Accepts(const BusinessConfig& config) const {
  return dynamic_cast<const Companies::SpaceAgencyConfig*>(&config) != nullptr;
}

bool MySpaceAgencyCompany::InitializeFromData(const BusinessConfig* config, const SaveWrappers::SpaceAgencyData& data) {
  // RestoreStaged checks the configuration through Accepts; FinishRestore must run only after it
  // has succeeded.
  if (!RestoreStaged(config, data.BusinessData)) return false;
  FinishRestore();
  return true;
}

SaveWrappers::SpaceAgencyData MySpaceAgencyCompany::ToSaveData() const {
  SaveWrappers::SpaceAgencyData data;
  data.BusinessData = ToGeneralBusinessData();
  return data;
}

}  // namespace Companies
