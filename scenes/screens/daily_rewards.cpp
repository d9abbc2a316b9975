// The daily gift calendar: its controller with the calendar, the recurring reward and the two
// shares of the hourly income; the popup with the seven day slots (the last one standing for
// every later claim), the take and ad buttons; and the HUD button with its badge and the hint
// that claims wait for network time.
#include "monetisation/ads/reward_ads.h"
#include "monetisation/ads/reward_placements.h"
#include "platform/engine/resources.h"
#include "progression/daily_reward/daily_reward_controller.h"
#include "progression/daily_reward/daily_reward_popup.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"
#include "scenes/screens/possession_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Creates the reward controller, its popup and the HUD button, and ties them together by
// references in both directions. BuildDailyRewards makes the controller first, because BuildPopup
// stores its address in the popup, and the finished popup is then stored back in the controller.
// The HUD part comes last and is optional. The slot count here sets how many icons and labels the
// popup receives.
constexpr int kDaySlots = 7;
// The recurring reward adds half an hour's business income; the ad a quarter of one.
constexpr float kPercentForReocurring = 50;
// Both shares are percentages and not fractions: with an hourly income of 1200, 50 gives 600 and
// 25 gives 300.
constexpr float kPercentForAds = 25;

DailyRewards::DailyRewardPopup& BuildPopup(MainSceneParts& parts, DailyRewards::DailyRewardController& controller) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "DailyRewardPopupCanvas", kDailyRewardPopupSortingOrder);
  // The popup component sits on this outer object, which stays active, while the child "Visual" is
  // what gets shown and hidden. Deactivating the outer object would switch off the component too.
  engine::GameObject& object = MakeFill(canvas.gameObject(), "DailyRewardPopup");
  auto& popup = object.AddComponent<DailyRewards::DailyRewardPopup>();
  engine::GameObject& visual = MakeFill(object, "Visual");
  engine::GameObject& panel = MakePopupPanel(visual, {980, 1480});
  popup._panel = &visual;
  popup._rewardController = &controller;
  popup._dayIcon = "Icons/Gift";
  popup._currentDayIcon = "Icons/Star";
  popup._receivedDayIcon = "Icons/Check";
  popup._defaultIcon = "Icons/Gift";

  ui::Text& header = MakeWrapped(panel, "HeaderText", Top(-36, {880, 130}), 46, palette::Gold);
  header.bold = true;
  popup._headerText = &header;
  engine::GameObject& days = MakeRect(panel, "Days", Top(-190, {940, 190}));
  for (int k = 0; k < kDaySlots; ++k) {
    // The slots are centred on the strip: k = 0 gives -402, k = 3 gives 0 and k = 6 gives 402. The
    // step of 134 leaves 10 between slots 124 wide. Start and step are fixed for seven slots, so
    // another count needs new values for both.
    const float x = -402.0f + 134.0f * static_cast<float>(k);
    ui::Image& slot = MakeImage(days, "Day" + std::to_string(k), {{0.5f, 0.5f}, {x, 0}, {124, 180}},
                                palette::PanelLight);
    slot.raycastTarget = false;
    // Icons and labels are appended in the same pass, so index k means the same day in both lists.
    popup._daysIcons.emplace_back(
        &MakeIcon(slot.gameObject(), "Icon", {{0.5f, 1}, {0, -14}, {96, 96}, {0.5f, 1}}, palette::Gold, ""));
    ui::Text& label = MakeText(slot.gameObject(), "Text", {{0.5f, 0}, {0, 10}, {120, 52}, {0.5f, 0}}, "", 28);
    label.wrap = false;
    popup._daysTexts.emplace_back(&label);
  }
  popup._rewardImage = &MakeIcon(panel, "RewardImage", Top(-420, {300, 300}), palette::Gold, "");
  ui::Text& reward = MakeWrapped(panel, "CurrentRewardText", Top(-750, {880, 150}), 52, palette::TextLight);
  reward.bold = true;
  popup._currentRewardText = &reward;
  popup._currentRewardDescription =
      &MakeWrapped(panel, "CurrentRewardDescription", Top(-910, {880, 110}), 36, palette::TextDim);

  // Groups the two claim buttons so that they can be hidden in one step. Its height of 360 holds
  // both at 150 each with 60 between them.
  engine::GameObject& buttons = MakeRect(panel, "TakeButtons", Bottom(60, {900, 360}));
  popup._takeButtonsContainer = &buttons;
  ui::Button& ad = MakeButton(buttons, "TakeButtonAds", Top(0, {640, 150}), "", palette::Boost, 40);
  MarkAsAd(ad);
  popup._takeButtonAds = &ad;
  // The ad button is made with an empty caption, and its label is kept so that the popup can write
  // the text later.
  popup._adText = ad.gameObject().Find("Label")->GetComponent<ui::Text>();
  popup._takeButton =
      &MakeCaptionButton(buttons, "TakeButton", Bottom(0, {640, 150}), "DailyReward.Button.Take", palette::Green, 48);
  // Lies exactly over the take button, which is at the bottom of a container with the same offset
  // of 60. Close and take are therefore meant to be shown in turn, by way of the container.
  popup._exitButton =
      &MakeCaptionButton(panel, "ExitButton", Bottom(60, {640, 150}), "DailyReward.Button.Close", palette::PanelLight, 48);
  // Hidden once everything is built, so the popup does not appear until it is opened.
  visual.SetActive(false);

  // Without the ads service the button is still built but gets no reward callback. The callback
  // tests its reference to the popup first, as it may run after the popup is gone.
  if (Ads::RewardAds* ads = parts.installer._rewardAds)
    ads->Register(ad, Ads::RewardAdEntry(
                          [ref = engine::Ref<DailyRewards::DailyRewardPopup>(&popup)] {
                            if (DailyRewards::DailyRewardPopup* p = ref.get()) p->TakeButtonAds_Clicked();
                          },
                          std::string(Ads::Placements::RewardedDailyAward)));
  return popup;
}

}  // namespace

// The controller gets a scene object of its own, outside the popup's canvas and the HUD, so it
// depends on neither being visible.
void BuildDailyRewards(MainSceneParts& parts) {
  engine::Scene& scene = *parts.scene;
  auto& controller =
      scene.CreateGameObject("DailyRewardController").AddComponent<DailyRewards::DailyRewardController>();
  parts.installer._dailyRewardController = &controller;
  controller._dailyRewardsConfig =
      engine::Resources::Load<DailyRewards::DailyRewardsConfig>(DailyRewards::DailyRewardsConfig::kResourcePath);
  controller._dailyRewardReoccuringConfig = engine::Resources::Load<DailyRewards::DailyRewardReoccuringConfig>(
      DailyRewards::DailyRewardReoccuringConfig::kResourcePath);
  controller._percentForReocurring = kPercentForReocurring;
  controller._percentForAds = kPercentForAds;
  controller._dailyRewardPopup = &BuildPopup(parts, controller);

  // Without a HUD the controller, its settings and the popup are complete, but the badge, the hint
  // and the button that opens the calendar are left out.
  if (!parts.hud) return;
  ui::Button& open =
      MakeIconButton(parts.hud->gameObject(), "DailyRewardButton", {{0, 1}, {160, -16}, {110, 110}, {0, 1}}, "Icons/Gift",
                     palette::Gold);
  // Badge and hint sit in opposite corners, top right and bottom left, so they can be visible
  // together. The badge starts visible and the hint hidden.
  ui::Image& badge = MakeBadge(open.gameObject(), "ExclamationMark", {{1, 1}, {10, 10}, {52, 52}, {1, 1}}, "!");
  badge.gameObject().SetActive(true);
  controller._exclamationMark = &badge.gameObject();
  ui::Image& hint = MakeIcon(open.gameObject(), "NetworkTimeHint", {{0, 0}, {-10, -10}, {52, 52}, {0, 0}},
                             palette::BadgeRed, "Icons/NoInternet");
  hint.gameObject().SetActive(false);
  auto& button = open.gameObject().AddComponent<DailyRewards::DailyRewardButton>();
  button._rewardController = &controller;
  button._networkTimeHint = &hint.gameObject();
}

}  // namespace scenes
