/*
 * Reports a connection for any reachability other than NotReachable, whichever kind of network it
 * is.
 */
#include "core/ads/ad_hooks.h"

#include "platform/engine/application.h"

namespace Ads {

bool AdButtonsController::CheckInternetConnection() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace Ads
