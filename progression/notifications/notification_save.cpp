/*
 * Writes and reads the notification record through the save service; both directions share one
 * key, so a load looks where the last save wrote.
 */
#include "progression/notifications/notification_save.h"

#include "core/save/save_data_service.h"

namespace Services {

namespace {
constexpr const char* kNotificationKey = "NotificationData";
}  // namespace

bool SaveNotficationData(SaveDataService& service, const SaveWrappers::NotificationData& data) {
  return service.SaveData(data, kNotificationKey);
}

std::optional<SaveWrappers::NotificationData> LoadNotificationData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::NotificationData>(kNotificationKey);
}

}  // namespace Services
