#pragma once
// The popups that offer one section of the shop (No Ads, tickets): a title, an icon, a text and
// the button that opens the shop there. `keys` is the prefix of their ".Title", ".Text" and
// ".Shop" texts; the popup component has OnShopButtonClick, OnCloseClick and _shopScreen.
#include <string>

#include "scenes/build/ui_builder.h"

namespace IAP::UI {
class IAPShopUI;
}

namespace scenes {

template <class Popup>
engine::GameObject& BuildShopOfferPopup(engine::GameObject& root, const std::string& name, const std::string& keys,
                                        const std::string& icon, engine::Color iconColor, IAP::UI::IAPShopUI* shop) {
  using namespace build;
  engine::GameObject& object = MakeFill(root, name);
  auto& popup = object.template AddComponent<Popup>();
  engine::GameObject& panel = MakePopupPanel(object, {920, 1000});
  ui::Text& title = MakeCaption(panel, "Title", {{0.5f, 1}, {0, -60}, {700, 90}, {0.5f, 1}}, keys + ".Title", 60,
                                palette::Gold);
  title.bold = true;
  MakePopupCloseButton(panel).onClick.AddListener([&popup] { popup.OnCloseClick(); });
  MakeIcon(panel, "Icon", {{0.5f, 1}, {0, -190}, {280, 280}, {0.5f, 1}}, iconColor, icon);
  Localize(MakeWrapped(panel, "Text", {{0.5f, 1}, {0, -500}, {800, 180}, {0.5f, 1}}, 44, palette::TextLight),
           keys + ".Text");
  MakeCaptionButton(panel, "ShopButton", {{0.5f, 0}, {0, 70}, {620, 160}, {0.5f, 0}}, keys + ".Shop", palette::Gold, 52)
      .onClick.AddListener([&popup] { popup.OnShopButtonClick(); });
  popup._shopScreen = shop;
  object.SetActive(false);
  return object;
}

}  // namespace scenes
