#pragma once
// The boot scene's localization module: reads the translation tables and speaks the device
// language. The player's saved choice is applied later, by the main scene's LocalizationSwitcher.
#include "core/startup/initializer.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace Game::Localization {

class LocalizationInitializer : public engine::Behaviour, public IInitializer {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  base::Event<IInitializer&>& OnInitialized() override { return _onInitialized; }
  // Does all of its work within the call and reports done even when the tables are missing or
  // broken (the texts then fall back to English or to the keys).
  void StartInitialize() override;

 private:
  bool _isInitialized = false;
  base::Event<IInitializer&> _onInitialized;
};

}  // namespace Game::Localization
