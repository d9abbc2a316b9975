// The main scene's tab shell: the screen switcher over the five main canvases, the bottom tab
// bar on its own canvas above them, and the internet gate with its popup above everything.
#include <algorithm>
#include <array>
#include <string>

#include "core/internet/internet_checker.h"
#include "core/internet/no_internet_popup.h"
#include "core/shell/menu_viewer.h"
#include "core/shell/navigation_panel.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;
using Game::UI::Components::MenuViewer;
using Game::UI::Components::NavigationPanel;
using Game::UI::Components::NavigationPanelOffset;

namespace {

constexpr int kTabBarSortingOrder = 10;
constexpr int kNoInternetSortingOrder = 100;
// The bar's height; NavigationPanelOffset lowers the tabs by as much onto the dock.
constexpr float kBarHeight = -NavigationPanelOffset::androidOffsetY;

struct TabInfo {
  const char* object;
  const char* labelKey;
  const char* icon;
};
// Indexed like Screens::MenuScreen.
constexpr std::array<TabInfo, 5> kTabs = {{
    {"InvestmentsTab", "Menu.Tabs.Investments", "Icons/Tabs/Investments"},
    {"BusinessesTab", "Menu.Tabs.Businesses", "Icons/Tabs/Businesses"},
    {"IncomeTab", "Menu.Tabs.Income", "Icons/Tabs/Income"},
    {"ItemsTab", "Menu.Tabs.Items", "Icons/Tabs/Items"},
    {"ProfileTab", "Menu.Tabs.Profile", "Icons/Tabs/Profile"},
}};

void Stretch(engine::RectTransform& r, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
             engine::Vector2 pivot, engine::Vector2 sizeDelta, engine::Vector2 position = {}) {
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.pivot = pivot;
  r.sizeDelta = sizeDelta;
  r.anchoredPosition = position;
}

// The badge on the businesses tab: a red disc with the count, hidden while the count is 0.
void BuildBusinessBadge(engine::GameObject& icon, NavigationPanel& panel) {
  ui::Image& badge = MakeBadge(icon, "Badge", {{1, 1}, {-6, -6}, {68, 68}}, "0");
  panel._businessNotificationIcon = &badge;
  panel._businessNotificationText = badge.gameObject().Find("Count")->GetComponent<ui::Text>();
}

void BuildTabBar(MainSceneParts& parts, MenuViewer& viewer) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "TabBar", kTabBarSortingOrder);
  // Fitted now so that the device's bottom inset can be measured in the canvas's units.
  canvas.Refit();
  const float bottomInset = std::max(0.0f, ui::SafeAreaRectInCanvas(canvas).y);

  // The dock runs from the screen's edge to the top of the bar, so the inset under the bar
  // (a home indicator, rounded corners) shows the bar's colour rather than the screen behind.
  ui::Image& dock = MakeImage(canvas.gameObject(), "Dock", {}, palette::Panel);
  Stretch(*dock.rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, kBarHeight + bottomInset});
  // The tabs hang from the dock's top edge until NavigationPanelOffset lowers them onto it.
  engine::GameObject& tabs = MakeRect(dock.gameObject(), "Panel", {});
  Stretch(*tabs.rectTransform(), {0, 1}, {1, 1}, {0.5f, 0}, {0, kBarHeight});
  tabs.AddComponent<NavigationPanelOffset>()._navigationPanel = tabs.rectTransform();

  NavigationPanel& panel = tabs.AddComponent<NavigationPanel>();
  panel._selectedButtonColor = palette::Gold;
  panel._unselectedButtonColor = palette::TextDim;
  panel.selectedTabSpeed = 0.2f;

  // Drawn before the tabs, so it lies under the selected one; shown once the bar has placed it.
  ui::Image& marker =
      MakeImage(tabs, "SelectedMarker", {{0.5f, 0.5f}, {0, 0}, {196, kBarHeight - 24}}, palette::PanelLight);
  marker.raycastTarget = false;
  marker.gameObject().SetActive(false);
  panel.selectedTab = marker.rectTransform();

  const float share = 1.0f / static_cast<float>(kTabs.size());
  for (size_t i = 0; i < kTabs.size(); ++i) {
    // The whole cell takes the tap; the icon and the label are what the bar colours.
    ui::Image& cell = MakeImage(tabs, kTabs[i].object, {}, engine::Color::Clear());
    Stretch(*cell.rectTransform(), {share * static_cast<float>(i), 0}, {share * static_cast<float>(i + 1), 1},
            {0.5f, 0.5f}, {0, 0});
    ui::Image& icon =
        MakeIcon(cell.gameObject(), "Icon", {{0.5f, 0.5f}, {0, 40}, {120, 120}}, palette::TextDim, kTabs[i].icon);
    ui::Text& label = MakeCaption(cell.gameObject(), "Label", {{0.5f, 0}, {0, 60}, {212, 64}}, kTabs[i].labelKey,
                                  34, palette::TextDim);
    label.wrap = false;
    ui::Button& button = cell.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &icon;
    // The editor's binding: the tab's screen comes to the front.
    button.onClick.AddListener([viewer = engine::Ref<MenuViewer>(&viewer), index = static_cast<int>(i)] {
      if (viewer) viewer->SelectMenu(index);
    });
    panel._navigationButtons.push_back(&button);
    panel._navigationTexts.push_back(&label);
    if (i == static_cast<size_t>(Screens::MenuScreen::Businesses))
      BuildBusinessBadge(icon.gameObject(), panel);
  }
}

NoInternetPopup& BuildNoInternetPopup(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "NoInternetPopup", kNoInternetSortingOrder);
  NoInternetPopup& popup = canvas.gameObject().AddComponent<NoInternetPopup>();

  // The shade covers the whole screen, so nothing behind the popup can be tapped.
  engine::GameObject& visual = MakeFill(canvas.gameObject(), "Visual");
  visual.AddComponent<ui::Image>().SetColor({0, 0, 0, 0.8f});
  ui::Image& window = MakeImage(visual, "Window", {{0.5f, 0.5f}, {0, 0}, {900, 640}}, palette::Panel);
  engine::GameObject& w = window.gameObject();
  MakeIcon(w, "Icon", {{0.5f, 1}, {0, -120}, {140, 140}}, palette::Gold, "Icons/NoInternet");
  MakeCaption(w, "Title", {{0.5f, 1}, {0, -250}, {820, 80}}, "Popup.NoInternet.Title", 52, palette::Gold);
  MakeCaption(w, "Message", {{0.5f, 0.5f}, {0, -50}, {800, 200}}, "Popup.NoInternet.Message", 36,
              palette::TextLight);
  popup._tryAgainButton = &MakeCaptionButton(w, "RetryButton", {{0.5f, 0}, {0, 80}, {520, 130}},
                                             "Popup.NoInternet.TryAgain", palette::Green, 46);
  popup._visual = &visual;
  visual.SetActive(false);
  return popup;
}

}  // namespace

void BuildTabShell(MainSceneParts& parts) {
  MenuViewer& viewer = parts.scene->CreateGameObject("MenuViewer").AddComponent<MenuViewer>();
  viewer.menuCanvases.assign(parts.menuCanvases.begin(), parts.menuCanvases.end());
  BuildTabBar(parts, viewer);

  InternetChecker& checker = parts.scene->CreateGameObject("InternetChecker").AddComponent<InternetChecker>();
  checker._noInternetPopup = &BuildNoInternetPopup(parts);
  parts.installer._internetChecker = &checker;
}

}  // namespace scenes
