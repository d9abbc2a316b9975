#pragma once
// The notification manager's save and load pair: "NotificationData" with the plain-record writer.
#include <optional>

#include "progression/notifications/notification_data.h"

namespace Services {

class SaveDataService;

bool SaveNotficationData(SaveDataService& service, const SaveWrappers::NotificationData& data);
// None when neither the file nor its backup yields one.
std::optional<SaveWrappers::NotificationData> LoadNotificationData(SaveDataService& service);

}  // namespace Services
