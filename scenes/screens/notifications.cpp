// The notification manager and the toast that shows a due reminder in the game when no desktop
// notification service took it.
#include "progression/notifications/notification_manager.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

// The manager sits on the canvas and the toast is a child of it, so hiding the toast leaves the
// manager active.
void BuildNotifications(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "ReminderToastCanvas", kReminderToastSortingOrder);
  auto& manager = canvas.gameObject().AddComponent<Notifications::NotificationManager>();
  ui::Image& toast = MakeImage(canvas.gameObject(), "Toast", {{0.5f, 1}, {0, -200}, {960, 200}, {0.5f, 1}},
                               palette::PanelLight);
  // The panel takes no pointer hits, so it doesn't catch clicks meant for the screen under it.
  toast.raycastTarget = false;
  MakeIcon(toast.gameObject(), "Icon", {{0, 0.5f}, {30, 0}, {110, 110}, {0, 0.5f}}, palette::Gold, "Icons/Bell");
  // Title and text meet without overlapping: the title covers 20 to 90 from the top, and the text,
  // 90 high and 20 above the bottom of a 200-high toast, covers 90 to 180.
  manager._toastTitle = &MakeText(toast.gameObject(), "Title", {{0, 1}, {170, -20}, {760, 70}, {0, 1}}, "", 40,
                                  palette::Gold, ui::TextAnchor::MiddleLeft);
  manager._toastTitle->bold = true;
  manager._toastText = &MakeWrapped(toast.gameObject(), "Text", {{0, 0}, {170, 20}, {760, 90}, {0, 0}}, 32,
                                    palette::TextLight);
  manager._toastText->alignment = ui::TextAnchor::MiddleLeft;
  manager._toast = &toast.gameObject();
}

}  // namespace scenes
