/*
 * Runs the object tree: ownership, activation, lookup and coordinate maths for objects, components
 * and transforms. Each GameObject owns its components and children through unique_ptr, with
 * top-level objects held in the scene's root list, and transforms walk the tree through their game
 * object's parent. Structural changes edit those lists, stamp a new version on the top-most
 * ancestor, and hand over to the current Engine for callbacks only when one exists, its lifecycle
 * is not suspended and the scene is loaded; otherwise only flags change. Positions are not cached:
 * world values are recomputed from local ones on each call, and rectangles from their parents'
 * rectangles.
 */
#include "platform/engine/object.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine {

// ---- Component ------------------------------------------------------------------------------

Transform& Component::transform() const { return gameObject_->transform(); }
RectTransform* Component::rectTransform() const { return gameObject_->rectTransform(); }
const std::string& Component::name() const { return gameObject_->name(); }

// ---- Behaviour ------------------------------------------------------------------------------

void Behaviour::SetEnabled(bool value) {
  // Setting the same value again returns here, so it neither repeats a callback nor invalidates
  // caches built on the tree version.
  if (enabled_ == value) return;
  enabled_ = value;
  gameObject().MarkTreeChanged();
  // The flag is already stored, so a behaviour that is not awake or sits on an inactive object
  // just keeps the new value and gets no callback from here.
  if (!IsAwake() || !gameObject().activeInHierarchy() || !Engine::HasCurrent()) return;
  Engine& e = Engine::Current();
  if (e.LifecycleSuspended()) return;
  if (value) e.EnableBehaviour(*this);
  else e.DisableBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // Only the object's activity is tested, not enabled_, so a disabled behaviour on an active
  // object can still start a routine.
  if (!gameObject().activeInHierarchy()) return Coroutine();  // as the engine: no routines on inactive objects
  return Coroutine(Engine::Current().StartRoutineInternal(std::move(routine), this, LifeToken()));
}

void Behaviour::StopAllCoroutines() { Engine::Current().StopRoutinesOf(*this); }

// ---- GameObject -----------------------------------------------------------------------------

namespace {
// One counter serves all trees, which is what keeps a version from matching one issued elsewhere.
// It starts handing out at 1 and is a plain static without locking.
uint64_t NextTreeVersion() {
  static uint64_t last = 0;
  return ++last;
}
}  // namespace

GameObject::GameObject(std::string name, Scene* scene, bool rect)
    : name_(std::move(name)), scene_(scene), treeVersion_(NextTreeVersion()), isRect_(rect) {
  std::unique_ptr<Component> t;
  if (rect) t = std::make_unique<RectTransform>();
  else t = std::make_unique<Transform>();
  transform_ = static_cast<Transform*>(t.get());
  t->gameObject_ = this;
  // The transform is installed directly instead of through AttachComponent, so it is marked awake
  // here and is always the first component.
  t->awake_ = true;
  components_.push_back(std::move(t));
}

RectTransform* GameObject::rectTransform() const {
  // isRect_ is set once by the constructor together with the transform's real type, which is what
  // makes this static_cast valid without a dynamic check.
  return isRect_ ? static_cast<RectTransform*>(transform_) : nullptr;
}

// Climbs to the root on each call, so the cost grows with depth. The treeVersion_ of an object
// below the top may be stale and must not be read directly.
uint64_t GameObject::TreeVersion() const {
  const GameObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->treeVersion_;
}

void GameObject::MarkTreeChanged() {
  GameObject* top = this;
  while (top->parent_) top = top->parent_;
  top->treeVersion_ = NextTreeVersion();
}

void GameObject::ComponentsChanged() {
  // Lookups remember null answers too; without this clear, a type asked for before it was added
  // would go on being reported as absent.
  lookups_.clear();
  MarkTreeChanged();
}

GameObject* GameObject::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return children_[static_cast<size_t>(i)].get();
}

// The list that owns this object: the parent's children, or the scene's roots when there is no
// parent. It depends on parent_, so fetch it before changing that field.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

int GameObject::GetSiblingIndex() const {
  auto& list = SiblingList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index is the final position, counted after removal: moving A to 2 in A B C D leaves B C D,
// then gives B C A D. Out-of-range values clamp to the ends.
void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  const int cur = GetSiblingIndex();
  if (cur < 0) return;
  auto self = std::move(list[static_cast<size_t>(cur)]);
  list.erase(list.begin() + cur);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
  if (index != cur) MarkTreeChanged();
}

void GameObject::SetScene(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->SetScene(s);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // The walk starts at newParent itself, so parenting an object to itself is refused as well as
  // parenting it under a descendant.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before any link changes, since the world position depends on the old chain of parents.
  const Vector3 world = transform_->position();
  auto& from = SiblingList();
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  // Marks the old tree while parent_ still leads to its top; the second call below marks the new
  // tree, or this object itself once it has become a root.
  MarkTreeChanged();
  // Ownership moves to a local first; erasing the entry while it still held the pointer would
  // destroy the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  const bool wasActive = activeInHierarchy_;
  parent_ = newParent;
  MarkTreeChanged();
  if (newParent) {
    SetScene(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  // Done before any activation, so callbacks already see the final position.
  if (worldPositionStays) transform_->SetPosition(world);
  const bool nowActive = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (nowActive == wasActive) {
    if (nowActive) NotifyParentChanged();
    return;
  }
  if (Engine::HasCurrent() && !Engine::Current().LifecycleSuspended() && scene_->isLoaded()) {
    if (nowActive) {
      RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
      Engine::Current().Activate(*this);
    } else {
      Engine::Current().Deactivate(*this);
      RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    }
  } else {
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  }
}

void GameObject::NotifyParentChanged() {
  Ref<GameObject> self(this);
  // Indexed because a callback may add components, which can reallocate the vector. enableApplied_
  // picks behaviours whose OnEnable was delivered, which enabled_ alone does not tell.
  for (size_t i = 0; i < components_.size() && self; ++i)
    if (auto* b = dynamic_cast<Behaviour*>(components_[i].get()); b && b->enableApplied_) b->OnTransformParentChanged();
  for (size_t i = 0; i < children_.size() && self; ++i) children_[i]->NotifyParentChanged();
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = activeSelf_ && parentActive;
  for (auto& c : children_) c->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  const bool parentActive = !parent_ || parent_->activeInHierarchy_;
  activeSelf_ = value;
  MarkTreeChanged();
  const bool live = Engine::HasCurrent() && !Engine::Current().LifecycleSuspended() && scene_ && scene_->isLoaded();
  if (!parentActive || !live) {
    RefreshActiveInHierarchy(parentActive);
    return;
  }
  if (value) {
    // Activation refreshes the flags first, so callbacks find the whole subtree already active.
    // The argument is the parent's state, known to be true at this point.
    RefreshActiveInHierarchy(true);
    Engine::Current().Activate(*this);
  } else {
    Engine::Current().Deactivate(*this);  // callbacks still see the object as active, as they expect
    RefreshActiveInHierarchy(true);
  }
}

GameObject& GameObject::CreateChild(std::string name, bool rect) {
  auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene_, rect));
  child->parent_ = this;
  // Copying the parent's state is enough because a new object's activeSelf_ is true.
  child->activeInHierarchy_ = activeInHierarchy_;
  GameObject& ref = *child;
  children_.push_back(std::move(child));
  MarkTreeChanged();
  return ref;
}

// An empty path returns this object, and a trailing slash is ignored, so "A/" finds the same
// object as "A". Among siblings sharing a name the first in order wins, and there is no
// backtracking: if it lacks the next part, the result is null.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part && !c->destroyPending_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
  return p;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  // Comes before Awake so that lookups made inside it can find the new component.
  ComponentsChanged();
  if (activeInHierarchy_ && scene_ && scene_->isLoaded() && Engine::HasCurrent() &&
      !Engine::Current().LifecycleSuspended()) {
    Engine& e = Engine::Current();
    e.AwakeComponent(ref);
    // enabled() is read after Awake, so a behaviour that disables itself there is not enabled
    // here.
    if (auto* b = dynamic_cast<Behaviour*>(&ref); b && b->enabled()) e.EnableBehaviour(*b);
  }
}

// ---- Transform ------------------------------------------------------------------------------

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}
int Transform::childCount() const { return gameObject().childCount(); }
Transform* Transform::GetChild(int index) const {
  GameObject* c = gameObject().GetChild(index);
  return c ? &c->transform() : nullptr;
}
Transform* Transform::Find(std::string_view path) const {
  GameObject* g = gameObject().Find(path);
  return g ? &g->transform() : nullptr;
}
void Transform::SetParent(Transform* p, bool stays) { gameObject().SetParent(p ? &p->gameObject() : nullptr, stays); }
int Transform::GetSiblingIndex() const { return gameObject().GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().SetSiblingIndex(index); }
// The huge index relies on SetSiblingIndex clamping it to the end of the list.
void Transform::SetAsLastSibling() { gameObject().SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { gameObject().SetSiblingIndex(0); }

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = s.Scale(p->localScale_);
  return s;
}

// Applies scale and then offset at each level, from this transform up to the root. Rotation is not
// part of the calculation.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = local.Scale(localScale_) + localPosition();
  for (Transform* t = parent(); t; t = t->parent()) p = p.Scale(t->localScale_) + t->localPosition();
  return p;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition()) : localPosition();
}

// Undoes TransformPoint from the root down. With a parent at x 100 and scale 2, and this at x 10
// and scale 1, world 130 becomes (130 - 100) / 2 = 15, then 15 - 10 = 5. An axis with zero scale
// yields 0 instead of dividing by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  std::vector<const Transform*> chain;
  for (const Transform* t = this; t; t = t->parent()) chain.push_back(t);
  Vector3 p = world;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform* t = *it;
    const Vector3 s = t->localScale_;
    p = p - t->localPosition();
    p = {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
  }
  return p;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// ---- RectTransform --------------------------------------------------------------------------

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  return p ? p->rectTransform() : nullptr;
}

Vector2 RectTransform::parentSize() const {
  RectTransform* p = parentRect();
  return p ? p->rect().Size() : Vector2{0, 0};
}

// Size is the anchors' share of the parent plus sizeDelta. In a parent 800 wide, anchors 0 to 1
// and a sizeDelta of -20 give 780, and a pivot of 0.5 puts x at -390. Without a parent rectangle
// the size is sizeDelta alone.
Rect RectTransform::rect() const {
  const Vector2 ps = parentSize();
  const Vector2 size{sizeDelta.x + (anchorMax.x - anchorMin.x) * ps.x, sizeDelta.y + (anchorMax.y - anchorMin.y) * ps.y};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float s) {
  const Vector2 ps = parentSize();
  // Solves the size formula of rect() for sizeDelta: a width of 300 with anchors 0 to 1 in an 800
  // parent stores -500. The result holds only until the parent's size or the anchors change.
  if (horizontal) sizeDelta.x = s - (anchorMax.x - anchorMin.x) * ps.x;
  else sizeDelta.y = s - (anchorMax.y - anchorMin.y) * ps.y;
}

void RectTransform::StretchToParent(float left, float right, float bottom, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
  // The centred pivot shifts by half the difference of the insets. With left 10 and right 30 in an
  // 800 parent, the width is 760 and the centre sits at -10, spanning -390 to 370 within -400 to
  // 400.
  anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

void RectTransform::Place(Vector2 anchor, Vector2 pos, Vector2 size, Vector2 pivotAt) {
  anchorMin = anchorMax = anchor;
  pivot = pivotAt;
  anchoredPosition = pos;
  sizeDelta = size;
}

Vector3 RectTransform::localPosition() const {
  RectTransform* p = parentRect();
  if (!p) return {anchoredPosition.x, anchoredPosition.y, localPosition_.z};
  const Rect pr = p->rect();
  // The reference point lies between the anchors at the pivot's fraction. In an 800-wide parent
  // with a centred pivot, both anchors at 1 give -400 + 800 = 400, so an anchoredPosition of -50
  // lands at 350.
  const Vector2 anchorRef{pr.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * pr.width,
                          pr.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * pr.height};
  return {anchorRef.x + anchoredPosition.x, anchorRef.y + anchoredPosition.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 lp) {
  const Vector3 cur = localPosition();
  // Only the difference is added, so the anchors stay as they are and the position still follows
  // the parent when it resizes.
  anchoredPosition = anchoredPosition + Vector2{lp.x - cur.x, lp.y - cur.y};
  localPosition_.z = lp.z;
}

Rect RectTransform::WorldRect() const {
  const Rect r = rect();
  const Vector3 a = TransformPoint({r.x, r.y, 0});
  const Vector3 b = TransformPoint({r.xMax(), r.yMax(), 0});
  // A negative scale swaps the corners; min and abs keep the lower-left origin and a non-negative
  // size.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(Vector2 screenPoint, Vector2& local) const {
  const Vector3 s = lossyScale();
  // lossyScale multiplies in every ancestor, so a zero anywhere above also fails. The inverse
  // would otherwise collapse that axis to 0, the pivot. On failure local is left untouched.
  if (s.x == 0 || s.y == 0) return false;
  const Vector3 p = InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  local = {p.x, p.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(screenPoint, local) && rect().Contains(local);
}

}  // namespace engine
