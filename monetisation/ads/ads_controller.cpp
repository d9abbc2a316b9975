#include "monetisation/ads/ads_controller.h"

#include "platform/engine/application.h"

namespace Ads {

bool AdButtonsController::CheckInternetConnection() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace Ads
