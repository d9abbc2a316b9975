#pragma once
// A line chart's model: points, axis ranges and labels, and the points mapped into the unit
// square for a renderer. No drawing happens here.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace charts {

// A label placed along an axis at a position in data units.
struct AxisLabel {
  std::string text;
  float position = 0;
};

struct Range {
  float min = 0;
  float max = 1;
  bool operator==(const Range&) const = default;
};

class LineChart {
 public:
  // Points with a non-finite coordinate are dropped (the call then returns false). Only the
  // newest MaxPoints() are kept.
  bool SetPoints(std::vector<engine::Vector2> points);
  bool AddPoint(engine::Vector2 point);
  // Adds a point one unit right of the last one (x 0 for the first).
  bool AddValue(float y);
  void Clear() { points_.clear(); }
  const std::vector<engine::Vector2>& Points() const { return points_; }

  // 0 keeps every point; otherwise the oldest go first.
  void SetMaxPoints(size_t maxPoints);
  size_t MaxPoints() const { return maxPoints_; }

  // A fixed y range; false (and the range unchanged) unless min < max, both finite.
  bool SetYRange(float min, float max);
  // The y range follows the points; includeZero stretches it to take in 0 (bar-like baselines).
  void SetAutoYRange(bool includeZero = false);
  bool HasFixedYRange() const { return fixedY_.has_value(); }
  // The ranges in use. Auto ranges span the points; a flat series gets one unit centred on its
  // value, an empty one 0..1.
  Range YRange() const;
  Range XRange() const;

  // Data values into 0..1 of the current ranges, clamped (values outside a fixed range pin to
  // its edge).
  float NormalizeX(float x) const;
  float NormalizeY(float y) const;
  std::vector<engine::Vector2> Normalized() const;

  std::optional<float> MinValue() const;
  std::optional<float> MaxValue() const;
  std::optional<float> LastValue() const;

  void SetXLabels(std::vector<AxisLabel> labels) { xLabels_ = std::move(labels); }
  void SetYLabels(std::vector<AxisLabel> labels) { yLabels_ = std::move(labels); }
  const std::vector<AxisLabel>& XLabels() const { return xLabels_; }
  const std::vector<AxisLabel>& YLabels() const { return yLabels_; }

  void SetLineColor(engine::Color c) { lineColor_ = c; }
  engine::Color LineColor() const { return lineColor_; }
  // The area under the line, shaded from `bottom` at the foot of the plot to `top` at the line;
  // none unless set.
  struct Area {
    engine::Color bottom, top;
  };
  void SetArea(Area area) { area_ = area; }
  const std::optional<Area>& AreaColors() const { return area_; }
  // Horizontal grid lines at the y labels' positions; none unless set.
  void SetGridColor(engine::Color c) { gridColor_ = c; }
  const std::optional<engine::Color>& GridColor() const { return gridColor_; }

 private:
  void Trim();

  std::vector<engine::Vector2> points_;
  size_t maxPoints_ = 0;
  std::optional<Range> fixedY_;
  bool includeZero_ = false;
  std::vector<AxisLabel> xLabels_, yLabels_;
  engine::Color lineColor_ = engine::Color::White();
  std::optional<Area> area_;
  std::optional<engine::Color> gridColor_;
};

}  // namespace charts
