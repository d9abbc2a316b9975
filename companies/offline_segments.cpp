/*
 * Turns an absence into ordered, gapless segments and sums their income, while the company tracks
 * each segment's base for the later settlement.
 */
#include "companies/offline_segments.h"

#include <algorithm>
#include <utility>

#include "companies/my_company.h"

namespace Companies {

using base::DateTime;

std::vector<std::pair<DateTime, DateTime>> OfflineSegments(DateTime exitTime, DateTime returnTime,
                                                           std::vector<DateTime> boundaries) {
  std::vector<std::pair<DateTime, DateTime>> segments;
  if (exitTime >= returnTime) return segments;
  std::vector<DateTime> points = {exitTime, returnTime};
  for (const DateTime t : boundaries)
    if (t > exitTime && t < returnTime) points.push_back(t);
  std::sort(points.begin(), points.end());
  // Coinciding boundaries leave equal neighbours, which the strict comparison skips: 10:00 to
  // 14:00 cut at 12:00 twice gives 10:00-12:00 and 12:00-14:00.
  for (size_t i = 0; i + 1 < points.size(); ++i)
    if (points[i] < points[i + 1]) segments.emplace_back(points[i], points[i + 1]);
  return segments;
}

float SegmentedOfflineIncome(MyCompany& company, DateTime exitTime, DateTime returnTime,
                             std::vector<DateTime> boundaries, const std::function<float(DateTime)>& baseIncomeAt,
                             const std::function<float(DateTime, DateTime)>& multiplierOf) {
  float sum = 0;
  // The base is sampled at t1 alone, so a change without its own boundary is missed until the next
  // segment. Callers reset the company's tracking first, or earlier bases would also count towards
  // the specialist's share.
  for (const auto& [t1, t2] : OfflineSegments(exitTime, returnTime, std::move(boundaries)))
    sum += multiplierOf(t1, t2) * company.RegisterOfflineBaseEarning(t1, t2, baseIncomeAt(t1));
  return sum;
}

}  // namespace Companies
