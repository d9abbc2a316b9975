#pragma once
// The achievements screen: one card per kind, reached cards (newest first) apart from locked
// ones (by title), the counter and bar, the toast and the analytics event of each unlock, and the
// all-achievements trophy once every other one is reached. The only receiver of
// "ReachAchievement"; a kind already reached is ignored, so senders may fire again. Reached
// trophies are saved at once, so a crash right after one keeps it, and again at pause and quit.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/kept_records.h"
#include "core/save/save_wrappers.h"
#include "core/signals/signal_args.h"
#include "core/signals/signal_bus.h"
#include "core/signals/trophy_type.h"
#include "platform/base/datetime.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "progression/achievements/trophy_so.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SaveDataService;
class SessionService;
}  // namespace Services

namespace Items {

class Trophy;
class TrophyView;

class TrophyHandler : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  engine::Prefab _trophyTemplate;  // its root carries a Trophy
  std::vector<GameConfigs::TrophySO> _trophiesConfigs;
  engine::Ref<engine::GameObject> _openedContent, _closedContent;
  engine::Ref<ui::Text> _insigniaCountText, _progressCountText;
  engine::Ref<ui::Image> _progressBar;
  engine::Ref<TrophyView> _trophyView;

  // Subscribes and creates the cards, so trophies fired while the scene wakes are received.
  void Construct(di::Container& container) override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void SignalBus_ReachAchievement(TrophyType type);
  // "the_beginning"… or the kind's name in lower case.
  static std::string GetAchievementName(TrophyType type);
  // The first "dd.MM.yyyy" of the text; the smallest date (sorting last) when none parses.
  static base::DateTime ParseDate(std::string_view text);

  int OpenedCount() const { return _openedCount; }
  Trophy* Card(TrophyType type) const;

 private:
  void CreateCards();
  void CheckAllTrophiesAwarded();
  void UpdateCounter();
  void SortOpenedTrophies();
  void SortClosedTrophies();
  void TrackAchievementEvent(const Trophy& card);
  void SaveTrophies();

  Services::SaveDataService* _saveDataService = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  // The cards by kind, in the configs' order.
  std::vector<std::pair<TrophyType, engine::Ref<Trophy>>> _trophies;
  Services::KeptRecords<SaveWrappers::TrophyData> _kept;  // reached trophies no card of the set takes
  int _openedCount = 0;
  bool _isInitialized = false;
  SignalBusLogic::SignalSubscription _subscription;
};

}  // namespace Items
