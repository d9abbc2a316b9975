/*
 * Ties the generic business family to the bank's company, configuration, save list and screen, and
 * overrides the few answers that differ per kind. The save key is public because the typed save
 * and load functions use it as well, which keeps both on the same record.
 */
#pragma once
// The bank family: businesses of MyBankCompany, made from one row template, shown on one screen
// and saved in "BankData".
#include <array>
#include <string>
#include <string_view>

#include "businesses/services/bank/bank_records.h"
#include "businesses/services/bank/my_bank_company.h"
#include "companies/portfolio/business_family_of.h"

namespace Screens {
class BankScreen;
}

namespace Companies {

using BankFamilyBase = BusinessFamilyOf<MyBankCompany, BankConfig, SaveWrappers::BankListWrapper, Screens::BankScreen>;
// Stops files that include this header from instantiating the template's members themselves;
// bank_family.cpp does it once.
extern template class BusinessFamilyOf<MyBankCompany, BankConfig, SaveWrappers::BankListWrapper, Screens::BankScreen>;

class BankFamily : public BankFamilyBase {
 public:
  static constexpr std::array<std::string_view, 1> kConfigIds{"Bank"};
  // Existing saves are stored under this key, so a changed key would no longer find them.
  static constexpr std::string_view kSaveKey = "BankData";

  BankFamily(engine::Prefab businessTemplate, Screens::BankScreen* screen);

  FamilyOrder Order() const override { return FamilyOrder::Bank; }
  std::string_view SaveKey() const override { return kSaveKey; }
  void ReachPurchaseAchievements(MyCompanies& portfolio, const BusinessConfig& config) override;

 protected:
  std::string_view ConfigIdOf(const Record& record, std::string& problem) const override;
};

}  // namespace Companies
