/*
 * Creates the time service, then the save service that takes a pointer to it, then a container
 * that binds both by pointer. The struct owns all three and destroys them in reverse order, the
 * container first.
 */
#include "tests/support/project_services.h"

namespace testsupport {

void ProjectServices::Start(engine::Engine& engine, const std::string& saveDir,
                            const ServiceConfigs::TimeServiceConfig& config) {
  time = std::make_unique<Services::TimeService>(config);
  save = std::make_unique<Services::SaveDataService>(saveDir, time.get());
  project = std::make_unique<di::ProjectContext>(engine, std::vector<di::Installer>{[this](di::Container& c) {
                                                   c.Bind<Services::TimeService>().FromInstance(time.get());
                                                   c.Bind<Services::SaveDataService>().FromInstance(save.get());
                                                 }});
}

}  // namespace testsupport
