#pragma once
// The main scene's bindings: its components and configuration assets, in the order of
// InstallBindings, so every component of the scene receives them by injection.
#include <memory>

#include "core/startup/game_links_config.h"
#include "platform/di/container.h"

class PassiveIncome;
// ---- forward declarations of bound types ----

namespace DIInstallers {

class BindInstaller {
 public:
  // Set by the scene to its components and assets.
  PassiveIncome* _passiveIncome = nullptr;
  std::shared_ptr<const GameConfigs::GameLinksConfig> _gameLinksConfig;
  // ---- fields ----

  void InstallBindings(di::Container& container) const;

  // Binds T to the given scene instance as the single instance of T in the scene.
  template <class T>
  static void BindAsSingle(di::Container& container, T* instance) {
    if (instance) container.Bind<T>().FromInstance(instance).AsSingle();
  }
};

}  // namespace DIInstallers
