/*
 * Keeps a chart's points and maps them into the unit square. The setters let only finite points in
 * and trim the oldest; the ranges are worked out from the points at each call, so nothing needs
 * refreshing after a change. The Normalize functions then place values within those ranges.
 */
#include "platform/charts/line_chart.h"

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

bool ByX(engine::Vector2 a, engine::Vector2 b) { return a.x < b.x; }
bool ByY(engine::Vector2 a, engine::Vector2 b) { return a.y < b.y; }

// NaN compares false with everything, which would upset the minimum and maximum searches below, so
// such points are kept out at the door.
bool Finite(engine::Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The span of the values, widened to one unit around a single value.
Range Span(float lo, float hi) {
  if (lo < hi) return {lo, hi};
  // A flat series at 3 gets 2.5 to 3.5, which makes Normalize place it halfway up, at 0.5.
  return {lo - 0.5f, lo + 0.5f};
}

float Normalize(float v, Range r) { return std::clamp((v - r.min) / (r.max - r.min), 0.0f, 1.0f); }

}  // namespace

bool LineChart::SetPoints(std::vector<engine::Vector2> points) {
  const size_t before = points.size();
  std::erase_if(points, [](engine::Vector2 p) { return !Finite(p); });
  const bool allKept = points.size() == before;
  points_ = std::move(points);
  // Trimming comes after the non-finite points are gone, so they don't use up places: with a limit
  // of 3, four points of which one is NaN keep the other three. Trimming doesn't affect the result
  // returned.
  Trim();
  return allKept;
}

bool LineChart::AddPoint(engine::Vector2 point) {
  if (!Finite(point)) return false;
  points_.push_back(point);
  Trim();
  return true;
}

// The next x follows from the last point rather than from the count, so trimming old points
// doesn't disturb it: after x 7 comes 8.
bool LineChart::AddValue(float y) { return AddPoint({points_.empty() ? 0.0f : points_.back().x + 1, y}); }

void LineChart::SetMaxPoints(size_t maxPoints) {
  maxPoints_ = maxPoints;
  Trim();
}

void LineChart::Trim() {
  // Oldest means first added, not smallest x. With five points and a limit of 3, the first two go.
  if (maxPoints_ > 0 && points_.size() > maxPoints_)
    points_.erase(points_.begin(), points_.end() - static_cast<std::ptrdiff_t>(maxPoints_));
}

bool LineChart::SetYRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max) || !(min < max)) return false;
  fixedY_ = Range{min, max};
  return true;
}

void LineChart::SetAutoYRange(bool includeZero) {
  // The includeZero choice has no effect while a fixed range is set, because YRange returns that
  // one first.
  fixedY_.reset();
  includeZero_ = includeZero;
}

Range LineChart::YRange() const {
  if (fixedY_) return *fixedY_;
  if (points_.empty()) return {};
  // Both optionals hold a value here, since the empty case has already returned.
  float min = *MinValue(), max = *MaxValue();
  if (includeZero_) {
    min = std::min(min, 0.0f);
    max = std::max(max, 0.0f);
  }
  return Span(min, max);
}

Range LineChart::XRange() const {
  if (points_.empty()) return {};
  // Points may come in any x order, so the ends are searched for rather than taken from the first
  // and last point.
  auto [lo, hi] = std::minmax_element(points_.begin(), points_.end(), ByX);
  return Span(lo->x, hi->x);
}

float LineChart::NormalizeX(float x) const { return Normalize(x, XRange()); }
float LineChart::NormalizeY(float y) const { return Normalize(y, YRange()); }

std::vector<engine::Vector2> LineChart::Normalized() const {
  // The ranges are taken once for all points; calling NormalizeX and NormalizeY for each would
  // search the whole list every time.
  const Range xr = XRange(), yr = YRange();
  std::vector<engine::Vector2> out;
  out.reserve(points_.size());
  for (auto p : points_) out.push_back({Normalize(p.x, xr), Normalize(p.y, yr)});
  return out;
}

std::optional<float> LineChart::MinValue() const {
  if (points_.empty()) return std::nullopt;
  return std::min_element(points_.begin(), points_.end(), ByY)->y;
}

std::optional<float> LineChart::MaxValue() const {
  if (points_.empty()) return std::nullopt;
  return std::max_element(points_.begin(), points_.end(), ByY)->y;
}

std::optional<float> LineChart::LastValue() const {
  if (points_.empty()) return std::nullopt;
  return points_.back().y;
}

}  // namespace charts
