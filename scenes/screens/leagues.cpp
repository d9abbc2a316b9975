// The wealth leagues: the tracker of the highest balance, the list of leagues opened from the
// Profile's button, and the leaderboard a reached league opens, with its podium and table.
#include <string>

#include "core/shell/menu_screen.h"
#include "core/ui/screen_events.h"
#include "platform/engine/resources.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "progression/leagues/wealth_ranking_service.h"
#include "progression/leagues/wealth_ranking_views.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

namespace {

// Sets the header's size and also where the podium and both lists begin, so the content moves
// along when it changes.
constexpr float kHeaderHeight = 310;
constexpr float kRowWidth = 1000;
// Each row height is used twice, for the template's own size and for the rowHeight of the view
// that shows the rows. Sharing the constant keeps the two equal.
constexpr float kLeagueRowHeight = 220;
constexpr float kMemberRowHeight = 130;
constexpr float kSpacing = 20;
// The layouts take this as an int and the views as a float, so it should stay a whole number or
// the two would differ.
constexpr float kBottomPadding = 60;
constexpr float kPodiumHeight = 420;

// A full-screen page with its header (back button and title) on a canvas of its own.
engine::GameObject& MakePage(MainSceneParts& parts, const std::string& canvasName, int order, const std::string& titleKey,
                             engine::GameObject*& header) {
  // The returned "Screen" child is what gets shown and hidden; the canvas around it stays as it
  // is. The header is handed back through the reference so that the caller can add to it, and it
  // is set before the function returns.
  ui::Canvas& canvas = MakeCanvas(*parts.scene, canvasName, order);
  engine::GameObject& screen = MakeFill(canvas.gameObject(), "Screen");
  screen.AddComponent<ui::Image>().SetColor(palette::Background);
  header = &MakeImage(screen, "Header", {{0.5f, 1}, {0, 0}, {1080, kHeaderHeight}, {0.5f, 1}}, palette::Panel).gameObject();
  MakeIconButton(*header, "BackButton", {{0, 1}, {30, -30}, {120, 120}, {0, 1}}, "Icons/Back")
      .onClick.AddListener([target = engine::Ref<engine::GameObject>(&screen)] {
        // Going back only deactivates the page. Its objects stay, so the same page can be shown
        // again without being rebuilt.
        if (target) target->SetActive(false);
      });
  MakeCaption(*header, "Title", {{0, 1}, {180, -30}, {840, 120}, {0, 1}}, titleKey, 56, palette::Gold,
              ui::TextAnchor::MiddleLeft)
      .bold = true;
  return screen;
}

// Over the page, after everything else: catches the swipe that closes it.
ScreenEvents::ScreenSwipeListener& MakeSwipeOverlay(engine::GameObject& screen) {
  // The image is fully transparent and, unlike the decorative ones, keeps its raycast target,
  // since it is there to receive the pointer. Call this once the rest of the page has been made,
  // because a later sibling would lie over it.
  ui::Image& overlay = MakeImage(screen, "SwipeOverlay", {}, engine::Color::Clear());
  overlay.rectTransform()->StretchToParent();
  return overlay.gameObject().AddComponent<ScreenEvents::ScreenSwipeListener>();
}

// The badge, the lock area and the place badge share the right end of the row, spanning 850 to
// 950, 750 to 980 and 770 to 970, so showing two at once would draw one over the other. Which of
// them suits a league is up to the view, which gets a reference to each.
engine::Prefab LeagueRowTemplate() {
  return engine::Prefab{"League", [](engine::GameObject& root) {
    root.rectTransform()->sizeDelta = {kRowWidth, kLeagueRowHeight};
    root.AddComponent<ui::Image>().SetColor(palette::Panel);
    auto& row = root.AddComponent<Screens::WealthRankElementView>();
    // The button sits on the row's root, which makes the whole row the tap target rather than a
    // part of it.
    row.rankButton = &root.AddComponent<ui::Button>();
    row.rankImage = &MakeIcon(root, "Image", {{0, 0.5f}, {30, 0}, {150, 150}, {0, 0.5f}}, palette::Gold, "");
    row.rankNameLabel = &MakeText(root, "Name", {{0, 1}, {210, -24}, {560, 80}, {0, 1}}, "", 44, palette::TextLight,
                                  ui::TextAnchor::MiddleLeft);
    row.rankNameLabel->bold = true;
    row.rankIntervalLabel = &MakeText(root, "Interval", {{0, 0}, {210, 24}, {560, 70}, {0, 0}}, "", 36, palette::Gold,
                                      ui::TextAnchor::MiddleLeft);
    row.completedBadge = &MakeIcon(root, "CompletedBadge", {{1, 0.5f}, {-50, 0}, {100, 100}, {1, 0.5f}}, palette::Green,
                                   "Icons/Check").gameObject();
    // The icon and the description are children of one object, so the whole lock can be switched
    // through lockArea alone; the place badge is grouped in the same way.
    engine::GameObject& lock = MakeRect(root, "LockArea", {{1, 0.5f}, {-20, 0}, {230, 200}, {1, 0.5f}});
    MakeIcon(lock, "Icon", {{0.5f, 1}, {0, -10}, {70, 70}, {0.5f, 1}}, palette::TextDim, "Icons/Lock");
    row.lockDescriptionLabel = &MakeWrapped(lock, "Description", {{0.5f, 0}, {0, 10}, {230, 110}, {0.5f, 0}}, 26,
                                            palette::TextDim);
    row.lockArea = &lock;
    engine::GameObject& place = MakeRect(root, "PlaceBadge", {{1, 0.5f}, {-30, 0}, {200, 160}, {1, 0.5f}});
    row.currentPlaceLabel = &MakeText(place, "Place", {{0.5f, 1}, {0, 0}, {200, 100}, {0.5f, 1}}, "", 60, palette::Gold);
    row.currentPlaceLabel->bold = true;
    row.placesCountLabel = &MakeText(place, "Count", {{0.5f, 0}, {0, 0}, {200, 60}, {0.5f, 0}}, "", 34, palette::TextDim);
    row.placeBadge = &place;
  }};
}

// The player's own entry: "You" (from `labelX`) on a card of its own, framed in gold.
engine::GameObject& MakePlayerMarker(engine::GameObject& parent, const build::Place& place, float labelX) {
  ui::Image& marker = MakeImage(parent, "PlayerMarker", place, palette::Panel);
  marker.raycastTarget = false;
  ui::Image& frame = MakeImage(marker.gameObject(), "Frame", {}, palette::Gold, "Sprites/UI/Selection");
  frame.raycastTarget = false;
  frame.rectTransform()->StretchToParent();
  // The label takes what the card has left after its start and a margin of 20: 1000 - 150 - 20 =
  // 830 in a table row, 300 - 20 - 20 = 260 on the podium.
  MakeCaption(marker.gameObject(), "You", {{0, 0.5f}, {labelX, 0}, {place.size.x - labelX - 20, 80}, {0, 0.5f}},
              "Leagues.You", 40, palette::Gold, ui::TextAnchor::MiddleLeft)
      .bold = true;
  // Moved behind its siblings, so its card never covers the parent's texts or the podium's step,
  // whatever order they were made in.
  marker.gameObject().transform().SetAsFirstSibling();
  return marker.gameObject();
}

engine::Prefab MemberRowTemplate() {
  return engine::Prefab{"Member", [](engine::GameObject& root) {
    root.rectTransform()->sizeDelta = {kRowWidth, kMemberRowHeight};
    root.AddComponent<ui::Image>().SetColor(palette::Panel);
    auto& row = root.AddComponent<Screens::LeaderboardElementView>();
    // The marker fills the whole row, and "You" starts at 150, the same place as the name and
    // sphere labels. They overlap, so the marker is readable only while those texts are empty or
    // hidden.
    row.playerMarker = &MakePlayerMarker(root, {{0.5f, 0.5f}, {0, 0}, {kRowWidth, kMemberRowHeight}}, 150);
    row.placeLabel = &MakeText(root, "Place", {{0, 0.5f}, {20, 0}, {110, 100}, {0, 0.5f}}, "", 44, palette::Gold);
    row.placeLabel->bold = true;
    row.playerNameLabel = &MakeText(root, "Name", {{0, 1}, {150, -10}, {480, 64}, {0, 1}}, "", 38, palette::TextLight,
                                    ui::TextAnchor::MiddleLeft);
    row.playerSphereLabel = &MakeText(root, "Sphere", {{0, 0}, {150, 10}, {480, 50}, {0, 0}}, "", 30, palette::TextDim,
                                      ui::TextAnchor::MiddleLeft);
    row.playerWealthLabel = &MakeText(root, "Wealth", {{1, 0.5f}, {-30, 0}, {360, 90}, {1, 0.5f}}, "", 38,
                                      palette::Green, ui::TextAnchor::MiddleRight);
  }};
}

// A podium slot at x, its step `height` tall.
Screens::WealthRankPlaceView& MakePodiumSlot(engine::GameObject& podium, const std::string& name, float x, float height,
                                             const std::string& place) {
  // Every slot has the same size and stands on the podium's bottom edge; only the step differs.
  // The texts are placed from the step's top, so they rise with it: wealth at height + 20, sphere
  // at + 70, name at + 120. For the tallest step, 170, the name ends at 350, within the slot's
  // 420.
  engine::GameObject& slot = MakeRect(podium, name, {{0.5f, 0}, {x, 0}, {320, kPodiumHeight}, {0.5f, 0}});
  auto& view = slot.AddComponent<Screens::WealthRankPlaceView>();
  // The height must be at least 80, because the number hangs 8 below the step's top and is 72
  // high; the lowest step in use is 90.
  ui::Image& step = MakeImage(slot, "Step", {{0.5f, 0}, {0, 0}, {300, height}, {0.5f, 0}}, palette::PanelLight);
  step.raycastTarget = false;
  // The place's number inside the lowest step too.
  MakeText(step.gameObject(), "Place", {{0.5f, 1}, {0, -8}, {300, 72}, {0.5f, 1}}, place, 60, palette::Gold).bold = true;
  // Spans height + 110 to height + 200 and so covers the name's place, while the wealth line below
  // it stays free.
  view.playerMarker = &MakePlayerMarker(slot, {{0.5f, 0}, {0, height + 110}, {300, 90}, {0.5f, 0}}, 20);
  view.playerNameLabel = &MakeText(slot, "Name", {{0.5f, 0}, {0, height + 120}, {310, 60}, {0.5f, 0}}, "", 32,
                                   palette::TextLight);
  view.playerNameLabel->bold = true;
  view.playerSphereLabel = &MakeText(slot, "Sphere", {{0.5f, 0}, {0, height + 70}, {310, 50}, {0.5f, 0}}, "", 26,
                                     palette::TextDim);
  view.playerWealthLabel = &MakeText(slot, "Wealth", {{0.5f, 0}, {0, height + 20}, {310, 50}, {0.5f, 0}}, "", 30,
                                     palette::Green);
  return view;
}

Screens::WealthLeaderboardScreenView& BuildLeaderboard(MainSceneParts& parts) {
  // Filled in by MakePage and dereferenced only after that call.
  engine::GameObject* header = nullptr;
  engine::GameObject& screen = MakePage(parts, "LeaderboardCanvas", kLeaderboardSortingOrder, "Leagues.Leaderboard", header);
  auto& board = screen.AddComponent<Screens::WealthLeaderboardScreenView>();
  board.descriptionImage = &MakeIcon(*header, "Image", {{1, 1}, {-30, -30}, {120, 120}, {1, 1}}, palette::Gold, "");
  board.rankNameLabel = &MakeText(*header, "Name", {{0, 0}, {40, 80}, {620, 70}, {0, 0}}, "", 44, palette::TextLight,
                                  ui::TextAnchor::MiddleLeft);
  board.rankNameLabel->bold = true;
  board.rankIntervalLabel = &MakeText(*header, "Interval", {{0, 0}, {40, 20}, {620, 60}, {0, 0}}, "", 34, palette::Gold,
                                      ui::TextAnchor::MiddleLeft);
  board.yourPlaceLabel = &MakeText(*header, "YourPlace", {{1, 0}, {-30, 40}, {340, 80}, {1, 0}}, "", 38, palette::Green,
                                   ui::TextAnchor::MiddleRight);

  // Starts 20 below the header, at -330, and ends at -750.
  engine::GameObject& podium = MakeRect(screen, "Podium", {{0.5f, 1}, {0, -kHeaderHeight - 20}, {1000, kPodiumHeight}, {0.5f, 1}});
  // The index is the place less one, while the position on screen differs: first in the middle,
  // second on the left, third on the right. Slots 320 wide at a distance of 330 leave 10 between
  // them.
  board.playersPodium[0] = &MakePodiumSlot(podium, "First", 0, 170, "1");
  board.playersPodium[1] = &MakePodiumSlot(podium, "Second", -330, 130, "2");
  board.playersPodium[2] = &MakePodiumSlot(podium, "Third", 330, 90, "3");

  // The list starts at 310 + 420 + 40 = 770 from the top, 20 below the podium's end.
  engine::GameObject& view = MakeFill(screen, "View", 0, 0, 0, kHeaderHeight + kPodiumHeight + 40);
  ui::VerticalLayoutGroup& layout = MakeScrollList(view, kSpacing);
  layout.padding.bottom = static_cast<int>(kBottomPadding);
  board.elementsContent = &layout.gameObject();
  // Read only after MakeScrollList has turned the view into a scroll list, which is when the
  // component is there to be found.
  board.scrollRectTransform = view.GetComponent<ui::ScrollRect>();
  board.leaderboardElementTemplate = MemberRowTemplate();
  // These three repeat what the row template and the layout were given. If they drift apart, any
  // position the view works out from them no longer matches the rows on screen.
  board.rowHeight = kMemberRowHeight;
  board.spacing = kSpacing;
  board.bottomPadding = kBottomPadding;
  board.screenSwipeListener = &MakeSwipeOverlay(screen);
  // Built hidden; the list of leagues gets the returned view as its leaderboardScreen.
  screen.SetActive(false);
  return board;
}

}  // namespace

void BuildLeagues(MainSceneParts& parts) {
  auto config = engine::Resources::LoadRequired<GameConfigs::WealthRankingConfig>("Leagues/WealthRankingConfig");
  auto& tracker = parts.scene->CreateGameObject("WealthRankingService").AddComponent<Services::WealthRankingService>();
  // The tracker and the list share this one config object, so both work from the same leagues.
  tracker.wealthRankingConfig = config;

  // Built ahead of the list because the list needs a reference to it. Which page lies on top is
  // settled by the two sorting orders, not by the order of creation.
  Screens::WealthLeaderboardScreenView& board = BuildLeaderboard(parts);
  engine::GameObject* header = nullptr;
  engine::GameObject& screen = MakePage(parts, "LeaguesCanvas", kLeaguesSortingOrder, "Leagues.Title", header);
  engine::GameObject& view = MakeFill(screen, "View", 0, 0, 0, kHeaderHeight + 20);
  ui::VerticalLayoutGroup& layout = MakeScrollList(view, kSpacing);
  layout.padding.bottom = static_cast<int>(kBottomPadding);
  // Added while inactive, so the rows are first built when the list is shown.
  screen.SetActive(false);
  // The screen is already inactive here, so the fields below are all set before it is first shown.
  // Activating it earlier would let the view start without its config and template.
  auto& list = screen.AddComponent<Screens::WealthRankingScreenView>();
  list.config = config;
  list.rankElementTemplate = LeagueRowTemplate();
  list.rankElementsContent = &layout.gameObject();
  list.scrollRectTransform = view.GetComponent<ui::ScrollRect>();
  list.leaderboardScreen = &board;
  list.rowHeight = kLeagueRowHeight;
  list.spacing = kSpacing;
  list.bottomPadding = kBottomPadding;
  list.screenSwipeListener = &MakeSwipeOverlay(screen);

  ui::Canvas* profile = parts.menuCanvases[static_cast<size_t>(Screens::MenuScreen::Profile)];
  // Without a Profile canvas only the button is left out; the tracker and both pages have been
  // built by now.
  if (!profile) return;
  MakeCaptionButton(profile->gameObject(), "LeaguesButton", {{0.5f, 1}, {255, -150}, {490, 100}, {0.5f, 1}},
                    "Profile.Leagues", palette::Gold, 36)
      .onClick.AddListener([target = engine::Ref<engine::GameObject>(&screen)] {
        // Showing the page is all the button does; the page's own back button hides it again.
        if (target) target->SetActive(true);
      });
}

}  // namespace scenes
