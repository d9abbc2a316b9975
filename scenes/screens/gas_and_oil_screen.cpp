// The screen of every oil and gas business on its own canvas above the main screens, hidden until
// the portfolio opens a business: the header, the income, the two productions, the build-wells
// button, the contracts panel and the two rewarded offers; the wells screen over all of it. Also
// the row of such a business in the portfolio's list.
#include "scenes/screens/gas_and_oil_screen.h"

#include <string>

#include "businesses/industrial/gas_oil/gas_and_oil_screen.h"
#include "businesses/industrial/gas_oil/my_gas_and_oil_company.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;
using Screens::GasAndOilScreen;

namespace {

// Builds the business screen as two layers under one canvas root, the main screen and the wells
// screen, and stores their widgets in a GasAndOilScreen on that root. BuildGasAndOilScreen calls
// the builders in drawing order: the common frame, the header and contracts in the main layer,
// then the wells layer on top. The small helpers Left, Centre, Value and Captioned keep the
// offsets short. The root is deactivated at the end, and the returned family receives the row
// template and a pointer to the screen.
constexpr float kWidth = 1000;
constexpr const char* kMetSprite = "Icons/Check";
constexpr const char* kUnmetSprite = "Icons/Close";

// Measures from the parent's top left corner to the element's own, so x grows to the right and y
// is negative going down.
constexpr Place Left(float x, float y, engine::Vector2 size) { return {{0, 1}, {x, y}, size, {0, 1}}; }
// Gives no pivot, so that of Place's default applies.
constexpr Place Centre(float x, float y, engine::Vector2 size) { return {{0.5f, 0.5f}, {x, y}, size}; }

// Adds the common prefix, so Key("Max") yields "Businesses.GasOil.Max".
std::string Key(const char* name) { return std::string("Businesses.GasOil.") + name; }

// For figures and names that the screen writes later: the text starts empty, bold and on a single
// line, so a long value does not wrap into the row below.
ui::Text& Value(engine::GameObject& parent, const std::string& name, const Place& place, int size = 44,
                engine::Color color = palette::Gold, ui::TextAnchor anchor = ui::TextAnchor::MiddleCenter) {
  ui::Text& text = MakeText(parent, name, place, "", size, color, anchor);
  text.bold = true;
  text.wrap = false;
  return text;
}

// A caption above its value in a column of the parent.
ui::Text& Captioned(engine::GameObject& parent, const std::string& name, const Place& place, const std::string& key,
                    int valueSize = 56) {
  // The caption takes the top 46 units, and the value starts at 50 with whatever height is left: a
  // place 150 high gives it 100. The place must therefore be higher than 50. The value is what
  // callers get back, as the caption never changes.
  engine::GameObject& column = MakeRect(parent, name, place);
  MakeCaption(column, "Caption", Top(0, {place.size.x, 46}), key, 32, palette::TextDim).wrap = false;
  return Value(column, "Value", Top(-50, {place.size.x, place.size.y - 50}), valueSize);
}

// Offsets here and in BuildContracts count down from the top of the same parent, so the blocks of
// both functions form one column and must be moved with each other in mind.
void BuildHeader(engine::GameObject& root, GasAndOilScreen& screen) {
  screen._companyNameText = &Value(root, "NameText", Top(-140, {760, 80}), 60, palette::TextLight);
  screen._companyTypeText = &MakeText(root, "CompanyTypeText", Top(-220, {760, 50}), "", 38, palette::TextDim);
  screen._companyTypeText->wrap = false;
  const SpecialistButtonParts specialist = BuildScreenSpecialistButton(root, -150);
  screen._specialistButton = specialist.button;
  screen._specialistIcon = specialist.icon;
  screen._incomePerHourText =
      &Captioned(root, "Income", Top(-290, {900, 150}), "Businesses.Main.IncomePerHour", 76);

  // The two columns fill the panel's 1000 units evenly: 20 to 490 and 510 to 980, with 20 at the
  // sides and between them.
  ui::Image& production = MakeDecoration(root, "Production", Top(-470, {kWidth, 200}), palette::Panel);
  screen._gasProductionText =
      &Captioned(production.gameObject(), "Gas", Left(20, -20, {470, 160}), Key("GasTitle"));
  screen._oilProductionText =
      &Captioned(production.gameObject(), "Oil", Left(510, -20, {470, 160}), Key("OilTitle"));
  screen._buildNewWellsButton =
      &MakeCaptionButton(root, "BuildNewWellsButton", Top(-700, {760, 130}), Key("BuildNewWells"), palette::PanelLight, 44);
}

// The contract of the level, or its countdown while it runs.
void BuildContracts(engine::GameObject& root, GasAndOilScreen& screen) {
  // Starts 30 below the build button, which ends at -830, and reaches down to -1420, just above
  // the first rewarded offer at -1440.
  ui::Image& panel = MakeDecoration(root, "ContractsPanel", Top(-860, {kWidth, 560}), palette::Panel);
  engine::GameObject& contracts = panel.gameObject();
  screen._contractsPanel = &contracts;
  MakeCaption(contracts, "Title", Top(-16, {kWidth - 40, 56}), Key("Contract"), 42);

  // Takes the same rectangle as the progress panel below, so the two are alternatives: one for a
  // contract on offer, the other for one that is running.
  engine::GameObject& offer = MakeRect(contracts, "ContractScreen", Top(-80, {kWidth, 480}));
  screen._contractScreen = &offer;
  screen._customerNameText = &Captioned(offer, "Customer", Top(0, {kWidth - 40, 110}), Key("Customer"), 46);
  screen._gasMinimumText = &Value(offer, "GasMinimum", Left(60, -120, {640, 60}), 40, palette::TextLight,
                                  ui::TextAnchor::MiddleLeft);
  // Green and the check are just the starting look. The screen can change both markers through the
  // sprite and colour pairs set further down.
  screen._gasMarker = &MakeIcon(offer, "GasMarker", Left(720, -120, {60, 60}), palette::Green, kMetSprite);
  screen._oilMinimumText = &Value(offer, "OilMinimum", Left(60, -190, {640, 60}), 40, palette::TextLight,
                                  ui::TextAnchor::MiddleLeft);
  screen._oilMarker = &MakeIcon(offer, "OilMarker", Left(720, -190, {60, 60}), palette::Green, kMetSprite);
  MakeCaption(offer, "IncomeCaption", Left(60, -260, {420, 60}), Key("ContractIncome"), 34, palette::TextDim,
              ui::TextAnchor::MiddleLeft)
      .wrap = false;
  screen._contractIncomeText = &Value(offer, "Income", Left(500, -260, {440, 60}), 44, palette::Gold,
                                      ui::TextAnchor::MiddleLeft);
  ui::Button& sign = MakeCaptionButton(offer, "StartContractButton", Top(-340, {760, 130}), Key("SignContract"),
                                       palette::Green, 46);
  screen._startContractButton = &sign;
  screen._notificationIcon = &MakeBadge(sign.gameObject(), "Badge", {{1, 1}, {-10, -10}, {64, 64}, {1, 1}}, "1");
  // Sprites and colours are parallel: index 0 is the met condition and index 1 the unmet one.
  // Reordering one list without the other would pair the cross with green.
  screen._markerSprites = {kMetSprite, kUnmetSprite};
  screen._markerColors = {palette::Green, palette::SellRed};

  engine::GameObject& progress = MakeRect(contracts, "ContractProgressPanel", Top(-80, {kWidth, 480}));
  screen._contractProgressPanel = &progress;
  screen._progressCustomerNameText =
      &Captioned(progress, "Customer", Top(0, {kWidth - 40, 110}), Key("Customer"), 46);
  screen._progressContractIncomeText =
      &Captioned(progress, "Income", Top(-120, {kWidth - 40, 110}), Key("ContractIncome"), 46);
  MakeIcon(progress, "TimerIcon", Left(80, -250, {90, 90}), palette::Gold, "Icons/Timer");
  screen._contractTimerText = &Value(progress, "TimerText", Left(190, -250, {700, 90}), 72);
  ui::Image& track = MakeDecoration(progress, "ProgressBar", Top(-370, {840, 40}), palette::PanelLight);
  // As large as the track and cut off by its fill amount instead of being resized. At 0.25, for
  // example, 210 of the 840 units would show; it starts at 0, an empty bar.
  ui::Image& fill = MakeDecoration(track.gameObject(), "Fill", Centre(0, 0, {840, 40}), palette::Gold);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  screen._progressBar = &fill;
  // Hidden from the start, so a fresh screen shows the offer and not an empty countdown.
  progress.SetActive(false);

  // The string made by Key lives until the end of this statement, so the pointer is valid during
  // the call but must not be kept beyond it.
  const RewardedOfferParts offers = BuildRewardedOffers(root, -1440, -1630, Key("SkipContract").c_str());
  screen._adsButton = offers.skip;
  screen._raiseIncomeButton = offers.raiseIncome;
  screen._raiseIncomeText = offers.raiseIncomeText;
}

// One kind of well: its name, what one well adds and what it costs.
ui::Button& WellButton(engine::GameObject& parent, const std::string& name, float x, const char* titleKey,
                       engine::Ref<ui::Text>& production, engine::Ref<ui::Text>& price) {
  // The whole card is the button. Two of its texts go out through the reference parameters, while
  // the button itself is returned for the list of kinds.
  ui::Button& button = MakeButton(parent, name, Centre(x, 0, {470, 380}), "", palette::Panel);
  // The button's own label is switched off because the card shows a title, a production and a
  // price of its own.
  button.gameObject().Find("Label")->SetActive(false);
  engine::GameObject& card = button.gameObject();
  MakeIcon(card, "Icon", Top(-24, {130, 130}), engine::Color::White(), "Businesses/GasAndOil/Icon");
  MakeCaption(card, "Title", Top(-170, {440, 56}), Key(titleKey), 40).wrap = false;
  production = &MakeText(card, "ProductionText", Top(-230, {440, 50}), "", 32, palette::TextLight);
  production->wrap = false;
  price = &Value(card, "PriceText", Top(-290, {440, 60}), 44);
  return button;
}

// Added to the root and not to the main screen, as a later sibling with an opaque background, so
// it covers the main screen while active and can be toggled separately.
void BuildWellsScreen(engine::GameObject& root, GasAndOilScreen& screen) {
  engine::GameObject& wells = MakeFill(root, "WellsScreen");
  wells.AddComponent<ui::Image>().SetColor(palette::Background);
  screen._wellsScreen = &wells;
  MakeCaption(wells, "Title", Top(-140, {kWidth, 80}), Key("NewWells"), 56);
  screen._wellsGasProductionText = &MakeText(wells, "GasProductionText", Top(-240, {kWidth, 56}), "", 40);
  screen._wellsOilProductionText = &MakeText(wells, "OilProductionText", Top(-300, {kWidth, 56}), "", 40);

  engine::GameObject& kinds = MakeRect(wells, "Wells", Top(-390, {kWidth, 420}));
  // The outline stands behind the chosen kind's card.
  ui::Image& outline = MakeDecoration(kinds, "SelectionOutline", Centre(-250, 0, {494, 404}), palette::Gold);
  outline.gameObject().SetActive(false);
  screen._selectionOutline = &outline.gameObject();
  engine::Ref<ui::Text> gasProduction, gasPrice, oilProduction, oilPrice;
  // The order sets the index of each kind: gas is 0 and oil is 1. Code that picks a kind by its
  // index in this list relies on it.
  screen._wellsButtons.emplace_back(&WellButton(kinds, "GasWellButton", -250, "GasWell", gasProduction, gasPrice));
  screen._wellsButtons.emplace_back(&WellButton(kinds, "OilWellButton", 250, "OilWell", oilProduction, oilPrice));
  screen._gasPerWellText = gasProduction;
  screen._gasWellPriceText = gasPrice;
  screen._oilPerWellText = oilProduction;
  screen._oilWellPriceText = oilPrice;

  MakeCaption(wells, "CountCaption", Top(-840, {kWidth, 50}), Key("WellCount"), 34, palette::TextDim);
  // The field spans 120 to 680 and the button beside it 700 to 960, which leaves 20 between them.
  screen._inputField = &MakeInputField(wells, "CountField", Left(120, -900, {560, 120}), Key("WellCountHint"), 40);
  screen._maxButton = &MakeCaptionButton(wells, "MaxButton", Left(700, -900, {260, 120}), Key("Max"),
                                         palette::PanelLight, 44);
  screen._wellsTotalPriceText = &Captioned(wells, "TotalPrice", Top(-1050, {kWidth, 130}), Key("TotalPrice"));
  screen._wellsTotalProductionText = &MakeText(wells, "TotalProductionText", Top(-1190, {kWidth, 60}), "", 40);
  screen._buildButton =
      &MakeCaptionButton(wells, "BuildButton", Top(-1300, {760, 150}), Key("Build"), palette::Green, 48);
  screen._backButton =
      &MakeCaptionButton(wells, "BackButton", Top(-1480, {760, 130}), Key("Back"), palette::PanelLight, 44);
  // The main layer stays active, so opening the business shows that one first.
  wells.SetActive(false);
}

// The row of one business in the portfolio's list: the whole card opens its screen.
engine::Prefab BusinessRowTemplate() {
  return engine::Prefab{"GasAndOilRow", [](engine::GameObject& root) {
                          // The component is added before the card is built, because
                          // BuildBusinessRowCard takes it as a parameter.
                          auto& company = root.AddComponent<Companies::MyGasAndOilCompany>();
                          BuildBusinessRowCard(root, company, 330);
                        }};
}

}  // namespace

// The caller owns the returned family, while the screen it receives is a component on the canvas
// object and belongs to the scene. The family must therefore not use that pointer once the scene
// is gone.
std::unique_ptr<Companies::GasOilFamily> BuildGasAndOilScreen(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "GasAndOilScreen", kBusinessScreenSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  auto& screen = root.AddComponent<GasAndOilScreen>();

  // Built before both layers so that its background lies behind them.
  const BusinessScreenFrame frame = BuildBusinessScreenFrame(parts, root);
  frame.background->SetSprite("Businesses/GasAndOil/Background");
  engine::GameObject& main = MakeFill(root, "MainScreen");
  screen._mainScreen = &main;
  BuildHeader(main, screen);
  BuildContracts(main, screen);
  BuildWellsScreen(root, screen);

  // Comes after all the widgets are in place, and hides both layers at once by way of their common
  // parent.
  root.SetActive(false);
  return std::make_unique<Companies::GasOilFamily>(BusinessRowTemplate(), &screen);
}

}  // namespace scenes
