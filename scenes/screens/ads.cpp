// The ad controller with its rewarded-ad registry, the overlay that draws a full-screen ad above
// every other canvas, the tap booster, and the registration of every rewarded button.
#include "businesses/industrial/auto_repair/auto_repair_screen.h"
#include "businesses/industrial/gas_oil/gas_and_oil_screen.h"
#include "businesses/services/bank/bank_screen.h"
#include "companies/catalog/business_info_screen.h"
#include "companies/clothing_holding/clothing_holding_screen.h"
#include "companies/portfolio/my_companies.h"
#include "companies/space_agency/space_agency_screen.h"
#include "companies/store_fabric_salon/store_fabric_salon_screen.h"
#include "core/shell/menu_screen.h"
#include "economy/income/income.h"
#include "monetisation/ads/ad_overlay.h"
#include "monetisation/ads/ads_click_booster.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/ads/interstitials.h"
#include "monetisation/ads/reward_ads.h"
#include "monetisation/ads/reward_placements.h"
#include "platform/ui/graphic.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

// Creates the ad objects from the back of the screen to the front and links them by fields. Both
// the controller and the registry are published through the installer, which BuildMainScene copies
// into a lambda at its end, so they have to be set before that copy. BuildMainScene runs this
// first, when no screen exists yet; that is why the rewarded buttons are left to
// BuildRewardedButtons.
void BuildAds(MainSceneParts& parts) {
  engine::Scene& scene = *parts.scene;
  Ads::AdsController& controller = scene.CreateGameObject("AdsController").AddComponent<Ads::AdsController>();
  Ads::RewardAds& rewardAds = scene.CreateGameObject("RewardAds").AddComponent<Ads::RewardAds>();
  // Controller and registry point at each other, so both objects have to exist before either link
  // is made.
  rewardAds._adsController = &controller;
  controller._rewardAds = &rewardAds;
  parts.installer._adsController = &controller;
  // BuildRewardedButtons takes the registry from this field and does nothing at all while it is
  // null.
  parts.installer._rewardAds = &rewardAds;

  ui::Canvas& canvas = build::MakeCanvas(scene, "AdOverlayCanvas", kAdOverlaySortingOrder);
  engine::GameObject& root = canvas.gameObject();
  // Opaque: the ad hides the game and takes every click.
  build::MakeFill(root, "Blocker").AddComponent<ui::Image>().SetColor(build::palette::Background);
  build::MakeCaption(root, "Title", {{0.5f, 0.62f}, {0, 0}, {900, 160}}, "Ads.Overlay.Title", 96, build::palette::Gold);
  ui::Text& countdown = build::MakeText(root, "Countdown", {{0.5f, 0.5f}, {0, 0}, {900, 100}}, "", 56);
  ui::Button& close = build::MakeCaptionButton(root, "Close", {{1, 1}, {-40, -40}, {240, 120}, {1, 1}},
                                               "Ads.Overlay.Close", build::palette::PanelLight, 44);

  // The component lives on its own object, outside the panel it holds, so switching the panel off
  // does not switch the component off with it.
  Ads::AdOverlay& overlay = scene.CreateGameObject("AdOverlay").AddComponent<Ads::AdOverlay>();
  overlay._panel = &root;
  overlay._countdownText = &countdown;
  overlay._closeButton = &close;

  // The timed interstitial's countdown, sliding up from below into the notice band, and its
  // reward popup.
  ui::Canvas& popups = build::MakeCanvas(scene, "InterstitialPopupsCanvas", kInterstitialPopupsSortingOrder);
  engine::GameObject& popupsRoot = popups.gameObject();
  // Anchor and pivot are both at the bottom centre, so y is the height of the panel's lower edge.
  // At -84 with a height of 84 its top edge is exactly at the bottom of the canvas, just out of
  // sight.
  ui::Image& countdownPanel = build::MakeImage(popupsRoot, "CountdownPopup",
                                               {{0.5f, 0}, {0, -kNoticeBandHeight}, {600, kNoticeBandHeight}, {0.5f, 0}},
                                               build::palette::PanelLight);
  // Placed on the canvas root rather than on the sliding panel, so it stays active when the panel
  // is hidden.
  auto& countdownPopup = popupsRoot.AddComponent<Ads::InterstitialCountdownPopup>();
  countdownPopup._countdownPopup = &countdownPanel.gameObject();
  // Equal to the position the panel was created at; change both together or the first slide will
  // start with a jump.
  countdownPopup._hidePoint = {0, -kNoticeBandHeight};
  // At 308 the panel covers heights 308 to 392, clear of the tab bar that ends at 300.
  countdownPopup._showPoint = {0, kNoticeBandBottom};
  countdownPopup._timerText = &build::MakeText(countdownPanel.gameObject(), "TimerText", {{0.5f, 0.5f}, {0, 0}, {580, 70}},
                                               "", 46);

  // The full-screen shade is the parent of the card, so switching this one object hides the text
  // and both buttons with it.
  engine::GameObject& rewardPanel = build::MakeFill(popupsRoot, "RewardPopup");
  rewardPanel.AddComponent<ui::Image>().SetColor(build::palette::Shade);
  ui::Image& card = build::MakeImage(rewardPanel, "Card", {{0.5f, 0.5f}, {0, 0}, {860, 640}}, build::palette::Panel);
  build::MakeCaption(card.gameObject(), "Title", {{0.5f, 1}, {0, -40}, {800, 100}, {0.5f, 1}},
                     "Popup.InterstitialReward.Title", 56, build::palette::Gold);
  auto& rewardPopup = popupsRoot.AddComponent<Ads::InterstitialRewardPopup>();
  rewardPopup._rewardPopup = &rewardPanel;
  rewardPopup._rewardCountText =
      &build::MakeText(card.gameObject(), "RewardCountText", {{0.5f, 0.5f}, {0, 40}, {800, 120}}, "", 80,
                       build::palette::Green);
  rewardPopup._takeButton = &build::MakeCaptionButton(card.gameObject(), "TakeButton",
                                                      {{0.5f, 0}, {0, 60}, {560, 150}, {0.5f, 0}},
                                                      "Popup.InterstitialReward.Take", build::palette::Green, 48);
  rewardPopup._goToShopButton = &build::MakeCaptionButton(card.gameObject(), "GoToShopButton",
                                                          {{1, 1}, {-20, -20}, {200, 90}, {1, 1}},
                                                          "Popup.InterstitialReward.Shop", build::palette::PanelLight, 34);

  // Comes last because it holds the two popup components created above.
  auto& timed = scene.CreateGameObject("TimedInterstitialController").AddComponent<Ads::TimedInterstitialController>();
  timed._countdownPopup = &countdownPopup;
  timed._rewardPopup = &rewardPopup;
}

namespace {

// The Income tab's tap booster: the ad offer, and the running view with its countdown and bar,
// in the earn area's top left corner, clear of the coin.
Ads::AdsClickBooster* BuildClickBooster(MainSceneParts& parts) {
  // The enum value is used as an array index, so the order of menuCanvases has to match
  // Screens::MenuScreen.
  ui::Canvas* canvas = parts.menuCanvases[static_cast<size_t>(Screens::MenuScreen::Income)];
  // Without the Income canvas or the income component no booster is built, and the caller then
  // skips its registration.
  if (!canvas || !parts.installer._income) return nullptr;
  // One size drives the root, both views and the widths inside them: the texts get 250 - 16 = 234
  // units and the bar 250 - 30 = 220.
  constexpr engine::Vector2 kSize{250, 130};
  engine::GameObject& root =
      build::MakeRect(canvas->gameObject(), "ClickBooster", {{0, 1}, {150, -380}, kSize, {0, 1}});
  auto& booster = root.AddComponent<Ads::AdsClickBooster>();
  booster._income = parts.installer._income;

  // The ad's mark and the boost's length on the top line, the boosted tap value under them.
  ui::Button& offer = build::MakeButton(root, "BoosterOff", {{0.5f, 0.5f}, {0, 0}, kSize}, "", build::palette::Gold, 34);
  // Has to come before the lookup below, which dereferences the AdIcon child without a check.
  build::MarkAsAd(offer);
  engine::GameObject& adIcon = *offer.gameObject().Find("AdIcon");
  adIcon.rectTransform()->anchorMin = adIcon.rectTransform()->anchorMax = {0, 1};
  adIcon.rectTransform()->anchoredPosition = {46, -38};
  adIcon.rectTransform()->sizeDelta = {52, 52};
  // The button was made with an empty caption, so its own label can serve as the boost's duration
  // text. The insets below keep it clear of the icon and of the value line.
  booster._boostDurationText = offer.gameObject().Find("Label")->GetComponent<ui::Text>();
  booster._boostDurationText->rectTransform()->StretchToParent(80, 12, 64, 8);
  // Two lines where the language's words are long.
  booster._clickValueAdButtonText = &build::MakeText(offer.gameObject(), "ClickValueText",
                                                     {{0.5f, 0}, {0, 6}, {kSize.x - 16, 60}, {0.5f, 0}}, "", 24,
                                                     build::palette::Ink);
  // This is the button's own object; BuildRewardedButtons gets the Button component back from it
  // to register the ad.
  booster._boosterOff = &offer.gameObject();

  // Same place and size as the offer, so the two views cover each other and are meant to be shown
  // one at a time.
  ui::Image& running = build::MakeImage(root, "BoosterOn", {{0.5f, 0.5f}, {0, 0}, kSize}, build::palette::PanelLight);
  // With raycasts off, taps on the running view pass through to whatever lies beneath it.
  running.raycastTarget = false;
  booster._timerText = &build::MakeText(running.gameObject(), "TimerText", {{0.5f, 1}, {0, -6}, {kSize.x - 16, 46}, {0.5f, 1}},
                                        "", 34, build::palette::Gold);
  booster._clickValueText = &build::MakeText(running.gameObject(), "ClickValueText",
                                             {{0.5f, 0.5f}, {0, -4}, {kSize.x - 16, 40}}, "", 28);
  ui::Image& bar = build::MakeImage(running.gameObject(), "Bar", {{0.5f, 0}, {0, 14}, {kSize.x - 30, 22}, {0.5f, 0}},
                                    build::palette::Panel);
  bar.raycastTarget = false;
  ui::Image& fill = build::MakeImage(bar.gameObject(), "Fill", {{0.5f, 0.5f}, {0, 0}, {kSize.x - 30, 22}}, build::palette::Gold);
  // The image keeps its full 220 units and the fill amount decides how much is drawn: at 0.25 that
  // is 55 units.
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.raycastTarget = false;
  booster._fillImage = &fill;
  booster._boosterOn = &running.gameObject();
  // Both views start hidden, so nothing appears in the corner until one of them is activated.
  running.gameObject().SetActive(false);
  offer.gameObject().SetActive(false);

  // Sits on the root, which stays active while the offer it holds is switched off.
  auto& connectivity = root.AddComponent<Ads::InternetConnectionBoosterButton>();
  connectivity._adsButton = &offer.gameObject();
  connectivity._adsClickBooster = &booster;
  return &booster;
}

// A null object gives a null button, which Register skips, so callers can pass optional fields
// straight in.
ui::Button* ButtonOf(engine::GameObject* object) { return object ? object->GetComponent<ui::Button>() : nullptr; }

// Registers a button with a reward that runs on the component while it still exists.
template <class C>
void Register(Ads::RewardAds& ads, ui::Button* button, std::string_view placement, C* target, void (C::*reward)()) {
  // A missing button or component means no registration and no message, so a renamed or unset
  // field shows up only as a button without a reward.
  if (!button || !target) return;
  // The placement is copied into a std::string, so the entry does not depend on the lifetime of
  // the view passed in.
  ads.Register(*button, Ads::RewardAdEntry(
                            [ref = engine::Ref<C>(target), reward] {
                              // The reference is resolved when the reward runs, which may be long
                              // after registration; if the component is gone, nothing is called.
                              if (C* t = ref.get()) (t->*reward)();
                            },
                            std::string(placement)));
}

}  // namespace

// Looks up the finished screens and pairs each ad button with its placement and its reward method.
// Screens are found by type or through parts, so one built after this call is not registered.
void BuildRewardedButtons(MainSceneParts& parts) {
  Ads::RewardAds* ads = parts.installer._rewardAds;
  if (!ads) return;
  namespace P = Ads::Placements;
  DIInstallers::BindInstaller& installer = parts.installer;
  // Built here rather than in BuildAds because it needs the installer's income component, and
  // BuildAds runs before the Income screen's builder.
  if (Ads::AdsClickBooster* booster = BuildClickBooster(parts))
    Register(*ads, booster->_boosterOff->GetComponent<ui::Button>(), P::ClickBooster, booster,
             &Ads::AdsClickBooster::OnAdComplete);
  // The argument true includes inactive objects in the search. It is needed because business
  // screens are switched off once built, as BuildAutoRepairScreen does with its root.
  if (auto* screen = parts.scene->FindObjectOfType<Screens::StoreFabricSalonScreen>(true)) {
    Register(*ads, screen->_skipButton.get(), P::StoreFabricSalonSkipUpgrade, screen,
             &Screens::StoreFabricSalonScreen::OnAdComplete);
    Register(*ads, screen->_raiseIncomeButton.get(), P::StoreFabricSalonIncomeBooster, screen,
             &Screens::StoreFabricSalonScreen::OnAdCompleteIncreaseIncome);
  }
  // Takes the base class pointer because Register deduces one type from both the target and the
  // method. A derived pointer together with a method of StagedBusinessScreen would not compile.
  const auto registerStaged = [&](Screens::StagedBusinessScreen* screen, std::string_view skip,
                                  std::string_view booster) {
    if (!screen) return;
    Register(*ads, screen->_skipButton.get(), skip, screen, &Screens::StagedBusinessScreen::OnAdComplete);
    Register(*ads, screen->_raiseIncomeButton.get(), booster, screen,
             &Screens::StagedBusinessScreen::OnAdCompleteIncreaseIncome);
  };
  registerStaged(parts.scene->FindObjectOfType<Screens::ClothingHoldingScreen>(true), P::ClothingHoldingSkipUpgrade,
                 P::ClothingHoldingIncomeBooster);
  registerStaged(parts.scene->FindObjectOfType<Screens::SpaceAgencyScreen>(true), P::SpaceAgencySkipUpgrade,
                 P::SpaceAgencyIncomeBooster);
  if (auto* screen = parts.scene->FindObjectOfType<Screens::AutoRepairScreen>(true)) {
    using Screens::AutoRepairScreen;
    // Four separate timers can be skipped here, so each button must stay paired with its own
    // method. The buttons' object names do not tell them apart: both expansions and the
    // specialization call theirs SkipButton.
    Register(*ads, screen->_aDSSkipChangeSpecializationButton.get(), P::AutoRepairSkipSpecialization, screen,
             &AutoRepairScreen::OnAdCompleteSpecialization);
    Register(*ads, screen->_aDSSkipServiceImprovingButton.get(), P::AutoRepairSkipServiceUpgrade, screen,
             &AutoRepairScreen::OnAdCompleteServiceImprove);
    Register(*ads, screen->_aDSSkipShowroomImprovingButton.get(), P::AutoRepairSkipShowroomUpgrade, screen,
             &AutoRepairScreen::OnAdCompleteShowroomImprove);
    Register(*ads, screen->_aDSkipRepairButton.get(), P::AutoRepairSkipCarRepair, screen,
             &AutoRepairScreen::OnAdCompleteSkipRepairCar);
  }
  if (auto* screen = parts.scene->FindObjectOfType<Screens::BankScreen>(true)) {
    Register(*ads, screen->_adsSkipButton.get(), P::BankSkipUpgrade, screen, &Screens::BankScreen::OnAdComplete);
    Register(*ads, screen->_raiseIncomeButton.get(), P::BankIncomeBooster, screen,
             &Screens::BankScreen::OnAdCompleteIncreaseIncome);
  }
  if (auto* screen = parts.scene->FindObjectOfType<Screens::GasAndOilScreen>(true)) {
    Register(*ads, screen->_adsButton.get(), P::GasAndOilSkipContract, screen, &Screens::GasAndOilScreen::OnAdComplete);
    Register(*ads, screen->_raiseIncomeButton.get(), P::GasAndOilIncomeBooster, screen,
             &Screens::GasAndOilScreen::OnAdCompleteIncreaseIncome);
  }
  // This screen comes from parts, whose pointer stays null unless a builder has set it.
  if (Screens::BusinessInfoScreen* info = parts.businessScreens.businessInfoScreen)
    Register(*ads, info->_sellBusinessForADButton.get(), P::SellBusinessFullPrice, info,
             &Screens::BusinessInfoScreen::OnAdCompleteSellCompanyFullPrice);
  if (Companies::MyCompanies* portfolio = installer._myCompanies) {
    // The field holds a game object rather than a button, hence ButtonOf.
    Register(*ads, ButtonOf(portfolio->_addBusinessSlotByAds.get()), P::AddBusinessSlot, portfolio,
             &Companies::MyCompanies::OnAdCompleteAddBusiness);
    engine::GameObject* boost = portfolio->_companiesIncomeBoostButtonContainer.get();
    // The button is found by name inside its container. If the container is null or the child has
    // another name, the result is null and the booster is not registered.
    Register(*ads, boost ? ButtonOf(boost->Find("CompaniesIncomeBoostButton")) : nullptr,
             P::AllCompaniesIncomeBooster, portfolio, &Companies::MyCompanies::OnAdCompleteCompaniesIncomeBoost);
  }
  if (Income* income = installer._income)
    Register(*ads, ButtonOf(income->_adRewardAutoclickerButton.get()), P::RewardedAutoclicker, income,
             &Income::OnAdAutoclickerComplete);
}

}  // namespace scenes
