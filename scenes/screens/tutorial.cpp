// The tutorial: its controller, the shade with the hole that blocks every control but the one a
// step points at, the ten step panels and the three help panels over the Investments, Items and
// Profile tabs. Built last, as its panels point at controls of every other builder.
#include <string>
#include <utility>

#include "platform/ui/scroll_rect.h"
#include "progression/tutorial/tutorial_controller.h"
#include "progression/tutorial/tutorial_overlay.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;
using Tutorial::TutorialController;
using Tutorial::TutorialStep;

namespace {

constexpr engine::Color kShade{0, 0, 0, 0.72f};
constexpr float kBubbleWidth = 960;

engine::RectTransform* RectAt(const MainSceneParts& parts, const char* path) {
  engine::GameObject* g = parts.scene->Find(path);
  return g ? g->rectTransform() : nullptr;
}

template <class T>
T* ComponentAt(const MainSceneParts& parts, const char* path) {
  engine::GameObject* g = parts.scene->Find(path);
  return g ? g->GetComponent<T>() : nullptr;
}

// Where a hole step's bubble of text goes: its top edge this far below the screen's top (or
// its bottom edge above the screen's bottom when negative).
struct HoleStep {
  int step;
  const char* focus;  // the highlighted control; empty when the catalog names it at run time
  float bubbleFromTop;
  bool pointer;
};

// A hole step: the shade with its hole shows with it, its bubble explains, an arrow points.
TutorialStep& MakeHoleStep(engine::GameObject& steps, const HoleStep& h, const MainSceneParts& parts,
                           Tutorial::BlurPositionController& blur) {
  engine::GameObject& panel = MakeFill(steps, "Step" + std::to_string(h.step));
  auto& step = panel.AddComponent<TutorialStep>();
  step.IsOtherButtonsBlocked = true;
  step.Blur = &blur;
  if (*h.focus) step.FocusedObject = RectAt(parts, h.focus);

  const bool fromTop = h.bubbleFromTop >= 0;
  const Place place = fromTop ? Place{{0.5f, 1}, {0, -h.bubbleFromTop}, {kBubbleWidth, 230}, {0.5f, 1}}
                              : Place{{0.5f, 0}, {0, -h.bubbleFromTop}, {kBubbleWidth, 230}, {0.5f, 0}};
  ui::Image& bubble = MakeImage(panel, "Bubble", place, palette::PanelLight);
  bubble.raycastTarget = false;
  MakeIcon(bubble.gameObject(), "Icon", {{0, 0.5f}, {40, 0}, {110, 110}, {0, 0.5f}}, palette::Gold, "Icons/Tutorial/Hint");
  ui::Text& text = MakeCaption(bubble.gameObject(), "Text", {{0, 0.5f}, {170, 0}, {kBubbleWidth - 210, 200}, {0, 0.5f}},
                               "Tutorial.Step" + std::to_string(h.step), 42, palette::TextLight,
                               ui::TextAnchor::MiddleLeft);
  text.wrap = true;
  text.raycastTarget = false;

  if (h.pointer) {
    engine::GameObject& pointer = MakeRect(panel, "Pointer", {{0.5f, 0.5f}, {0, 0}, {140, 150}, {0.5f, 0}});
    step.Pointer = pointer.rectTransform();
    ui::Image& arrow = MakeIcon(pointer, "Arrow", {{0.5f, 0}, {0, 4}, {140, 140}, {0.5f, 0}}, palette::Gold,
                                "Icons/Tutorial/Arrow");
    auto& bob = arrow.gameObject().AddComponent<Tutorial::TutorialArrowAnimation>();
    bob.strength = 40;
    bob.duration = 0.6f;
  }
  panel.SetActive(false);
  return step;
}

// A panel the player taps on to go on: the shade, a card with its title, text and a button.
TutorialStep& MakeCardPanel(engine::GameObject& parent, const std::string& name, const std::string& key,
                            const std::string& buttonKey, TutorialController& controller) {
  engine::GameObject& panel = MakeFill(parent, name);
  auto& step = panel.AddComponent<TutorialStep>();
  panel.AddComponent<ui::Image>().SetColor(kShade);
  // A tap anywhere on the panel goes on, as its button says.
  panel.AddComponent<ui::Button>().onClick.AddListener([ref = engine::Ref<TutorialController>(&controller)] {
    if (ref) ref->OnClick();
  });
  engine::GameObject& card = MakeImage(panel, "Card", {{0.5f, 0.5f}, {0, 0}, {940, 820}}, palette::Panel).gameObject();
  MakeIcon(card, "Icon", {{0.5f, 1}, {0, -40}, {130, 130}, {0.5f, 1}}, palette::Gold, "Icons/Tutorial/Hint");
  ui::Text& title =
      MakeCaption(card, "Title", {{0.5f, 1}, {0, -180}, {860, 90}, {0.5f, 1}}, key + ".Title", 56, palette::Gold);
  title.bold = true;
  ui::Text& text = MakeCaption(card, "Text", {{0.5f, 1}, {0, -290}, {840, 300}, {0.5f, 1}}, key + ".Text", 42,
                               palette::TextLight, ui::TextAnchor::UpperCenter);
  text.wrap = true;
  ui::Image& button = MakeImage(card, "Button", {{0.5f, 0}, {0, 60}, {600, 140}, {0.5f, 0}}, palette::Green);
  MakeCaption(button.gameObject(), "Label", {{0.5f, 0.5f}, {0, 0}, {560, 120}}, buttonKey, 46,
              palette::TextOn(palette::Green));
  panel.SetActive(false);
  return step;
}

// The blocker over the store's purchase screen's close button: from the start of a business
// until one is bought, the player cannot back out of the purchase.
engine::GameObject* MakeCloseBlock(const MainSceneParts& parts) {
  engine::GameObject* close = parts.scene->Find("TypeThreeVariantsScreen/Panel/CloseButton");
  if (!close) return nullptr;
  // A sibling drawn after the button, on exactly its rectangle.
  engine::GameObject& block = close->parent()->CreateChild("TutorialBlock");
  const engine::RectTransform& from = *close->rectTransform();
  engine::RectTransform& to = *block.rectTransform();
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.anchoredPosition = from.anchoredPosition;
  to.sizeDelta = from.sizeDelta;
  block.AddComponent<ui::Image>().SetColor(engine::Color::Clear());
  block.SetActive(false);
  return &block;
}

}  // namespace

void BuildTutorial(MainSceneParts& parts) {
  engine::Scene& scene = *parts.scene;
  auto& controller = scene.CreateGameObject("TutorialController").AddComponent<TutorialController>();
  ui::Canvas& canvas = MakeCanvas(scene, "TutorialCanvas", kTutorialSortingOrder);
  engine::GameObject& root = canvas.gameObject();

  // The shade with its hole, which every hole step shows: its material carries the hole.
  ui::Image& shade = MakeImage(root, "Blocker", {}, kShade);
  shade.rectTransform()->StretchToParent();
  shade.material = std::make_shared<ui::Material>();
  auto& clickThrough = shade.gameObject().AddComponent<Tutorial::HoleClickThrough>();
  clickThrough.myRect = shade.rectTransform();
  shade.gameObject().AddComponent<Tutorial::HoleRaycastFilterSimple>();
  auto& blur = shade.gameObject().AddComponent<Tutorial::BlurPositionController>();
  blur.clickThrough = &clickThrough;
  blur.cornerRadius = 24;
  blur.edgeSoftness = 10;
  shade.gameObject().SetActive(false);
  controller._blocks.emplace_back(&shade.gameObject());

  engine::GameObject& steps = MakeFill(root, "Steps");
  const HoleStep holeSteps[] = {
      {1, "IncomeCanvas/EarnArea", -300, false},
      {2, "IncomeCanvas/UpgradeButton", 400, true},
      {4, "TabBar/Dock/Panel/BusinessesTab", 700, true},
      {5, "BusinessesCanvas/StartBusinessButton", 1000, true},
      {6, "", -230, true},
      {7, "TypeThreeVariantsScreen/Panel", -60, false},
  };
  controller._steps.resize(TutorialController::StepCount);
  const std::pair<int, const char*> cards[] = {
      {0, "Tutorial.Continue"}, {3, "Tutorial.TakeBonus"}, {8, "Tutorial.TakeAutoclicker"}, {9, "Tutorial.Start"}};
  for (const auto& [step, buttonKey] : cards)
    controller._steps[static_cast<size_t>(step)] =
        &MakeCardPanel(steps, "Step" + std::to_string(step), "Tutorial.Step" + std::to_string(step), buttonKey, controller);
  for (const HoleStep& h : holeSteps) controller._steps[static_cast<size_t>(h.step)] = &MakeHoleStep(steps, h, parts, blur);
  controller._additionalBlock = MakeCloseBlock(parts);

  engine::GameObject& help = MakeFill(root, "Help");
  controller._investmentsTutorial = &MakeCardPanel(help, "Investments", "Tutorial.Help.Investments", "Tutorial.GotIt", controller);
  controller._itemsTutorial = &MakeCardPanel(help, "Items", "Tutorial.Help.Items", "Tutorial.GotIt", controller);
  controller._accountTutorial = &MakeCardPanel(help, "Profile", "Tutorial.Help.Profile", "Tutorial.GotIt", controller);

  // Off until the tutorial ends: the popups, the ad button and the two main scrolls (the
  // catalog's grid, which would carry the store's tile out of its hole, and the shop's
  // specialists' carousel).
  if (engine::GameObject* popups = scene.Find("UpsellPopupsCanvas")) {
    controller._popUpCanvas = popups;
    popups->SetActive(false);
  }
  if (engine::GameObject* adsButton = scene.Find("HudCanvas/NoAdsButton")) {
    controller._adsButton = adsButton;
    adsButton->SetActive(false);
  }
  if (auto* grid = ComponentAt<ui::ScrollRect>(parts, "BusinessCatalog/Scroll")) {
    controller._verticalScrollRect = grid;
    grid->vertical = false;
  }
  if (auto* carousel = ComponentAt<ui::ScrollRect>(parts, "ShopCanvas/View/Content/Specialists/Carousel")) {
    controller._horizontalScrollRect = carousel;
    carousel->horizontal = false;
  }
}

}  // namespace scenes
