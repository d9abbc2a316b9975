/*
 * Owns the scenes with their root objects, and carries out queued loads and unloads.
 * LoadSceneAsync and UnloadSceneAsync only queue a request and return an operation that shares its
 * state; ProcessPending later works through the queue in order and completes each one. A load runs
 * the builder, then the built hooks, then activates the roots. The persistent scene is held
 * outside scenes_, so Single loads and lookups by name pass it by.
 */
#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> cb) const {
  if (state_->done) cb();
  else state_->callbacks.push_back(std::move(cb));
}

void AsyncOperation::Complete() const {
  state_->done = true;
  // Setting done and moving the list out come first, so a callback that registers another on this
  // operation has it run at once instead of growing the vector being looped over.
  auto cbs = std::move(state_->callbacks);
  for (auto& cb : cbs) cb();
}

GameObject& Scene::CreateGameObject(std::string name, bool rect) {
  auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), this, rect));
  GameObject& ref = *go;
  roots_.push_back(std::move(go));
  return ref;
}

GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head || r->IsDestroyPending()) continue;
    if (slash == std::string_view::npos) return r.get();
    // Several roots may share a name: when the rest of the path is not under this one, the search
    // goes on to the next.
    if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
  for (auto& [n, b] : builders_)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](auto& p) { return p.first == name; });
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  Pending p{true, std::string(name), mode, AsyncOperation()};
  AsyncOperation op = p.op;
  pending_.push_back(std::move(p));
  return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
  Pending p{false, std::string(name), LoadSceneMode::Additive, AsyncOperation()};
  AsyncOperation op = p.op;
  pending_.push_back(std::move(p));
  return op;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  // A scene still being built is already in scenes_ but has loaded_ false, so it can't be made
  // active yet.
  if (!scene || !scene->loaded_) return false;
  active_ = scene;
  return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  if (persistent_) out.push_back(persistent_.get());
  return out;
}

Scene& SceneManager::Persistent() {
  if (!persistent_) {
    // The constructor is private to Scene's friends, so make_unique could not call it.
    persistent_.reset(new Scene("DontDestroyOnLoad"));
    persistent_->loaded_ = true;
  }
  return *persistent_;
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
  if (root.parent()) return;  // only roots can survive a scene change
  Scene* from = root.scene();
  Scene& to = Persistent();
  if (from == &to) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == &root; });
  if (it == from->roots_.end()) return;
  // Ownership is taken out before the erase, which would otherwise destroy the object. Its address
  // does not change, so pointers to it stay valid.
  std::unique_ptr<GameObject> moved = std::move(*it);
  from->roots_.erase(it);
  moved->SetScene(&to);
  to.roots_.push_back(std::move(moved));
}

void SceneManager::ProcessPending() {
  // Requests queued by builders, hooks or callbacks during this pass land in pending_ and wait for
  // the next call.
  auto batch = std::move(pending_);
  pending_.clear();
  for (auto& p : batch) {
    if (p.load) {
      LoadNow(p.name, p.mode);
    } else if (Scene* s = GetSceneByName(p.name)) {
      UnloadNow(*s);
    } else {
      Log::Warning("Scene '" + p.name + "' can't be unloaded: it is not loaded.");
    }
    // Failed requests complete too, so a waiting routine goes on; done means handled, not
    // succeeded.
    p.op.Complete();
  }
}

void SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
  auto it = std::find_if(builders_.begin(), builders_.end(), [&](auto& p) { return p.first == name; });
  if (it == builders_.end()) {
    Log::Error("Scene '" + name + "' is not registered.");
    return;
  }
  if (mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) UnloadNow(*scenes_.back());
  }
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(name)));
  Scene& scene = *scenes_.back();
  Engine& e = Engine::Current();
  ++e.buildDepth_;
  it->second(scene);
  for (auto& hook : builtHooks_) hook(scene);
  --e.buildDepth_;
  scene.loaded_ = true;
  // An additive load leaves the active scene alone; the new one takes over only when there is
  // none, as after the last scene, being active, was unloaded.
  if (!active_) active_ = &scene;
  // Awake over a snapshot: objects created by Awake callbacks wake as they are added.
  std::vector<GameObject*> roots;
  for (auto& r : scene.roots_) roots.push_back(r.get());
  for (GameObject* r : roots) e.Activate(*r);
}

void SceneManager::UnloadNow(Scene& scene) {
  Engine& e = Engine::Current();
  for (auto& r : scene.roots_) e.TearDownTree(*r);
  scene.loaded_ = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == &scene; });
  // Keeps the scene alive past the erase, so it is destroyed only once the list and active_ no
  // longer refer to it. The caller's reference dangles after this.
  std::unique_ptr<Scene> owned;
  if (it != scenes_.end()) {
    owned = std::move(*it);
    scenes_.erase(it);
  }
  if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
  owned.reset();
}

void SceneManager::UnloadAll() {
  while (!scenes_.empty()) UnloadNow(*scenes_.back());
  if (persistent_) {
    Engine& e = Engine::Current();
    for (auto& r : persistent_->roots_) e.TearDownTree(*r);
    persistent_.reset();
  }
}

}  // namespace engine
