#pragma once
// The wealth leagues' two screens: the list of leagues (locked, completed or current with the
// player's place) and a league's leaderboard (the podium of places 1 to 3 and the member table
// with the player inserted at their place). Both rebuild their rows each time they are shown and
// close with a left swipe. The current league follows the balance now, not the tracker.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/leagues/wealth_ranking_config.h"

class PlayerWallet;
namespace ScreenEvents {
class ScreenSwipeListener;
}

namespace Screens {

using GameConfigs::WealthRankRecord;

// "$1.5K - $20K" in the language's own words, with "+" after the highest league's.
std::string RankInterval(const WealthRankRecord& rank, bool isLastRank, const char* format);

// A podium slot: a member or the player; empty while the league has no one for it.
class WealthRankPlaceView : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> playerNameLabel, playerWealthLabel, playerSphereLabel;
  engine::Ref<engine::GameObject> playerMarker;

  void SetValues(const std::string& playerName, double wealth, const std::string& playerSphere);
  void SetValuesForPlayer(int place, double playerWealth);
  void SetEmpty();
};

// A row of the member table.
class LeaderboardElementView : public WealthRankPlaceView {
 public:
  engine::Ref<ui::Text> placeLabel;

  void SetValues(int place, const std::string& playerName, double playerWealth, const std::string& playerSphere);
  void SetValuesForPlayer(int place, double playerWealth);
};

// A row of the league list.
class WealthRankElementView : public engine::Behaviour {
 public:
  base::Event<const WealthRankRecord&, bool> RankClicked;

  engine::Ref<ui::Text> rankNameLabel, rankIntervalLabel, lockDescriptionLabel, currentPlaceLabel, placesCountLabel;
  engine::Ref<ui::Button> rankButton;
  engine::Ref<ui::Image> rankImage;
  engine::Ref<engine::GameObject> completedBadge, lockArea, placeBadge;

  void Initialize(const WealthRankRecord& rank, bool isLastRank);
  void SetCompletedState();
  void SetLockedState();
  void SetActiveState(int currentPlace);
  const WealthRankRecord* Rank() const { return rankRecord; }

 private:
  const WealthRankRecord* rankRecord = nullptr;
  bool isLastRank = false;
};

class WealthLeaderboardScreenView : public engine::Behaviour {
 public:
  // Set by the scene; the row template's root carries a LeaderboardElementView.
  engine::Prefab leaderboardElementTemplate;
  engine::Ref<engine::GameObject> elementsContent;
  engine::Ref<ui::ScrollRect> scrollRectTransform;
  engine::Ref<ScreenEvents::ScreenSwipeListener> screenSwipeListener;
  engine::Ref<ui::Image> descriptionImage;
  engine::Ref<ui::Text> rankNameLabel, rankIntervalLabel, yourPlaceLabel;
  std::array<engine::Ref<WealthRankPlaceView>, 3> playersPodium;  // places 1, 2, 3
  float rowHeight = 0, spacing = 0, bottomPadding = 0;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void SetValues(const WealthRankRecord& rank, int playerPlace, double playerWealth, bool isLastRank);
  const std::vector<engine::Ref<LeaderboardElementView>>& Rows() const { return leaderboardElements; }

 private:
  std::vector<engine::Ref<LeaderboardElementView>> leaderboardElements;
  int _scrollIndex = 0;
  bool _scrollPending = false;
};

class WealthRankingScreenView : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene; the row template's root carries a WealthRankElementView.
  std::shared_ptr<const GameConfigs::WealthRankingConfig> config;
  engine::Prefab rankElementTemplate;
  engine::Ref<engine::GameObject> rankElementsContent;
  engine::Ref<ui::ScrollRect> scrollRectTransform;
  engine::Ref<WealthLeaderboardScreenView> leaderboardScreen;
  engine::Ref<ScreenEvents::ScreenSwipeListener> screenSwipeListener;
  float rowHeight = 0, spacing = 0, bottomPadding = 0;

  void Construct(di::Container& container) override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void CreateRankElements();
  void DestroyRankElements();
  int CalculatePlayerPlaceInRank(const WealthRankRecord& rank) const;
  void RankElement_RankClicked(const WealthRankRecord& rank, bool isLastRank);

  // Rows from the highest league (first) to the lowest.
  const std::vector<engine::Ref<WealthRankElementView>>& Rows() const { return rankElements; }
  int PlayerPlace() const { return playerPlace; }

 private:
  double Balance() const;

  PlayerWallet* playerWallet = nullptr;
  std::vector<engine::Ref<WealthRankElementView>> rankElements;
  int playerPlace = 0;
  double balanceValue = 0;
  int _currentIndex = 0;
  bool _scrollPending = false;
};

}  // namespace Screens
