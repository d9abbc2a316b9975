#pragma once
// The payout timer's configuration asset. It belongs to the businesses' namespace but lives here
// because the passive income, a lower layer, reads it too.
#include "platform/json/record.h"

namespace Companies {

// How many passive-income payouts are made per hour; a payout is one hour's income / CountPiece.
struct UpdateIncomeTimer {
  int CountPiece = 1;
};
SERIAL_RECORD(UpdateIncomeTimer, CountPiece)

}  // namespace Companies
