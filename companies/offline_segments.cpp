#include "companies/offline_segments.h"

#include <algorithm>

#include "companies/my_company.h"

namespace Companies {

using base::DateTime;

float SegmentedOfflineIncome(MyCompany& company, DateTime exitTime, DateTime returnTime,
                             std::vector<DateTime> boundaries, const std::function<float(DateTime)>& baseIncomeAt,
                             const std::function<float(DateTime, DateTime)>& multiplierOf) {
  if (exitTime >= returnTime) return 0;
  std::vector<DateTime> points = {exitTime, returnTime};
  for (const DateTime t : boundaries)
    if (t > exitTime && t < returnTime) points.push_back(t);
  std::sort(points.begin(), points.end());
  float sum = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const DateTime t1 = points[i];
    const DateTime t2 = points[i + 1];
    if (t1 >= t2) continue;
    sum += multiplierOf(t1, t2) * company.RegisterOfflineBaseEarning(t1, t2, baseIncomeAt(t1));
  }
  return sum;
}

}  // namespace Companies
