/*
 * Registers the services in a container, each as a single, eager instance. Those with dependencies
 * are made by factories that resolve them from the container: saves need the time, sessions need
 * both, and quests need both plus their configuration.
 */
#include "scenes/installers/project_installer.h"

#include "core/analytics/analytics_sdk_events_service.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/time/session_service.h"
#include "core/time/time_service.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "progression/quests/quest_service.h"

namespace DIInstallers {

void ProjectInstaller::InstallBindings(di::Container& c) const {
  using namespace Services;
  // Without an assigned asset a default-constructed configuration is used. The factory captures
  // its own copy, so it doesn't depend on this local or on the installer.
  const ServiceConfigs::TimeServiceConfig timeConfig = _timeServiceConfig ? *_timeServiceConfig : ServiceConfigs::TimeServiceConfig{};
  c.Bind<TimeService>()
      .FromMethod([timeConfig](di::Container&) { return std::make_unique<TimeService>(timeConfig); })
      .AsSingle()
      .NonLazy();
  c.Bind<SaveDataService>()
      .FromMethod([](di::Container& k) {
        // Passes the address of the container's own TimeService, so the container must keep that
        // instance for as long as the save service uses it.
        return std::make_unique<SaveDataService>(engine::Application::persistentDataPath(), &k.Resolve<TimeService>());
      })
      .AsSingle()
      .NonLazy();
  c.Bind<SessionService>()
      .FromMethod([](di::Container& k) {
        return std::make_unique<SessionService>(k.Resolve<TimeService>(), k.Resolve<SaveDataService>());
      })
      .AsSingle()
      .NonLazy();
  c.Bind<AnalyticEvents::AnalyticEventsService>().To<AnalyticEvents::AnalyticsSdkEventsService>().AsSingle().NonLazy();
  c.Bind<AdsRemoteConfig>().AsSingle().NonLazy();

  // An assigned configuration wins, and the resource is loaded only when the field is empty.
  std::shared_ptr<const Quests::QuestConfig> questConfig =
      _questConfig ? _questConfig : engine::Resources::LoadRequired<Quests::QuestConfig>("Quests/QuestConfig");
  // The cast drops const for the binding but shares ownership with questConfig, which the factory
  // below also captures.
  if (questConfig) c.Bind<Quests::QuestConfig>().FromInstance(std::const_pointer_cast<Quests::QuestConfig>(questConfig)).AsSingle();
  c.Bind<Quests::QuestService>()
      .FromMethod([questConfig](di::Container& k) {
        // Time and saves are required here, while analytics is looked up as optional.
        return std::make_unique<Quests::QuestService>(k.Resolve<TimeService>(), k.Resolve<SaveDataService>(), questConfig,
                                                      k.TryResolve<AnalyticEvents::AnalyticEventsService>());
      })
      .AsSingle()
      .NonLazy();
}

}  // namespace DIInstallers
