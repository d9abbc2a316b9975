/*
 * Turns segment values into arcs and percentage texts. Total, Arcs and PercentText share one test
 * for which segments count, so the shares they give agree. Nothing is cached: each call sums the
 * segments anew.
 */
#include "platform/charts/pie_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace charts {

namespace {
bool TakesPart(const Segment& s) { return std::isfinite(s.value) && s.value > 0; }
}  // namespace

double PieChart::Total() const {
  double total = 0;
  for (const auto& s : segments_)
    if (TakesPart(s)) total += s.value;
  return total;
}

std::vector<Arc> PieChart::Arcs() const {
  std::vector<Arc> arcs;
  const double total = Total();
  // No segment takes part when the total is 0, and finite values can still add up to infinity;
  // both give no arcs.
  if (!(total > 0) || !std::isfinite(total)) return arcs;
  // Angles come from running sums, so rounding never accumulates and the last arc ends at 360.
  double before = 0;
  for (size_t i = 0; i < segments_.size(); ++i) {
    if (!TakesPart(segments_[i])) continue;
    const double after = before + segments_[i].value;
    // Values 1, 1 and 2 start at 0, 90 and 180 degrees. Total adds the same values in the same
    // order, so the last sum equals it and the circle closes.
    const double start = before / total * 360.0;
    const double end = after / total * 360.0;
    // The index is the segment's own, which differs from the arc's position once a segment has
    // been skipped.
    arcs.push_back({i, static_cast<float>(start), static_cast<float>(end - start), segments_[i].value / total});
    before = after;
  }
  return arcs;
}

std::string PieChart::PercentText(size_t segment) const {
  if (segment >= segments_.size()) return {};
  const double total = Total();
  const Segment& s = segments_[segment];
  const double percent = TakesPart(s) && std::isfinite(total) ? s.value / total * 100.0 : 0.0;
  char buf[32];
  // At most "100.000000%" is written, as the decimals are clamped to 6, so the buffer is large
  // enough.
  std::snprintf(buf, sizeof buf, "%.*f%%", percentDecimals_, percent);
  return buf;
}

void PieChart::SetPercentDecimals(int decimals) { percentDecimals_ = std::clamp(decimals, 0, 6); }

void RingChart::SetInnerRadiusRatio(float ratio) {
  // clamp would let NaN through, because both of its comparisons are false.
  if (!std::isnan(ratio)) innerRadiusRatio_ = std::clamp(ratio, 0.0f, 0.95f);
}

}  // namespace charts
