#pragma once
// The project-wide services, created once for the whole run, in this order.
#include <memory>

#include "core/time/time_service_config.h"
#include "platform/di/container.h"
#include "progression/quests/quest_config.h"

namespace DIInstallers {

class ProjectInstaller {
 public:
  // Set in the editor; an empty quest configuration falls back to the resource "Quests/QuestConfig".
  std::shared_ptr<const ServiceConfigs::TimeServiceConfig> _timeServiceConfig;
  std::shared_ptr<const Quests::QuestConfig> _questConfig;

  void InstallBindings(di::Container& container) const;
};

}  // namespace DIInstallers
