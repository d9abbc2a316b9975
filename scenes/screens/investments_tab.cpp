// The Investments tab: a row of section buttons under the balance and the sections' area. Each
// market's builder adds its own section (stocks, crypto, real estate) with AddInvestmentsSection;
// the first added shows when the tab opens, a button shows its section and hides the others.
#include <string>

#include "core/shell/menu_screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

namespace {

// The balance label the wallet puts at the top of every main screen.
constexpr float kBalanceHeight = 130;
// The space between it and the section bar, so the bar does not start flush under it.
constexpr float kBalanceGap = 20;
constexpr float kSectionBarHeight = 120;
// The sections end above the tab bar.
constexpr float kTabBarHeight = 300;

// Shows the section of that name and marks its button; hides the other sections.
void SelectSection(engine::GameObject& content, engine::GameObject& bar, const std::string& name) {
  for (const auto& section : content.children()) section->SetActive(section->name() == name);
  for (const auto& button : bar.children()) {
    const engine::Color color = button->name() == name + "Button" ? palette::Gold : palette::PanelLight;
    if (auto* image = button->GetComponent<ui::Image>()) image->SetColor(color);
    if (engine::GameObject* label = button->Find("Label"))
      if (auto* text = label->GetComponent<ui::Text>()) text->SetColor(palette::TextOn(color));
  }
}

}  // namespace

void BuildInvestmentsTab(MainSceneParts& parts) {
  ui::Canvas* canvas = parts.menuCanvases[static_cast<size_t>(Screens::MenuScreen::Investments)];
  if (!canvas) return;
  engine::GameObject& root = canvas->gameObject();
  engine::GameObject& bar =
      MakeRect(root, "Sections", {{0.5f, 1}, {0, -kBalanceHeight - kBalanceGap}, {1040, kSectionBarHeight - 20}, {0.5f, 1}});
  auto& layout = bar.AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 16;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandWidth = layout.childForceExpandHeight = true;
  parts.investments.sectionBar = &bar;
  parts.investments.content = &MakeFill(root, "Content", 0, 0, kTabBarHeight, kBalanceHeight + kBalanceGap + kSectionBarHeight);
}

engine::GameObject& AddInvestmentsSection(MainSceneParts& parts, const std::string& name, const std::string& titleKey) {
  engine::GameObject& content = *parts.investments.content;
  engine::GameObject& bar = *parts.investments.sectionBar;
  const bool first = content.childCount() == 0;
  engine::GameObject& section = MakeFill(content, name);
  ui::Button& button = MakeCaptionButton(bar, name + "Button", {}, titleKey, palette::PanelLight, 40);
  button.onClick.AddListener([contentRef = engine::Ref<engine::GameObject>(&content),
                              barRef = engine::Ref<engine::GameObject>(&bar), name] {
    if (contentRef && barRef) SelectSection(*contentRef, *barRef, name);
  });
  if (first) SelectSection(content, bar, name);
  else section.SetActive(false);
  return section;
}

}  // namespace scenes
