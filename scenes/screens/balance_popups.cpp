// The floating balance labels above the main screens, the tickets screen the ad controller
// opens before a rewarded ad, and the buy-tickets popup that leads to the shop's tickets.
#include "economy/balance_popups/balance_popup.h"

#include "monetisation/ads/ads_controller.h"
#include "monetisation/ads/tickets_screen.h"
#include "monetisation/iap/popups/no_ads_popups.h"
#include "monetisation/iap/shop/iap_shop_ui.h"
#include "platform/engine/resources.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/shop_offer_popup.h"

namespace scenes {

using namespace build;

namespace {

// The anchor and the pivot both sit at the middle of the top edge, so a negative y is the gap from
// the parent's top down to the element's top. Top(-60, {760, 90}) covers 60 to 150 below the edge.
constexpr Place Top(float y, engine::Vector2 size) { return {{0.5f, 1}, {0, y}, size, {0.5f, 1}}; }
// The same from the bottom edge, where a positive y goes up: the buttons at 60 and 230, each 140
// high, cover 60 to 200 and 230 to 370, with 30 between them.
constexpr Place Bottom(float y, engine::Vector2 size) { return {{0.5f, 0}, {0, y}, size, {0.5f, 0}}; }

engine::Prefab LabelTemplate() {
  // The config is loaded once, when the template is made. The lambda copies the shared pointer, so
  // the labels made from the prefab share one config, and it lives at least as long as the lambda
  // does.
  std::shared_ptr<const ScriptableBalancePopup> config =
      engine::Resources::Load<ScriptableBalancePopup>("UI/BalancePopup");
  return engine::Prefab{"BalancePopup", [config](engine::GameObject& root) {
                          root.rectTransform()->sizeDelta = {600, 80};
                          // Labels float above the main screens, so they must let taps through to
                          // what lies below.
                          root.AddComponent<ui::CanvasGroup>().blocksRaycasts = false;
                          ui::Text& text = MakeText(root, "Text", {{0.5f, 0.5f}, {0, 0}, {600, 80}}, "", 52);
                          text.bold = true;
                          text.raycastTarget = false;
                          BalancePopup& popup = root.AddComponent<BalancePopup>();
                          popup._balancePopupText = &text;
                          popup._balancePopupConfig = config;
                        }};
}

void BuildBalanceLabels(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "BalancePopupsCanvas", kBalancePopupsSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  auto& controller = root.AddComponent<BalancePopupController>();
  // The centre of the balance text every main screen shows at its top.
  controller._balancePoint = MakeRect(root, "BalancePoint", {{0.5f, 1}, {0, -66}, {10, 10}}).rectTransform();
  // Anchors are fractions of the canvas, so the points keep their relative places at any screen
  // size: one in the middle and a slightly lower one to each side.
  const engine::Vector2 spawns[] = {{0.5f, 0.78f}, {0.3f, 0.74f}, {0.7f, 0.74f}};
  for (size_t i = 0; i < std::size(spawns); ++i)
    controller._spawnPoints.emplace_back(
        MakeRect(root, "SpawnPoint" + std::to_string(i), {spawns[i], {0, 0}, {10, 10}}).rectTransform());
  auto& pool = MakeRect(root, "BalancePopupPool", {{0.5f, 0.5f}, {0, 0}, {10, 10}}).AddComponent<BalancePopupPool>();
  // The template is set before the controller gets the pool, so the pool can already make labels
  // by then.
  pool._template = LabelTemplate();
  controller._popupPool = &pool;
  // The Income tab shows every tap's own label; the other screens show the balance's.
  controller._allowedCanvases = {Screens::MenuScreen::Investments, Screens::MenuScreen::Businesses,
                                 Screens::MenuScreen::Items, Screens::MenuScreen::Profile};
}

void BuildTicketsScreen(engine::GameObject& root, Ads::AdsController* ads) {
  engine::GameObject& object = MakeFill(root, "TicketsScreen");
  auto& screen = object.AddComponent<Ads::TicketsScreen>();
  engine::GameObject& panel = MakePopupPanel(object, {920, 1000});
  ui::Text& title = MakeCaption(panel, "Title", Top(-60, {760, 90}), "Popup.Tickets.Title", 56, palette::Gold);
  title.bold = true;
  MakeIcon(panel, "Icon", Top(-170, {200, 200}), palette::Gold, "Icons/Ticket");
  Localize(MakeWrapped(panel, "Text", Top(-390, {820, 120}), 40, palette::TextLight), "Popup.Tickets.Text");
  ui::Text& count = MakeText(panel, "TicketText", Top(-530, {820, 70}), "", 44, palette::Gold);
  count.richText = true;
  screen._ticketText = &count;
  ui::Button& spend =
      MakeCaptionButton(panel, "SpendTicketButton", Bottom(230, {620, 140}), "Popup.Tickets.Spend", palette::Green, 46);
  // The lambda keeps a reference to the screen, which sits on the object this button hangs under.
  spend.onClick.AddListener([&screen] { screen.SpendTicket(); });
  screen._spendTicketButton = &spend;
  ui::Button& watch =
      MakeCaptionButton(panel, "WatchAdButton", Bottom(60, {620, 140}), "Popup.Tickets.Watch", palette::Boost, 46);
  MarkAsAd(watch);
  watch.onClick.AddListener([&screen] { screen.ShowAds(); });
  object.SetActive(false);
  // Without an ad controller the screen is still built, but it stays hidden and no controller gets
  // a pointer to it.
  if (ads) ads->_ticketsScreen = &screen;
}

}  // namespace

void BuildBalancePopups(MainSceneParts& parts) {
  BuildBalanceLabels(parts);
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "TicketsCanvas", kTicketsScreenSortingOrder);
  BuildTicketsScreen(canvas.gameObject(), parts.installer._adsController);
  engine::GameObject& buyTickets = BuildShopOfferPopup<Ads::BuyTicketsPopUp>(
      canvas.gameObject(), "BuyTicketsPopUp", "Popup.BuyTickets", "Icons/Ticket", palette::Gold, parts.shop);
  // The popup is built in either case but handed over only when there is both a controller and a
  // shop, because it leads to the shop's tickets. Otherwise the controller's pointer keeps the
  // value it had.
  if (Ads::AdsController* ads = parts.installer._adsController; ads && parts.shop) ads->_buyTicketsPopUp = &buyTickets;
}

}  // namespace scenes
