/*
 * Builds the two league screens from the config and the wallet's balance. The list walks the
 * leagues from the highest down, gives each row one of three states and listens to the rows that
 * may be opened; a click hands the record, the place and the balance to the leaderboard, which
 * fills its own table and podium. While building, both only mark a scroll as pending, and the next
 * Update reads the content's size and sets the position. Rows belong to the screen that made them
 * and are destroyed before a rebuild and when it is disabled.
 */
#include "progression/leagues/wealth_ranking_views.h"

#include <algorithm>
#include <string>

#include "core/format/format_utility.h"
#include "core/localization/localization_keys.h"
#include "core/ui/screen_events.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/localization/localization.h"
#include "platform/ui/ref_setters.h"

namespace Screens {

using Extensions::FormatUtility;

namespace {

using ui::SetText;

std::string Money(double value, const char* format) { return FormatUtility::FormatWithMetricSuffix(value, format, "$"); }

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowLabel(const engine::Ref<ui::Text>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

// A left swipe closes the screen that owns the listener.
void CloseOnLeftSwipe(engine::Behaviour& screen, ScreenEvents::ScreenSwipeListener* listener) {
  if (!listener) return;
  listener->Swipped.Add([target = engine::Ref<engine::GameObject>(&screen.gameObject())](ScreenEvents::SwipeDirection d) {
    if (d == ScreenEvents::SwipeDirection::Left && target) target->SetActive(false);
  });
}

float ViewportHeight(ui::ScrollRect* scroll) {
  if (!scroll) return 0;
  // A scroll view with no viewport set is measured by its own rectangle.
  engine::RectTransform* view = scroll->viewport ? scroll->viewport.get() : scroll->gameObject().rectTransform();
  return view ? view->size().y : 0;
}

// The content's anchored vertical position becomes its height less the viewport's less
// `offset`, at least 0.
void ScrollContent(ui::ScrollRect* scroll, float offset) {
  if (!scroll || !scroll->content) return;
  // The offset is taken off the far end of the content: with a content of 1000 and a viewport of
  // 400, an offset of 100 gives 500, while 700 would give -100 and becomes 0.
  const float y = scroll->content->size().y - ViewportHeight(scroll) - offset;
  scroll->content->anchoredPosition.y = std::max(0.f, y);
}

template <class View>
void DestroyRows(std::vector<engine::Ref<View>>& rows) {
  for (auto& row : rows)
    if (row) engine::Destroy(&row->gameObject());
  // Emptying the list makes a second call do nothing, which matters because both a rebuild and
  // OnDisable come here.
  rows.clear();
}

}  // namespace

std::string RankInterval(const WealthRankRecord& rank, bool isLastRank, const char* format) {
  // The range's words and dash follow the language.
  return loc::GetText("Leagues.Interval", Money(rank.MinRankWealth, format), Money(rank.MaxRankWealth, format)) +
         (isLastRank ? "+" : "");
}

// ---- podium slots and table rows ----

void WealthRankPlaceView::SetValues(const std::string& playerName, double wealth, const std::string& playerSphere) {
  // Podium slots are reused from one league to the next, so whatever SetValuesForPlayer or
  // SetEmpty hid has to be shown again, and the marker hidden.
  gameObject().SetActive(true);
  ShowLabel(playerNameLabel, true);
  ShowLabel(playerSphereLabel, true);
  ShowLabel(playerWealthLabel, true);
  SetText(playerNameLabel, playerName);
  SetText(playerWealthLabel, Money(wealth, "N2"));
  SetText(playerSphereLabel, loc::GetText(playerSphere));
  Show(playerMarker, false);
}

// The marker stands in for the player's name and sphere. The place is not used here; the table
// row's version writes it to its own label.
void WealthRankPlaceView::SetValuesForPlayer(int /*place*/, double playerWealth) {
  gameObject().SetActive(true);
  ShowLabel(playerNameLabel, false);
  ShowLabel(playerSphereLabel, false);
  ShowLabel(playerWealthLabel, true);
  SetText(playerWealthLabel, Money(playerWealth, "N2"));
  Show(playerMarker, true);
}

// The slot's object keeps its active state; only the labels and the marker are hidden. The texts
// are cleared too, so no earlier member's values stay behind.
void WealthRankPlaceView::SetEmpty() {
  for (const auto* label : {&playerNameLabel, &playerWealthLabel, &playerSphereLabel}) {
    ShowLabel(*label, false);
    SetText(*label, "");
  }
  Show(playerMarker, false);
}

// This hides the base method and does not override it, since neither is virtual: a call through a
// WealthRankPlaceView pointer would leave the place label and the alignment untouched.
void LeaderboardElementView::SetValues(int place, const std::string& playerName, double playerWealth,
                                       const std::string& playerSphere) {
  WealthRankPlaceView::SetValues(playerName, playerWealth, playerSphere);
  SetText(placeLabel, std::to_string(place));
  if (playerWealthLabel) playerWealthLabel->alignment = ui::TextAnchor::MiddleRight;
}

void LeaderboardElementView::SetValuesForPlayer(int place, double playerWealth) {
  WealthRankPlaceView::SetValuesForPlayer(place, playerWealth);
  SetText(placeLabel, std::to_string(place));
  if (playerWealthLabel) playerWealthLabel->alignment = ui::TextAnchor::MiddleCenter;
}

// ---- league rows ----

void WealthRankElementView::Initialize(const WealthRankRecord& rank, bool lastRank) {
  // The row keeps a pointer and not a copy, so the record must outlive it. Call this once per row,
  // because each call adds another click listener and a click would then raise RankClicked more
  // than once.
  rankRecord = &rank;
  isLastRank = lastRank;
  if (rankImage) rankImage->SetSprite(rank.WealthRankSprite);
  SetText(rankNameLabel, loc::GetText(rank.Name));
  SetText(rankIntervalLabel, RankInterval(rank, lastRank, "N0"));
  SetText(lockDescriptionLabel, loc::GetText(Game::Localization::LocalizationKeys::FakeForbs::PlaceCondition, Money(rank.MinRankWealth, "N0")));
  if (rankButton)
    rankButton->onClick.AddListener([this] {
      if (rankRecord) RankClicked.Invoke(*rankRecord, isLastRank);
    });
}

// Each of the three state methods sets all three areas and the button, so a row can go from one
// state to another in any order.
void WealthRankElementView::SetCompletedState() {
  Show(lockArea, false);
  Show(placeBadge, false);
  Show(completedBadge, true);
  if (rankButton) rankButton->SetInteractable(true);
}

void WealthRankElementView::SetLockedState() {
  Show(lockArea, true);
  Show(placeBadge, false);
  Show(completedBadge, false);
  if (rankButton) rankButton->SetInteractable(false);
}

void WealthRankElementView::SetActiveState(int currentPlace) {
  Show(lockArea, false);
  Show(completedBadge, false);
  Show(placeBadge, true);
  if (rankButton) rankButton->SetInteractable(true);
  SetText(currentPlaceLabel, std::to_string(currentPlace));
  const int members = rankRecord ? static_cast<int>(rankRecord->Members.size()) : 0;
  // The total is never below the place: among 10 members, a player in place 4 sees "/10", but one
  // poorer than all of them is 11th and sees "/11".
  SetText(placesCountLabel, "/" + std::to_string(std::max(members, currentPlace)));
}

// ---- the leaderboard ----

void WealthLeaderboardScreenView::Start() { CloseOnLeftSwipe(*this, screenSwipeListener.get()); }

void WealthLeaderboardScreenView::SetValues(const WealthRankRecord& rank, int playerPlace, double playerWealth,
                                            bool isLastRank) {
  DestroyRows(leaderboardElements);
  if (descriptionImage) descriptionImage->SetSprite(rank.WealthLeaderboardSprite);
  SetText(rankNameLabel, loc::GetText(rank.Name));
  SetText(rankIntervalLabel, RankInterval(rank, isLastRank, "N2"));
  SetText(yourPlaceLabel, loc::GetText(Game::Localization::LocalizationKeys::FakeForbs::YourPlace, playerPlace));

  const int n = static_cast<int>(rank.Members.size());
  size_t member = 0;  // poorest first
  // One row more than there are members, to make room for the player, from the last place up to
  // the first. With 3 members and the player 2nd, i = 0 and 1 are the two poorest at places 4 and
  // 3, i = 2 is the player and i = 3 is the wealthiest at place 1.
  for (int i = 0; i <= n; ++i) {
    engine::GameObject& object = engine::Instantiate(leaderboardElementTemplate, elementsContent.get());
    auto* row = object.GetComponent<LeaderboardElementView>();
    if (!row) continue;
    if (i == n - playerPlace + 1) {
      row->SetValuesForPlayer(playerPlace, playerWealth);
    } else if (member < rank.Members.size()) {
      const auto& m = rank.Members[member++];
      row->SetValues(n - i + 1, m.Name, m.Wealth, m.Sphere);
    }
    leaderboardElements.emplace_back(row);
  }

  // Members from the wealthiest down fill the slots the player does not hold; a league with
  // fewer members leaves the rest empty.
  auto wealthiest = rank.Members.rbegin();
  // Slot k holds place k + 1. A player in 2nd place takes slot 1, and the two wealthiest members
  // take slots 0 and 2; a player in 5th place takes none, and the three wealthiest fill the
  // podium.
  for (int k = 0; k < static_cast<int>(playersPodium.size()); ++k) {
    WealthRankPlaceView* slot = playersPodium[static_cast<size_t>(k)].get();
    if (!slot) continue;
    if (k == playerPlace - 1) {
      slot->SetValuesForPlayer(playerPlace, playerWealth);
    } else if (wealthiest != rank.Members.rend()) {
      slot->SetValues(wealthiest->Name, wealthiest->Wealth, wealthiest->Sphere);
      ++wealthiest;
    } else {
      slot->SetEmpty();
    }
  }

  _scrollIndex = 0;
  // Unless the player is last, the poorest member's row is dropped, so the table keeps n rows. The
  // player's row then moves down by one index: with n = 3 and place 2 it goes from 2 to 1, which
  // is n - playerPlace.
  if (playerPlace != n + 1 && !leaderboardElements.empty()) {
    if (leaderboardElements.front()) engine::Destroy(&leaderboardElements.front()->gameObject());
    leaderboardElements.erase(leaderboardElements.begin());
    _scrollIndex = n - playerPlace;
  }
  // The rows have only just been made or destroyed, so the content's size is read in the next
  // Update and not here.
  _scrollPending = true;
}

void WealthLeaderboardScreenView::Update() {
  if (!_scrollPending) return;
  _scrollPending = false;
  // The player's row about the viewport's middle.
  const float v = ViewportHeight(scrollRectTransform.get());
  // With 100 per row including spacing, a padding of 20 and a viewport of 400, index 5 gives d =
  // 520 and an offset of 320; index 1 gives 120, less than half the viewport, so the offset stays
  // 0.
  const float d = (rowHeight + spacing) * static_cast<float>(_scrollIndex) + bottomPadding;
  ScrollContent(scrollRectTransform.get(), d >= v / 2 ? d - v / 2 : 0);
}

void WealthLeaderboardScreenView::OnDisable() { DestroyRows(leaderboardElements); }

// ---- the league list ----

void WealthRankingScreenView::Construct(di::Container& container) { playerWallet = container.TryResolve<PlayerWallet>(); }

void WealthRankingScreenView::Start() { CloseOnLeftSwipe(*this, screenSwipeListener.get()); }

void WealthRankingScreenView::OnEnable() { CreateRankElements(); }

void WealthRankingScreenView::OnDisable() { DestroyRankElements(); }

// Without a wallet the balance counts as 0, so only leagues whose minimum is 0 or less are
// reached.
double WealthRankingScreenView::Balance() const { return playerWallet ? playerWallet->BalanceValue() : 0; }

int WealthRankingScreenView::CalculatePlayerPlaceInRank(const WealthRankRecord& rank) const {
  return GameConfigs::PlaceInRank(rank, Balance());
}

void WealthRankingScreenView::CreateRankElements() {
  DestroyRankElements();
  if (!config) return;
  balanceValue = Balance();
  const auto& ranks = config->WealthRankRecords;
  const int last = static_cast<int>(ranks.size()) - 1;
  bool belowCurrent = false;
  _currentIndex = 0;
  playerPlace = 0;
  // Going down from the top, the first league whose minimum the balance meets is the current one;
  // those above are locked and those below completed. With minimums 0, 100 and 1000 and a balance
  // of 250, index 2 is locked, 1 is active and 0 is completed. MaxRankWealth plays no part, so a
  // gap between two leagues still leaves the player in the lower one.
  for (int index = last; index >= 0; --index) {
    const WealthRankRecord& rank = ranks[static_cast<size_t>(index)];
    engine::GameObject& object = engine::Instantiate(rankElementTemplate, rankElementsContent.get());
    // Named by league, so a script or test can reach a row by its path.
    object.SetName(rankElementTemplate.name + std::to_string(index));
    auto* row = object.GetComponent<WealthRankElementView>();
    if (!row) continue;
    row->Initialize(rank, index == last);
    rankElements.emplace_back(row);
    bool tappable = true;
    if (belowCurrent) {
      row->SetCompletedState();
    } else if (rank.MinRankWealth <= balanceValue) {
      belowCurrent = true;
      playerPlace = CalculatePlayerPlaceInRank(rank);
      row->SetActiveState(playerPlace);
      _currentIndex = index;
    } else {
      row->SetLockedState();
      tappable = false;
    }
    // Locked rows get no handler, in addition to their disabled button.
    if (tappable)
      row->RankClicked.Add([this](const WealthRankRecord& r, bool isLast) { RankElement_RankClicked(r, isLast); });
  }
  _scrollPending = true;
}

void WealthRankingScreenView::Update() {
  if (!_scrollPending) return;
  _scrollPending = false;
  // The lowest league has index 0 and is made last, so the index is also the number of rows after
  // the current one. At index 2, with 100 per row and a padding of 20, the offset is 220.
  ScrollContent(scrollRectTransform.get(), (rowHeight + spacing) * static_cast<float>(_currentIndex) + bottomPadding);
}

void WealthRankingScreenView::DestroyRankElements() { DestroyRows(rankElements); }

void WealthRankingScreenView::RankElement_RankClicked(const WealthRankRecord& rank, bool isLastRank) {
  WealthLeaderboardScreenView* board = leaderboardScreen.get();
  if (!board) return;
  board->gameObject().SetActive(true);
  // The board copies what it shows into its labels and images and keeps no reference to the
  // record.
  board->SetValues(rank, CalculatePlayerPlaceInRank(rank), balanceValue, isLastRank);
}

}  // namespace Screens
