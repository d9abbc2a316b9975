#include "core/localization/localization_initializer.h"

#include <exception>
#include <string>

#include "core/localization/localization_helper.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"

namespace Game::Localization {

void LocalizationInitializer::StartInitialize() {
  try {
    loc::Localization& localization = loc::Localization::Current();
    localization.ReadTables();
    localization.SetCurrentLanguage(
        LocalizationHelper::GetLanguageBySystem(engine::Application::systemLanguage()));
  } catch (const std::exception& e) {
    // The boot waits for this module alone, so a failure must still let it go on.
    engine::Log::Error(std::string("[LocalizationInitializer] ") + e.what());
  }
  _isInitialized = true;
  _onInitialized.Invoke(*this);
}

}  // namespace Game::Localization
