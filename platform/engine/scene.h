#pragma once
// Scenes are built in code: a scene is registered by name with a builder that creates its
// objects, and loaded additively. Prefabs are templates in code: a builder that creates an
// object tree under a given parent.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

// Shared completion state of a scene load or unload, awaitable from a routine.
class AsyncOperation {
 public:
  AsyncOperation() : state_(std::make_shared<State>()) {}
  bool IsDone() const { return state_->done; }
  float Progress() const { return state_->done ? 1.0f : 0.0f; }
  // Runs at once when already done.
  void OnCompleted(std::function<void()> callback) const;

 private:
  friend class SceneManager;
  void Complete() const;
  struct State {
    bool done = false;
    std::vector<std::function<void()>> callbacks;
  };
  std::shared_ptr<State> state_;
};

class Scene {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }

  // A new root object; rect selects a RectTransform.
  GameObject& CreateGameObject(std::string name, bool rect = false);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // An object by path from the roots, e.g. "IncomeCanvas/EarnArea".
  GameObject* Find(std::string_view path) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& r : roots_)
      if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& r : roots_) r->GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Engine;
  explicit Scene(std::string name) : name_(std::move(name)) {}
  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

struct Prefab {
  std::string name;
  // Builds the template's content into `root` (an empty object named after the prefab).
  std::function<void(GameObject& root)> build;
  bool rect = true;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(std::string_view name) const;

  // Loads at the start of the next frame; the operation completes then.
  AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Unloads at the start of the next frame (objects get OnDisable and OnDestroy).
  AsyncOperation UnloadSceneAsync(std::string_view name);

  Scene* GetSceneByName(std::string_view name) const;
  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  std::vector<Scene*> LoadedScenes() const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }

  // Moves a root object into the scene that survives every scene change.
  void DontDestroyOnLoad(GameObject& root);
  // That scene; created on first use.
  Scene& PersistentScene() { return Persistent(); }

  // Every registered builder runs through this hook list after building and before any
  // Awake, so a scene's container can bind and inject (see di).
  void AddSceneBuiltHook(std::function<void(Scene&)> hook) { builtHooks_.push_back(std::move(hook)); }

 private:
  friend class Engine;
  struct Pending {
    bool load;
    std::string name;
    LoadSceneMode mode;
    AsyncOperation op;
  };
  Scene& Persistent();
  void ProcessPending();
  void LoadNow(const std::string& name, LoadSceneMode mode);
  void UnloadNow(Scene& scene);
  void UnloadAll();

  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<std::function<void(Scene&)>> builtHooks_;
};

}  // namespace engine
