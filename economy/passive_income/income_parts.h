#pragma once
// The money-movement parts of passive payouts and offline grants, shared by the hourly payout,
// the offline return and the pending grant.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/money/money_movement.h"

namespace PassiveIncomeParts {

// Makes the parts add up to `expected`: a difference up to max(0.01, |expected| * 1e-6) goes
// into the last part whose base amount can take it; a larger one (or one no part can take)
// becomes a separate "passive_income_reconciliation" part with `detail` and `periodSeconds`,
// with a warning. So the amount credited always equals the computed total.
void Reconcile(std::vector<Services::MoneyMovementPart>& parts, double expected, std::string_view detail,
               int64_t periodSeconds);

// Copies of the parts that are not zero, each with its source id resolved.
std::vector<Services::MoneyMovementPart> NonZeroCopies(const std::vector<Services::MoneyMovementPart>& parts);

// Adds each part that is not zero to the source of its aggregation key, or appends a copy of it.
void MergeInto(std::vector<Services::MoneyMovementPart>& sources,
               const std::vector<Services::MoneyMovementPart>& parts);

}  // namespace PassiveIncomeParts
