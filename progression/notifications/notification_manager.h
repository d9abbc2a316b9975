#pragma once
// Local reminders: the channel registered at every start, the permission asked at most once a
// trusted day, six reminders over the next three days in the first launch after installation
// (the one without a wallet save) and two more after its first pause. Reminders whose time passed
// while the game was closed are dropped at launch. While the game runs, a reminder whose time has
// come is shown through the desktop's notification service where one takes it, else (also when
// the service refuses it or does not answer in time) as the in-game toast.
#include <optional>
#include <string>

#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/sdk/notifications/local_notifications.h"
#include "platform/ui/text.h"
#include "progression/notifications/notification_data.h"

namespace Services {
class SaveDataService;
class TimeService;
}  // namespace Services

namespace Notifications {

class NotificationManager : public engine::Behaviour, public di::IInjectable {
 public:
  static constexpr const char* SMALL_ICON_NAME = "icon_small_new";
  static constexpr const char* BIG_ICON_NAME = "icon_big_new";
  static constexpr const char* CHANNEL_ID = "Gildmoor";

  // Set by the scene: the toast that shows a due reminder no desktop service took.
  engine::Ref<engine::GameObject> _toast;
  engine::Ref<ui::Text> _toastTitle, _toastText;
  float _toastSeconds = 5;

  void Construct(di::Container& container) override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void SetupAndroidChannels();
  void ScheduleAndroidNotifications();
  void ScheduleNotification();

  bool Is1stLaunch() const { return _is1stLaunch; }
  const SaveWrappers::NotificationData& Data() const { return _data; }

 private:
  void RequestNotificationPermission();
  void Schedule(const char* titleKey, const char* textKey, base::DateTime localFireTime);
  void ShowDueReminders();
  void ShowToast(const sdk::LocalNotification& notification);
  void Save();

  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  bool _is1stLaunch = false;
  bool _is1stPause = false;
  SaveWrappers::NotificationData _data;
  std::optional<sdk::PermissionRequest> _permission;
  float _sinceDueCheck = 0;
  float _toastLeft = 0;
};

}  // namespace Notifications
