// The offline-income popup: the grant's amount, the hours paid against the cap with their bar,
// and the take, ad-bonus and close buttons. The passive income shows it; the rewarded-ad registry
// runs its ad button.
#include "economy/passive_income/offline_income_popup.h"

#include "economy/passive_income/passive_income.h"
#include "monetisation/ads/reward_ads.h"
#include "monetisation/ads/reward_placements.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

// Builds the widgets first and hands the popup over last, so the passive income and the ad
// registry receive a component whose fields are already set.
void BuildOfflineIncomePopup(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "OfflineIncomePopupCanvas", kOfflineIncomePopupSortingOrder);
  engine::GameObject& object = MakeFill(canvas.gameObject(), "OfflineIncomePopup");
  auto& popup = object.AddComponent<OfflineIncomePopup>();
  engine::GameObject& visual = MakeFill(object, "Visual");
  engine::GameObject& panel = MakePopupPanel(visual, {920, 1120});
  // Anchor and pivot both sit at the panel's top middle, so y is negative and measures down to the
  // widget's upper edge: the title at -60 with height 90 covers 60 to 150 below the top.
  const auto top = [](float y, engine::Vector2 size) { return Place{{0.5f, 1}, {0, y}, size, {0.5f, 1}}; };
  // The mirror image from the panel's bottom: the take button at 70 covers 70 to 220 and the ad
  // button at 260 covers 260 to 410, which leaves 40 between them.
  const auto bottom = [](float y, engine::Vector2 size) { return Place{{0.5f, 0}, {0, y}, size, {0.5f, 0}}; };

  ui::Text& title = MakeCaption(panel, "Title", top(-60, {700, 90}), "Popup.OfflineIncome.Title", 56, palette::Gold);
  title.bold = true;
  popup._closeButton = &MakePopupCloseButton(panel);
  MakeCaption(panel, "Subtitle", top(-170, {820, 70}), "Popup.OfflineIncome.Earned", 40, palette::TextDim);
  ui::Text& income = MakeText(panel, "IncomeText", top(-250, {820, 120}), "", 88, palette::Green);
  income.bold = true;
  popup._offlineIncomeValueText = &income;
  popup._offlineTimeValueText = &MakeText(panel, "TimeText", top(-420, {820, 70}), "", 40, palette::TextLight);
  ui::Image& bar = MakeImage(panel, "TimeBar", top(-510, {760, 40}), palette::PanelLight);
  bar.raycastTarget = false;
  // The fill is as large as the bar, and being a horizontal Filled image it is cropped by its fill
  // amount, not resized.
  ui::Image& fill = MakeImage(bar.gameObject(), "Fill", {{0.5f, 0.5f}, {0, 0}, {760, 40}}, palette::Gold);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.raycastTarget = false;
  popup._offlineTimeFillImage = &fill;

  ui::Button& ad = MakeButton(panel, "AdButton", bottom(260, {620, 150}), "", palette::Boost, 44);
  MarkAsAd(ad);
  popup._adsButton = &ad;
  // The result of Find is used unchecked, so the button's text child has to keep the name Label.
  popup._adsButtonText = ad.gameObject().Find("Label")->GetComponent<ui::Text>();
  popup._takeButton =
      &MakeCaptionButton(panel, "TakeButton", bottom(70, {620, 150}), "Popup.OfflineIncome.Take", palette::Green, 48);
  popup._visual = &visual;

  if (parts.installer._passiveIncome) parts.installer._passiveIncome->_offlineIncomePopup = &popup;
  if (Ads::RewardAds* ads = parts.installer._rewardAds)
    ads->Register(ad, Ads::RewardAdEntry(
                          [ref = engine::Ref<OfflineIncomePopup>(&popup)] {
                            // The registry may hold this callback longer than the popup lives, so
                            // it keeps a Ref and does nothing once the popup is gone.
                            if (OfflineIncomePopup* p = ref.get()) p->OnAdComplete();
                          },
                          std::string(Ads::Placements::OfflineIncomeBonus)));
}

}  // namespace scenes
