// The business catalog and what it opens: the catalog screen with the grid the portfolio fills
// with tiles, the tile template, the three purchase screens (plain, two stars, three stars) and
// the info panel shown beside every business screen. Each sits on its own canvas above the
// main screens and starts hidden.
#include <string>

#include "companies/catalog/business_creator.h"
#include "companies/catalog/business_info_screen.h"
#include "companies/catalog/start_new_business_screen.h"
#include "companies/catalog/type_variant_screen.h"
#include "companies/mergers/type_merge_screen.h"
#include "core/shell/menu_screen.h"
#include "platform/localization/localization.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

namespace {

// Black at 72% opacity, so what lies under an open panel still shows through at 28% of its
// brightness.
constexpr engine::Color kDim{0, 0, 0, 0.72f};
constexpr engine::Color kFieldText = palette::TextLight;

// A button in the panel's top-right corner that hides `target`.
void MakeCloseButton(engine::GameObject& panel, engine::GameObject& target) {
  // The button is built inside `panel` but switches off `target`. The callers here pass the
  // canvas's root, so the dimmer goes away together with the panel. The listener holds a Ref and
  // tests it before use, so a tap does nothing once the target is gone.
  ui::Button& close = MakeIconButton(panel, "CloseButton", {{1, 1}, {-24, -24}, {110, 110}, {1, 1}}, "Icons/Close");
  close.onClick.AddListener([target = engine::Ref<engine::GameObject>(&target)] {
    if (target) target->SetActive(false);
  });
}

// A screen-filling dimmer that catches the taps meant for what lies below, and a centred panel.
engine::GameObject& MakeModal(ui::Canvas& canvas, float height) {
  // The dimmer is made before the panel so that the panel comes later among the canvas's children
  // and lies over it. Only the panel is returned; callers reach the dimmer through the canvas's
  // root.
  MakeFill(canvas.gameObject(), "Dim").AddComponent<ui::Image>().SetColor(kDim);
  return MakeImage(canvas.gameObject(), "Panel", {{0.5f, 0.5f}, {0, 0}, {960, height}}, palette::Panel)
      .gameObject();
}

// ---- Catalog

Screens::StartNewBusinessScreen& BuildCatalogScreen(MainSceneParts& parts) {
  // Builds the header, the scrolling grid and the screen component on one root. The grid stays
  // empty here; its pointer goes into `parts.businessScreens`, from where BuildBusinessesTab gives
  // it to the portfolio as the parent of the tiles.
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "BusinessCatalog", kBusinessCatalogSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  MakeFill(root, "Background").AddComponent<ui::Image>().SetColor(palette::Background);

  MakeCaption(root, "Title", {{0.5f, 1}, {0, -150}, {900, 90}, {0.5f, 1}}, "Businesses.Catalog.Title", 60,
              palette::Gold)
      .bold = true;
  MakeCaption(root, "Subtitle", {{0.5f, 1}, {0, -240}, {900, 60}, {0.5f, 1}}, "Businesses.Catalog.Subtitle",
              36, palette::TextDim);
  ui::Button& back = MakeIconButton(root, "BackButton", {{0, 1}, {40, -40}, {110, 110}, {0, 1}}, "Icons/Back");

  // The tiles scroll inside the area below the header, two to a row.
  engine::GameObject& view = MakeFill(root, "Scroll", 40, 40, 60, 330);
  // Fully transparent, yet still a graphic: drags that start in the gaps between tiles have
  // something to land on. The mask on the next line cuts off the tiles that scroll out of the
  // area.
  view.AddComponent<ui::Image>().SetColor(engine::Color::Clear());
  view.AddComponent<ui::RectMask2D>();
  engine::GameObject& grid = view.CreateChild("Grid");
  engine::RectTransform& gridRect = *grid.rectTransform();
  // The grid hangs from the top edge: anchors span the parent's width, so a zero width in
  // sizeDelta means exactly as wide as the view. With the pivot at the top, added rows extend it
  // downwards instead of from its middle.
  gridRect.anchorMin = {0, 1};
  gridRect.anchorMax = {1, 1};
  gridRect.pivot = {0.5f, 1};
  gridRect.sizeDelta = {0, 0};
  auto& layout = grid.AddComponent<ui::GridLayoutGroup>();
  // Must match the size TileTemplate gives its root. Two columns take 480 + 40 + 480 = 1000 units
  // of width.
  layout.cellSize = {480, 520};
  layout.spacing = {40, 40};
  layout.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = 2;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  layout.padding.top = 10;
  layout.padding.bottom = 10;
  // Sets the grid's height from its rows, which the scroll rect needs to know how far it can move.
  // Five tiles make three rows: 3 * 520 + 2 * 40 for the gaps + 20 of padding = 1660.
  grid.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto& scroll = view.AddComponent<ui::ScrollRect>();
  scroll.content = &gridRect;
  scroll.horizontal = false;

  auto& screen = root.AddComponent<Screens::StartNewBusinessScreen>();
  screen._backButton = &back;
  // The Businesses canvas has to be in `menuCanvases` by now. If that entry is null, the catalog
  // is still built and only this link is left unset.
  if (ui::Canvas* companies = parts.menuCanvases[static_cast<size_t>(Screens::MenuScreen::Businesses)])
    screen._companiesScreen = &companies->gameObject();
  parts.businessScreens.catalogGrid = &grid;
  root.SetActive(false);
  return screen;
}

// One tile: the kind's icon, name and price, and the badge while it is affordable and new.
engine::Prefab TileTemplate() {
  // The lambda captures nothing and works only on the root it is handed, so the pointers it wires
  // stay within that one tile. The texts and the icon's sprite start empty; the view component
  // added at the end receives them.
  return engine::Prefab{
      "BusinessCreator", [](engine::GameObject& root) {
        root.rectTransform()->sizeDelta = {480, 520};
        ui::Image& background = root.AddComponent<ui::Image>();
        background.SetColor(palette::Panel);
        ui::Button& button = root.AddComponent<ui::Button>();
        // The background is the tile's full size, so the button's visual states show on the whole
        // tile and not on one of its parts.
        button.targetGraphic = &background;

        ui::Image& icon =
            MakeIcon(root, "Icon", {{0.5f, 1}, {0, -36}, {280, 280}, {0.5f, 1}}, palette::PanelLight, "");
        ui::Text& type = MakeText(root, "TypeText", {{0.5f, 0}, {0, 120}, {440, 70}, {0.5f, 0}}, "", 44);
        type.wrap = false;
        ui::Text& price =
            MakeText(root, "PriceText", {{0.5f, 0}, {0, 36}, {440, 80}, {0.5f, 0}}, "", 52, palette::Gold);
        price.bold = true;
        ui::Image& badge = MakeBadge(root, "NotificationIcon", {{1, 1}, {-18, -18}, {76, 76}, {1, 1}}, "!");

        auto& view = root.AddComponent<Companies::BusinessCreatorUI>();
        view._businessTypeText = &type;
        view._priceText = &price;
        view._businessIcon = &icon;
        view._notificationIcon = &badge;
        auto& creator = root.AddComponent<Companies::BusinessCreator>();
        creator._ui = &view;
        creator._button = &button;
      }};
}

// ---- Purchase screens

// One star variant's button: as many gold stars as the variant has, its name and price.
Screens::StarButton& MakeStarButton(engine::GameObject& row, int variant, const Place& place) {
  // `variant` counts from 0, while object names and stars count from 1: variant 0 is StarButton1
  // and gets one star.
  ui::Image& background =
      MakeImage(row, "StarButton" + std::to_string(variant + 1), place, palette::PanelLight);
  ui::Button& button = background.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = &background;
  engine::GameObject& stars =
      MakeRect(background.gameObject(), "Stars", {{0.5f, 1}, {0, -28}, {180, 48}, {0.5f, 1}});
  const float step = 58;
  for (int i = 0; i <= variant; ++i) {
    // Centres the row of stars whatever their number. Variant 1 gives x = -29 and 29; variant 2
    // gives -58, 0 and 58. Three stars of 52 then span 2 * 58 + 52 = 168, which fits the 180 wide
    // holder.
    const float x = (static_cast<float>(i) - static_cast<float>(variant) / 2) * step;
    MakeIcon(stars, "Star", {{0.5f, 0.5f}, {x, 0}, {52, 52}}, palette::Gold, "Icons/Star");
  }
  auto& star = background.gameObject().AddComponent<Screens::StarButton>();
  // The text boxes follow the button's width less 10 on each side: 385 for a 405 wide button, 240
  // for a 260 wide one.
  star._businessType = &MakeText(background.gameObject(), "TypeText",
                                 {{0.5f, 0.5f}, {0, -10}, {place.size.x - 20, 100}}, "", 36);
  star._price = &MakeText(background.gameObject(), "PriceText",
                          {{0.5f, 0}, {0, 24}, {place.size.x - 20, 64}, {0.5f, 0}}, "", 42, palette::Gold);
  star._price->bold = true;
  star._button = &button;
  return star;
}

// Builds a purchase screen of the given component type; a `starCount` of 0 leaves out the variant
// row. That test is an ordinary `if`, so its body is compiled for every `Screen`: even types built
// without stars must have `_starButtons` and `_outline`.
template <class Screen>
Screen& BuildPurchaseScreen(MainSceneParts& parts, const std::string& name, int starCount,
                            engine::GameObject& catalog) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, name, kBusinessPurchaseSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  // The name part is placed from the panel's top and the price and buy part from its bottom, so
  // height alone makes room between them. At 1240 the star row ends 800 below the top and the
  // price starts at 850; at 780 the name field ends at 360 and the price starts at 390.
  const float panelHeight = starCount > 0 ? 1240.0f : 780.0f;
  engine::GameObject& panel = MakeModal(canvas, panelHeight);
  auto& screen = root.AddComponent<Screen>();

  MakeCaption(panel, "Title", {{0.5f, 1}, {0, -44}, {700, 90}, {0.5f, 1}}, "Businesses.Purchase.Title", 56,
              palette::Gold)
      .bold = true;
  MakeCloseButton(panel, root);

  MakeCaption(panel, "NameLabel", {{0, 1}, {60, -170}, {700, 60}, {0, 1}}, "Businesses.Purchase.NameLabel",
              36, palette::TextDim, ui::TextAnchor::MiddleLeft);
  ui::Image& fieldBackground =
      MakeImage(panel, "NameField", {{0, 1}, {60, -240}, {640, 120}, {0, 1}}, palette::Background);
  ui::InputField& field = fieldBackground.gameObject().AddComponent<ui::InputField>();
  field.targetGraphic = &fieldBackground;
  ui::Text& fieldText = MakeFill(fieldBackground.gameObject(), "Text", 30, 30).AddComponent<ui::Text>();
  fieldText.fontSize = 48;
  fieldText.SetColor(kFieldText);
  fieldText.alignment = ui::TextAnchor::MiddleLeft;
  fieldText.wrap = false;
  // The text lies over the field's background, so it must let taps through to the graphic the
  // input field uses.
  fieldText.raycastTarget = false;
  field.textComponent = &fieldText;
  ui::Text& placeholder =
      MakeCaption(fieldBackground.gameObject(), "Placeholder", {}, "Businesses.Purchase.NamePlaceholder", 44,
                  palette::TextDim, ui::TextAnchor::MiddleLeft);
  // Made with an empty place and then stretched with the same side insets of 30 as the typed text,
  // so the two start at the same left edge.
  placeholder.rectTransform()->StretchToParent(30, 30);
  placeholder.wrap = false;
  field.placeholder = &placeholder;
  // BuildBusinessCatalog looks this object up by its name for the merge screen, so a rename has to
  // be made there too.
  ui::Button& randomName =
      MakeCaptionButton(panel, "RandomNameButton", {{1, 1}, {-60, -240}, {180, 120}, {1, 1}},
                        "Businesses.Purchase.RandomName", palette::PanelLight, 34);

  if (starCount > 0) {
    MakeCaption(panel, "VariantLabel", {{0, 1}, {60, -400}, {700, 60}, {0, 1}},
                "Businesses.Purchase.VariantLabel", 36, palette::TextDim, ui::TextAnchor::MiddleLeft);
    engine::GameObject& row = MakeRect(panel, "Stars", {{0.5f, 1}, {0, -480}, {840, 320}, {0.5f, 1}});
    const float spacing = 30;
    // Shares the 840 wide row among the buttons after taking out the gaps: two get (840 - 30) / 2
    // = 405 each, three get (840 - 60) / 3 = 260. The divisor is never 0 inside this branch.
    const float width = (840 - spacing * static_cast<float>(starCount - 1)) / static_cast<float>(starCount);
    for (int i = 0; i < starCount; ++i) {
      // Centre of button i, counted from the row's middle: half a button in from the left edge at
      // -420, then one button and one gap per step. Three buttons land at -290, 0 and 290.
      const float x = -420 + width / 2 + static_cast<float>(i) * (width + spacing);
      // Added in variant order, so index i in `_starButtons` is the button with i + 1 stars.
      screen._starButtons.emplace_back(&MakeStarButton(row, i, {{0.5f, 0.5f}, {x, 0}, {width, 320}}));
    }
    // Made after the row so that it lies over the buttons, and without tap catching so that it
    // doesn't block them. It has no place of its own yet and stays hidden; the screen gets its
    // rect to work with.
    ui::Image& outline = MakeImage(panel, "Outline", {}, palette::Gold, "Sprites/UI/Selection");
    outline.raycastTarget = false;
    outline.gameObject().SetActive(false);
    screen._outline = outline.rectTransform();
  }

  // Measured from the panel's bottom, the buy button takes 70 to 220, the reason 228 to 284 and
  // the price starts at 290. Making one of them taller means moving those above it.
  ui::Text& price =
      MakeText(panel, "PriceText", {{0.5f, 0}, {0, 290}, {840, 100}, {0.5f, 0}}, "", 72, palette::Gold);
  price.bold = true;
  price.gameObject().SetActive(false);
  // Why the button under it is off.
  screen._reasonText =
      &MakeText(panel, "ReasonText", {{0.5f, 0}, {0, 228}, {840, 56}, {0.5f, 0}}, "", 36, palette::TextDim);
  screen._priceColor = palette::Gold;
  screen._priceShortColor = palette::TextDim;
  ui::Button& buy = MakeCaptionButton(panel, "BuyButton", {{0.5f, 0}, {0, 70}, {640, 150}, {0.5f, 0}},
                                      "Businesses.Purchase.Buy", palette::Green, 56);
  buy.SetInteractable(false);

  screen._inputField = &field;
  screen._priceText = &price;
  screen._buyButton = &buy;
  screen._randomNameButton = &randomName;
  // The purchase screen gets the catalog's root object, not its component, which is why the
  // catalog has to be built first.
  screen._startNewBusinessScreen = &catalog;
  root.SetActive(false);
  return screen;
}

// ---- Info panel

// A label on the left and its value on the right, one row of the panel.
ui::Text& MakeInfoRow(engine::GameObject& panel, const std::string& name, float y, const std::string& key) {
  // `y` is the row's top edge, negative going down. At 100 tall, rows placed 120 apart leave a gap
  // of 20. Only the value's text is returned, since the label is set once from its key.
  engine::GameObject& row =
      MakeImage(panel, name, {{0.5f, 1}, {0, y}, {840, 100}, {0.5f, 1}}, palette::PanelLight).gameObject();
  MakeCaption(row, "Label", {{0, 0.5f}, {30, 0}, {460, 90}, {0, 0.5f}}, key, 38, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  ui::Text& value = MakeText(row, "Value", {{1, 0.5f}, {-30, 0}, {360, 90}, {1, 0.5f}}, "", 44, palette::Gold,
                             ui::TextAnchor::MiddleRight);
  value.bold = true;
  return value;
}

Screens::BusinessInfoScreen& BuildInfoPanel(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "BusinessInfo", kBusinessInfoSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  // The last info row ends 700 below the panel's top and the sell note starts at 1260 - 510 = 750.
  // Another row of 100 would need a taller panel.
  engine::GameObject& panel = MakeModal(canvas, 1260);
  auto& info = root.AddComponent<Screens::BusinessInfoScreen>();

  MakeCaption(panel, "Title", {{0.5f, 1}, {0, -44}, {700, 90}, {0.5f, 1}}, "Businesses.Info.Title", 56,
              palette::Gold)
      .bold = true;
  MakeCloseButton(panel, root);
  info._businessName = &MakeText(panel, "NameText", {{0.5f, 1}, {0, -170}, {840, 90}, {0.5f, 1}}, "", 60);
  info._businessName->bold = true;
  info._companyType =
      &MakeText(panel, "TypeText", {{0.5f, 1}, {0, -260}, {840, 60}, {0.5f, 1}}, "", 40, palette::TextDim);
  info._totalEarning = &MakeInfoRow(panel, "TotalEarning", -360, "Businesses.Info.TotalEarning");
  info._capitalization = &MakeInfoRow(panel, "Capitalization", -480, "Businesses.Info.Capitalization");
  info._incomePerHour = &MakeInfoRow(panel, "IncomePerHour", -600, "Businesses.Info.IncomePerHour");

  MakeCaption(panel, "SellNote", {{0.5f, 0}, {0, 400}, {840, 110}, {0.5f, 0}}, "Businesses.Info.SellNote", 34,
              palette::TextDim);
  info._sellBusinessButton =
      &MakeCaptionButton(panel, "SellButton", {{0.5f, 0}, {0, 240}, {760, 140}, {0.5f, 0}},
                         "Businesses.Info.Sell", palette::SellRed, 48);
  info._sellBusinessForADButton =
      &MakeCaptionButton(panel, "SellForAdButton", {{0.5f, 0}, {0, 70}, {760, 140}, {0.5f, 0}},
                         "Businesses.Info.SellForAd", palette::Green, 42);
  MarkAsAd(*info._sellBusinessForADButton);
  // The offer for an ad starts hidden while the plain sell button above it starts visible; the
  // info screen holds pointers to both.
  info._sellBusinessForADButton->gameObject().SetActive(false);
  root.SetActive(false);
  return info;
}

}  // namespace

// Has to run before BuildBusinessesTab and BuildBusinessScreenFrame, which copy these pointers as
// they find them and don't look again. Within it, the catalog comes before the purchase screens
// because each of them keeps its root object.
void BuildBusinessCatalog(MainSceneParts& parts) {
  BusinessScreensParts& screens = parts.businessScreens;
  screens.catalogScreen = &BuildCatalogScreen(parts);
  screens.catalogTileTemplate = TileTemplate();
  engine::GameObject& catalog = screens.catalogScreen->gameObject();
  screens.typeSimpleScreen =
      &BuildPurchaseScreen<Screens::TypeSimpleScreen>(parts, "TypeSimpleScreen", 0, catalog);
  screens.typeTwoVariantsScreen =
      &BuildPurchaseScreen<Screens::TypeTwoVariantsScreen>(parts, "TypeTwoVariantsScreen", 2, catalog);
  screens.typeThreeVariantsScreen =
      &BuildPurchaseScreen<Screens::TypeThreeVariantsScreen>(parts, "TypeThreeVariantsScreen", 3, catalog);
  // The mergers' purchase: a name and the merged business's price, without a random name.
  screens.typeMergeScreen = &BuildPurchaseScreen<Screens::TypeMergeScreen>(parts, "TypeMergeScreen", 0, catalog);
  // The template has already made the button and stored its pointer, so both are undone here: the
  // object is hidden and the pointer cleared. The pointer is cleared even when the lookup finds
  // nothing.
  if (engine::GameObject* random = screens.typeMergeScreen->gameObject().Find("Panel/RandomNameButton"))
    random->SetActive(false);
  screens.typeMergeScreen->_randomNameButton = nullptr;
  screens.businessInfoScreen = &BuildInfoPanel(parts);
}

}  // namespace scenes
