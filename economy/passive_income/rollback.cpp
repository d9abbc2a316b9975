// The reversal of journaled changes that the trusted time shows to lie in the future.
#include <string>

#include "core/piggybank/piggy_bank_records.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "economy/passive_income/asset_income.h"
#include "economy/passive_income/income_parts.h"
#include "economy/passive_income/passive_income.h"
#include "economy/passive_income/pending_offline_income_data.h"
#include "economy/passive_income/pending_offline_income_save.h"
#include "economy/portfolio_income.h"
#include "economy/wallet/player_wallet.h"
#include "platform/base/strformat.h"

using Services::MoneyMovementCatalog;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
using namespace Services::PiggyBank;

namespace {

// The sign goes through as given: a negative amount lowers the balance, a positive one raises it.
// The wallet's handler does the change.
void FireImmediate(double amount, std::string_view operationType, std::string_view sourceId) {
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      MoneyMovementCatalog::Immediate(amount, operationType, sourceId, MoneyMovementCatalog::CurrencyMoney));
}

}  // namespace

// Picks the undo by the record's runtime type; a type matched by no branch changes nothing. The
// repair and construction records are tested inside the company-income branch, because they are
// company incomes with an extra cost to return.
void PassiveIncome::RollbackChanges(const PiggyBankRecord& piggyBankRecord) {
  if (const auto* shares = dynamic_cast<const SharesIncomeRecord*>(&piggyBankRecord)) {
    // The running total drops before the money moves. The wallet sums its sources again while it
    // handles the rollback movement, so the opposite order would leave the old earnings in its
    // total. Records without their own TotalEarningShare use Income for both.
    if (_shares) _shares->TakeBackDividendEarning(shares->TotalEarningShare.value_or(shares->Income));
    TakeBack(*shares, shares->Income, MoneyMovementCatalog::SourceStock, "stock_income_rollback");
  } else if (const auto* property = dynamic_cast<const PropertyIncomeRecord*>(&piggyBankRecord)) {
    if (_property) _property->TakeBackEarning(property->TotalEarningShare.value_or(property->Income));
    TakeBack(*property, property->Income, MoneyMovementCatalog::SourceRealEstate,
             "real_estate_income_rollback");
  } else if (const auto* upgrade = dynamic_cast<const CompanyUpgradeRecord*>(&piggyBankRecord)) {
    // A business no longer owned has nothing to undo.
    if (_companies) _companies->ReduceCompanyUpgrade(*upgrade);
  } else if (const auto* income = dynamic_cast<const CompanyIncomeRecord*>(&piggyBankRecord)) {
    if (_companies)
      _companies->ReduceCompanyEarning(income->CompanyId, income->TotalEarningShare.value_or(income->Income));
    TakeBack(*income, income->Income, MoneyMovementCatalog::SourceBusiness,
             base::StrFormat("business_{0}_income_rollback", income->CompanyId));
    // What the business paid for the car or the materials it sold is given back.
    if (const auto* repair = dynamic_cast<const AutoRepairIncomeRecord*>(income)) {
      // Refunded as a positive movement straight to the balance, even when the income itself came
      // out of the pending grant.
      FireImmediate(repair->CarMarketPrice, MoneyMovementCatalog::TypeRefund, "business_auto_repair_car");
      FireImmediate(repair->RepairPrice, MoneyMovementCatalog::TypeRefund, "business_auto_repair_repair");
    } else if (const auto* construction = dynamic_cast<const ConstructionIncomeRecord*>(income)) {
      FireImmediate(construction->MaterialsPrice, MoneyMovementCatalog::TypeRefund,
                    "business_construction_resources");
    }
  }
}

void PassiveIncome::SaveRolledBack() {
  // Durable; the journal writes these together with its emptied self, so a stop keeps both or
  // neither.
  Services::SaveDataService::DurableScope durable(*_saveDataService);
  // The businesses' lowered totals are written first, then the balance and the total earnings.
  if (_companies) _companies->SaveAll();
  _playerWallet->Save();
}

void PassiveIncome::TakeBack(const PiggyBankRecord& record, float amount, std::string_view source,
                             const std::string& sourceId) {
  // Read from the file for each record, so several reversals in a row each see the grant as the
  // one before left it.
  std::optional<Pending> pending = Services::LoadPendingOfflineIncome(*_saveDataService);
  if (!pending || !pending->HasPendingIncome ||
      !pending->HoldsPeriod(record.StartTime.UnixSeconds(), record.EndTime.UnixSeconds())) {
    FireImmediate(-amount, MoneyMovementCatalog::TypeRollback, sourceId);
    return;
  }
  // Never credited: the grant that still holds it pays that much less.
  Services::MoneyMovementPart part;
  part.Source = source;
  part.SourceId = sourceId;
  part.SourceDetail1 = sourceId;
  part.SourceDetail2 = MoneyMovementCatalog::TypeRollback;
  part.SignedAmount = -amount;
  part.BaseAmount = -amount;
  // Must run before the merge: once the negative part is in, Sources is no longer empty and the
  // legacy part would not be made. With Income 500, no parts and 120 to take back, the parts
  // become 500 and -120 and Income becomes 380, so both still agree.
  pending->EnsureSources();
  PassiveIncomeParts::MergeInto(pending->Sources, {part});
  pending->Income -= amount;
  Services::SaveDataService::DurableScope durable(*_saveDataService);
  Services::SavePendingOfflineIncome(*_saveDataService, *pending);
}
