#pragma once
// Stand-in for the application object that the analytics, remote-configuration and crash-report
// services share, with their one prerequisite check. The device the check looks at is a
// setting, so tests and scripted runs can make the services unavailable, slow or failing.
// Main thread only; state lives for the process (Reset() starts it afresh).
#include <string>
#include <string_view>

#include "platform/sdk/remote_config/task.h"

namespace sdk {

// What the prerequisite check reports about the device.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };

// "Available", "UnavailableMissing", ...: the name the services log.
std::string_view DependencyStatusName(DependencyStatus status);

class App {
 public:
  // The services' product name, for the lines that name it.
  static constexpr const char* ProductName = "Analytics";

  // What the prerequisite check finds: the device's status, how long the check takes (real
  // seconds; infinity: it never completes) and, when not empty, the error it fails with.
  struct Device {
    DependencyStatus status = DependencyStatus::Available;
    double checkSeconds = 0;
    std::string checkError;
  };

  // Checks (and, on a real device, repairs) the prerequisites; completes on a later frame with
  // the device's status, or faulted with the device's check error.
  static Task<DependencyStatus> CheckAndFixDependencies();
  // The shared application object, created on first use; null while the device's status is
  // not Available.
  static App* DefaultInstance();

  static void SetDevice(Device device);
  static const Device& GetDevice();
  // Forgets everything the services hold in this process (device, application object, remote
  // configuration defaults and values, crash-report switch), as a fresh process starts.
  static void Reset();

 private:
  App() = default;
};

}  // namespace sdk
