/*
 * Fits root canvases to the screen, resolves groups and masks by climbing from an object through
 * its parents, and flattens the loaded scenes into one list of graphics, bottom to top. Enabled
 * canvases sit in a shared list that the static update functions walk. A canvas is fitted before
 * its layout runs, because the layout works inside the size just set. CollectGraphics brings the
 * canvases up to date before it walks the scenes.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"

namespace ui {
namespace {

// Enabled canvases, for ForceUpdateCanvases; a canvas leaves it in OnDisable, which the
// engine also sends before destroying it.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

const Canvas* ParentCanvas(const Canvas& c) {
  for (const engine::GameObject* g = c.gameObject().parent(); g; g = g->parent())
    if (auto* p = detail::Enabled<Canvas>(*g)) return p;
  return nullptr;
}

const Canvas* RootOf(const Canvas& c) {
  const Canvas* root = &c;
  while (const Canvas* p = ParentCanvas(*root)) root = p;
  return root;
}

}  // namespace

// ---- Canvas ---------------------------------------------------------------------------------

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() { return const_cast<Canvas*>(RootOf(*this)); }

float Canvas::CanvasScaleFactor() const { return RootOf(*this)->ComputeScale(); }

// Climbs to the nearest canvas with overrideSorting, or to the root. A plain canvas with order 5
// inside a root with order 2 yields 2.
int Canvas::EffectiveSortingOrder() const {
  const Canvas* c = this;
  while (!c->overrideSorting) {
    const Canvas* p = ParentCanvas(*c);
    if (!p) break;
    c = p;
  }
  return c->sortingOrder;
}

// The blend is done on logarithms so that opposite changes cancel: twice the width and half the
// height at match 0.5 give scale 1. A 2160x1920 screen against 1080x1920 has logs 1 and 0, so the
// scale is 2^0.5, about 1.41. A scale factor or reference size that is not positive falls back to
// 1, which keeps the division in Refit and the logarithms here defined.
float Canvas::ComputeScale() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float logWidth = std::log2(static_cast<float>(engine::Screen::width()) / referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(engine::Screen::height()) / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * engine::Clamp01(matchWidthOrHeight));
}

void Canvas::Refit() {
  engine::RectTransform* r = rectTransform();
  if (!r || !isRootCanvas()) return;
  const float s = ComputeScale();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  r->anchorMin = r->anchorMax = {0.5f, 0.5f};
  r->pivot = {0.5f, 0.5f};
  // Dividing by s here and scaling by s below cancel out: at 2160 pixels and s = 1.41 the rect is
  // about 1527 units wide and still covers the screen.
  r->sizeDelta = {w / s, h / s};
  r->anchoredPosition = {w / 2, h / 2};  // a root rect's local position is its anchored position
  r->SetLocalScale({s, s, 1});
}

void Canvas::UpdateCanvas() {
  Refit();
  if (engine::RectTransform* r = rectTransform()) layout_.Update(*r);
}

void Canvas::UpdateRootCanvases(bool force) {
  // Works on a copy, since a canvas enabled or disabled during a layout would change the shared
  // list under the loop.
  const std::vector<Canvas*> canvases = EnabledCanvases();
  for (Canvas* c : canvases)
    if (c->isActiveAndEnabled() && c->isRootCanvas() && !c->covered) {
      if (force) c->layout_.Invalidate();
      c->UpdateCanvas();
    }
}

void Canvas::UpdateCanvases() { UpdateRootCanvases(false); }

void Canvas::ForceUpdateCanvases() { UpdateRootCanvases(true); }

void Canvas::OnEnable() {
  EnabledCanvases().push_back(this);
  Refit();
}

void Canvas::OnDisable() {
  auto& v = EnabledCanvases();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Canvas::LateUpdate() {
  if (isRootCanvas() && !covered) UpdateCanvas();
}

// ---- groups and masks -----------------------------------------------------------------------

void CanvasGroup::NotifySelectables() {
  // The values are remembered before the calls, so LateUpdate compares against what the
  // selectables were last told. Changes to alpha or blocksRaycasts send no notice; ResolveGroups
  // reads them afresh on every call.
  seenInteractable_ = interactable;
  seenIgnoreParentGroups_ = ignoreParentGroups;
  for (Selectable* s : GetComponentsInChildren<Selectable>()) s->OnCanvasGroupChanged();
}

void CanvasGroup::OnEnable() { NotifySelectables(); }

void CanvasGroup::OnDisable() { NotifySelectables(); }

void CanvasGroup::LateUpdate() {
  if (interactable != seenInteractable_ || ignoreParentGroups != seenIgnoreParentGroups_) NotifySelectables();
}

GroupState ResolveGroups(const engine::GameObject& obj) {
  GroupState s;
  for (const engine::GameObject* g = &obj; g; g = g->parent()) {
    const CanvasGroup* cg = detail::Enabled<CanvasGroup>(*g);
    if (!cg) continue;
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while one false flag is enough to turn the
    // result false.
    s.alpha *= engine::Clamp01(cg->alpha);
    s.interactable = s.interactable && cg->interactable;
    s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts;
    // Tested after this group's own values are applied: ignoring the parents does not exempt the
    // group itself.
    if (cg->ignoreParentGroups) break;
  }
  return s;
}

std::optional<engine::Rect> ClipRect(const engine::GameObject& obj) {
  std::optional<engine::Rect> clip;
  for (const engine::GameObject* g = obj.parent(); g; g = g->parent()) {
    if (!detail::Enabled<RectMask2D>(*g) && !detail::Enabled<Mask>(*g)) continue;
    const engine::RectTransform* r = g->rectTransform();
    if (!r) continue;
    const engine::Rect w = r->WorldRect();
    clip = clip ? engine::Intersection(*clip, w) : w;
  }
  return clip;
}

engine::Rect SafeAreaRectInCanvas(const Canvas& canvas) {
  const engine::Rect area = engine::Screen::safeArea();
  const engine::RectTransform* r = canvas.rectTransform();
  if (!r) return area;
  const engine::Vector3 scale = r->lossyScale();
  // A zero scale cannot be divided by, so the result is an empty rect.
  if (scale.x == 0 || scale.y == 0) return {};
  const engine::Rect w = r->WorldRect();
  // With scale 2 and the canvas corner at the origin, a safe area starting at y = 100 pixels
  // starts at 50 units.
  return {(area.x - w.x) / scale.x, (area.y - w.y) / scale.y, area.width / scale.x, area.height / scale.y};
}

// ---- draw order -----------------------------------------------------------------------------

namespace {

struct SortingGroup {
  Canvas* canvas;
  std::vector<std::pair<Graphic*, bool>> graphics;  // with whether it is drawn
};

// The group of graphics under no canvas yet, and under a covered one.
constexpr int kNoCanvas = -1, kCovered = -2;

// The group index is passed by value, so a canvas found here redirects its own subtree and leaves
// siblings in the group they had. It is an index and not a reference because adding groups can
// move the vector's contents.
void CollectInto(engine::GameObject& g, int group, std::vector<SortingGroup>& groups) {
  if (!g.activeInHierarchy() || g.IsDestroyPending()) return;
  // A nested canvas without overrideSorting fails this test and its graphics join the inherited
  // group. One with overrideSorting opens its own group even below a covered canvas.
  if (Canvas* c = detail::Enabled<Canvas>(g); c && (group == kNoCanvas || c->overrideSorting)) {
    if (c->covered) {
      group = kCovered;
    } else {
      groups.push_back({c, {}});
      group = static_cast<int>(groups.size()) - 1;
    }
  }
  if (group >= 0) {
    const Mask* mask = detail::Enabled<Mask>(g);
    const bool drawn = !mask || mask->showMaskGraphic;
    for (Graphic* graphic : g.GetComponents<Graphic>())
      if (graphic->enabled()) groups[static_cast<size_t>(group)].graphics.emplace_back(graphic, drawn);
  }
  for (size_t i = 0; i < g.children().size(); ++i) CollectInto(*g.children()[i], group, groups);
}

}  // namespace

std::vector<DrawItem> CollectGraphics() {
  std::vector<DrawItem> out;
  if (!engine::Engine::HasCurrent()) return out;
  Canvas::UpdateCanvases();
  std::vector<SortingGroup> groups;
  for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes()) {
    if (!scene->isLoaded()) continue;
    for (auto& root : scene->roots()) CollectInto(*root, kNoCanvas, groups);
  }
  // The sort must be stable to keep equal orders in hierarchy order. Comparing a canvas's own
  // sortingOrder is enough, as groups are opened just for outermost and overriding canvases.
  std::stable_sort(groups.begin(), groups.end(), [](const SortingGroup& a, const SortingGroup& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  for (const SortingGroup& group : groups) {
    int depth = 0;
    for (auto [graphic, drawn] : group.graphics)
      out.push_back({graphic, group.canvas, group.canvas->sortingOrder, depth++, drawn});
  }
  return out;
}

}  // namespace ui
