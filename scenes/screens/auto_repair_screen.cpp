// The screen of every car repair business on its own canvas above the main screens, hidden until
// the portfolio opens a business: the header and the two summaries at the top, six buttons that
// pick the panel below them (market, service, showroom, specialization, the two expansions), and
// the car panel over everything. Also the rows of the market and of the grids, and the row of
// such a business in the portfolio's list.
#include "scenes/screens/auto_repair_screen.h"

#include <string>
#include <vector>

#include "businesses/industrial/auto_repair/auto_repair_screen.h"
#include "businesses/industrial/auto_repair/car_in_service.h"
#include "businesses/industrial/auto_repair/my_auto_repair_company.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;
using Screens::AutoRepairScreen;

namespace {

// Resource path without folder or extension; the warning in BuildAutoRepairScreen adds both to
// show the file's name.
constexpr const char* kCarsCatalog = "Businesses/AutoRepairCars";
// Shared width of rows, options and cards. The content panels are 40 units wider, which leaves a
// margin around them.
constexpr float kWidth = 1000;
// The panels below the buttons fill the screen from here down.
constexpr float kContentTop = -900;
// Together with kContentTop this puts the panels between 900 and 1890 units below the top of the
// screen.
constexpr float kContentHeight = 990;

// Anchor and pivot are both the bottom centre, so y is the gap between the parent's lower edge and
// the element's own.
constexpr Place Bottom(float y, engine::Vector2 size) { return {{0.5f, 0}, {0, y}, size, {0.5f, 0}}; }
// Measured from the parent's top left corner: x grows to the right and y is negative going down.
// Left(40, -290, {490, 460}) covers x 40 to 530 and depths 290 to 750.
constexpr Place Left(float x, float y, engine::Vector2 size) { return {{0, 1}, {x, y}, size, {0, 1}}; }
// The mirror of Left, measured from the top right corner, so x is negative going inwards.
constexpr Place Right(float x, float y, engine::Vector2 size) { return {{1, 1}, {x, y}, size, {1, 1}}; }

// Adds the prefix shared by this screen's texts: "Places" becomes "Businesses.Repair.Places". The
// row templates further down spell some keys out in full, so a change of prefix has to be made
// there too.
std::string Key(const char* name) { return std::string("Businesses.Repair.") + name; }

// Makes a text that starts empty and is filled in later through the field the caller stores it in.
ui::Text& Value(engine::GameObject& parent, const std::string& name, const Place& place, int size = 44,
                engine::Color color = palette::Gold, ui::TextAnchor anchor = ui::TextAnchor::MiddleCenter) {
  ui::Text& text = MakeText(parent, name, place, "", size, color, anchor);
  text.bold = true;
  // Values stay on one line, because neighbouring elements are placed by fixed offsets and leave
  // no room for a second one.
  text.wrap = false;
  return text;
}

// A caption above its value in a column of the parent.
ui::Text& Captioned(engine::GameObject& parent, const std::string& name, const Place& place, const char* key) {
  // The caption takes the top 44 units and the value the rest, so a place 100 high leaves 56 for
  // the value. The place has to be taller than 44. Only the value is returned, since the caption
  // is localized by its key and needs no further access.
  engine::GameObject& column = MakeRect(parent, name, place);
  MakeCaption(column, "Caption", Top(0, {place.size.x, 44}), Key(key), 30, palette::TextDim).wrap = false;
  return Value(column, "Value", Bottom(0, {place.size.x, place.size.y - 44}));
}

// A bar that fills from the left over its track; the fill is returned.
ui::Image& Bar(engine::GameObject& parent, const std::string& name, const Place& place) {
  ui::Image& track = MakeDecoration(parent, name, place, palette::PanelLight);
  // The fill has the full size of its track and is cut by its fill amount: on the 800 unit bar of
  // the car panel, 0.5 draws 400 units.
  ui::Image& fill = MakeDecoration(track.gameObject(), "Fill", {{0.5f, 0.5f}, {0, 0}, place.size}, palette::Green);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  // Starts empty, so no condition is shown before a car is set.
  fill.SetFillAmount(0);
  return fill;
}

// A panel of the content area, hidden until its button picks it.
engine::GameObject& ContentPanel(engine::GameObject& root, const std::string& name) {
  // All content panels share this one rectangle, so two active at once would overlap.
  engine::GameObject& panel = MakeRect(root, name, Top(kContentTop, {kWidth + 40, kContentHeight}));
  panel.SetActive(false);
  return panel;
}

// A list that scrolls inside the panel below `top`; its content holds the rows.
engine::GameObject& ScrollContent(engine::GameObject& panel, float top) {
  // `top` is zero or negative and is added to the height, which keeps the lower edge in place:
  // with -90 the list is 900 high and still ends 990 below the panel's top.
  engine::GameObject& view = MakeRect(panel, "List", Top(top, {kWidth + 40, kContentHeight + top}));
  // Returns the inner content object, not the view, because rows have to be added to the part that
  // scrolls.
  return MakeScrollList(view, 16).gameObject();
}

// Makes a rewarded button that is complete but hidden. Its reward is not attached here:
// BuildRewardedButtons does that later through the screen's field.
ui::Button& AdButton(engine::GameObject& parent, const std::string& name, const Place& place, const char* key) {
  ui::Button& button = MakeButton(parent, name, place, "", palette::Gold, 42);
  LocalizeLabel(button, Key(key));
  MarkAsAd(button);
  // The button stays hidden until the screen has something to skip.
  button.gameObject().SetActive(false);
  return button;
}

// Fills the fixed upper part of the screen, from the business name down to depth 750, where the
// two summary panels end. The panel buttons begin at 770, so a taller summary would run into them.
void BuildHeader(engine::GameObject& root, AutoRepairScreen& screen) {
  ui::Text& name = Value(root, "NameText", Top(-140, {760, 80}), 60, palette::TextLight);
  screen._businessNameText = &name;
  screen._companyTypeText = &MakeText(root, "CompanyTypeText", Top(-220, {760, 50}), "", 38, palette::TextDim);
  screen._companyTypeText->wrap = false;
  // The specialist button comes from a shared helper that returns its parts, and the screen keeps
  // both the button and its icon.
  const SpecialistButtonParts specialist = BuildScreenSpecialistButton(root, -150);
  screen._specialistButton = specialist.button;
  screen._specialistIcon = specialist.icon;

  // The service: the ring of its used places, its counts and the badge of repaired cars.
  ui::Image& service = MakeDecoration(root, "ServiceInfo", Left(40, -290, {490, 460}), palette::Panel);
  engine::GameObject& servicePanel = service.gameObject();
  MakeCaption(servicePanel, "Title", Top(-10, {460, 50}), Key("Service"), 36).wrap = false;
  engine::GameObject& chartObject = MakeRect(servicePanel, "Chart", Left(10, -60, {220, 220}));
  // The chart component and the view it holds share one object, so they are shown and hidden
  // together.
  auto& chart = chartObject.AddComponent<Screens::AutoRepairChart>();
  chart._chart = &chartObject.AddComponent<charts::ChartView>();
  chart._sectorColors = {palette::Gold, palette::PanelLight};
  screen._autoRepairChart = &chart;
  screen._usedShareText =
      &MakeText(servicePanel, "UsedShareText", Left(10, -290, {470, 50}), "", 30, palette::TextDim);
  screen._usedShareText->wrap = false;
  // The chart ends at x 230, so the columns beside it start at 240; their 240 units end at 480,
  // inside the panel's 490.
  screen._servicePlacesText = &Captioned(servicePanel, "Places", Left(240, -60, {240, 100}), "Places");
  screen._carsRepairingText = &Captioned(servicePanel, "Repairing", Left(240, -170, {240, 100}), "Repairing");
  screen._carsPendingText = &Captioned(servicePanel, "Pending", Left(10, -350, {470, 100}), "Waiting");
  ui::Image& badge = MakeBadge(servicePanel, "Badge", {{1, 1}, {-10, -10}, {64, 64}, {1, 1}}, "0");
  screen._notificationIcon = &badge;
  // Relies on MakeBadge naming its text child "Count"; the result is dereferenced without a check.
  screen._notificationCountText = badge.gameObject().Find("Count")->GetComponent<ui::Text>();

  // The showroom: its places, its cars for sale and what they are worth.
  ui::Image& showroom = MakeDecoration(root, "ShowroomInfo", Right(-40, -290, {490, 460}), palette::Panel);
  engine::GameObject& showroomPanel = showroom.gameObject();
  MakeCaption(showroomPanel, "Title", Top(-10, {460, 50}), Key("Showroom"), 36).wrap = false;
  screen._showroomPlacesText = &Captioned(showroomPanel, "Places", Left(10, -60, {230, 100}), "Places");
  screen._carsForSaleText = &Captioned(showroomPanel, "ForSale", Left(250, -60, {230, 100}), "ForSale");
  // The same text is also stored as the header value below, so writing to or hiding either field
  // affects both.
  screen._showroomTotalText = &Captioned(showroomPanel, "Total", Left(10, -170, {470, 100}), "ShowroomValue");
  // The header's value is the showroom's worth: one text shows it.
  screen._headerValueText = screen._showroomTotalText;
  // The class of cars the market shows.
  screen._specializationImage =
      &MakeIcon(showroomPanel, "SpecializationImage", Left(20, -320, {90, 90}), palette::TextLight, "");
  // Centred on its icon: the icon spans depths 320 to 410 and the text 335 to 395, both with their
  // middle at 365.
  screen._specializationText = &Value(showroomPanel, "SpecializationText", Left(120, -335, {360, 60}), 38,
                                      palette::TextLight, ui::TextAnchor::MiddleLeft);
}

// Builds the six buttons from one table. Adding a button means a new row here, a new loop bound
// and, past six, room for a third line.
void BuildPanelButtons(engine::GameObject& root, AutoRepairScreen& screen) {
  struct Tab {
    const char* name;
    const char* key;
    // A pointer to a member of the screen, so the loop can store each button in its own field
    // without a branch per button.
    engine::Ref<ui::Button> AutoRepairScreen::*button;
  };
  // The order of the rows is the order on screen: the first three form the upper line, the others
  // the lower one.
  const Tab tabs[] = {{"StoreButton", "Market", &AutoRepairScreen::_openStoreButton},
                      {"ServiceButton", "Service", &AutoRepairScreen::_openServiceButton},
                      {"ShowroomButton", "Showroom", &AutoRepairScreen::_openShowroomButton},
                      {"SpecializationButton", "Specialization", &AutoRepairScreen::_openSpecializationButton},
                      {"ServiceExpandButton", "ExpandService", &AutoRepairScreen::_openServiceExpandButton},
                      {"ShowroomExpandButton", "ExpandShowroom", &AutoRepairScreen::_openShowroomExpandButton}};
  for (int i = 0; i < 6; ++i) {
    // Columns repeat every 340 units, 320 for the button and 20 for the gap. For i = 4 the column
    // is 1, so x is 380, and the button falls on the lower line at -835.
    const float x = 40 + static_cast<float>(i % 3) * 340;
    // The lower line ends at depth 835 + 56 = 891, just above the content panels at 900.
    const Place place = Left(x, i < 3 ? -770 : -835, {320, 56});
    ui::Button& button = MakeCaptionButton(root, tabs[i].name, place, Key(tabs[i].key), palette::PanelLight, 30);
    screen.*(tabs[i].button) = &button;
  }
}

// The market: one row per offer of the business's specialization.
void BuildStore(engine::GameObject& root, AutoRepairScreen& screen) {
  engine::GameObject& panel = ContentPanel(root, "CarStore");
  // Despite the field's name this is a plain panel on the screen's single canvas, as are the other
  // fields of this kind.
  screen._carStoreCanvas = &panel;
  // The market has no header of its own, so its list takes the whole panel.
  screen._marketParent = &ScrollContent(panel, 0);
}

// Builds the list of cars in service with three filter buttons above it. Each filter is stored in
// its own field, and the rows go into the one shared grid.
void BuildService(engine::GameObject& root, AutoRepairScreen& screen) {
  engine::GameObject& panel = ContentPanel(root, "CarService");
  screen._carServiceCanvas = &panel;
  screen._filterAllButton = &MakeCaptionButton(panel, "AllFilter", Left(20, 0, {320, 70}), Key("FilterAll"), palette::Panel, 30);
  screen._filterPendingButton =
      &MakeCaptionButton(panel, "PendingFilter", Left(360, 0, {320, 70}), Key("FilterWaiting"), palette::Panel, 30);
  screen._filterRepairingButton =
      &MakeCaptionButton(panel, "RepairingFilter", Left(700, 0, {320, 70}), Key("FilterRepairing"), palette::Panel, 30);
  // The filters are 70 high, so starting the list at -90 leaves a gap of 20 below them.
  screen._serviceGrid = &ScrollContent(panel, -90);
}

// Like the service panel but without filters, so the grid begins at the panel's top.
void BuildShowroom(engine::GameObject& root, AutoRepairScreen& screen) {
  engine::GameObject& panel = ContentPanel(root, "CarShowroom");
  screen._carShowroomCanvas = &panel;
  screen._showroomGrid = &ScrollContent(panel, 0);
}

// Three options in a column, their chosen mark and outline, and the confirm button below.
template <class Option>
void BuildOptions(engine::GameObject& parent, std::vector<engine::Ref<Option>>& options,
                  engine::Ref<engine::GameObject>& outline, const char* namePrefix) {
  // Options are appended in order, so an option's index in the vector is its number from the top.
  // This holds only if the vector is empty on entry.
  for (int i = 0; i < 3; ++i) {
    // Each option is 130 high and they repeat every 150: the tops are at 0, 150 and 300, and the
    // last one ends at 430, the height BuildExpansion gives its list.
    ui::Button& button = MakeButton(parent, namePrefix + std::to_string(i), Top(-static_cast<float>(i) * 150, {kWidth, 130}),
                                    "", palette::Panel);
    // The button's standard label is switched off because the option shows two texts of its own.
    button.gameObject().Find("Label")->SetActive(false);
    auto& option = button.gameObject().AddComponent<Option>();
    option._button = &button;
    option._placesText = &Value(button.gameObject(), "PlacesText", Left(40, -25, {560, 80}), 40, palette::TextLight,
                                ui::TextAnchor::MiddleLeft);
    // The price stops 120 units short of the right edge, leaving room for the chosen mark, which
    // takes the space from 20 to 90.
    option._priceText = &Value(button.gameObject(), "PriceText", Right(-120, -25, {300, 80}), 40, palette::Gold,
                               ui::TextAnchor::MiddleRight);
    ui::Image& mark = MakeIcon(button.gameObject(), "SelectedIcon", Right(-20, -30, {70, 70}), palette::Green,
                               "Icons/AutoRepair/Chosen");
    // No option is marked at first; the mark is switched through the option's own field.
    mark.gameObject().SetActive(false);
    option._selectedIcon = &mark.gameObject();
    options.emplace_back(&option);
  }
  // One outline serves all three options. At 1016 by 146 it extends 8 units beyond a button on
  // every side, and it is created after the buttons so that it is drawn over them.
  ui::Image& frame = MakeDecoration(parent, std::string(namePrefix) + "Outline", {{0.5f, 0.5f}, {0, 0}, {kWidth + 16, 146}},
                                    palette::Gold, "Icons/AutoRepair/Outline");
  frame.gameObject().SetActive(false);
  outline = &frame.gameObject();
}

// A running change: its title, its countdown and the rewarded skip.
engine::GameObject& ProgressPanel(engine::GameObject& parent, const char* titleKey, engine::Ref<ui::Text>& timerText,
                                  engine::Ref<ui::Button>& skip, const char* skipName, float y) {
  // The countdown text and skip button are written straight into the screen's fields through the
  // reference parameters, while the panel is returned for the caller to store.
  ui::Image& progress = MakeDecoration(parent, "ProgressPanel", Top(y, {kWidth, 300}), palette::Panel);
  MakeCaption(progress.gameObject(), "Title", Top(-20, {kWidth - 40, 56}), Key(titleKey), 40);
  MakeIcon(progress.gameObject(), "TimerIcon", Left(60, -100, {90, 90}), palette::Gold, "Icons/Timer");
  timerText = &Value(progress.gameObject(), "TimerText", Left(170, -100, {600, 90}), 72);
  // Hidden from the start, because no change is running when the screen is built.
  progress.gameObject().SetActive(false);
  // The button is a child of `parent` and not of the progress panel, so it must be shown and
  // hidden separately. It starts 320 below the panel's top, leaving 20 units under a panel 300
  // high: for y = -460 it spans depths 780 to 930.
  skip = &AdButton(parent, skipName, Top(y - 320, {760, 150}), "SkipTimer");
  return progress.gameObject();
}

// Builds either expansion panel with the same layout; the flag only selects names and the screen
// fields to fill. Keep both branches alike when changing one.
void BuildExpansion(engine::GameObject& root, AutoRepairScreen& screen, bool service) {
  engine::GameObject& panel = ContentPanel(root, service ? "ServiceExpand" : "ShowroomExpand");
  engine::GameObject& list = MakeRect(panel, "Options", Top(0, {kWidth, 430}));
  if (service) {
    screen._serviceExpandCanvas = &panel;
    BuildOptions(list, screen._improveServiceButtons, screen._serviceOutline, "ServiceOption");
    // The confirm button and the progress panel both start at -460. The button is visible first
    // and the progress panel hidden, so showing the panel calls for hiding the button.
    screen._improveServiceSpaceButton =
        &MakeCaptionButton(panel, "ConfirmButton", Top(-460, {760, 150}), Key("Expand"), palette::Green, 46);
    screen._serviceProgressPanel = &ProgressPanel(panel, "Expanding", screen._serviceTimerText,
                                                  screen._aDSSkipServiceImprovingButton, "SkipButton", -460);
  } else {
    screen._showroomExpandCanvas = &panel;
    BuildOptions(list, screen._improveCarshowroomButtons, screen._showroomOutline, "ShowroomOption");
    screen._improveShowroomSpaceButton =
        &MakeCaptionButton(panel, "ConfirmButton", Top(-460, {760, 150}), Key("Expand"), palette::Green, 46);
    // The skip button goes into the showroom's own field, since BuildRewardedButtons gives it a
    // different reward from the service one.
    screen._showroomProgressPanel = &ProgressPanel(panel, "Expanding", screen._showroomTimerText,
                                                   screen._aDSSkipShowroomImprovingButton, "SkipButton", -460);
  }
}

// Builds two views in the same 620 unit area: the list of options, and the panel of a change in
// progress. The list is visible first.
void BuildSpecialization(engine::GameObject& root, AutoRepairScreen& screen) {
  engine::GameObject& panel = ContentPanel(root, "Specialization");
  screen._specializationCanvas = &panel;
  // Holds the three options down to 430 and the hint from 460 to 580. Options, marks and outline
  // are all its children, so hiding the list hides them together.
  engine::GameObject& list = MakeRect(panel, "SpecializationList", Top(0, {kWidth, 620}));
  screen._specializationList = &list;
  BuildOptions(list, screen._specializationButtons, screen._specializationOutline, "SpecializationOption");
  MakeCaption(list, "Hint", Top(-460, {kWidth, 120}), Key("ChangeHint"), 32, palette::TextDim);
  // Placed on the panel rather than in the list, so hiding the list does not hide this button.
  screen._changeSpecializationButton =
      &MakeCaptionButton(panel, "ConfirmButton", Top(-640, {760, 150}), Key("Change"), palette::Green, 46);

  // Takes exactly the list's rectangle, so it replaces the list instead of appearing beside it.
  ui::Image& changing = MakeDecoration(panel, "ChangingPanel", Top(0, {kWidth, 620}), palette::Panel);
  engine::GameObject& changingPanel = changing.gameObject();
  screen._changingPanel = &changingPanel;
  screen._changingImage = &MakeIcon(changingPanel, "Image", Left(40, -40, {140, 140}), palette::TextLight, "");
  screen._changingText =
      &Value(changingPanel, "ShortName", Left(200, -50, {760, 60}), 40, palette::Gold, ui::TextAnchor::MiddleLeft);
  screen._changingNameText =
      &Value(changingPanel, "Name", Left(200, -120, {760, 60}), 40, palette::TextLight, ui::TextAnchor::MiddleLeft);
  screen._changingDescriptionText =
      &MakeText(changingPanel, "Description", Top(-200, {kWidth - 60, 150}), "", 32, palette::TextDim);
  screen._changingPriceText = &Value(changingPanel, "Price", Top(-360, {kWidth - 60, 60}), 44);
  MakeIcon(changingPanel, "TimerIcon", Left(120, -450, {90, 90}), palette::Gold, "Icons/Timer");
  screen._specializationTimerText = &Value(changingPanel, "TimerText", Left(230, -450, {600, 90}), 72);
  // Switched off after its children are made, which hides the picture, texts and timer together.
  changingPanel.SetActive(false);
  // Shares its place with the confirm button and starts hidden. As a child of the panel it does
  // not follow the visibility of the changing panel.
  screen._aDSSkipChangeSpecializationButton = &AdButton(panel, "SkipButton", Top(-640, {760, 150}), "SkipTimer");
}

// The panel of one serviced car, above everything on the screen.
void BuildCarPanel(engine::GameObject& root, AutoRepairScreen& screen) {
  engine::GameObject& shade = MakeFill(root, "CarPanel");
  shade.AddComponent<ui::Image>().SetColor(palette::Shade);
  // The field holds the shade, the parent of the card, so one switch opens or closes the whole car
  // panel.
  screen._carPanel = &shade;
  ui::Image& card = MakeDecoration(shade, "Card", {{0.5f, 0.5f}, {0, 0}, {kWidth, 1300}}, palette::Panel);
  engine::GameObject& panel = card.gameObject();
  // The card itself has to take clicks, otherwise a tap between its controls would fall through to
  // what lies behind it.
  card.raycastTarget = true;
  screen._closeCarPanelButton = &MakeIconButton(panel, "CloseButton", Right(-20, -20, {100, 100}), "Icons/Close");
  screen._carImage = &MakeIcon(panel, "CarImage", Top(-40, {300, 220}), engine::Color::White(), "");
  screen._carNameText = &Value(panel, "CarName", Top(-270, {900, 70}), 52, palette::TextLight);
  screen._conditionBar = &Bar(panel, "ConditionBar", Top(-355, {800, 36}));
  // Amounts stand in two columns of 450, from 40 to 490 and from 510 to 960, with a new line every
  // 130 units.
  screen._repairPriceText = &Captioned(panel, "RepairPrice", Left(40, -420, {450, 110}), "RepairPrice");
  screen._purchasePriceText = &Captioned(panel, "PurchasePrice", Right(-40, -420, {450, 110}), "PurchasePrice");
  screen._investedText = &Captioned(panel, "Invested", Left(40, -550, {450, 110}), "Invested");
  screen._marketValueText = &Captioned(panel, "MarketValue", Right(-40, -550, {450, 110}), "MarketValue");
  screen._netIncomeText = &Captioned(panel, "NetIncome", Top(-680, {600, 110}), "NetIncome");
  // Stands right of the net income, whose column ends at x 800; the arrow covers 820 to 900.
  screen._netIncomeArrow = &MakeIcon(panel, "NetIncomeArrow", Right(-100, -720, {80, 80}), palette::TextLight, "");
  // Gain is element 0 and Loss element 1; code that picks a sprite by index depends on this order.
  screen._arrowSprites = {"Icons/AutoRepair/Gain", "Icons/AutoRepair/Loss"};

  screen._startRepairButton =
      &MakeCaptionButton(panel, "StartRepairButton", Top(-830, {760, 150}), Key("StartRepair"), palette::Green, 46);
  // Occupies the same rectangle as the start button. It is created hidden, so the start button is
  // the one seen at first.
  ui::Button& skip = AdButton(panel, "SkipRepairButton", Top(-830, {760, 150}), "SkipRepair");
  screen._aDSkipRepairButton = &skip;
  // A child of the skip button, so this time appears and disappears with it.
  screen._adRepairTimeText = &MakeText(skip.gameObject(), "TimeText", Bottom(6, {700, 40}), "", 28, palette::Ink);
  // Where the start button stood, while no ad can finish the repair.
  screen._repairTimeText = &MakeText(panel, "RepairTimeText", Top(-875, {900, 60}), "", 40, palette::Gold);
  // One of three elements that share this spot, so it starts hidden. Its middle is at depth 905,
  // the same as that of the buttons, which span 830 to 980.
  screen._repairTimeText->gameObject().SetActive(false);
  screen._putUpForSaleButton = &MakeCaptionButton(panel, "PutUpForSaleButton", Top(-1100, {760, 150}),
                                                  Key("PutUpForSale"), palette::PanelLight, 46);
  // Closed until a car is opened; switching off the shade hides everything built above.
  shade.SetActive(false);
}

// One offer: its picture, name, condition and price, and the buy button.
engine::Prefab MarketRowTemplate() {
  // The template holds a function that builds a row on the root it is given. It captures nothing,
  // so it stays valid after this function returns.
  return engine::Prefab{"CarInMarketRow", [](engine::GameObject& root) {
                          root.rectTransform()->sizeDelta = {kWidth, 190};
                          root.AddComponent<ui::Image>().SetColor(palette::Panel);
                          auto& row = root.AddComponent<Screens::CarInMarketView>();
                          // The picture ends at x 210 and the texts start at 230. Their 460 units
                          // end at 690, before the buy button, which begins at 720 on a row 1000
                          // wide.
                          row._carImage = &MakeIcon(root, "CarImage", {{0, 0.5f}, {20, 0}, {190, 150}, {0, 0.5f}},
                                                    engine::Color::White(), "");
                          row._nameText = &Value(root, "NameText", Left(230, -20, {460, 60}), 42, palette::TextLight,
                                                 ui::TextAnchor::MiddleLeft);
                          row._conditionBar = &Bar(root, "ConditionBar", Left(230, -95, {440, 26}));
                          row._priceText = &Value(root, "PriceText", Left(230, -130, {460, 50}), 36, palette::Gold,
                                                  ui::TextAnchor::MiddleLeft);
                          row._buyButton = &MakeCaptionButton(root, "BuyButton", {{1, 0.5f}, {-20, 0}, {260, 120}, {1, 0.5f}},
                                                              "Businesses.Repair.Buy", palette::Green, 40);
                        }};
}

// One bought car: its picture, name, value and state, and the details or sell button.
engine::Prefab CarRowTemplate() {
  // The same kind of template for bought cars. It is used for a car's whole stay, so it carries
  // both a details button and a sell button.
  return engine::Prefab{"CarInServiceRow", [](engine::GameObject& root) {
                          root.rectTransform()->sizeDelta = {kWidth, 170};
                          root.AddComponent<ui::Image>().SetColor(palette::Panel);
                          auto& car = root.AddComponent<Companies::CarInService>();
                          car._carView = &MakeIcon(root, "CarImage", {{0, 0.5f}, {20, 0}, {170, 130}, {0, 0.5f}},
                                                   engine::Color::White(), "");
                          car._carNameText = &Value(root, "NameText", Left(210, -22, {460, 60}), 40, palette::TextLight,
                                                    ui::TextAnchor::MiddleLeft);
                          car._carSellPriceText = &Value(root, "SellPriceText", Left(210, -95, {460, 50}), 34,
                                                         palette::Gold, ui::TextAnchor::MiddleLeft);
                          car._statusImage = &MakeIcon(root, "StatusImage", {{1, 0.5f}, {-300, 0}, {80, 80}, {1, 0.5f}},
                                                       palette::Gold, "Icons/AutoRepair/Ready");
                          // Repairing is element 0 and Ready element 1. The image itself starts
                          // with the Ready picture, so a row shows that until its status is set.
                          car._statusSprite = {"Icons/AutoRepair/Repairing", "Icons/AutoRepair/Ready"};
                          car._viewButton = &MakeCaptionButton(root, "ViewButton", {{1, 0.5f}, {-20, 0}, {240, 110}, {1, 0.5f}},
                                                               "Businesses.Repair.View", palette::PanelLight, 36);
                          // Lies exactly over the details button, so only one of the two should be
                          // active.
                          car._sellButton = &MakeCaptionButton(root, "SellButton", {{1, 0.5f}, {-20, 0}, {240, 110}, {1, 0.5f}},
                                                               "Businesses.Repair.Sell", palette::Green, 36);
                          // A new row therefore starts with the details button.
                          car._sellButton->gameObject().SetActive(false);
                        }};
}

// The row of one business in the portfolio's list; the catalog of cars and the screen are set on it.
engine::Prefab BusinessRowTemplate(std::shared_ptr<const Companies::CarsForAutoRepairConfig> cars,
                                   AutoRepairScreen* screen) {
  // The function keeps its own share of the catalog, so the catalog lives as long as the template
  // does. The screen is held through an engine reference rather than a raw pointer.
  return engine::Prefab{"AutoRepairRow", [cars = std::move(cars), screen = engine::Ref<AutoRepairScreen>(screen)](
                                             engine::GameObject& root) {
                          auto& company = root.AddComponent<Companies::MyAutoRepairCompany>();
                          // Adds the card common to all business rows first; the two assignments
                          // after it supply what is special to car repair.
                          BuildBusinessRowCard(root, company, 330);
                          // Copies the shared pointer, so all rows read one catalog. It is null
                          // when the catalog could not be loaded, and the row is still created.
                          company._carsConfig = cars;
                          company._autoRepairScreen = screen;
                        }};
}

}  // namespace

// Builds the one screen that serves every car repair business and returns the family that joins it
// to the row template. The screen is shared, so what it shows has to be set again for each
// business that opens it.
std::unique_ptr<Companies::AutoRepairFamily> BuildAutoRepairScreen(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "AutoRepairScreen", kBusinessScreenSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  // The component sits on the canvas root, the same object that is switched off at the end.
  auto& screen = root.AddComponent<AutoRepairScreen>();

  // The frame comes first so that its background is drawn behind everything added to the root
  // afterwards.
  const BusinessScreenFrame frame = BuildBusinessScreenFrame(parts, root);
  frame.background->SetSprite("Businesses/AutoRepair/Background");

  BuildHeader(root, screen);
  BuildPanelButtons(root, screen);
  BuildStore(root, screen);
  BuildService(root, screen);
  BuildShowroom(root, screen);
  BuildSpecialization(root, screen);
  BuildExpansion(root, screen, true);
  BuildExpansion(root, screen, false);
  // Must stay last: later children are drawn on top, and the car panel has to cover the header,
  // the buttons and every content panel.
  BuildCarPanel(root, screen);
  // Three icons for the three options made by BuildOptions, listed as ordinary, luxury, premium;
  // keep this order in step with the options' indexes.
  screen._specializationIcons = {"Icons/AutoRepair/Ordinary", "Icons/AutoRepair/Luxury", "Icons/AutoRepair/Premium"};
  screen._marketRowTemplate = MarketRowTemplate();
  screen._carRowTemplate = CarRowTemplate();

  std::shared_ptr<const Companies::CarsForAutoRepairConfig> cars =
      engine::Resources::Load<Companies::CarsForAutoRepairConfig>(kCarsCatalog);
  // A missing catalog is reported but does not stop the build: the screen and the family are still
  // returned, with a null catalog in the row template.
  if (!cars)
    engine::Log::WarningFormat("[Businesses] the car catalog (resources/{0}.json) is missing or unreadable; "
                               "car repair markets stay empty",
                               std::string(kCarsCatalog));
  // The whole screen starts hidden, so searches for it have to include inactive objects, as
  // BuildRewardedButtons does.
  root.SetActive(false);
  // The catalog is moved because this is its last use here; from now on the row template keeps it
  // alive.
  return std::make_unique<Companies::AutoRepairFamily>(BusinessRowTemplate(std::move(cars), &screen), &screen);
}

}  // namespace scenes
