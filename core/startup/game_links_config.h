#pragma once
// Outside links, set in the editor; each is opened by the platform's URL opener.
#include <string>

#include "platform/json/record.h"

namespace GameConfigs {

struct GameLinksConfig {
  std::string SupportEmail;
  std::string DiscordLink;
  std::string PrivacyPolicyAndroidLink;
  std::string PrivacyPolicyIOSLink;      // nothing reads it
  std::string PrivacyPolicyDefaultLink;  // nothing reads it
};
SERIAL_RECORD(GameLinksConfig, SupportEmail, DiscordLink, PrivacyPolicyAndroidLink, PrivacyPolicyIOSLink,
              PrivacyPolicyDefaultLink)

}  // namespace GameConfigs
