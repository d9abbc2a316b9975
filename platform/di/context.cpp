/*
 * Ties one project container to the engine's scene-built and quit hooks. The hooks hold weak
 * pointers, so they don't keep the container alive and do nothing once it is gone. Each built
 * scene passes through OnSceneBuilt, which publishes a build site on the project container, may
 * install a scene container, and then injects the scene's roots.
 */
#include "platform/di/context.h"

#include <exception>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace di {

ProjectContext::ProjectContext(engine::Engine& engine, const std::vector<Installer>& installers)
    : container_(std::make_shared<di::Container>()) {
  container_->Install(installers);
  std::weak_ptr<di::Container> weak = container_;
  engine.Scenes().AddSceneBuiltHook([weak](engine::Scene& scene) {
    if (auto project = weak.lock()) OnSceneBuilt(project, scene);
  });
  engine.AddQuitHook([weak] {
    if (auto project = weak.lock()) project->Dispose();
  });
}

void ProjectContext::OnSceneBuilt(const std::shared_ptr<di::Container>& project, engine::Scene& scene) {
  // Only what the builder made: objects the containers make here are injected as they are made.
  std::vector<engine::GameObject*> roots;
  // Copied before Install, which may add roots to the scene.
  for (const auto& r : scene.roots()) roots.push_back(r.get());
  const di::Container::BuildSite site{&scene, roots.empty() ? nullptr : roots.front()};
  // Points at a local, so it must be cleared before this function returns.
  project->buildSite_ = &site;

  di::Container* injector = project.get();
  if (auto* context = scene.FindObjectOfType<SceneContext>(true)) {
    context->project_ = project;
    context->container_ = std::make_unique<di::Container>(project.get(), &scene);
    injector = context->container_.get();
    try {
      injector->Install(context->installers_);
    } catch (const std::exception& ex) {
      // Injection below still runs, from this same partly installed container.
      engine::Log::Error("Installing the container of scene '" + scene.name() + "' failed: " + ex.what());
    }
  }
  for (engine::GameObject* root : roots) injector->InjectTree(*root, true);
  project->buildSite_ = nullptr;
}

}  // namespace di
