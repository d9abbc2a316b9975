#pragma once
// A start-up module of the boot scene: the boot manager starts it and waits until it reports
// done, success or failure alike.
#include "platform/base/event.h"

class IInitializer {
 public:
  virtual ~IInitializer() = default;
  virtual bool IsInitialized() const = 0;
  // Raised once when the module is done; the argument is the module itself.
  virtual base::Event<IInitializer&>& OnInitialized() = 0;
  virtual void StartInitialize() = 0;
};
