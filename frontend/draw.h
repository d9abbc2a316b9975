#pragma once
// Drawing in engine coordinates on an ImGui draw list. The engine's UI space is y-up from the
// bottom-left of the screen; SDL and ImGui are y-down from the top-left. FlipY is the one place
// that converts, both ways (the flip is its own inverse).
#include <imgui.h>

#include <vector>

#include "platform/engine/math.h"

namespace frontend {

inline engine::Vector2 FlipY(engine::Vector2 p, float screenHeight) { return {p.x, screenHeight - p.y}; }

// A colour as ImGui packs it, with its alpha multiplied by `alpha`.
ImU32 PackColor(engine::Color c, float alpha = 1.0f);

class Painter {
 public:
  Painter(ImDrawList& list, float screenHeight) : list_(list), height_(screenHeight) {}

  ImDrawList& List() { return list_; }
  ImVec2 Point(engine::Vector2 p) const;
  // The rectangle's top-left and bottom-right corners in draw space.
  ImVec2 TopLeft(const engine::Rect& r) const { return Point({r.x, r.yMax()}); }
  ImVec2 BottomRight(const engine::Rect& r) const { return Point({r.xMax(), r.y}); }

  // Clips what follows to the rectangle, within the current clip.
  void PushClip(const engine::Rect& r);
  void PopClip() { list_.PopClipRect(); }

  void FillRect(const engine::Rect& r, ImU32 color, float rounding = 0);
  // The area filled except for a hole with rounded corners, whose edge fades into the hole over
  // `softness` pixels: rows and bands of one colour, which a software renderer fills fast.
  void FillAroundHole(const engine::Rect& area, const engine::Rect& hole, float radius, float softness,
                      engine::Color color);
  // A convex outline (draw space) filled with rows of one pixel, shaded from top to bottom,
  // with a soft edge. A software renderer fills a row of one colour as a rectangle, while it
  // pays for the bounding box of every triangle, which a fan from the centre makes many times
  // the shape's area.
  void FillConvex(const std::vector<ImVec2>& outline, ImU32 top, ImU32 bottom);
  void FillConvex(const std::vector<ImVec2>& outline, ImU32 color) { FillConvex(outline, color, color); }
  // The area between a polyline (engine space, left to right) and the level `baseY` below it,
  // shaded from `top` at the line to `bottom` at the base: one narrow quad per segment.
  void AreaUnder(const std::vector<engine::Vector2>& points, float baseY, ImU32 top, ImU32 bottom);
  // Outlines (draw space) of a circle and of a rounded rectangle.
  static std::vector<ImVec2> CircleOutline(ImVec2 centre, float radius);
  static std::vector<ImVec2> RoundedOutline(ImVec2 min, ImVec2 max, float rounding);
  // The rectangle shaded from top to bottom.
  void VerticalGradient(const engine::Rect& r, engine::Color top, engine::Color bottom, float alpha = 1);
  // The whole texture stretched over the rectangle, tinted.
  void Texture(ImTextureID texture, const engine::Rect& r, ImU32 tint);
  // The part of the rectangle swept from startDegrees through sweepDegrees (clockwise when
  // positive; 0 degrees points up) around its centre, filled with the tint or the texture.
  void RadialFill(const engine::Rect& r, ImTextureID texture, ImU32 tint, float startDegrees,
                  float sweepDegrees);
  // A ring segment around centre (innerRadius 0: a pie slice), angles as for RadialFill.
  void Arc(engine::Vector2 centre, float innerRadius, float outerRadius, float startDegrees,
           float sweepDegrees, ImU32 color);
  void Polyline(const std::vector<engine::Vector2>& points, ImU32 color, float thickness);

  // Vertices drawn after Mark() can be turned about a pivot (for spinning images).
  int Mark() const { return list_.VtxBuffer.Size; }
  void RotateSince(int mark, engine::Vector2 pivot, float degrees);

 private:
  // Triangles from centre to each consecutive pair of outline points.
  void Fan(ImVec2 centre, const std::vector<ImVec2>& outline, ImTextureID texture, ImVec2 uvMin, ImVec2 uvMax,
           ImVec2 posMin, ImVec2 posMax, ImU32 color);

  ImDrawList& list_;
  float height_;
};

}  // namespace frontend
