#pragma once
// The two project services that component tests and benchmarks build without the game's scenes:
// network time and saves, bound in a project container of the given engine.
#include <memory>
#include <string>

#include "core/save/save_data_service.h"
#include "core/time/time_service.h"
#include "core/time/time_service_config.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"

namespace testsupport {

struct ProjectServices {
  std::unique_ptr<Services::TimeService> time;
  std::unique_ptr<Services::SaveDataService> save;
  std::unique_ptr<di::ProjectContext> project;

  // Asks the configured server for the time (within its time-out), opens the save folder and
  // binds both in a new project container.
  void Start(engine::Engine& engine, const std::string& saveDir, const ServiceConfigs::TimeServiceConfig& config);
};

}  // namespace testsupport
