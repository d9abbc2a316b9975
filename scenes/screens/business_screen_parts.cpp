/*
 * Builds the controls that business screens and portfolio rows have in common and hands the pieces
 * on in two ways: the screen builders return small structs of pointers, while the row card writes
 * straight into the company component it is given. The frame also ties itself to shared state,
 * adding its balance text to the wallet's list and its buttons to the one info panel. Wallet and
 * info panel must therefore be in `parts` before a frame is built. Offers and specialist buttons
 * start switched off.
 */
#include "scenes/screens/business_screen_parts.h"

#include "companies/catalog/business_info_screen.h"
#include "companies/my_company.h"
#include "economy/wallet/player_wallet.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

ui::Image& MakeDecoration(engine::GameObject& parent, const std::string& name, const Place& place,
                          engine::Color color, const std::string& sprite) {
  ui::Image& image = MakeImage(parent, name, place, color, sprite);
  // Lets taps through to the control underneath; without this, an avatar laid over a specialist
  // button would take most of its taps.
  image.raycastTarget = false;
  return image;
}

BusinessScreenFrame BuildBusinessScreenFrame(MainSceneParts& parts, engine::GameObject& root) {
  BusinessScreenFrame frame;
  ui::Image& background = MakeFill(root, "Background").AddComponent<ui::Image>();
  background.SetColor(palette::Background);
  frame.background = &background;

  ui::Text& balance = MakeText(root, "BalanceText", Top(-24, {640, 84}), "", 60, palette::Gold);
  // Each frame adds one more text to the wallet's list. Without a wallet the text stays empty, and
  // nothing registers it later.
  if (PlayerWallet* wallet = parts.installer._wallet) wallet->_balanceTexts.emplace_back(&balance);

  engine::Ref<engine::GameObject> infoPanel;
  if (Screens::BusinessInfoScreen* info = parts.businessScreens.businessInfoScreen) infoPanel = &info->gameObject();
  ui::Button& back = MakeIconButton(root, "BackButton", {{0, 1}, {40, -30}, {110, 110}, {0, 1}}, "Icons/Back");
  back.onClick.AddListener([self = engine::Ref<engine::GameObject>(&root), infoPanel] {
    // The info panel sits on its own canvas, so hiding this screen alone would leave it open over
    // whatever shows next.
    if (infoPanel) infoPanel->SetActive(false);
    if (self) self->SetActive(false);
  });
  ui::Button& info = MakeButton(root, "InfoButton", {{1, 1}, {-40, -30}, {110, 110}, {1, 1}}, "", palette::PanelLight);
  info.GetComponent<ui::Image>()->SetSprite("Icons/Info");
  info.onClick.AddListener([infoPanel] {
    if (infoPanel) infoPanel->SetActive(true);
  });
  // With no info panel at build time the button is hidden for good as far as this code goes, since
  // the listener keeps the empty reference it captured.
  info.gameObject().SetActive(static_cast<bool>(infoPanel));
  frame.infoButton = &info;
  return frame;
}

void BuildBusinessRowCard(engine::GameObject& root, Companies::MyCompany& company, float incomeWidth) {
  root.rectTransform()->sizeDelta = {1000, 220};
  ui::Image& card = root.AddComponent<ui::Image>();
  card.SetColor(palette::Panel);
  ui::Button& button = root.AddComponent<ui::Button>();
  button.targetGraphic = &card;
  company._button = &button;
  company._companyImage = &MakeIcon(root, "Icon", {{0, 0.5f}, {30, 0}, {170, 170}, {0, 0.5f}}, palette::PanelLight, "");
  // Name and kind on one line each, cut when too long for the card.
  ui::Text& name = MakeText(root, "Name", {{0, 1}, {230, -26}, {560, 64}, {0, 1}}, "", 46, palette::TextLight,
                            ui::TextAnchor::MiddleLeft);
  name.bold = true;
  name.wrap = false;
  company._name = &name;
  company._companyType = &MakeText(root, "Type", {{0, 1}, {230, -92}, {560, 48}, {0, 1}}, "", 34, palette::TextDim,
                                   ui::TextAnchor::MiddleLeft);
  company._companyType->wrap = false;
  company._incomePerHour = &MakeText(root, "IncomePerHour", {{0, 0}, {230, 26}, {incomeWidth, 60}, {0, 0}}, "", 44,
                                     palette::Gold, ui::TextAnchor::MiddleLeft);
  company._incomePerHour->wrap = false;

  ui::Button& specialist = MakeButton(root, "SpecialistButton", {{1, 0.5f}, {-30, -14}, {140, 140}, {1, 0.5f}}, "",
                                      palette::PanelLight);
  company._specialistAvatar = &MakeDecoration(specialist.gameObject(), "Avatar", {{0.5f, 0.5f}, {0, 0}, {124, 124}},
                                              engine::Color::White());
  company._specialistButton = &specialist;
  specialist.gameObject().SetActive(false);

  ui::Image& badge = MakeBadge(root, "Badge", {{1, 1}, {-10, -10}, {64, 64}, {1, 1}}, "1");
  company._notifiacationIcon = &badge;
  // Relies on MakeBadge naming its text child "Count"; the lookup result is used directly.
  company._notificationText = badge.gameObject().Find("Count")->GetComponent<ui::Text>();
}

RewardedOfferParts BuildRewardedOffers(engine::GameObject& root, float skipY, float raiseIncomeY,
                                       const char* skipKey) {
  ui::Button& skip = MakeButton(root, "SkipButton", Top(skipY, {760, 170}), "", palette::Gold, 46);
  LocalizeLabel(skip, skipKey);
  MarkAsAd(skip);
  skip.gameObject().SetActive(false);
  ui::Button& boost = MakeButton(root, "RaiseIncomeButton", Top(raiseIncomeY, {760, 150}), "", palette::Boost, 44);
  MarkAsAd(boost);
  boost.gameObject().SetActive(false);
  // Filled by position, so the order must follow the struct: swapping the two buttons would still
  // compile. The boost's label is returned because it is left empty here, while the skip's is set
  // from its key.
  return {&skip, &boost, boost.gameObject().Find("Label")->GetComponent<ui::Text>()};
}

SpecialistButtonParts BuildScreenSpecialistButton(engine::GameObject& root, float y) {
  // `y` is used as the position itself, so a button below the top edge needs a negative value.
  ui::Button& button = MakeButton(root, "SpecialistButton", {{0, 1}, {50, y}, {150, 150}, {0, 1}}, "",
                                  palette::PanelLight);
  ui::Image& icon = MakeDecoration(button.gameObject(), "SpecialistIcon", {{0.5f, 0.5f}, {0, 0}, {134, 134}},
                                   engine::Color::White());
  button.gameObject().SetActive(false);
  return {&button, &icon};
}

}  // namespace scenes
