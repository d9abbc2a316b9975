/*
 * Checks how chart models turn raw data into geometry: line points into unit-square coordinates,
 * pie values into clockwise arcs and percent texts. The two parameterised suites run one body over
 * a table of cases, so a new case is one more row. The plain tests cover state that changes over
 * several calls, such as the point limit, rejected input and clamped settings. The last test
 * covers a view that holds one chart and hands it out by kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/charts/chart_view.h"
#include "platform/charts/line_chart.h"
#include "platform/charts/pie_chart.h"

using charts::LineChart;
using charts::Range;
using engine::Vector2;

namespace {

struct NormalizeCase {
  std::string name;
  std::vector<Vector2> points;
  enum { Auto, AutoWithZero, Fixed } mode;
  std::vector<Vector2> expected;
};

class LineNormalize : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(LineNormalize, MapsPointsIntoTheUnitSquare) {
  const NormalizeCase& c = GetParam();
  LineChart chart;
  chart.SetPoints(c.points);
  if (c.mode == NormalizeCase::AutoWithZero) chart.SetAutoYRange(true);
  if (c.mode == NormalizeCase::Fixed) {
    // The "fixed" case relies on this range: y 10 gives 10 / 40 = 0.25, while 50 and -5 lie
    // outside it and end up at 1 and 0.
    ASSERT_TRUE(chart.SetYRange(0, 40));
  }
  const auto got = chart.Normalized();
  // Must be an ASSERT, since the loop below indexes the expected list by the result's size.
  ASSERT_EQ(got.size(), c.expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].x, c.expected[i].x) << i;
    EXPECT_FLOAT_EQ(got[i].y, c.expected[i].y) << i;
  }
}

// With points 10, 20, 15 the automatic range is 10 to 20, so 15 lands at 0.5; including zero makes
// it 0 to 20, so 10 lands at 0.5 and 15 at 0.75. An axis without any span cannot be divided by, so
// its points sit in the middle at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LineNormalize,
    ::testing::Values(
        NormalizeCase{"auto", {{0, 10}, {1, 20}, {2, 15}}, NormalizeCase::Auto, {{0, 0}, {0.5f, 1}, {1, 0.5f}}},
        NormalizeCase{"zero", {{0, 10}, {1, 20}, {2, 15}}, NormalizeCase::AutoWithZero, {{0, 0.5f}, {0.5f, 1}, {1, 0.75f}}},
        NormalizeCase{"fixed", {{0, 10}, {2, 50}, {4, -5}}, NormalizeCase::Fixed, {{0, 0.25f}, {0.5f, 1}, {1, 0}}},
        NormalizeCase{"flat", {{3, 7}, {5, 7}}, NormalizeCase::Auto, {{0, 0.5f}, {1, 0.5f}}},
        NormalizeCase{"single", {{3, 7}}, NormalizeCase::Auto, {{0.5f, 0.5f}}}),
    [](const auto& info) { return info.param.name; });

TEST(LineChart, KeepsTheNewestPointsAndReportsValues) {
  LineChart chart;
  EXPECT_FALSE(chart.MinValue().has_value());
  EXPECT_FALSE(chart.LastValue().has_value());
  EXPECT_EQ(chart.YRange(), (Range{0, 1}));
  chart.SetMaxPoints(3);
  // The values get x 0 to 3, and the fourth pushes out (0, 5), which leaves minimum 2 and maximum
  // 9.
  for (float y : {5.0f, 9.0f, 2.0f, 7.0f}) EXPECT_TRUE(chart.AddValue(y));
  ASSERT_EQ(chart.Points().size(), 3u);
  EXPECT_EQ(chart.Points().front(), (Vector2{1, 9}));  // the oldest went first; x keeps counting
  EXPECT_EQ(chart.Points().back(), (Vector2{3, 7}));
  EXPECT_EQ(*chart.MinValue(), 2.0f);
  EXPECT_EQ(*chart.MaxValue(), 9.0f);
  EXPECT_EQ(*chart.LastValue(), 7.0f);
  EXPECT_EQ(chart.XRange(), (Range{1, 3}));

  EXPECT_FALSE(chart.AddPoint({4, std::numeric_limits<float>::quiet_NaN()}));
  // False means that at least one point was refused, not that the call had no effect: the old
  // points are replaced by the finite ones.
  EXPECT_FALSE(chart.SetPoints({{0, 1}, {std::numeric_limits<float>::infinity(), 2}, {2, 3}}));
  EXPECT_EQ(chart.Points().size(), 2u);  // the finite ones stay
  // A range without span is refused and the chart stays on its automatic range.
  EXPECT_FALSE(chart.SetYRange(5, 5));
  EXPECT_FALSE(chart.HasFixedYRange());
  chart.SetXLabels({{"Mon", 0}, {"Tue", 2}});
  // The two points left span x 0 to 2, so a label at 2 is at the right edge.
  EXPECT_FLOAT_EQ(chart.NormalizeX(chart.XLabels()[1].position), 1.0f);
}

struct PieCase {
  std::string name;
  std::vector<double> values;
  // Indexes into values, with gaps where a value gets no arc.
  std::vector<size_t> segments;  // of the arcs
  std::vector<float> starts, sweeps;
  std::vector<std::string> percents;  // of every segment
};

class PieArcs : public ::testing::TestWithParam<PieCase> {};

TEST_P(PieArcs, ClockwiseFromTwelveOverPositiveValues) {
  const PieCase& c = GetParam();
  charts::PieChart pie;
  for (size_t i = 0; i < c.values.size(); ++i) pie.AddSegment({"s" + std::to_string(i), c.values[i]});
  const auto arcs = pie.Arcs();
  ASSERT_EQ(arcs.size(), c.segments.size());
  float end = 0;
  for (size_t i = 0; i < arcs.size(); ++i) {
    EXPECT_EQ(arcs[i].segment, c.segments[i]);
    EXPECT_FLOAT_EQ(arcs[i].startAngle, c.starts[i]);
    EXPECT_FLOAT_EQ(arcs[i].sweep, c.sweeps[i]);
    end = arcs[i].startAngle + arcs[i].sweep;
  }
  if (!arcs.empty()) {
    // Compared exactly, unlike the angles above: the last arc has to close the circle without a
    // rounding gap.
    EXPECT_EQ(end, 360.0f);
  }
  for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(pie.PercentText(i), c.percents[i]) << i;
}

// In "ignored" only 3 and 1 count, so the first sweep is 3 / 4 of 360 = 270 and the second arc
// still carries index 4. In "half to even" the shares are 12.5 and 87.5 percent, which round to 12
// and 88. The "thirds" texts add up to 99, as each share is rounded by itself.
INSTANTIATE_TEST_SUITE_P(
    Segments, PieArcs,
    ::testing::Values(
        PieCase{"quarters", {1, 1, 2}, {0, 1, 2}, {0, 90, 180}, {90, 90, 180}, {"25%", "25%", "50%"}},
        PieCase{"ignored", {3, 0, -4, std::nan(""), 1}, {0, 4}, {0, 270}, {270, 90}, {"75%", "0%", "0%", "0%", "25%"}},
        PieCase{"thirds", {1, 1, 1}, {0, 1, 2}, {0, 120, 240}, {120, 120, 120}, {"33%", "33%", "33%"}},
        PieCase{"half to even", {1, 7}, {0, 1}, {0, 45}, {45, 315}, {"12%", "88%"}},
        PieCase{"empty", {0, -1}, {}, {}, {}, {"0%", "0%"}}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in a parameter name.
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(PieChart, TotalDecimalsAndRing) {
  charts::RingChart ring;
  ring.SetSegments({{"a", 1}, {"b", 2}, {"c", -5}});
  EXPECT_DOUBLE_EQ(ring.Total(), 3.0);
  ring.SetPercentDecimals(1);
  EXPECT_EQ(ring.PercentText(0), "33.3%");
  // An index past the last segment gives an empty text instead of an error.
  EXPECT_EQ(ring.PercentText(9), "");
  ring.SetInnerRadiusRatio(2);
  EXPECT_FLOAT_EQ(ring.InnerRadiusRatio(), 0.95f);
  // NaN is ignored and keeps the earlier ratio, which had been clamped from 2 to 0.95.
  ring.SetInnerRadiusRatio(std::nanf(""));
  EXPECT_FLOAT_EQ(ring.InnerRadiusRatio(), 0.95f);
}

TEST(ChartView, HoldsOneModelOfAKind) {
  charts::ChartView view;
  EXPECT_EQ(view.As<LineChart>(), nullptr);
  view.Show<LineChart>().AddValue(4);
  EXPECT_EQ(view.Show<LineChart>().Points().size(), 1u);  // the same chart again
  view.Show<charts::RingChart>();
  EXPECT_EQ(view.As<LineChart>(), nullptr);
  // Lookup goes by the exact kind shown, so a ring is not found when a pie is asked for.
  EXPECT_EQ(view.As<charts::PieChart>(), nullptr);
  EXPECT_NE(view.As<charts::RingChart>(), nullptr);
}

}  // namespace
