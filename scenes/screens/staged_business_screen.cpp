// The staged kinds' screen: header, income, the stages as points on a bar with their names, the
// current stage with its description and the investment into the next (or its countdown), the
// invest, skip and raise-income buttons; and the row of a staged business in the list.
#include "scenes/screens/staged_business_screen.h"

#include <algorithm>
#include <string>

#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Builds the object tree of a staged business's screen and stores pointers to its texts, images,
// buttons and groups in the screen component. BuildStagedBusinessScreen is the entry: it lays the
// shared frame first, then runs the four builders above it, from the header down to the buttons,
// each filling its own fields of the component. Labels with one of these keys are localized once,
// here; texts created empty wait for the values of the business being shown.
constexpr const char* kIncomeLineKey = "Businesses.Staged.IncomeLine";
constexpr const char* kStagesKey = "Businesses.Staged.Stages";
constexpr const char* kCurrentStageKey = "Businesses.Staged.CurrentStage";
constexpr const char* kInvestPriceKey = "Businesses.Staged.InvestPrice";
constexpr const char* kInvestKey = "Businesses.Staged.Invest";
constexpr const char* kInvestingKey = "Businesses.Staged.Investing";
constexpr const char* kSkipKey = "Businesses.Staged.SkipTimer";

void BuildHeader(engine::GameObject& root, Screens::StagedBusinessScreen& screen) {
  ui::Text& name = MakeText(root, "NameText", Top(-200, {760, 90}), "", 66);
  name.bold = true;
  // The name's box ends at -290, exactly where the kind's line begins, so a second line of a long
  // name would run over the kind.
  name.wrap = false;
  screen._businessNameText = &name;
  screen._companyTypeText = &MakeText(root, "CompanyTypeText", Top(-290, {760, 60}), "", 42, palette::TextDim);
  screen._companyTypeText->wrap = false;
  Localize(MakeText(root, "IncomeLineText", Top(-380, {900, 56}), "", 40), kIncomeLineKey);
  ui::Text& income = MakeText(root, "IncomePerHourText", Top(-440, {900, 100}), "", 80);
  income.bold = true;
  screen._incomePerHourText = &income;

  // The helper returns the button and its icon as a pair, and the component needs both pointers.
  // The button gets the same height as the name, -200.
  const SpecialistButtonParts specialist = BuildScreenSpecialistButton(root, -200);
  screen._specialistButton = specialist.button;
  screen._specialistIcon = specialist.icon;
}

// The bar with its points, each with its name below, evenly spaced over the bar.
void BuildStages(engine::GameObject& root, Screens::StagedBusinessScreen& screen, int points) {
  ui::Image& panel = MakeDecoration(root, "Stages", Top(-580, {1000, 330}), palette::Panel);
  engine::GameObject& p = panel.gameObject();
  Localize(MakeText(p, "Title", Top(-16, {940, 56}), "", 40, palette::TextDim), kStagesKey);
  constexpr float kBarWidth = 880;
  ui::Image& track = MakeDecoration(p, "ProgressBar", Top(-120, {kBarWidth, 24}), palette::PanelLight);
  // The fill is as large as its track and stays so: as a horizontally filled image it shows only a
  // share of its width, starting from nothing.
  ui::Image& fill = MakeDecoration(track.gameObject(), "Fill", {{0.5f, 0.5f}, {0, 0}, {kBarWidth, 24}}, palette::Gold);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  screen._progressFill = &fill;
  // With 6 points a step is 880 / 6, about 146.7. Point 3 then lies at x = 0, the middle of the
  // bar, which is where a fill amount of 3 / 6 ends.
  const float step = kBarWidth / static_cast<float>(points);
  // Names stay 8 narrower than a step so that neighbours don't touch: about 138.7 wide for 6
  // points. For 3 points the step is 293.3 and the cap of 230 applies.
  const float nameWidth = std::min(step - 8, 230.0f);
  for (int k = 1; k <= points; ++k) {
    // Point k stands for the investment into level k + 1: at the end of its share of the bar.
    const float x = -kBarWidth / 2 + step * static_cast<float>(k);
    // The last point would be centred on the bar's end at 440. It is pulled back to 404, so that
    // its 80 wide icon reaches only 4 past the bar.
    const float pointX = std::min(x, kBarWidth / 2 - 36);
    ui::Image& point = MakeDecoration(p, "Point" + std::to_string(k), Top(-92, {80, 80}), palette::PanelLight,
                                      "Icons/StagePoint/Off");
    // Top takes no x, so the sideways place is set afterwards; the height has to repeat the -92
    // given above.
    point.rectTransform()->anchoredPosition = {pointX, -92};
    // Points and names are appended in the same pass, so index k - 1 means point k in both lists.
    // A second run on the same screen would append a second set.
    screen._points.emplace_back(&point);
    ui::Text& label = MakeText(p, "PointName" + std::to_string(k), Top(-190, {nameWidth, 120}), "", 28,
                               palette::TextLight);
    // Keeps the last name inside the 1000 wide panel: for 6 points its centre moves from 440 to
    // about 430.7, and its right edge lands on 500, the panel's edge.
    label.rectTransform()->anchoredPosition = {std::min(x, kBarWidth / 2 + 60 - nameWidth / 2), -190};
    screen._pointNames.emplace_back(&label);
  }
  // The sprite and colour for each of a point's three states. The off pair repeats what the points
  // were created with, so change both places together.
  screen._nextPointSprite = "Icons/StagePoint/Next";
  screen._achievedPointSprite = "Icons/StagePoint/Achieved";
  screen._offPointSprite = "Icons/StagePoint/Off";
  screen._nextPointColor = palette::Gold;
  screen._achievedPointColor = palette::Green;
  screen._offPointColor = palette::PanelLight;
}

// Builds two panels of the same place and size: one offers the next investment, the other shows
// the countdown. Only one may be active at a time, or they cover each other; the countdown starts
// hidden.
void BuildStageViews(engine::GameObject& root, Screens::StagedBusinessScreen& screen) {
  ui::Image& steps = MakeDecoration(root, "StepsGroup", Top(-940, {1000, 520}), palette::Panel);
  engine::GameObject& s = steps.gameObject();
  Localize(MakeText(s, "Caption", Top(-20, {940, 50}), "", 36, palette::TextDim), kCurrentStageKey);
  ui::Text& current = MakeText(s, "CurrentStepText", Top(-74, {940, 80}), "", 58, palette::Gold);
  current.bold = true;
  current.wrap = false;
  screen._currentStepText = &current;
  screen._stepDescriptionText = &MakeText(s, "StepDescriptionText", Top(-170, {920, 170}), "", 36);
  Localize(MakeText(s, "PriceCaption", {{0.5f, 0}, {0, 110}, {900, 50}, {0.5f, 0}}, "", 36, palette::TextDim),
           kInvestPriceKey);
  ui::Text& price = MakeText(s, "InvestPriceText", {{0.5f, 0}, {0, 20}, {900, 90}, {0.5f, 0}}, "", 64, palette::Gold);
  price.bold = true;
  screen._investPriceText = &price;
  // The component gets the whole panel as a group, so one switch shows or hides the caption, texts
  // and price together.
  screen._stepsGroup = &s;

  ui::Image& running = MakeDecoration(root, "UpgradeGroup", Top(-940, {1000, 520}), palette::Panel);
  engine::GameObject& r = running.gameObject();
  Localize(MakeText(r, "Caption", Top(-30, {940, 56}), "", 40, palette::TextDim), kInvestingKey);
  ui::Text& upgrading = MakeText(r, "CurrentStepUpgradingText", Top(-100, {940, 80}), "", 58, palette::Gold);
  upgrading.bold = true;
  upgrading.wrap = false;
  screen._currentStepUpgradingText = &upgrading;
  MakeIcon(r, "TimerIcon", {{0.5f, 0}, {-300, 120}, {120, 120}, {0.5f, 0}}, palette::Gold, "Icons/Timer");
  ui::Text& time = MakeText(r, "TimeText", {{0.5f, 0}, {80, 100}, {560, 160}, {0.5f, 0}}, "", 100, palette::TextLight);
  time.bold = true;
  time.wrap = false;
  screen._timeText = &time;
  screen._upgradeGroup = &r;
  r.SetActive(false);
}

void BuildButtons(engine::GameObject& root, Screens::StagedBusinessScreen& screen) {
  ui::Button& invest = MakeButton(root, "InvestButton", Top(-1500, {760, 170}), "", palette::Green, 54);
  LocalizeLabel(invest, kInvestKey);
  screen._investButton = &invest;
  screen._notificationIcon = &MakeBadge(invest.gameObject(), "Badge", {{1, 1}, {-10, -10}, {64, 64}, {1, 1}}, "!");

  // The first height is the invest button's own, -1500. Move the two together.
  const RewardedOfferParts offers = BuildRewardedOffers(root, -1500, -1700, kSkipKey);
  screen._skipButton = offers.skip;
  screen._raiseIncomeButton = offers.raiseIncome;
  screen._raiseIncomeText = offers.raiseIncomeText;
}

}  // namespace

// The component must already sit on its canvas's object, since that object becomes the root of
// everything built here. The frame comes first so that its background lies behind the later
// siblings.
void BuildStagedBusinessScreen(MainSceneParts& parts, Screens::StagedBusinessScreen& screen, int points) {
  engine::GameObject& root = screen.gameObject();
  const BusinessScreenFrame frame = BuildBusinessScreenFrame(parts, root);
  screen._backgroundImage = frame.background;

  BuildHeader(root, screen);
  BuildStages(root, screen, points);
  BuildStageViews(root, screen);
  BuildButtons(root, screen);
  root.SetActive(false);
}

}  // namespace scenes
