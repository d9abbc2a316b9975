#pragma once
// The records of the rollback journal. Each carries the period of play time that the change it
// journals covers, so that the journal can tell which changes lie after the trusted time.
//
// In the file every record carries a "$type" tag: the namespace-qualified kind name and the code
// module, e.g. "Services.PiggyBank.CompanyIncomeRecord, Gildmoor" (see SavePiggyBank).
//
// The fields are public so that the structured serializer can fill them when it reads the
// journal (through the default constructors); game code builds a record with its full
// constructor and never assigns a field afterwards.
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/json/record.h"

namespace Services::PiggyBank {

struct PiggyBankRecord {
  virtual ~PiggyBankRecord() = 0;

  base::DateTime StartTime;  // UTC
  base::DateTime EndTime;    // UTC

 protected:
  PiggyBankRecord() = default;
  PiggyBankRecord(base::DateTime startTime, base::DateTime endTime) : StartTime(startTime), EndTime(endTime) {}
};
inline PiggyBankRecord::~PiggyBankRecord() = default;
SERIAL_RECORD(PiggyBankRecord, StartTime, EndTime)

// Income credited to one business.
struct CompanyIncomeRecord : PiggyBankRecord {
  CompanyIncomeRecord() = default;
  CompanyIncomeRecord(base::DateTime startTime, base::DateTime endTime, int companyId, float income,
                      std::optional<float> totalEarningShare = std::nullopt)
      : PiggyBankRecord(startTime, endTime),
        CompanyId(companyId),
        Income(income),
        TotalEarningShare(totalEarningShare) {}

  int CompanyId = 0;
  float Income = 0;  // credited to the balance
  // What the business's earning total grew by, where that differs (the premium card's share is
  // not counted there); absent otherwise, and in older journals: the reversal then takes Income.
  std::optional<float> TotalEarningShare;
};
SERIAL_DERIVED_RECORD(CompanyIncomeRecord, PiggyBankRecord, CompanyId, Income, TotalEarningShare)

// What the car repair business paid for a car it sold.
struct AutoRepairIncomeRecord : CompanyIncomeRecord {
  AutoRepairIncomeRecord() = default;
  AutoRepairIncomeRecord(base::DateTime startTime, base::DateTime endTime, int companyId, float income,
                         float carMarketPrice, float repairPrice)
      : CompanyIncomeRecord(startTime, endTime, companyId, income),
        CarMarketPrice(carMarketPrice),
        RepairPrice(repairPrice) {}

  float CarMarketPrice = 0;
  float RepairPrice = 0;
};
SERIAL_DERIVED_RECORD(AutoRepairIncomeRecord, CompanyIncomeRecord, CarMarketPrice, RepairPrice)

// What the construction business paid for the materials of a building it sold.
struct ConstructionIncomeRecord : CompanyIncomeRecord {
  ConstructionIncomeRecord() = default;
  ConstructionIncomeRecord(base::DateTime startTime, base::DateTime endTime, int companyId, float income,
                           float materialsPrice)
      : CompanyIncomeRecord(startTime, endTime, companyId, income), MaterialsPrice(materialsPrice) {}

  float MaterialsPrice = 0;
};
SERIAL_DERIVED_RECORD(ConstructionIncomeRecord, CompanyIncomeRecord, MaterialsPrice)

// A completed paid upgrade. UpgradeCount is what the business needs to undo it: the levels gained
// for a plain business, the upgraded quantity before the upgrade for the kinds that count one.
struct CompanyUpgradeRecord : PiggyBankRecord {
  CompanyUpgradeRecord() = default;
  CompanyUpgradeRecord(base::DateTime startTime, base::DateTime endTime, int companyId, float upgradePrice,
                       int upgradeCount)
      : PiggyBankRecord(startTime, endTime), CompanyId(companyId), UpgradePrice(upgradePrice),
        UpgradeCount(upgradeCount) {}

  int CompanyId = 0;
  float UpgradePrice = 0;
  int UpgradeCount = 0;
};
SERIAL_DERIVED_RECORD(CompanyUpgradeRecord, PiggyBankRecord, CompanyId, UpgradePrice, UpgradeCount)

enum class AutoRepairUpgradeType : int { SpecializationUpgrade = 0, ServiceUpgrade = 1, ShowroomUpgrade = 2 };

// A completed specialization, service or showroom upgrade of the car repair business.
struct AutoRepairUpgradeRecord : CompanyUpgradeRecord {
  AutoRepairUpgradeRecord() = default;
  AutoRepairUpgradeRecord(base::DateTime startTime, base::DateTime endTime, int companyId, float upgradePrice,
                          int upgradeCount, AutoRepairUpgradeType autoRepairUpgrade)
      : CompanyUpgradeRecord(startTime, endTime, companyId, upgradePrice, upgradeCount),
        AutoRepairUpgrade(autoRepairUpgrade) {}

  AutoRepairUpgradeType AutoRepairUpgrade = AutoRepairUpgradeType::SpecializationUpgrade;
};
SERIAL_DERIVED_RECORD(AutoRepairUpgradeRecord, CompanyUpgradeRecord, AutoRepairUpgrade)

// Offline rent of the rental buildings.
struct PropertyIncomeRecord : PiggyBankRecord {
  PropertyIncomeRecord() = default;
  PropertyIncomeRecord(base::DateTime startTime, base::DateTime endTime, float income,
                       std::optional<float> totalEarningShare = std::nullopt)
      : PiggyBankRecord(startTime, endTime), Income(income), TotalEarningShare(totalEarningShare) {}

  float Income = 0;  // credited to the balance
  // What the rental buildings' earning total grew by (the premium card's share is not counted there);
  // absent in older journals, whose reversal takes Income from the total.
  std::optional<float> TotalEarningShare;
};
SERIAL_DERIVED_RECORD(PropertyIncomeRecord, PiggyBankRecord, Income, TotalEarningShare)

// Offline dividends of the share portfolio.
struct SharesIncomeRecord : PiggyBankRecord {
  SharesIncomeRecord() = default;
  SharesIncomeRecord(base::DateTime startTime, base::DateTime endTime, float income,
                     std::optional<float> totalEarningShare = std::nullopt)
      : PiggyBankRecord(startTime, endTime), Income(income), TotalEarningShare(totalEarningShare) {}

  float Income = 0;  // credited to the balance
  // What the holdings' dividend total grew by (the premium card's share is not counted there);
  // absent in older journals, whose reversal takes Income from the total.
  std::optional<float> TotalEarningShare;
};
SERIAL_DERIVED_RECORD(SharesIncomeRecord, PiggyBankRecord, Income, TotalEarningShare)

using PiggyBankRecordList = std::vector<std::shared_ptr<PiggyBankRecord>>;

}  // namespace Services::PiggyBank

namespace SaveWrappers {

// The record of "PiggyBankData": the journal, newest first.
struct PiggyBankData {
  Services::PiggyBank::PiggyBankRecordList PiggyBankRecords;
};
SERIAL_RECORD(PiggyBankData, PiggyBankRecords)

}  // namespace SaveWrappers
