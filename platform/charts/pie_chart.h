#pragma once
// Pie and ring chart models: segments, their angles and percentage texts. No drawing happens here.
//
// Angles are degrees clockwise from 12 o'clock. Only segments with a finite positive value take
// part: zero, negative and non-finite ones get no arc and count 0% (a legend may still list them).
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace charts {

struct Segment {
  std::string label;
  double value = 0;
  engine::Color color = engine::Color::White();
};

struct Arc {
  size_t segment = 0;     // index into Segments()
  float startAngle = 0;   // degrees clockwise from 12 o'clock
  float sweep = 0;        // degrees; the arcs of a chart add up to exactly 360
  double fraction = 0;    // share of the total, 0..1
};

class PieChart {
 public:
  void SetSegments(std::vector<Segment> segments) { segments_ = std::move(segments); }
  void AddSegment(Segment segment) { segments_.push_back(std::move(segment)); }
  void Clear() { segments_.clear(); }
  const std::vector<Segment>& Segments() const { return segments_; }

  // The sum of the values that take part.
  double Total() const;
  // One arc per segment that takes part, in segment order, starting at 12 o'clock.
  std::vector<Arc> Arcs() const;
  // The segment's share as "42%", rounded to the chart's decimals (an exact half goes to the
  // even digit); "" for an index out of range.
  std::string PercentText(size_t segment) const;
  // Decimals of the percentage texts, 0..6 (clamped).
  void SetPercentDecimals(int decimals);
  int PercentDecimals() const { return percentDecimals_; }

 private:
  std::vector<Segment> segments_;
  int percentDecimals_ = 0;
};

// A pie with a hole: the inner radius as a share of the outer one.
class RingChart : public PieChart {
 public:
  // Clamped to 0..0.95 so that the ring stays visible; NaN is ignored.
  void SetInnerRadiusRatio(float ratio);
  float InnerRadiusRatio() const { return innerRadiusRatio_; }

 private:
  float innerRadiusRatio_ = 0.6f;
};

}  // namespace charts
