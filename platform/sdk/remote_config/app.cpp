/*
 * Holds the simulated device and the shared App object in one process-wide state.
 * CheckAndFixDependencies reports the device's status through a task, while DefaultInstance reads
 * that status directly and doesn't require the check to have run.
 */
#include "platform/sdk/remote_config/app.h"

#include <memory>

#include "platform/sdk/remote_config/crash_reports.h"
#include "platform/sdk/remote_config/remote_config.h"

namespace sdk {
namespace {

struct State {
  App::Device device;
  std::unique_ptr<App> instance;
};

State& Family() {
  static State state;
  return state;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

Task<DependencyStatus> App::CheckAndFixDependencies() {
  const Device& device = Family().device;
  // The lambda captures a copy of the device, so a SetDevice call made while the check is pending
  // doesn't change its outcome.
  return Task<DependencyStatus>::Later(device.checkSeconds, [device] {
    if (!device.checkError.empty()) return Outcome<DependencyStatus>::Failure(device.checkError);
    return Outcome<DependencyStatus>::Success(device.status);
  });
}

App* App::DefaultInstance() {
  State& s = Family();
  // Tested before the instance, so an App created earlier is withheld while the status is
  // different and returned again once it is Available.
  if (s.device.status != DependencyStatus::Available) return nullptr;
  if (!s.instance) s.instance.reset(new App());
  return s.instance.get();
}

void App::SetDevice(Device device) { Family().device = std::move(device); }

const App::Device& App::GetDevice() { return Family().device; }

void App::Reset() {
  // Destroys the App object, so pointers obtained from DefaultInstance must not be used
  // afterwards.
  Family() = State{};
  RemoteConfig::Reset();
  CrashReports::fatal_ = false;
}

}  // namespace sdk
