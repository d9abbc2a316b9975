/*
 * Builds filled and stroked shapes out of ImGui draw-list primitives, favouring axis-aligned
 * rectangles of one colour over triangles. Rectangles, points and polylines come in with y up and
 * pass through Point, TopLeft or BottomRight first; the outline builders and FillConvex already
 * work in draw space, so their results can be handed on without another flip. RadialFill and the
 * pie form of Arc only compute an outline and leave the triangles to Fan. Shapes are appended to
 * the one list the painter refers to, so the order of calls is the stacking order, and a vertex
 * index taken before drawing marks what a later RotateSince turns.
 */
#include "frontend/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace frontend {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// The direction of an angle measured clockwise from up, in draw space (y down).
ImVec2 Direction(float degrees) { return {std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)}; }

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255.0f)); }

}  // namespace

ImU32 PackColor(engine::Color c, float alpha) {
  return IM_COL32(Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha));
}

ImVec2 Painter::Point(engine::Vector2 p) const {
  const engine::Vector2 d = FlipY(p, height_);
  return {d.x, d.y};
}

// ImGui keeps clip rectangles on a stack, so each push needs its own PopClip.
void Painter::PushClip(const engine::Rect& r) { list_.PushClipRect(TopLeft(r), BottomRight(r), true); }

// Paints everything but the hole in separate pieces: full-width bands above and below, side bands
// beside the straight part of the hole, and pixel rows for the rounded corners. The strokes of the
// soft edge then go on top, inside the hole.
void Painter::FillAroundHole(const engine::Rect& area, const engine::Rect& hole, float radius, float softness,
                             engine::Color color) {
  const ImVec2 a = TopLeft(area), b = BottomRight(area);
  // The hole in draw space, kept inside the area.
  const ImVec2 h0{std::clamp(TopLeft(hole).x, a.x, b.x), std::clamp(TopLeft(hole).y, a.y, b.y)};
  // The far corner is clamped from h0 rather than from the area's corner, so a hole lying wholly
  // outside collapses to zero size and no band gets its corners swapped.
  const ImVec2 h1{std::clamp(BottomRight(hole).x, h0.x, b.x), std::clamp(BottomRight(hole).y, h0.y, b.y)};
  const ImU32 packed = PackColor(color);
  list_.AddRectFilled(a, {b.x, h0.y}, packed);
  list_.AddRectFilled({a.x, h1.y}, b, packed);
  // Half the hole's shorter side is the largest radius that fits; beyond it the side bands below
  // would turn upside down.
  const float r = std::max(0.0f, std::min({radius, (h1.x - h0.x) / 2, (h1.y - h0.y) / 2}));
  list_.AddRectFilled({a.x, h0.y + r}, {h0.x, h1.y - r}, packed);
  list_.AddRectFilled({h1.x, h0.y + r}, {b.x, h1.y - r}, packed);
  // The corners, a row of a pixel at a time, reaching into the hole as far as its rounding.
  for (float y = 0; y < r; y += 1) {
    const float dy = r - (y + 0.5f);
    // How far the rounded edge stands in from the hole's side at the middle of this row. The max
    // matters for radii under half a pixel: with r = 0.2, dy is -0.3 and r * r - dy * dy is
    // negative, which would give NaN.
    const float inset = r - std::sqrt(std::max(0.0f, r * r - dy * dy));
    // The last row takes only what is left of the radius: r = 2.5 gives rows of 1, 1 and 0.5, so
    // they meet the side bands without running over them.
    const float step = std::min(1.0f, r - y);
    for (const float top : {h0.y + y, h1.y - y - step}) {
      list_.AddRectFilled({a.x, top}, {h0.x + inset, top + step}, packed);
      list_.AddRectFilled({h1.x - inset, top}, {b.x, top + step}, packed);
    }
  }
  // The soft edge: strokes inside the hole, fading as they go in.
  constexpr float kStroke = 2;
  // A softness of 10 gives 5 strokes centred 1, 3, 5, 7 and 9 pixels inside the hole, with alpha
  // shares of 5/6 down to 1/6. Under 2 there is no soft edge at all.
  const int strokes = static_cast<int>(softness / kStroke);
  for (int i = 0; i < strokes; ++i) {
    const float in = kStroke * (static_cast<float>(i) + 0.5f);
    // In a small hole the strokes stop before their opposite sides would meet and cross.
    if (h1.x - h0.x <= 2 * in || h1.y - h0.y <= 2 * in) break;
    const float fade = 1 - (static_cast<float>(i) + 1) / (static_cast<float>(strokes) + 1);
    list_.AddRect({h0.x + in, h0.y + in}, {h1.x - in, h1.y - in}, PackColor(color, fade), std::max(0.0f, r - in), 0,
                  kStroke);
  }
}

void Painter::FillRect(const engine::Rect& r, ImU32 color, float rounding) {
  const ImVec2 a = TopLeft(r), b = BottomRight(r);
  // Limits the radius to half the shorter side, so the middle box and the two ends never overlap;
  // a square with a large enough rounding becomes a circle.
  rounding = std::min({rounding, (b.x - a.x) / 2, (b.y - a.y) / 2});
  if (rounding < 1) {
    list_.AddRectFilled(a, b, color);
    return;
  }
  // A software renderer fills axis-aligned quads of one colour as rectangles, far faster than
  // triangles: the box is its middle, a row of a pixel for each line of the rounded ends, and
  // a soft stroke along the four arcs.
  list_.AddRectFilled({a.x, a.y + rounding}, {b.x, b.y - rounding}, color);
  for (float y = 0; y < rounding; y += 1) {
    const float dy = rounding - (y + 0.5f);
    // The row's distance from the box's side to the arc: with a rounding of 8, the first row has
    // dy = 7.5 and starts about 5.2 pixels in. The same inset serves the top row and its mirror at
    // the bottom.
    const float inset = rounding - std::sqrt(std::max(0.0f, rounding * rounding - dy * dy));
    // The min, like the max below, cuts the last row short when the rounding is not a whole
    // number, so that it ends where the middle box begins.
    list_.AddRectFilled({a.x + inset, a.y + y}, {b.x - inset, std::min(a.y + y + 1, a.y + rounding)}, color);
    list_.AddRectFilled({a.x + inset, std::max(b.y - y - 1, b.y - rounding)}, {b.x - inset, b.y - y}, color);
  }
  const ImVec2 corners[] = {{a.x + rounding, a.y + rounding},
                            {b.x - rounding, a.y + rounding},
                            {b.x - rounding, b.y - rounding},
                            {a.x + rounding, b.y - rounding}};
  // Quarter circles from the left, top, right and bottom, in ImGui's twelfths of a turn.
  for (int i = 0; i < 4; ++i) {
    // The path of the one-pixel stroke runs half a pixel inside the arc, which puts its outer side
    // on the box's true edge. The steps go 6 to 9, 9 to 12, 12 to 15 and 15 to 18, matching the
    // order of the corners above.
    list_.PathArcToFast(corners[i], rounding - 0.5f, 6 + 3 * i, 9 + 3 * i);
    list_.PathStroke(color, ImDrawFlags_None, 1.0f);
  }
}

// Scans the outline row by row: each row's middle is intersected with the edges, and the leftmost
// and rightmost crossings bound one rectangle. That holds only for convex shapes, since a dent
// would be filled over. The points may run either way round, and the last joins the first by
// itself, so it need not be repeated.
void Painter::FillConvex(const std::vector<ImVec2>& outline, ImU32 top, ImU32 bottom) {
  const size_t n = outline.size();
  if (n < 3) return;
  float minY = outline[0].y, maxY = outline[0].y;
  for (const ImVec2& p : outline) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  const ImVec4 a = ImGui::ColorConvertU32ToFloat4(top), b = ImGui::ColorConvertU32ToFloat4(bottom);
  auto colorAt = [&](float y) {
    if (top == bottom) return top;
    // A flat outline has no height to divide by and takes the top colour.
    const float t = maxY > minY ? std::clamp((y - minY) / (maxY - minY), 0.0f, 1.0f) : 0.0f;
    return ImGui::ColorConvertFloat4ToU32(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
  };
  for (float y = std::floor(minY); y < maxY; y += 1) {
    const float mid = y + 0.5f;
    float left = FLT_MAX, right = -FLT_MAX;
    for (size_t i = 0; i < n; ++i) {
      const ImVec2 p = outline[i], q = outline[(i + 1) % n];
      // An edge counts only when its ends lie on different sides of the row's middle, with a point
      // exactly on it counted as above. This skips horizontal edges too, so the division below
      // never has a zero divisor.
      if ((p.y <= mid) == (q.y <= mid)) continue;
      const float x = p.x + (mid - p.y) / (q.y - p.y) * (q.x - p.x);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    // A row whose middle no edge crosses keeps left at FLT_MAX and right at -FLT_MAX, and so draws
    // nothing.
    if (right > left) list_.AddRectFilled({left, y}, {right, y + 1}, colorAt(mid));
  }
  // The soft edge, shaded as the rows are.
  const int mark = Mark();
  list_.AddPolyline(outline.data(), static_cast<int>(n), top, ImDrawFlags_Closed, 1.0f);
  if (top != bottom)
    for (int i = mark; i < list_.VtxBuffer.Size; ++i) list_.VtxBuffer[i].col = colorAt(list_.VtxBuffer[i].pos.y);
}

std::vector<ImVec2> Painter::CircleOutline(ImVec2 centre, float radius) {
  // One segment for every 3 pixels of radius, within limits: a radius of 90 gives 30 points, 20
  // gives the minimum of 16 and 300 the maximum of 64.
  const int segments = std::clamp(static_cast<int>(radius / 3), 16, 64);
  std::vector<ImVec2> points;
  points.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
  }
  return points;
}

std::vector<ImVec2> Painter::RoundedOutline(ImVec2 min, ImVec2 max, float rounding) {
  rounding = std::min({rounding, (max.x - min.x) / 2, (max.y - min.y) / 2});
  // A rounding of 20 gives 5 steps, so 6 points a corner and 24 in all. The straight sides need no
  // points of their own, as they join the end of one corner to the start of the next.
  const int steps = std::clamp(static_cast<int>(rounding / 4), 2, 10);
  const ImVec2 corners[] = {{max.x - rounding, max.y - rounding},
                            {min.x + rounding, max.y - rounding},
                            {min.x + rounding, min.y + rounding},
                            {max.x - rounding, min.y + rounding}};
  std::vector<ImVec2> points;
  // Quarter turns from the bottom right, clockwise on screen (y down).
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= steps; ++i) {
      const float a = std::numbers::pi_v<float> / 2 * (static_cast<float>(c) + static_cast<float>(i) / static_cast<float>(steps));
      points.push_back({corners[c].x + std::cos(a) * rounding, corners[c].y + std::sin(a) * rounding});
    }
  return points;
}

void Painter::VerticalGradient(const engine::Rect& r, engine::Color top, engine::Color bottom, float alpha) {
  // Bands of one colour each, which a software renderer fills as rectangles; a band a few
  // pixels tall shows no step on a screen's gradients.
  const ImVec2 a = TopLeft(r), b = BottomRight(r);
  // A height of 120 gives 20 bands of 6 pixels. From 384 pixels up the count stays at 64 and the
  // bands grow taller instead.
  const int bands = std::clamp(static_cast<int>((b.y - a.y) / 6), 1, 64);
  const float step = (b.y - a.y) / static_cast<float>(bands);
  for (int i = 0; i < bands; ++i) {
    // Dividing by bands - 1 makes the first band exactly the top colour and the last exactly the
    // bottom one; a single band takes the mix halfway and avoids dividing by zero.
    const float t = bands == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(bands - 1);
    // Neighbouring bands round the same boundary, so they meet on a whole pixel with neither gap
    // nor overlap.
    const float y0 = std::round(a.y + step * static_cast<float>(i)), y1 = std::round(a.y + step * static_cast<float>(i + 1));
    list_.AddRectFilled({a.x, y0}, {b.x, y1}, PackColor(engine::Color::Lerp(top, bottom, t), alpha));
  }
}

void Painter::Texture(ImTextureID texture, const engine::Rect& r, ImU32 tint) {
  list_.AddImage(texture, TopLeft(r), BottomRight(r), {0, 0}, {1, 1}, tint);
}

void Painter::RadialFill(const engine::Rect& r, ImTextureID texture, ImU32 tint, float startDegrees,
                         float sweepDegrees) {
  // A counter-clockwise sweep becomes the same area swept clockwise: start 90 with sweep -30 turns
  // into start 60 with sweep 30. The corner search below relies on a positive sweep.
  if (sweepDegrees < 0) {
    startDegrees += sweepDegrees;
    sweepDegrees = -sweepDegrees;
  }
  sweepDegrees = std::min(sweepDegrees, 360.0f);
  if (sweepDegrees <= 0 || r.width <= 0 || r.height <= 0) return;
  const ImVec2 min = TopLeft(r), max = BottomRight(r);
  const ImVec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
  const float hw = r.width / 2, hh = r.height / 2;
  // Where a ray from the centre leaves the rectangle.
  auto edgePoint = [&](float degrees) {
    const ImVec2 d = Direction(degrees);
    // A ray parallel to a pair of sides never reaches them; FLT_MAX lets the other pair decide.
    const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : FLT_MAX;
    const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : FLT_MAX;
    const float t = std::min(tx, ty);
    return ImVec2{centre.x + d.x * t, centre.y + d.y * t};
  };
  // The outline runs along the edges, so besides both ends only the corners inside the sweep matter.
  const float corner = std::atan2(hw, hh) / kDegrees;
  // The rectangle's corners as clockwise angles from up, in rising order. A square has 45, 135,
  // 225 and 315; one of 200 by 100 has its first at about 63.4.
  const float corners[] = {corner, 180 - corner, 180 + corner, 360 - corner};
  // Brings the start into one turn, also from below zero: -30 becomes 330. With the sweep capped
  // at 360 the end stays within two turns, which is why the loop below tries each corner twice.
  const float start = std::fmod(std::fmod(startDegrees, 360.0f) + 360.0f, 360.0f);
  std::vector<ImVec2> outline{edgePoint(start)};
  // Points must be added in sweep order, as Fan joins neighbours. For a square, start 300 and
  // sweep 120 end at 420, so the corners at 315 and 405 go between the two ends. The strict
  // comparisons leave out a corner that an end already covers.
  for (float turn = 0; turn < 720; turn += 360)
    for (float c : corners)
      if (c + turn > start && c + turn < start + sweepDegrees) outline.push_back(edgePoint(c + turn));
  outline.push_back(edgePoint(start + sweepDegrees));
  Fan(centre, outline, texture, {0, 0}, {1, 1}, min, max, tint);
}

void Painter::Fan(ImVec2 centre, const std::vector<ImVec2>& outline, ImTextureID texture, ImVec2 uvMin,
                  ImVec2 uvMax, ImVec2 posMin, ImVec2 posMax, ImU32 color) {
  if (outline.size() < 2) return;
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  auto uv = [&](ImVec2 p) {
    // Without a texture, vertices sample the font atlas's white pixel, leaving the plain colour;
    // this relies on the atlas being the list's current texture.
    if (!texture) return white;
    // Coordinates follow from the position within the whole rectangle, so a changing sweep
    // uncovers the image without moving or stretching it.
    const float u = (p.x - posMin.x) / std::max(posMax.x - posMin.x, 1e-6f);
    const float v = (p.y - posMin.y) / std::max(posMax.y - posMin.y, 1e-6f);
    return ImVec2{uvMin.x + u * (uvMax.x - uvMin.x), uvMin.y + v * (uvMax.y - uvMin.y)};
  };
  // The texture is set before reserving, because the reserved indices are counted into the draw
  // command current at that moment.
  if (texture) list_.PushTextureID(texture);
  // The outline is not closed here: a full turn needs its first point again at the end, as both
  // callers supply it.
  const int triangles = static_cast<int>(outline.size()) - 1;
  list_.PrimReserve(triangles * 3, triangles * 3);
  for (int i = 0; i < triangles; ++i) {
    list_.PrimVtx(centre, uv(centre), color);
    list_.PrimVtx(outline[i], uv(outline[i]), color);
    list_.PrimVtx(outline[i + 1], uv(outline[i + 1]), color);
  }
  if (texture) list_.PopTextureID();
}

void Painter::Arc(engine::Vector2 centre, float innerRadius, float outerRadius, float startDegrees,
                  float sweepDegrees, ImU32 color) {
  // A zero sweep has to leave here, since the overlap further down divides by it.
  if (outerRadius <= 0 || sweepDegrees == 0) return;
  sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
  const ImVec2 c = Point(centre);
  // Steps of at most 5 degrees: a sweep of 90 gives 18, and a tiny one still gets 2.
  const int segments = std::max(2, static_cast<int>(std::ceil(std::abs(sweepDegrees) / 5.0f)));
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  // extraSteps is a fraction of a step: for a sweep of 90 in 18 steps the overlap is 0.1, half a
  // degree. It follows the sweep's sign, so it reaches forward in either direction.
  auto at = [&](float radius, int i, float extraSteps = 0) {
    const ImVec2 d = Direction(startDegrees + sweepDegrees * (static_cast<float>(i) + extraSteps) /
                                                  static_cast<float>(segments));
    return ImVec2{c.x + d.x * radius, c.y + d.y * radius};
  };
  if (innerRadius <= 0) {
    std::vector<ImVec2> outline;
    for (int i = 0; i <= segments; ++i) outline.push_back(at(outerRadius, i));
    Fan(c, outline, nullptr, {}, {}, {}, {}, color);
    return;
  }
  // A software rasterizer can leave a hairline unpainted along an edge that two triangles share:
  // each step reaches half a degree into the next one (the next arc's first step covers the last
  // one's), and is drawn split along both of its diagonals.
  const float overlap = 0.5f * static_cast<float>(segments) / std::abs(sweepDegrees);
  list_.PrimReserve(segments * 12, segments * 12);
  for (int i = 0; i < segments; ++i) {
    const ImVec2 a = at(innerRadius, i), b = at(outerRadius, i), a2 = at(innerRadius, i + 1, overlap),
                 b2 = at(outerRadius, i + 1, overlap);
    // Four triangles: the first two split the step along a to b2, the others along b to a2. These
    // 12 vertices for each step must match the amount reserved above.
    for (ImVec2 p : {a, b, b2, a, b2, a2, a, b, a2, b, b2, a2}) list_.PrimVtx(p, white, color);
  }
}

void Painter::AreaUnder(const std::vector<engine::Vector2>& points, float baseY, ImU32 top, ImU32 bottom) {
  if (points.size() < 2) return;
  const float base = Point({0, baseY}).y;
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  for (size_t i = 1; i < points.size(); ++i) {
    const ImVec2 a = Point(points[i - 1]), b = Point(points[i]);
    list_.PrimReserve(6, 4);
    // Read after PrimReserve, which can restart the index count when 16-bit indices run out, and
    // before the vertices are written, as each write advances it.
    const auto first = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
    list_.PrimWriteVtx(a, uv, top);
    list_.PrimWriteVtx(b, uv, top);
    list_.PrimWriteVtx({b.x, base}, uv, bottom);
    list_.PrimWriteVtx({a.x, base}, uv, bottom);
    for (int k : {0, 1, 2, 0, 2, 3}) list_.PrimWriteIdx(static_cast<ImDrawIdx>(first + k));
  }
}

void Painter::Polyline(const std::vector<engine::Vector2>& points, ImU32 color, float thickness) {
  if (points.size() < 2) return;
  std::vector<ImVec2> drawn;
  drawn.reserve(points.size());
  for (engine::Vector2 p : points) drawn.push_back(Point(p));
  list_.AddPolyline(drawn.data(), static_cast<int>(drawn.size()), color, ImDrawFlags_None, thickness);
}

void Painter::RotateSince(int mark, engine::Vector2 pivot, float degrees) {
  if (degrees == 0) return;
  // Counter-clockwise on screen for positive angles, as the engine's rotation turns.
  const float s = std::sin(degrees * kDegrees), co = std::cos(degrees * kDegrees);
  const ImVec2 p = Point(pivot);
  // The mark is an index, so it stays valid when the buffer is reallocated as it grows. Only
  // vertex positions turn; clip rectangles keep their place.
  for (int i = mark; i < list_.VtxBuffer.Size; ++i) {
    ImVec2& v = list_.VtxBuffer[i].pos;
    const float dx = v.x - p.x, dy = v.y - p.y;
    // With y down, 90 degrees takes a point 10 to the right of the pivot to 10 above it. The
    // offsets are read beforehand because v refers to the vertex being overwritten.
    v = {p.x + dx * co + dy * s, p.y - dx * s + dy * co};
  }
}

}  // namespace frontend
