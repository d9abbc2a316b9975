#pragma once
// The income of an absence whose rate changes at known times: the absence is cut at each
// boundary that falls inside it, and each segment, in time order, earns its multiplier times the
// base registered for it (MyCompany::RegisterOfflineBaseEarning, with the base at the segment's
// start). Every kind that computes an offline income by pieces goes through these segments; one
// whose rate also changes inside a segment walks them itself (OfflineSegments).
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/datetime.h"

namespace Companies {

class MyCompany;

// The segments of the absence in time order, cut at each boundary strictly inside it; none when
// exitTime >= returnTime.
std::vector<std::pair<base::DateTime, base::DateTime>> OfflineSegments(base::DateTime exitTime,
                                                                       base::DateTime returnTime,
                                                                       std::vector<base::DateTime> boundaries);

// 0 when exitTime >= returnTime; boundaries outside the absence are ignored.
float SegmentedOfflineIncome(MyCompany& company, base::DateTime exitTime, base::DateTime returnTime,
                             std::vector<base::DateTime> boundaries,
                             const std::function<float(base::DateTime)>& baseIncomeAt,
                             const std::function<float(base::DateTime, base::DateTime)>& multiplierOf);

}  // namespace Companies
