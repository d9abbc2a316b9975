// The screen of every bank on its own canvas above the main screens, hidden until the portfolio
// opens a bank: the header and income, the panel of the funds and rates, the rates button, the
// vault's expansion with its countdown and rewarded skip, the x2 income offer, and the rates
// panel over everything. Also the row of a bank in the portfolio's list.
#include "scenes/screens/bank_screen.h"

#include <string>

#include "businesses/services/bank/bank_screen.h"
#include "businesses/services/bank/my_bank_company.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;
using Screens::BankScreen;

namespace {

// Shared by the figures panel, the expansion panel and the rates card, so their edges line up. The
// column positions below are chosen for this width.
constexpr float kWidth = 1000;
// Rates move by a tenth of a percent.
constexpr float kSliderStep = 0.1f;

// Anchor and pivot are both the parent's top left corner: a positive x moves the element right and
// a negative y moves it down.
constexpr Place Left(float x, float y, engine::Vector2 size) { return {{0, 1}, {x, y}, size, {0, 1}}; }
// The mirror image from the top right corner, so x must be negative to stay inside the parent.
constexpr Place Right(float x, float y, engine::Vector2 size) { return {{1, 1}, {x, y}, size, {1, 1}}; }

// Puts the bank's prefix before a short name: "Funds" becomes "Businesses.Bank.Funds". Keys shared
// with other screens, such as the income caption's, are passed whole instead.
std::string Key(const char* name) { return std::string("Businesses.Bank.") + name; }

// Starts empty, because the text is written later through the pointer stored in BankScreen.
// Wrapping is off so that a long number stays on one line.
ui::Text& Value(engine::GameObject& parent, const std::string& name, const Place& place, int size,
                engine::Color color = palette::Gold, ui::TextAnchor anchor = ui::TextAnchor::MiddleRight) {
  ui::Text& text = MakeText(parent, name, place, "", size, color, anchor);
  text.bold = true;
  text.wrap = false;
  return text;
}

// One line of the figures: its caption at the left, its value at the right, `y` below the top.
ui::Text& FigureLine(engine::GameObject& panel, const std::string& name, float y, const char* key) {
  // In a panel 1000 wide the caption covers 30 to 550 and the value 570 to 970, so the two columns
  // keep 20 between them. Lines are 64 high, and steps of 70 leave 6 between them.
  MakeCaption(panel, name + "Caption", Left(30, y, {520, 64}), Key(key), 34, palette::TextDim,
              ui::TextAnchor::MiddleLeft)
      .wrap = false;
  return Value(panel, name + "Text", Right(-30, y, {400, 64}), 40);
}

void BuildHeader(engine::GameObject& root, BankScreen& screen) {
  ui::Text& name = Value(root, "NameText", Top(-140, {760, 80}), 60, palette::TextLight, ui::TextAnchor::MiddleCenter);
  screen._companyNameText = &name;
  screen._companyTypeText = &MakeText(root, "CompanyTypeText", Top(-220, {760, 50}), "", 38, palette::TextDim);
  screen._companyTypeText->wrap = false;
  // The helper returns both the button and its icon, and the screen needs each of them separately.
  const SpecialistButtonParts specialist = BuildScreenSpecialistButton(root, -150);
  screen._specialistButton = specialist.button;
  screen._specialistIcon = specialist.icon;

  MakeCaption(root, "IncomeCaption", Top(-290, {900, 50}), "Businesses.Main.IncomePerHour", 36, palette::TextDim)
      .wrap = false;
  screen._incomePerHourText =
      &Value(root, "IncomePerHourText", Top(-340, {900, 90}), 72, palette::Gold, ui::TextAnchor::MiddleCenter);
}

void BuildFigures(engine::GameObject& root, BankScreen& screen) {
  ui::Image& panel = MakeDecoration(root, "Figures", Top(-450, {kWidth, 600}), palette::Panel);
  engine::GameObject& figures = panel.gameObject();
  screen._currentTotalFunds = &FigureLine(figures, "Funds", -20, "Funds");
  screen._currentMaxCapacityText =
      &Value(figures, "CapacityText", Right(-30, -80, {400, 44}), 30, palette::TextDim);
  screen._inCreditsText = &FigureLine(figures, "InCredits", -130, "InCredits");
  screen._inCreditsPercentsText = &Value(figures, "InCreditsPercentsText", Right(-30, -190, {400, 44}), 30,
                                         palette::TextDim);
  screen._depositMoneyText = &FigureLine(figures, "DepositMoney", -240, "DepositMoney");
  screen._proceedsFromCreditsText = &FigureLine(figures, "ProceedsFromCredits", -310, "ProceedsFromCredits");
  screen._paymentsToDepositors = &FigureLine(figures, "PaymentsToDepositors", -380, "PaymentsToDepositors");
  screen._depositInterestText = &FigureLine(figures, "DepositInterest", -450, "DepositRate");
  screen._loanInterestText = &FigureLine(figures, "LoanInterest", -520, "LoanRate");

  // Hangs on the root, not on the panel: the panel ends at 1050, the button covers 1070 to 1200,
  // and the expansion panel starts at 1230.
  screen._percentageSettingButton = &MakeCaptionButton(root, "PercentageSettingButton", Top(-1070, {760, 130}),
                                                       Key("SetRates"), palette::PanelLight, 44);
}

void BuildExpansion(engine::GameObject& root, BankScreen& screen) {
  ui::Image& panel = MakeDecoration(root, "Expanding", Top(-1230, {kWidth, 490}), palette::Panel);
  engine::GameObject& expanding = panel.gameObject();
  // The screen gets the whole panel as one object, so switching it off takes the price, the
  // capacity, the button and the timer with it.
  screen._expandingScreen = &expanding;
  MakeCaption(expanding, "Title", Top(-16, {900, 56}), Key("VaultExpansion"), 42).wrap = false;
  screen._upgradePriceText = &FigureLine(expanding, "UpgradePrice", -90, "ExpansionPrice");
  screen._maxCapacityAfterUpgradeText = &FigureLine(expanding, "CapacityAfter", -160, "CapacityAfterExpansion");

  ui::Button& expand = MakeCaptionButton(expanding, "ExpandButton", Top(-250, {760, 150}), Key("Expand"),
                                         palette::Green, 46);
  screen._expandButton = &expand;
  // A child of the button, so it disappears whenever the button is hidden. It is set 10 units in
  // from the button's top right corner.
  screen._notificationIcon = &MakeBadge(expand.gameObject(), "Badge", {{1, 1}, {-10, -10}, {64, 64}, {1, 1}}, "!");
  // The timer covers 240 to 300 below the panel's top and the expand button 250 to 400, so they
  // share the same space and should not be shown together. The timer therefore starts hidden.
  ui::Text& timer = Value(expanding, "UpgradeTimerText", Top(-240, {900, 60}), 40, palette::Gold,
                          ui::TextAnchor::MiddleCenter);
  timer.gameObject().SetActive(false);
  screen._upgradeTimerText = &timer;
  // Both offers are built under the root, so hiding the expansion panel does not hide them. The
  // string behind c_str() lives only until this statement ends, so the pointer is good just for
  // the call.
  const RewardedOfferParts offers = BuildRewardedOffers(root, -1540, -1740, Key("SkipExpansion").c_str());
  screen._adsSkipButton = offers.skip;
  screen._raiseIncomeButton = offers.raiseIncome;
  screen._raiseBtnText = offers.raiseIncomeText;
}

// A rate's slider: its track, the fill up to the value and the handle at it. The slider sets the
// anchors of both; their sizes are what they add to the track's.
ui::Slider& MakeSlider(engine::GameObject& parent, const std::string& name, const Place& place) {
  ui::Image& track = MakeImage(parent, name, place, palette::PanelLight);
  auto& slider = track.gameObject().AddComponent<ui::Slider>();
  slider.targetGraphic = &track;
  engine::GameObject& fillArea = MakeFill(track.gameObject(), "FillArea");
  // A size of zero adds nothing to the track, so the fill is exactly as tall as the track and ends
  // at the value.
  ui::Image& fill = MakeDecoration(fillArea, "Fill", {{0, 0.5f}, {0, 0}, {0, 0}}, palette::Gold);
  slider.fillRect = fill.rectTransform();
  engine::GameObject& handleArea = MakeFill(track.gameObject(), "HandleArea");
  // The height of 50 comes on top of the track's: on a track 40 high the handle is 90 tall.
  ui::Image& handle = MakeDecoration(handleArea, "Handle", {{0, 0.5f}, {0, 0}, {56, 50}}, palette::TextLight);
  slider.handleRect = handle.rectTransform();
  return slider;
}

// The card is a child of the shade, so the one object stored in the screen shows or hides the
// whole panel. It has to be built after the other parts of the root to lie over them.
void BuildRatesPanel(engine::GameObject& root, BankScreen& screen) {
  engine::GameObject& shade = MakeFill(root, "PercentageSetting");
  shade.AddComponent<ui::Image>().SetColor(palette::Shade);
  screen._percentageSettingScreen = &shade;
  ui::Image& card = MakeDecoration(shade, "Card", {{0.5f, 0.5f}, {0, 0}, {kWidth, 900}}, palette::Panel);
  engine::GameObject& panel = card.gameObject();
  MakeCaption(panel, "Title", Top(-30, {900, 70}), Key("SetRates"), 50).wrap = false;

  MakeCaption(panel, "DepositCaption", Left(60, -140, {500, 60}), Key("DepositRate"), 38, palette::TextDim,
              ui::TextAnchor::MiddleLeft)
      .wrap = false;
  screen._depositValueText = &Value(panel, "DepositValueText", Right(-60, -140, {380, 60}), 40);
  // Neither the range nor the step is set on the slider here; the step reaches the screen
  // separately, as _sliderStep.
  screen._sliderDeposit = &MakeSlider(panel, "SliderDeposit", Top(-230, {860, 40}));

  MakeCaption(panel, "LoanCaption", Left(60, -340, {500, 60}), Key("LoanRate"), 38, palette::TextDim,
              ui::TextAnchor::MiddleLeft)
      .wrap = false;
  screen._loanValueText = &Value(panel, "LoanValueText", Right(-60, -340, {380, 60}), 40);
  screen._sliderLoan = &MakeSlider(panel, "SliderLoan", Top(-430, {860, 40}));

  // The hint is a longer text, so unlike the captions it may wrap within its 110 units of height.
  MakeCaption(panel, "Hint", Top(-520, {900, 110}), Key("RatesHint"), 30, palette::TextDim).wrap = true;
  // On the card of 1000 the two buttons cover 60 to 480 and 520 to 940, with 40 between them, and
  // end 60 above the bottom of the card.
  screen._resetButton = &MakeCaptionButton(panel, "ResetButton", Left(60, -700, {420, 140}), Key("Reset"),
                                           palette::PanelLight, 42);
  screen._setTheValuesButton = &MakeCaptionButton(panel, "SetTheValuesButton", Right(-60, -700, {420, 140}),
                                                  Key("Apply"), palette::Green, 42);
}

// The row of one bank in the portfolio's list: the whole card opens its screen.
engine::Prefab BusinessRowTemplate() {
  return engine::Prefab{"BankRow", [](engine::GameObject& root) {
                          // The component is added first because the card builder takes a
                          // reference to it.
                          auto& company = root.AddComponent<Companies::MyBankCompany>();
                          BuildBusinessRowCard(root, company, 330);
                        }};
}

}  // namespace

std::unique_ptr<Companies::BankFamily> BuildBankScreen(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "BankScreen", kBusinessScreenSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  auto& screen = root.AddComponent<BankScreen>();
  screen._sliderStep = kSliderStep;

  // The frame with its background comes before the bank's own parts, so that they are laid over
  // it; the rates panel comes last for the same reason.
  const BusinessScreenFrame frame = BuildBusinessScreenFrame(parts, root);
  frame.background->SetSprite("Businesses/Bank/Background");

  BuildHeader(root, screen);
  BuildFigures(root, screen);
  BuildExpansion(root, screen);
  BuildRatesPanel(root, screen);

  // Hidden only once all the parts are built and their pointers are stored in the screen.
  root.SetActive(false);
  // The family gets a plain pointer: the screen belongs to the canvas object in the scene, so the
  // pointer is good only while that object exists.
  return std::make_unique<Companies::BankFamily>(BusinessRowTemplate(), &screen);
}

}  // namespace scenes
