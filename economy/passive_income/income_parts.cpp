/*
 * Corrects, copies and merges lists of payout parts. Parts that count as zero are left out of the
 * sum, the copies and the merge alike. Reconcile and MergeInto change the list they are given,
 * while NonZeroCopies leaves its input alone and returns a new one.
 */
#include "economy/passive_income/income_parts.h"

#include <algorithm>
#include <cmath>

#include "core/format/string_format.h"
#include "platform/engine/log.h"

namespace PassiveIncomeParts {

using Services::MoneyMovementPart;

void Reconcile(std::vector<MoneyMovementPart>& parts, double expected, std::string_view detail,
               int64_t periodSeconds) {
  double sum = 0;
  for (const MoneyMovementPart& part : parts)
    if (!part.IsZero()) sum += part.SignedAmount;
  // Positive when the parts fall short of the total, negative when they exceed it.
  const double diff = expected - sum;
  if (std::fabs(diff) < 1e-6) return;
  // The limit is 0.01 up to a total of 10,000 and grows from there: at 1,000,000 it is 1, so a gap
  // of 0.5 is absorbed, while at 500 it gets its own part.
  if (std::fabs(diff) <= std::max(0.01, std::fabs(expected) * 1e-6)) {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
      // A base amount must not drop below zero: 0.004 cannot take -0.006, so the search moves to
      // the part before it.
      if (part->BaseAmount + diff < 0) continue;
      part->SignedAmount += diff;
      part->BaseAmount += diff;
      return;
    }
  }
  MoneyMovementPart reconciliation;
  reconciliation.Source = "other";
  reconciliation.SourceDetail1 = "passive_income_reconciliation";
  reconciliation.SourceDetail2 = detail;
  reconciliation.SignedAmount = diff;
  reconciliation.BaseAmount = std::fabs(diff);
  reconciliation.PeriodSeconds = periodSeconds;
  parts.push_back(reconciliation);
  engine::Log::Warning(Extensions::StringFormat(
      "[MoneyMovement] Passive income reconciliation added: detail={0}; expected={1:F4}; actual={2:F4}; "
      "difference={3:F4}",
      detail, expected, sum, diff));
}

std::vector<MoneyMovementPart> NonZeroCopies(const std::vector<MoneyMovementPart>& parts) {
  std::vector<MoneyMovementPart> copies;
  copies.reserve(parts.size());
  for (const MoneyMovementPart& part : parts)
    if (!part.IsZero()) copies.push_back(part.Clone());
  return copies;
}

void MergeInto(std::vector<MoneyMovementPart>& sources, const std::vector<MoneyMovementPart>& parts) {
  for (const MoneyMovementPart& part : parts) {
    if (part.IsZero()) continue;
    const std::string key = part.GetAggregationKey();
    // Copies appended earlier in this loop are searched too, so parts sharing a key within `parts`
    // also end up as one source.
    const auto source = std::find_if(sources.begin(), sources.end(), [&](const MoneyMovementPart& s) {
      return s.GetAggregationKey() == key;
    });
    if (source != sources.end()) {
      source->Add(part);
    } else {
      sources.push_back(part.Clone());
    }
  }
}

}  // namespace PassiveIncomeParts
