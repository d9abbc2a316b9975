#pragma once
// The project container and the scene containers, wired into the engine's scene loading.
//
// When a scene is built (before any of its Awake callbacks), the project context looks for a
// SceneContext in it. If there is one, it creates the scene's container (parent: the project
// container), runs the SceneContext's installers and makes its NonLazy bindings; then it
// injects every IInjectable component the scene builder made, from that container, or from
// the project container when the scene has no SceneContext. Failures there are logged, since
// the scene still loads.
#include <memory>
#include <vector>

#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace engine {
class Engine;
}

namespace di {

class ProjectContext {
 public:
  // Runs the installers and makes the NonLazy bindings; installer and creation errors throw.
  // Disposes at the engine's quit or at its own destruction, whichever comes first; scene
  // containers still alive then keep its objects in memory until they go.
  ProjectContext(engine::Engine& engine, const std::vector<Installer>& installers);
  ~ProjectContext() { container_->Dispose(); }
  ProjectContext(const ProjectContext&) = delete;
  ProjectContext& operator=(const ProjectContext&) = delete;

  di::Container& Container() const { return *container_; }

 private:
  static void OnSceneBuilt(const std::shared_ptr<di::Container>& project, engine::Scene& scene);

  // Shared with the scene containers (their parent) and watched by the engine's hooks.
  std::shared_ptr<di::Container> container_;
};

// Put on an object named "SceneContext" by a scene builder. Its container lives as long as the
// component itself, past every OnDestroy callback of the scene: a component that unsubscribes
// from a scene service in its OnDestroy still finds the service there, whatever the order in
// which the scene's objects are torn down. The container disposes when the scene's objects are
// freed.
class SceneContext : public engine::Behaviour {
 public:
  void AddInstaller(Installer installer) { installers_.push_back(std::move(installer)); }
  // Null until the scene has been built under a ProjectContext.
  di::Container* Container() const { return container_.get(); }

 private:
  friend class ProjectContext;
  std::vector<Installer> installers_;
  std::shared_ptr<di::Container> project_;  // outlives container_, its parent
  std::unique_ptr<di::Container> container_;
};

}  // namespace di
