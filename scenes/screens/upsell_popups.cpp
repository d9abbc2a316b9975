// The popups that lead to the shop: the premium-card offer and the No Ads offer above the
// screens, the HUD's No Ads button, and on a canvas of their own the specialist offer and the
// specialist's speech bubbles (above a card, right of a business button, left of an investment
// button).
#include "monetisation/ads/ads_controller.h"
#include "monetisation/ads/interstitials.h"
#include "monetisation/iap/popups/black_card_popup.h"
#include "monetisation/iap/popups/no_ads_popups.h"
#include "monetisation/iap/popups/specialist_info_popup.h"
#include "monetisation/iap/popups/specialist_offer_popup.h"
#include "monetisation/iap/shop/iap_shop_ui.h"
#include "platform/ui/layout.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/shop_offer_popup.h"

namespace scenes {

using namespace build;

namespace {

constexpr Place Top(float y, engine::Vector2 size) { return {{0.5f, 1}, {0, y}, size, {0.5f, 1}}; }
constexpr Place Bottom(float y, engine::Vector2 size) { return {{0.5f, 0}, {0, y}, size, {0.5f, 0}}; }

void BuildBlackCardPopup(engine::GameObject& root, IAP::UI::IAPShopUI* shop) {
  engine::GameObject& object = MakeFill(root, "BlackCardPopup");
  auto& popup = object.AddComponent<IAP::UI::BlackCardPopup>();
  engine::GameObject& visual = MakeFill(object, "Visual");
  engine::GameObject& panel = MakePopupPanel(visual, {920, 1080});
  ui::Text& title = MakeCaption(panel, "Title", Top(-60, {700, 90}), "Popup.BlackCard.Title", 60, palette::Gold);
  title.bold = true;
  MakePopupCloseButton(panel).onClick.AddListener([&popup] { popup.ClosePopup(); });
  MakeIcon(panel, "CardImage", Top(-180, {640, 404}), engine::Color::White(), "Sprites/Cards/Card_Black");
  Localize(MakeWrapped(panel, "BonusText", Top(-610, {800, 180}), 44, palette::TextLight), "Popup.BlackCard.Bonus");
  MakeCaptionButton(panel, "BuyButton", Bottom(70, {620, 160}), "Popup.BlackCard.Buy", palette::Gold, 52)
      .onClick.AddListener([&popup] { popup.OnClick(); });
  popup._visual = &visual;
  popup._shopScreen = shop;
  visual.SetActive(false);
}

// Top left, facing the shop button at the top right.
void BuildNoAdsButton(ui::Canvas& hud, IAP::UI::IAPShopUI* shop) {
  ui::Button& button =
      MakeIconButton(hud.gameObject(), "NoAdsButton", {{0, 1}, {30, -16}, {110, 110}, {0, 1}}, "Icons/NoAds",
                     palette::Boost);
  button.gameObject().AddComponent<IAP::UI::NoAdsButton>()._shopScreen = shop;
}

IAP::UI::SpecialistOfferPopup& BuildSpecialistOffer(engine::GameObject& root, IAP::UI::IAPShopUI* shop) {
  engine::GameObject& object = MakeFill(root, "SpecialistOfferPopup");
  auto& popup = object.AddComponent<IAP::UI::SpecialistOfferPopup>();
  engine::GameObject& visual = MakeFill(object, "Visual");
  engine::GameObject& panel = MakePopupPanel(visual, {940, 1460});
  ui::Text& title =
      MakeCaption(panel, "Title", Top(-50, {700, 90}), "Popup.SpecialistOffer.Title", 52, palette::Gold);
  title.bold = true;
  popup._closeButton = &MakePopupCloseButton(panel);
  ui::Image& picture = MakeIcon(panel, "SpecialistImage", Top(-160, {380, 380}), engine::Color::White(), "");
  popup._specialistImage = &picture;
  ui::Text& name = MakeText(panel, "NameText", Top(-560, {860, 80}), "", 60, palette::Gold);
  name.bold = true;
  popup._nameText = &name;
  popup._specialtyText = &MakeText(panel, "SpecialtyText", Top(-640, {860, 60}), "", 40, palette::TextDim);
  popup._descriptionText = &MakeWrapped(panel, "DescriptionText", Top(-720, {860, 200}), 40, palette::TextLight);
  popup._upgradesText = &MakeWrapped(panel, "UpgradesText", Top(-940, {860, 200}), 40, palette::Green);
  popup._buyButton =
      &MakeCaptionButton(panel, "BuyButton", Bottom(60, {620, 160}), "Popup.SpecialistOffer.Buy", palette::Gold, 52);
  popup._visual = &visual;
  popup._shopScreen = shop;
  visual.SetActive(false);
  return popup;
}

// A bubble of the info popup: pivot on the side that faces the button, its text sized by the
// layout, and a tail on that side that catches no taps.
struct BubbleParts {
  engine::RectTransform* bubble;
  engine::RectTransform* tail;
  ui::Text* text;
};
BubbleParts MakeBubble(engine::GameObject& area, const std::string& name, engine::Vector2 pivot,
                       const Place& tailPlace, const std::string& tailSprite) {
  ui::Image& bubble = MakeImage(area, name, {{0.5f, 0.5f}, {0, 0}, {620, 200}, pivot}, palette::PanelLight);
  auto& layout = bubble.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout.padding = {32, 32, 28, 28};
  bubble.gameObject().AddComponent<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  // A whole number of pixels a line at half scale, so the bubble's edges fall on pixels.
  ui::Text& text = MakeText(bubble.gameObject(), "DescriptionText", {{0.5f, 0.5f}, {0, 0}, {556, 100}}, "", 35,
                            palette::TextLight, ui::TextAnchor::UpperLeft);
  text.wrap = true;
  ui::Image& tail = MakeIcon(bubble.gameObject(), "Tail", tailPlace, palette::PanelLight, tailSprite);
  tail.gameObject().AddComponent<ui::LayoutElement>().ignoreLayout = true;
  return {bubble.rectTransform(), tail.rectTransform(), &text};
}

IAP::UI::SpecialistInfoPopup& BuildSpecialistInfo(engine::GameObject& root) {
  engine::GameObject& object = MakeFill(root, "SpecialistInfoPopup");
  auto& popup = object.AddComponent<IAP::UI::SpecialistInfoPopup>();
  engine::GameObject& visual = MakeFill(object, "Visual");
  engine::GameObject& area = MakeFill(visual, "PopupArea", 24, 24, 24, 24);
  // A tap anywhere outside the bubble closes it; the area itself draws nothing.
  ui::Image& closeArea = MakeImage(area, "CloseArea", {}, engine::Color{0, 0, 0, 0});
  closeArea.rectTransform()->StretchToParent();
  popup._closeAreaButton = &closeArea.gameObject().AddComponent<ui::Button>();
  popup._popupAreaRect = area.rectTransform();

  // Each tail's glyph fills the middle of its square: the square overlaps the bubble so that the
  // point starts at the bubble's edge, and the offsets leave room for the point.
  const BubbleParts card =
      MakeBubble(area, "CardBubble", {0.5f, 0}, {{0.5f, 0}, {0, 50}, {120, 120}, {0.5f, 1}}, "Icons/BubbleTailDown");
  popup._cardBubbleRect = card.bubble;
  popup._cardTailRect = card.tail;
  popup._cardDescriptionText = card.text;
  const BubbleParts business =
      MakeBubble(area, "BusinessBubble", {0, 0.5f}, {{0, 0.5f}, {50, 0}, {120, 120}, {1, 0.5f}}, "Icons/BubbleTailLeft");
  popup._businessBubbleRect = business.bubble;
  popup._businessTailRect = business.tail;
  popup._businessDescriptionText = business.text;
  const BubbleParts investment = MakeBubble(area, "InvestmentBubble", {1, 0.5f},
                                            {{1, 0.5f}, {-50, 0}, {120, 120}, {0, 0.5f}}, "Icons/BubbleTailRight");
  popup._investmentBubbleRect = investment.bubble;
  popup._investmentTailRect = investment.tail;
  popup._investmentDescriptionText = investment.text;
  popup._cardOffset = {0, 24};
  popup._businessOffset = {24, 0};
  popup._investmentOffset = {-24, 0};
  popup._visual = &visual;
  return popup;
}

}  // namespace

void BuildUpsellPopups(MainSceneParts& parts) {
  engine::Scene& scene = *parts.scene;
  IAP::UI::IAPShopUI* shop = parts.shop;

  engine::GameObject& upsell = MakeCanvas(scene, "UpsellPopupsCanvas", kUpsellPopupSortingOrder).gameObject();
  BuildBlackCardPopup(upsell, shop);
  engine::GameObject& noAdsPopup =
      BuildShopOfferPopup<Ads::BuyNoAdsPopUp>(upsell, "BuyNoAdsPopUp", "Popup.NoAds", "Icons/NoAds", palette::BadgeRed, shop);
  if (Ads::AdsController* ads = parts.installer._adsController) ads->_buyNoAdsPopUp = &noAdsPopup;
  if (parts.hud) BuildNoAdsButton(*parts.hud, shop);
  if (auto* reward = scene.FindObjectOfType<Ads::InterstitialRewardPopup>(true)) reward->_shopScreen = shop;

  engine::GameObject& specialists = MakeCanvas(scene, "SpecialistPopupsCanvas", kSpecialistPopupSortingOrder).gameObject();
  specialists.AddComponent<IAP::UI::Specialists>();
  parts.installer._specialistOfferPopup = &BuildSpecialistOffer(specialists, shop);
  parts.installer._specialistInfoPopup = &BuildSpecialistInfo(specialists);
}

}  // namespace scenes
