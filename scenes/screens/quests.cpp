// The quests: the HUD's quest button with its badge, the quest window (a daily and a weekly tab of
// three cards, whose reroll and double buttons the rewarded-ad registry owns), and the
// achievements: the Profile's button, the achievements screen with its reached and locked cards,
// and the toast that slides in from the top for each one reached.
#include <array>
#include <string>

#include "core/shell/menu_screen.h"
#include "monetisation/ads/reward_ads.h"
#include "monetisation/ads/reward_placements.h"
#include "platform/engine/resources.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "progression/achievements/trophy.h"
#include "progression/achievements/trophy_handler.h"
#include "progression/achievements/trophy_view.h"
#include "progression/quests/quest_service.h"
#include "progression/quests/quests_window.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;
using Quests::QuestPeriod;

namespace {

// Shared by the quest window and the achievements screen. The tabs and the trophy list follow it,
// but kCardsTop is a fixed number and has to be changed along with it.
constexpr float kHeaderHeight = 310;
constexpr float kCardWidth = 1000;
// Tightly filled: the reward text ends 230 below the card's top and the bottom buttons begin at
// 370 - 24 - 110 = 236, so lowering this by more than 6 makes them overlap.
constexpr float kCardHeight = 370;
constexpr float kCardSpacing = 30;
// The tabs cover 330 to 440 below the top, which leaves 40 above the first card. The third card
// ends at 480 + 3 * 370 + 2 * 30 = 1650.
constexpr float kCardsTop = 480;  // below the header, the tabs and the countdown
constexpr float kTrophyCardHeight = 170;

// A bar ("Bar") with its gold fill ("Fill", returned) from the left.
ui::Image& MakeProgressBar(engine::GameObject& parent, const Place& place) {
  ui::Image& bar = MakeImage(parent, "Bar", place, palette::PanelLight);
  bar.raycastTarget = false;
  // Takes the bar's full size from the same place, so the two cannot drift apart; progress is
  // shown by cropping the fill, not by changing its width.
  ui::Image& fill = MakeImage(bar.gameObject(), "Fill", {{0.5f, 0.5f}, {0, 0}, place.size}, palette::Gold);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.raycastTarget = false;
  return fill;
}

// A card: the description and the counter, the bar, the reward, and at the bottom either the
// reroll button (in progress) or the claim and double buttons (completed or claimed).
Quests::QuestCardView& MakeQuestCard(engine::GameObject& parent, const std::string& name, int index) {
  // The index sets the card's height in the stack: 0, 1 and 2 lie 0, 400 and 800 below the list's
  // top. No layout group is involved, so a hidden card would leave a gap.
  ui::Image& panel = MakeImage(parent, name,
                               {{0.5f, 1}, {0, -static_cast<float>(index) * (kCardHeight + kCardSpacing)},
                                {kCardWidth, kCardHeight}, {0.5f, 1}},
                               palette::Panel);
  panel.raycastTarget = false;
  engine::GameObject& p = panel.gameObject();
  auto& card = p.AddComponent<Quests::QuestCardView>();
  // Description and counter share one row exactly: 690 + 230 fills the 920 between the side
  // margins, so widening one means narrowing the other.
  card._description = &MakeText(p, "Description", {{0, 1}, {40, -20}, {690, 110}, {0, 1}}, "", 40, palette::TextLight,
                                ui::TextAnchor::MiddleLeft);
  card._counter = &MakeText(p, "Counter", {{1, 1}, {-40, -20}, {230, 110}, {1, 1}}, "", 36, palette::Gold,
                            ui::TextAnchor::MiddleRight);
  card._progress = &MakeProgressBar(p, {{0.5f, 1}, {0, -140}, {920, 30}, {0.5f, 1}});
  card._reward = &MakeText(p, "Reward", {{0, 1}, {40, -180}, {920, 50}, {0, 1}}, "", 34, palette::Green,
                           ui::TextAnchor::MiddleLeft);

  // Occupies the same rectangle as the take buttons below, so the two must not be shown together.
  ui::Button& reroll =
      MakeButton(p, "RerollButton", {{0.5f, 0}, {0, 24}, {920, 110}, {0.5f, 0}}, "", palette::PanelLight, 32);
  MarkAsAd(reroll);
  card._reroll = &reroll;
  // Kept apart from the label because this button also serves the free reroll, which plays no ad.
  card._rerollAdIcon = reroll.gameObject().Find("AdIcon");
  card._rerollLabel = reroll.gameObject().Find("Label")->GetComponent<ui::Text>();

  // A common parent lets one SetActive switch claim and double together. Two buttons of 450 in a
  // width of 920 leave a gap of 20.
  engine::GameObject& take = MakeRect(p, "TakeButtons", {{0.5f, 0}, {0, 24}, {920, 110}, {0.5f, 0}});
  card._takeButtons = &take;
  ui::Button& claim = MakeButton(take, "ClaimButton", {{0, 0.5f}, {0, 0}, {450, 110}, {0, 0.5f}}, "", palette::Green, 32);
  card._claim = &claim;
  card._claimLabel = claim.gameObject().Find("Label")->GetComponent<ui::Text>();
  ui::Button& twice = MakeButton(take, "DoubleButton", {{1, 0.5f}, {0, 0}, {450, 110}, {1, 0.5f}}, "", palette::Gold, 32);
  MarkAsAd(twice);
  card._double = &twice;
  card._doubleLabel = twice.gameObject().Find("Label")->GetComponent<ui::Text>();
  // A new card starts in the in-progress state, with the reroll button showing.
  take.SetActive(false);
  return card;
}

// Here x is the offset of the tab's middle: at -250 and 250 with a width of 480, the two tabs stay
// 20 apart.
ui::Button& MakeTab(engine::GameObject& parent, const std::string& name, float x) {
  ui::Button& tab = MakeButton(parent, name, {{0.5f, 1}, {x, -kHeaderHeight - 20}, {480, 110}, {0.5f, 1}}, "",
                               palette::PanelLight, 44);
  // White over the tab's colour when selected (the window tints it), so the caption stays light.
  tab.GetComponent<ui::Image>()->SetColor(engine::Color{1, 1, 1, 1});
  // Normal and disabled share a colour, so a tab made non-interactable does not change its look by
  // that alone.
  tab.colors.normalColor = tab.colors.disabledColor = palette::PanelLight;
  ui::Image& indicator = MakeBadge(tab.gameObject(), "RewardIndicator", {{0.5f, 0.5f}, {0, 0}, {44, 44}}, "!");
  indicator.raycastTarget = false;
  return tab;
}

// Registers the card's reroll and double buttons with the ad registry: each click asks the engine
// for a request and the ad's end completes it.
void RegisterQuestAds(Ads::RewardAds& ads, Quests::QuestsWindow& window, Quests::QuestCardView& card, QuestPeriod period,
                      size_t index) {
  using Completion = Ads::RewardAdEntry::Completion;
  // Looks the quest up at the time of the click, from the period and the card's slot, because a
  // reroll can put another quest in that slot. Gives null when the window is gone, the service is
  // absent or disabled, or the list is too short: with two quests, slot 2 has none. The service is
  // handed back through the parameter, and callers use it only after a non-null result.
  const auto quest = [ref = engine::Ref<Quests::QuestsWindow>(&window), period,
                      index](Quests::QuestService*& service) -> const Quests::ActiveQuestData* {
    service = ref ? ref->Service() : nullptr;
    if (!service || !service->IsEnabled()) return nullptr;
    const auto& list = service->List(period);
    return index < list.size() ? &list[index] : nullptr;
  };
  ads.Register(*card._reroll, Ads::RewardAdEntry(
                                  [quest, period]() -> Completion {
                                    Quests::QuestService* service = nullptr;
                                    const Quests::ActiveQuestData* q = quest(service);
                                    if (!q) return nullptr;
                                    // The free reroll goes first and is finished on the spot; the
                                    // empty completion returned after it leaves nothing for an ad
                                    // to complete.
                                    if (service->HasFreeReroll()) {
                                      service->TryFreeReroll(period, q->QuestId);
                                      return nullptr;
                                    }
                                    auto request = service->PrepareRewardedReroll(period, q->QuestId);
                                    // The service may refuse to prepare a request, and then the
                                    // click ends here without a completion.
                                    if (!request) return nullptr;
                                    // The request is copied into the completion, so the ad's end
                                    // acts on what was prepared at the click, whatever the slot
                                    // shows by then. An ad that was not completed is reported too,
                                    // with completed as false.
                                    return [service, request = *request](bool completed) {
                                      service->CompleteRewardedReroll(request, completed);
                                    };
                                  },
                                  std::string(Ads::Placements::QuestReroll), false));
  // Follows the reroll's path of look-up, request and completion, but has no free variant.
  ads.Register(*card._double, Ads::RewardAdEntry(
                                  [quest, period]() -> Completion {
                                    Quests::QuestService* service = nullptr;
                                    const Quests::ActiveQuestData* q = quest(service);
                                    if (!q) return nullptr;
                                    auto request = service->PrepareDoubleReward(period, q->QuestId);
                                    if (!request) return nullptr;
                                    return [service, request = *request](bool completed) {
                                      // The inner lambda captures by reference, so GuardDelivery
                                      // has to call it before this completion returns; storing it
                                      // for later would leave dangling references.
                                      Quests::GuardDelivery([&] { return service->CompleteDoubleReward(request, completed); });
                                    };
                                  },
                                  std::string(Ads::Placements::QuestRewardDouble), false));
}

// The cards have to exist before the ad registration, which dereferences them, and the window
// before the HUD button that points to it.
void BuildQuestWindow(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "QuestsCanvas", kQuestsSortingOrder);
  engine::GameObject& window = MakeFill(canvas.gameObject(), "Window");
  auto& quests = window.AddComponent<Quests::QuestsWindow>();
  // Made as the window's first child, so that the header, tabs and cards are drawn over it.
  ui::Image& background = MakeFill(window, "Background").AddComponent<ui::Image>();
  background.SetColor(palette::Background);
  quests._background = &background.gameObject();

  ui::Image& header = MakeImage(window, "Header", {{0.5f, 1}, {0, 0}, {1080, kHeaderHeight}, {0.5f, 1}}, palette::Panel);
  engine::GameObject& h = header.gameObject();
  quests._backButton = &MakeIconButton(h, "BackButton", {{0, 1}, {30, -30}, {120, 120}, {0, 1}}, "Icons/Back");
  // The title runs from 180 to 760 and the balance starts at 1080 - 30 - 290 = 760, so neither has
  // room to grow towards the other.
  quests._title = &MakeText(h, "Title", {{0, 1}, {180, -30}, {580, 120}, {0, 1}}, "", 42, palette::Gold,
                            ui::TextAnchor::MiddleLeft);
  quests._title->bold = true;
  quests._balance = &MakeText(h, "Balance", {{1, 1}, {-30, -30}, {290, 120}, {1, 1}}, "", 40, palette::TextLight,
                              ui::TextAnchor::MiddleRight);
  quests._reset = &MakeText(h, "Reset", {{0.5f, 0}, {0, 30}, {1000, 90}, {0.5f, 0}}, "", 38, palette::TextDim);

  quests._dailyTab = &MakeTab(window, "DailyTab", -250);
  quests._weeklyTab = &MakeTab(window, "WeeklyTab", 250);

  // Both lists are placed on the same spot, so showing one calls for hiding the other.
  const auto makeCards = [&](const std::string& name, std::array<engine::Ref<Quests::QuestCardView>, 3>& cards) {
    engine::GameObject& list = MakeRect(window, name, {{0.5f, 1}, {0, -kCardsTop}, {kCardWidth, 3 * kCardHeight}, {0.5f, 1}});
    for (int i = 0; i < 3; ++i) cards[static_cast<size_t>(i)] = &MakeQuestCard(list, "Card" + std::to_string(i + 1), i);
  };
  makeCards("DailyCards", quests._dailyCards);
  makeCards("WeeklyCards", quests._weeklyCards);
  // Deactivates the object that carries the QuestsWindow component as well, unlike the
  // achievements, whose handler sits above the hidden screen.
  window.SetActive(false);

  if (Ads::RewardAds* ads = parts.installer._rewardAds)
    for (size_t i = 0; i < 3; ++i) {
      // The loop index is also the quest's slot in the service's list, so the cards' order in the
      // array has to match that list.
      RegisterQuestAds(*ads, quests, *quests._dailyCards[i], QuestPeriod::Daily, i);
      RegisterQuestAds(*ads, quests, *quests._weeklyCards[i], QuestPeriod::Weekly, i);
    }

  // Without a HUD just the opening button is left out; the window and its ad buttons are already
  // in place.
  if (!parts.hud) return;
  ui::Button& open = MakeIconButton(parts.hud->gameObject(), "QuestsButton", {{1, 1}, {-160, -16}, {110, 110}, {1, 1}},
                                    "Icons/Quests", palette::Green);
  auto& button = open.gameObject().AddComponent<Quests::QuestsButton>();
  button._window = &quests;
  // The offset of 10 in both directions lets the badge stick out over the button's upper right
  // corner.
  button._indicator = &MakeBadge(open.gameObject(), "Badge", {{1, 1}, {10, 10}, {48, 48}, {1, 1}}, "!").gameObject();
}

// Returns a recipe, not an object: the function builds a card on the root it is given. It captures
// nothing, so it stays valid after this scene-building code has returned.
engine::Prefab TrophyCardTemplate() {
  return engine::Prefab{"Trophy", [](engine::GameObject& root) {
                          root.rectTransform()->sizeDelta = {kCardWidth, kTrophyCardHeight};
                          root.AddComponent<ui::Image>().SetColor(palette::Panel);
                          auto& card = root.AddComponent<Items::Trophy>();
                          card._lockSprite = "Icons/Lock";
                          // Starts with the same picture as _lockSprite, so a card not yet filled
                          // in looks locked.
                          card._image = &MakeIcon(root, "Image", {{0, 0.5f}, {30, 0}, {120, 120}, {0, 0.5f}},
                                                  palette::Gold, "Icons/Lock");
                          // Ends at 780, exactly where the date begins (1000 - 30 - 190), so a
                          // wider title would run into the date.
                          card._title = &MakeText(root, "Title", {{0, 1}, {180, -20}, {600, 60}, {0, 1}}, "", 36,
                                                  palette::TextLight, ui::TextAnchor::MiddleLeft);
                          card._title->bold = true;
                          card._description = &MakeText(root, "Description", {{0, 0}, {180, 20}, {790, 80}, {0, 0}}, "",
                                                        32, palette::TextDim, ui::TextAnchor::MiddleLeft);
                          card._date = &MakeText(root, "Date", {{1, 1}, {-30, -20}, {190, 60}, {1, 1}}, "", 30,
                                                 palette::Gold, ui::TextAnchor::MiddleRight);
                        }};
}

// A list of cards that is as tall as its cards.
engine::GameObject& MakeTrophyList(engine::GameObject& content, const std::string& name) {
  engine::GameObject& list = MakeRect(content, name, {{0.5f, 1}, {0, 0}, {kCardWidth, 0}, {0.5f, 1}});
  auto& layout = list.AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = 20;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  // The layout positions the cards without resizing them, so they keep the size the template sets
  // on its root.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  // The rectangle starts with height 0 and grows with its content: three cards take 3 * 170 + 2 *
  // 20 = 550, before any padding.
  list.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  return list;
}

// The toast comes first because both the installer and the handler are given its view. The Profile
// button comes last because its listener needs the screen.
void BuildAchievements(MainSceneParts& parts) {
  // The toast, above every screen and below the ads, in the notice band above the tab bar, which
  // the tabs and the business screens leave free; it slides in from the left along the band, so
  // it never crosses a control. Taps go through it: a dialog's lowest button may lie in the band,
  // and the toast must not hold it up for seconds.
  ui::Canvas& toastCanvas = MakeCanvas(*parts.scene, "TrophyToastCanvas", kTrophyToastSortingOrder);
  // A point at the bottom's middle, so the toast's local positions do not follow the screen's size.
  engine::GameObject& bottom = MakeRect(toastCanvas.gameObject(), "Bottom", {{0.5f, 0}, {0, 0}, {0, 0}});
  ui::Image& toast = MakeImage(bottom, "Toast", {{0.5f, 0.5f}, {0, 0}, {960, kNoticeBandHeight}}, palette::PanelLight);
  toast.raycastTarget = false;
  auto& view = toast.gameObject().AddComponent<Items::TrophyView>();
  view._icon = &MakeIcon(toast.gameObject(), "Icon", {{0, 0.5f}, {20, 0}, {64, 64}, {0, 0.5f}}, palette::Gold, "Icons/Trophy");
  MakeCaption(toast.gameObject(), "Header", {{0, 1}, {104, -4}, {830, 36}, {0, 1}}, "Trophies.Unlocked", 28,
              palette::Gold, ui::TextAnchor::MiddleLeft);
  view._titleText = &MakeText(toast.gameObject(), "Title", {{0, 0}, {104, 4}, {830, 48}, {0, 0}}, "", 38,
                              palette::TextLight, ui::TextAnchor::MiddleLeft);
  view._titleText->bold = true;
  view._titleText->wrap = false;
  // Past the left edge of the widest screen, in the band.
  view._outPoint = {-1400, kNoticeBandBottom + kNoticeBandHeight / 2, 0};
  // Shares its y with the starting point, which keeps the slide purely horizontal.
  view._endPoint = {0, kNoticeBandBottom + kNoticeBandHeight / 2, 0};  // resting in the band
  parts.installer._trophyView = &view;

  // The screen: its handler stays on the canvas, awake and listening while the screen is hidden.
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "TrophiesCanvas", kTrophiesSortingOrder);
  auto& handler = canvas.gameObject().AddComponent<Items::TrophyHandler>();
  engine::GameObject& screen = MakeFill(canvas.gameObject(), "Screen");
  screen.AddComponent<ui::Image>().SetColor(palette::Background);
  ui::Image& header = MakeImage(screen, "Header", {{0.5f, 1}, {0, 0}, {1080, kHeaderHeight}, {0.5f, 1}}, palette::Panel);
  engine::GameObject& h = header.gameObject();
  MakeIconButton(h, "BackButton", {{0, 1}, {30, -30}, {120, 120}, {0, 1}}, "Icons/Back")
      .onClick.AddListener([target = engine::Ref<engine::GameObject>(&screen)] {
        // Deactivates the screen alone, so the handler on the canvas above keeps running.
        if (target) target->SetActive(false);
      });
  MakeCaption(h, "Title", {{0, 1}, {180, -30}, {560, 120}, {0, 1}}, "Trophies.Title", 56, palette::Gold,
              ui::TextAnchor::MiddleLeft)
      .bold = true;
  handler._insigniaCountText = &MakeText(h, "Count", {{1, 1}, {-30, -30}, {300, 120}, {1, 1}}, "", 40,
                                         palette::TextLight, ui::TextAnchor::MiddleRight);
  // Shifted 80 left to make room for the figure: the bar covers 50 to 870 and the progress text
  // 910 to 1050.
  handler._progressBar = &MakeProgressBar(h, {{0.5f, 0}, {-80, 50}, {820, 36}, {0.5f, 0}});
  handler._progressCountText = &MakeText(h, "Progress", {{1, 0}, {-30, 38}, {140, 60}, {1, 0}}, "", 36, palette::Gold,
                                         ui::TextAnchor::MiddleRight);

  // Starts 20 below the header, at 330, so scrolled cards do not pass under it.
  engine::GameObject& scrollView = MakeFill(screen, "View", 0, 0, 0, kHeaderHeight + 20);
  ui::VerticalLayoutGroup& layout = MakeScrollList(scrollView, 20);
  layout.padding.bottom = 60;
  // Reached and locked cards are two lists stacked in one scrolling content, so the locked ones
  // move down as the reached list grows.
  handler._openedContent = &MakeTrophyList(layout.gameObject(), "Reached");
  handler._closedContent = &MakeTrophyList(layout.gameObject(), "Locked");
  handler._trophyTemplate = TrophyCardTemplate();
  // If the set does not load, the handler keeps its configs as they were and the rest of the
  // screen is still built.
  if (auto set = engine::Resources::LoadRequired<GameConfigs::TrophySet>("Trophies/TrophySet"))
    handler._trophiesConfigs = set->Trophies;
  // The same view the installer received, so both use one toast.
  handler._trophyView = &view;
  screen.SetActive(false);

  ui::Canvas* profile = parts.menuCanvases[static_cast<size_t>(Screens::MenuScreen::Profile)];
  // Without a Profile canvas there is no button to open the screen, but the toast and the handler
  // are already set up.
  if (!profile) return;
  // Added straight to the canvas. Centred at -255 with a width of 490, it covers -500 to -10 from
  // the middle, keeping to the left half.
  MakeCaptionButton(profile->gameObject(), "AchievementsButton", {{0.5f, 1}, {-255, -150}, {490, 100}, {0.5f, 1}},
                    "Profile.Achievements", palette::Gold, 36)
      .onClick.AddListener([target = engine::Ref<engine::GameObject>(&screen)] {
        if (target) target->SetActive(true);
      });
}

}  // namespace

// Expects the installer, the HUD and the menu canvases to be in parts already: they are read once
// here, and a piece that is null at this point is not connected later by this code.
void BuildQuests(MainSceneParts& parts) {
  BuildQuestWindow(parts);
  BuildAchievements(parts);
}

}  // namespace scenes
