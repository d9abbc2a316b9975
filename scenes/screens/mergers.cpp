// The mergers: the mergers screen with its four cards (each with its requirements, their frames
// and its badge), the confirmation canvas with one panel per card, the checker and the companies
// tab's buttons that open the catalog and the mergers screen.
#include <string>
#include <vector>

#include "companies/mergers/companies_screen.h"
#include "companies/mergers/company_merger.h"
#include "companies/mergers/merger_cards.h"
#include "companies/mergers/type_merge_screen.h"
#include "companies/catalog/start_new_business_screen.h"
#include "companies/portfolio/my_companies.h"
#include "platform/engine/resources.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

namespace {

// Shared by the card's size and the step between cards, so that a change here keeps them from
// overlapping.
constexpr float kCardHeight = 350;

// Points at two fields inside a card, not at their contents. BuildCard writes through both
// pointers, so the card must already exist and stay where it is while the screen is built.
struct Requirement {
  const char* captionKey;
  engine::Ref<ui::Text>* text;
  engine::Ref<engine::GameObject>* frame;
};

// A met requirement's mark: a green check beside it.
engine::GameObject& MakeFrame(engine::GameObject& parent, const std::string& name, const Place& place) {
  // Starts hidden. The card keeps the returned object and is what has to switch it on when the
  // requirement is met.
  ui::Image& check = MakeIcon(parent, name, place, palette::Green, "Icons/Check");
  check.gameObject().SetActive(false);
  return check.gameObject();
}

// One card on the mergers screen: the merged kind, its price and its requirements, and the
// button that leads to the confirmation (interactable only while the merger is possible).
void BuildCard(engine::GameObject& list, int index, Companies::MergerCard& card, const Companies::BusinessConfig& config,
               const std::vector<Requirement>& requirements) {
  // Cards step down by 374: the four start at 0, -374, -748 and -1122. The last one ends at -1472,
  // inside the list's height of 1600; a fifth would not fit.
  const float y = -static_cast<float>(index) * (kCardHeight + 24);
  ui::Image& panel = MakeImage(list, "Card" + std::to_string(index + 1), {{0.5f, 1}, {0, y}, {1000, kCardHeight}, {0.5f, 1}},
                               palette::Panel);
  // The panel is decoration and takes no pointer hits; the card's button handles the clicks.
  panel.raycastTarget = false;
  engine::GameObject& p = panel.gameObject();
  MakeIcon(p, "Icon", {{0, 1}, {30, -30}, {130, 130}, {0, 1}}, palette::PanelLight, config.BusinessIcon);
  ui::Text& title = MakeCaption(p, "Title", {{0, 1}, {190, -26}, {560, 64}, {0, 1}}, config.CompanyType, 44,
                                palette::TextLight, ui::TextAnchor::MiddleLeft);
  title.bold = true;
  title.wrap = false;
  ui::Text& price = MakeText(p, "PriceText", {{0, 1}, {190, -96}, {440, 60}, {0, 1}}, "", 42, palette::Gold,
                             ui::TextAnchor::MiddleLeft);
  price.bold = true;
  price.wrap = false;
  card._requirePriceText = &price;
  card._priceFrame = &MakeFrame(p, "PriceFrame", {{0, 1}, {640, -100}, {52, 52}, {0, 1}});
  // Rows start at -176, -234 and -292. With a height of 54 the third ends at -346, just inside the
  // card's 350, so a card has room for three requirements at most unless kCardHeight or the row
  // step changes.
  for (size_t i = 0; i < requirements.size(); ++i) {
    const float rowY = -176 - static_cast<float>(i) * 58;
    MakeCaption(p, "Requirement" + std::to_string(i + 1), {{0, 1}, {30, rowY}, {270, 54}, {0, 1}},
                requirements[i].captionKey, 30, palette::TextDim, ui::TextAnchor::MiddleLeft)
        .wrap = false;
    ui::Text& value = MakeText(p, "RequirementText" + std::to_string(i + 1), {{0, 1}, {300, rowY}, {380, 54}, {0, 1}},
                               "", 30, palette::TextLight, ui::TextAnchor::MiddleLeft);
    value.wrap = false;
    *requirements[i].text = &value;
    *requirements[i].frame = &MakeFrame(p, "Frame" + std::to_string(i + 1), {{0, 1}, {690, rowY - 2}, {50, 50}, {0, 1}});
  }
  // Starts disabled, so the confirmation can't be opened from here before the card has found its
  // merger possible and enabled the button.
  ui::Button& open = MakeButton(p, "BusinessMergersButton", {{1, 0}, {-30, 30}, {240, 120}, {1, 0}}, "", palette::Green, 40);
  LocalizeLabel(open, "Business.Merge.Open");
  open.SetInteractable(false);
  card._businessMergersButton = &open;
  ui::Image& badge = MakeBadge(p, "Badge", {{1, 1}, {-10, -10}, {64, 64}, {1, 1}}, "!");
  card._notificationIcon = &badge;
}

// The card's panel on the confirmation canvas: what the merger makes, its price and the button
// that leads to the purchase.
void BuildConfirmPanel(engine::GameObject& confirm, const std::string& name, Companies::MergerCard& card,
                       const Companies::BusinessConfig& config) {
  // Every card's panel takes the same centred place on the shared canvas, so only one of them
  // should be active at a time.
  ui::Image& panel = MakeImage(confirm, name, {{0.5f, 0.5f}, {0, 0}, {920, 900}}, palette::Panel);
  engine::GameObject& p = panel.gameObject();
  MakeIcon(p, "Icon", {{0.5f, 1}, {0, -60}, {240, 240}, {0.5f, 1}}, palette::PanelLight, config.BusinessIcon);
  ui::Text& title = MakeCaption(p, "Title", {{0.5f, 1}, {0, -320}, {840, 80}, {0.5f, 1}}, config.CompanyType, 56,
                                palette::Gold);
  title.bold = true;
  title.wrap = false;
  MakeCaption(p, "Text", {{0.5f, 1}, {0, -420}, {820, 200}, {0.5f, 1}}, "Business.Merge.ConfirmText", 38,
              palette::TextLight);
  ui::Button& merge = MakeButton(p, "MergeButton", {{0.5f, 0}, {0, 70}, {600, 150}, {0.5f, 0}}, "", palette::Green, 52);
  LocalizeLabel(merge, "Business.Merge.Merge");
  // The card receives both its merge button and its panel. The panel starts hidden apart from the
  // canvas around it, so showing a confirmation means activating the canvas and this one panel.
  card._mergeButton = &merge;
  card._cardScreen = &p;
  p.SetActive(false);
}

// Adds a card to the owner and hands it shared ownership of its configuration. Config is deduced
// from the pointer, so a call names only the card type. The reference returned is to a component
// that belongs to the owner.
template <class Card, class Config>
Card& AddCard(engine::GameObject& owner, std::shared_ptr<const Config> config) {
  Card& card = owner.AddComponent<Card>();
  card._config = std::move(config);
  return card;
}

}  // namespace

// Needs the portfolio, its buttons and the purchase screen to be in `parts` already, so it has to
// run after the code that makes them. It builds the cards first, then the two canvases, and last
// the component that ties the companies tab's buttons to them.
void BuildMergers(MainSceneParts& parts) {
  Companies::MyCompanies* portfolio = parts.installer._myCompanies;
  Screens::TypeMergeScreen* purchase = parts.businessScreens.typeMergeScreen;
  const auto clinic = engine::Resources::Load<Companies::ClinicConfig>("Businesses/PlasticSurgery");
  const auto clothing = engine::Resources::Load<Companies::ClothingHoldingConfig>("Businesses/ClothingBrand");
  const auto holding = engine::Resources::Load<Companies::ClothingHoldingConfig>("Businesses/HoldingCompany");
  const auto space = engine::Resources::Load<Companies::SpaceAgencyConfig>("Businesses/SpaceAgency");
  // All or nothing: if a screen or any of the four configurations is absent, no binding, card or
  // canvas is made, and the code below can dereference them freely.
  if (!portfolio || !purchase || !clinic || !clothing || !holding || !space) return;
  // Until the clinics join, the plastic-surgery clinic's configuration is bound here.
  parts.installer._businessConfigs.push_back([clinic](di::Container& c) {
    // The configuration is loaded as const, while the binding is for the plain type, hence the
    // cast. It copies nothing: the container and the plastic-surgery card share one object, so a
    // change made through either would show in both. The lambda's own copy of the pointer keeps
    // the object alive until the installer runs it.
    c.Bind<Companies::ClinicConfig>().FromInstance(std::const_pointer_cast<Companies::ClinicConfig>(clinic))
        .WithId("PlasticSurgery").AsSingle();
  });

  // The checker and its cards live as long as the scene, evaluated also while their screen is hidden.
  engine::GameObject& owner = parts.scene->CreateGameObject("CompanyMerger");
  auto& plastic = AddCard<Companies::PlasticSurgery>(owner, clinic);
  // Only this card has its thresholds set here: level 8 for the hospital and level 8 for the
  // beauty salon.
  plastic._requireHospitalLvl = 8;
  plastic._requireBeautySaloonLvl = 8;
  auto& clothingCard = AddCard<Companies::ClothingBrand>(owner, clothing);
  auto& holdingCard = AddCard<Companies::HoldingCompany>(owner, holding);
  auto& spaceCard = AddCard<Companies::SpaceAgency>(owner, space);
  auto& merger = owner.AddComponent<Companies::CompanyMerger>();
  // The checker gets each card by its concrete type, whereas the portfolio below gets them all as
  // MergerCard.
  merger._plasticSurgery = &plastic;
  merger._clothingBrand = &clothingCard;
  merger._holdingCompany = &holdingCard;
  merger._spaceAgency = &spaceCard;

  ui::Canvas& canvas = MakeCanvas(*parts.scene, "MergersScreen", kMergersSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  MakeFill(root, "Background").AddComponent<ui::Image>().SetColor(palette::Background);
  MakeCaption(root, "Title", {{0.5f, 1}, {0, -40}, {800, 90}, {0.5f, 1}}, "Business.Merge.Title", 60, palette::Gold).bold =
      true;
  MakeCaption(root, "Subtitle", {{0.5f, 1}, {0, -140}, {940, 110}, {0.5f, 1}}, "Business.Merge.Subtitle", 36,
              palette::TextDim);
  ui::Button& back = MakeIconButton(root, "BackButton", {{0, 1}, {40, -30}, {110, 110}, {0, 1}}, "Icons/Back");
  // The listener holds a Ref and tests it, so a click after the screen is destroyed does nothing.
  // Going back only hides the screen, and it can be opened again.
  back.onClick.AddListener([self = engine::Ref<engine::GameObject>(&root)] {
    if (self) self->SetActive(false);
  });
  engine::GameObject& list = MakeRect(root, "Cards", {{0.5f, 1}, {0, -270}, {1000, 1600}, {0.5f, 1}});

  ui::Canvas& confirmCanvas = MakeCanvas(*parts.scene, "MergeConfirmScreen", kMergeConfirmSortingOrder);
  engine::GameObject& confirm = confirmCanvas.gameObject();
  MakeFill(confirm, "Dim").AddComponent<ui::Image>().SetColor(palette::Shade);

  // One row of the table that drives the loop below. The card and config pointers are borrowed:
  // the owner object holds the cards, and the shared pointers loaded above keep the configurations
  // alive through the loop.
  struct Entry {
    Companies::MergerCard* card;
    const Companies::BusinessConfig* config;
    const char* panel;
    std::vector<Requirement> requirements;
  };
  // The order here sets both the position on the screen, from the top down, and the order in which
  // the mergers are added to the portfolio. Each entry must point at the fields of its own card,
  // since several cards have fields of the same name, such as _deliveryFrame.
  const std::vector<Entry> entries = {
      {&plastic, clinic.get(), "PlasticSurgeryPanel",
       {{"Business.Merge.Hospital", &plastic._requireHospitalLvlText, &plastic._hospitalFrame},
        {"Business.Merge.BeautySalon", &plastic._requireBeautySaloonLvlText, &plastic._saloonFrame}}},
      {&clothingCard, clothing.get(), "ClothingBrandPanel",
       {{"Business.Merge.Store", &clothingCard._requireStoreLvlText, &clothingCard._storeFrame},
        {"Business.Merge.Factory", &clothingCard._requireFactoryLvlText, &clothingCard._factoryFrame},
        {"Business.Merge.Delivery", &clothingCard._requireDeliveryCarsText, &clothingCard._deliveryFrame}}},
      {&holdingCard, holding.get(), "HoldingCompanyPanel",
       {{"Business.Merge.Shares", &holdingCard._requireStockPortfolioText, &holdingCard._shareFrame},
        {"Business.Merge.Bank", &holdingCard._requireBankFundText, &holdingCard._bankFrame}}},
      {&spaceCard, space.get(), "SpaceAgencyPanel",
       {{"Business.Merge.Construction", &spaceCard._requireConstructionEarningsText, &spaceCard._constructionFrame},
        {"Business.Merge.FactoryTwoStars", &spaceCard._requireFactoryLevelText, &spaceCard._factoryFrame},
        {"Business.Merge.Delivery", &spaceCard._requireDeliveryCarsText, &spaceCard._deliveryFrame}}},
  };
  std::vector<engine::Ref<engine::GameObject>> panels;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    BuildCard(list, static_cast<int>(i), *entry.card, *entry.config, entry.requirements);
    BuildConfirmPanel(confirm, entry.panel, *entry.card, *entry.config);
    // All four cards share the same purchase, confirmation and mergers screens; only _cardScreen
    // differs from card to card.
    entry.card->_typeVariantScreen = purchase;
    entry.card->_confirmMergeScreen = &confirm;
    entry.card->_mergersScreen = &root;
    // BuildConfirmPanel has to come first, because it is what sets _cardScreen.
    panels.push_back(entry.card->_cardScreen);
    portfolio->_businessMergers.emplace_back(entry.card);
  }
  ui::Button& close = MakeIconButton(confirm, "CloseButton", {{0.5f, 0.5f}, {400, 390}, {110, 110}}, "Icons/Close");
  // Attached after the loop because `panels` is captured by copy; taken earlier, the copy would
  // lack the later panels. Closing hides every panel as well as the canvas, so the next
  // confirmation doesn't open with the previous card's panel still showing.
  close.onClick.AddListener([self = engine::Ref<engine::GameObject>(&confirm), panels] {
    for (const auto& panel : panels)
      if (panel) panel->SetActive(false);
    if (self) self->SetActive(false);
  });
  // Both canvases are hidden only once their contents are complete; the cards and the checker sit
  // on the separate owner object and stay active.
  confirm.SetActive(false);
  root.SetActive(false);

  auto& companies = owner.AddComponent<Companies::CompaniesScreen>();
  // Gives null both for an unset reference and for an object without a Button, so a missing
  // portfolio button doesn't stop the build.
  const auto buttonOf = [](const engine::Ref<engine::GameObject>& object) -> ui::Button* {
    return object ? object->GetComponent<ui::Button>() : nullptr;
  };
  companies._startBusinessButton = buttonOf(portfolio->_startBusinessButton);
  companies._businessMergersButtonSmall = buttonOf(portfolio->_businessMergersButtonSmall);
  companies._businessMergersButtonLarge = buttonOf(portfolio->_businessMergersButtonLarge);
  // The catalog is optional, unlike the purchase screen: without it this field keeps its default
  // and the mergers part still works.
  if (parts.businessScreens.catalogScreen) companies._startBusinessScreen = &parts.businessScreens.catalogScreen->gameObject();
  companies._mergersScreen = &root;
  companies._companyMerger = &merger;
}

}  // namespace scenes
