#pragma once
// Game objects, components and the transform hierarchy. Lifecycle rules are documented in
// engine.h, which drives them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace engine {

class Engine;
class GameObject;
class Scene;
class Transform;
class RectTransform;

// Base of everything the engine can destroy. Its token expires when the object is freed, so
// Ref<T> and callbacks can tell a dead object from a live one.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
  std::weak_ptr<const void> LifeToken() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// A weak handle to an engine object: yields null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : ptr_(p), token_(p ? p->LifeToken() : std::weak_ptr<const void>()) {}  // NOLINT
  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  RectTransform* rectTransform() const;
  const std::string& name() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  virtual void Awake() {}
  virtual void OnDestroy() {}
  bool IsAwake() const { return awake_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool awake_ = false;
  bool destroyPending_ = false;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The empty defaults note that they ran: the engine then stops calling a phase the behaviour
  // does not override.
  virtual void Update() { idlePhases_ |= kUpdatePhase; }
  virtual void FixedUpdate() { idlePhases_ |= kFixedUpdatePhase; }
  virtual void LateUpdate() { idlePhases_ |= kLateUpdatePhase; }
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // This object or one above it moved to another parent (enabled behaviours only).
  virtual void OnTransformParentChanged() {}

  // Runs the routine at once up to its first wait; it then resumes from the frame loop.
  // The routine stops when this object is destroyed or deactivated.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& c) { c.Stop(); }
  void StopAllCoroutines();

 private:
  friend class Engine;
  // The per-frame phases, as bits.
  static constexpr uint8_t kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4, kAllPhases = 7;
  bool enabled_ = true;
  bool enableApplied_ = false;  // OnEnable delivered and OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  uint8_t idlePhases_ = 0;    // phases whose empty default ran
  uint8_t listedPhases_ = 0;  // phases whose engine list holds this behaviour
  uint64_t wakeOrder_ = 0;    // its place among the engine's behaviours, by Awake
  size_t engineSlot_ = 0;  // its place in the engine's list of awake behaviours
  friend class GameObject;
};

class Transform : public Component {
 public:
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view path) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  float localRotationZ() const { return rotationZ_; }  // degrees, for spinning images only
  void SetLocalRotationZ(float degrees) { rotationZ_ = degrees; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 protected:
  Vector3 localPosition_{};

 private:
  Vector3 localScale_ = Vector3::One();
  float rotationZ_ = 0;
};

// A transform with a rectangle laid out against its parent's rectangle through anchors and a
// pivot; the basis of all UI placement.
class RectTransform : public Transform {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

  // Stretches to fill the parent with the given insets.
  void StretchToParent(float left = 0, float right = 0, float bottom = 0, float top = 0);
  // Fixed-size rectangle anchored at one point of the parent.
  void Place(Vector2 anchor, Vector2 anchoredPos, Vector2 size, Vector2 pivotAt = {0.5f, 0.5f});

  // Rectangle in local space (origin at the pivot).
  Rect rect() const;
  Vector2 size() const { return rect().Size(); }
  void SetSizeWithCurrentAnchors(bool horizontal, float size);
  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;
  // The rectangle in world (canvas pixel) space, scales applied.
  Rect WorldRect() const;
  // A world (screen) point as a point in this rectangle's local space; false when this
  // transform has a zero scale.
  bool ScreenPointToLocalPointInRectangle(Vector2 screenPoint, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

 private:
  RectTransform* parentRect() const;
  Vector2 parentSize() const;
};

class GameObject : public Object {
 public:
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  Scene* scene() const { return scene_; }

  Transform& transform() const { return *transform_; }
  RectTransform* rectTransform() const;

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int i) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Moves this object under another parent (or to its scene's roots when null).
  void SetParent(GameObject* newParent, bool worldPositionStays = true);

  // A new child object; rect selects a RectTransform (UI objects).
  GameObject& CreateChild(std::string name, bool rect = true);
  // Descendant by "A/B/C" relative path, inactive objects included.
  GameObject* Find(std::string_view path) const;
  // Path from the scene root, e.g. "IncomeCanvas/EarnArea".
  std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c));
    return ref;
  }
  // The first live component that is a T (a derived one included). Each answer, null too, is
  // remembered per requested type until the components change, so asking again costs a short
  // scan of pointer keys instead of a cast over every component.
  template <class T>
  T* GetComponent() const {
    const void* key = &LookupKey<T>::key;
    for (const Lookup& l : lookups_)
      if (l.key == key) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) {
        found = t;
        break;
      }
    lookups_.push_back({key, found});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    if (!GetComponent<T>()) return out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  bool IsDestroyPending() const { return destroyPending_; }

  // Changes whenever the tree this object belongs to (everything under its top-most ancestor)
  // changes shape: objects created, moved, reordered, activated, deactivated or destroyed,
  // components added, destroyed, enabled or disabled. Values are never reused, even across
  // trees, so a cache built over a tree can compare it to know whether to look again.
  uint64_t TreeVersion() const;
  void MarkTreeChanged();

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  friend class Transform;
  GameObject(std::string name, Scene* scene, bool rect);
  void AttachComponent(std::unique_ptr<Component> c);
  void RefreshActiveInHierarchy(bool parentActive);
  // OnTransformParentChanged to the enabled behaviours here and below.
  void NotifyParentChanged();
  void SetScene(Scene* s);
  std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
  // The components changed: forget the remembered lookups.
  void ComponentsChanged();

  template <class T>
  struct LookupKey {
    static constexpr char key = 0;
  };
  struct Lookup {
    const void* key;
    void* found;
  };

  std::string name_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  mutable std::vector<Lookup> lookups_;
  uint64_t treeVersion_ = 0;  // kept on top-most ancestors only
  bool isRect_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
  return gameObject_->GetComponentInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  std::vector<T*> out;
  gameObject_->GetComponentsInChildren<T>(out, inc);
  return out;
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
