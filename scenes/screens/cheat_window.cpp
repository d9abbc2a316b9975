// The debug cheat window, only where the build's settings enable it (never in the shipped data):
// three hidden buttons along the screen's edges whose tap sequence opens the window, the access
// code field, and under it, once the code is accepted, the reset-balance, money and ticket cheats.
#include "economy/debug/cheat_window.h"

#include "platform/engine/resources.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

namespace {

constexpr Place Top(float y, engine::Vector2 size) { return {{0.5f, 1}, {0, y}, size, {0.5f, 1}}; }

ui::InputField& MakeCodeField(engine::GameObject& panel) {
  ui::InputField& field = MakeInputField(panel, "CodeField", Top(-330, {520, 120}), "Cheats.CodePlaceholder", 44);
  field.SetCharacterLimit(12);
  return field;
}

}  // namespace

void BuildCheatWindow(MainSceneParts& parts) {
  const auto settings = engine::Resources::Load<GameDebug::CheatSettings>("Configs/CheatSettings");
  if (!settings || !settings->CheatsEnabled) return;

  ui::Canvas& canvas = MakeCanvas(*parts.scene, "CheatCanvas", kCheatWindowSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  auto& window = root.AddComponent<GameDebug::CheatWindowController>();
  auto& sequence = root.AddComponent<GameDebug::CheatButtonsSequenceController>();

  // Invisible, away from every control: the left and right edges at mid height, and the bottom
  // left corner above the tab bar.
  const Place secrets[] = {{{0, 0.5f}, {0, 0}, {90, 160}, {0, 0.5f}},
                           {{1, 0.5f}, {0, 0}, {90, 160}, {1, 0.5f}},
                           {{0, 0.3f}, {0, 0}, {90, 160}, {0, 0.5f}}};
  for (size_t i = 0; i < std::size(secrets); ++i) {
    ui::Image& area = MakeImage(root, "SecretButton" + std::to_string(i), secrets[i], engine::Color{0, 0, 0, 0});
    sequence._secretButtons.emplace_back(&area.gameObject().AddComponent<ui::Button>());
  }
  sequence._cheatWindowController = &window;

  engine::GameObject& visual = MakeFill(root, "CheatWindow");
  engine::GameObject& panel = MakePopupPanel(visual, {920, 1320});
  ui::Text& title = MakeCaption(panel, "Title", Top(-50, {700, 90}), "Cheats.Title", 56, palette::Gold);
  title.bold = true;
  window._closeButton = &MakePopupCloseButton(panel);
  window._balanceText = &MakeText(panel, "BalanceText", Top(-160, {840, 70}), "", 44, palette::Gold);
  window._ticketsText = &MakeText(panel, "TicketsText", Top(-240, {840, 60}), "", 40, palette::TextLight);
  window._codeInputField = &MakeCodeField(panel);
  window._confirmCodeButton =
      &MakeCaptionButton(panel, "ConfirmButton", Top(-480, {400, 120}), "Cheats.Confirm", palette::Green, 44);
  window._clearFieldButton = &MakeCaptionButton(panel, "ClearButton", {{1, 1}, {-60, -330}, {160, 120}, {1, 1}},
                                                "Cheats.Clear", palette::PanelLight, 36);

  engine::GameObject& controls = MakeRect(panel, "CheatButtons", Top(-640, {840, 600}));
  window._cheatButtonsRoot = &controls;
  window._resetBalanceButton = &MakeCaptionButton(controls, "ResetBalanceButton", Top(0, {620, 130}),
                                                  "Cheats.ResetBalance", palette::SellRed, 42);
  auto& money = controls.AddComponent<GameDebug::Cheats>();
  money._cheatButton =
      &MakeCaptionButton(controls, "MoneyButton", Top(-170, {620, 130}), "Cheats.AddMoney", palette::Gold, 42);
  ui::Button& tickets =
      MakeCaptionButton(controls, "TicketsButton", Top(-340, {620, 130}), "Cheats.AddTickets", palette::Boost, 42);
  tickets.gameObject().AddComponent<GameDebug::TicketsCheat>();

  window._windowRoot = &visual;
  window._correctCode = settings->AccessCode;
  window._maxCodeAttempts = settings->MaxCodeAttempts;
}

}  // namespace scenes
