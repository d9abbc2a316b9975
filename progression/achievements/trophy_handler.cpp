/*
 * Builds the achievement cards from the configured set and the save, and moves a card to the
 * opened list when its signal arrives. Construct subscribes and creates the cards; Start fills the
 * counters and allows saving on pause and quit. An unlock updates the card, the order, the
 * counters, analytics and the popup, then saves. _openedCount is kept alongside the cards' own
 * flags and has to change together with them.
 */
#include "progression/achievements/trophy_handler.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <stdexcept>

#include "core/analytics/analytic_events_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/text/date_format.h"
#include "progression/achievements/trophy.h"
#include "progression/achievements/trophy_view.h"

namespace Items {

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
using SignalBusLogic::SignalNames::REACH_ACHIEVEMENT;

namespace {

// Analytics names of the kinds 0 to 53; the later kinds use their names in lower case.
constexpr const char* kAchievementNames[] = {
    "the_beginning", "businessman", "shareholder", "cryptobroker", "first_property", "collector", "the_skipper",
    "aviator", "nft_collector", "car_collector", "the_islander", "the_optimizer", "banker", "the_oil_tycoon",
    "repairman", "millionaire", "billionaire", "trillionaire", "a_new_beginning", "the_richest_in_the_world",
    "promoter", "dispatcher", "logistics_master", "stylist", "chief_surgeon", "veterinarian", "contractor",
    "tech_guru", "master_diagnostician", "animal_savior", "business_expansion", "empire_builder", "digital_giant",
    "skyline_builder", "champion", "persistent_upgrade", "max_power", "property_magnate", "the_landlord",
    "city_on_wheels", "global_delivery", "auto_service_empire", "armada_owner", "fleet_commander", "ultimate_garage",
    "planet_owner", "maxed_out", "financial_empire", "oil_baron", "beauty_empire", "controlling_stake",
    "stock_market_shark", "digital_gold_rush", "completionist"};

}  // namespace

std::string TrophyHandler::GetAchievementName(TrophyType type) {
  const int value = static_cast<int>(type);
  // The enum value is the index, so the order of the table must match the enum. A value outside
  // both the table and the cases below still gets a distinct name, such as "trophy_99".
  if (value >= 0 && value < static_cast<int>(std::size(kAchievementNames))) return kAchievementNames[value];
  switch (type) {
    case TrophyType::OpenMovieStudio: return "openmoviestudio";
    case TrophyType::Complete10Movies: return "complete10movies";
    case TrophyType::MovieMaxRating: return "moviemaxrating";
    default: return "trophy_" + std::to_string(value);
  }
}

// Finds the date anywhere in the text; text without one gives MinValue, which SortOpenedTrophies
// places after the real dates.
base::DateTime TrophyHandler::ParseDate(std::string_view text) {
  static const std::regex pattern(R"(\d{2}\.\d{2}\.\d{4})");
  std::cmatch match;
  base::DateTime date = base::DateTime::MinValue();
  if (std::regex_search(text.data(), text.data() + text.size(), match, pattern))
    text::TryParseDate(match.str(), "dd.MM.yyyy", date);
  return date;
}

void TrophyHandler::Construct(di::Container& container) {
  // Each service may be absent: the methods that use one test its pointer first.
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _analyticService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  // Subscribed before the cards are made, because CreateCards can itself fire this signal through
  // CheckAllTrophiesAwarded.
  _subscription = SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      REACH_ACHIEVEMENT, [this](const SignalArgs<TrophyType>& args) { SignalBus_ReachAchievement(args.Value); });
  CreateCards();
}

void TrophyHandler::CreateCards() {
  std::optional<SaveWrappers::TrophiesListWrapper> saved;
  if (_saveDataService) saved = _saveDataService->LoadTrophiesListWrapper();
  for (const GameConfigs::TrophySO& config : _trophiesConfigs) {
    // A failure is caught per config, so one bad entry does not stop the rest. A card that throws
    // here never enters _trophies, and Card then returns null for its type.
    try {
      // Without a file nothing is reached; asking would read the missing file once per trophy.
      const bool reached = saved && _saveDataService->IsTrophyReached(config.Type);
      engine::GameObject* parent = reached ? _openedContent.get() : _closedContent.get();
      engine::GameObject& object = engine::Instantiate(_trophyTemplate, parent);
      Trophy* card = object.GetComponent<Trophy>();
      if (!card) throw std::runtime_error("the template has no Trophy");
      card->Init(config);
      if (reached) {
        const SaveWrappers::TrophyData* entry = nullptr;
        if (saved)
          for (const SaveWrappers::TrophyData& e : saved->Trophies)
            if (e.Id == static_cast<int>(config.Type)) entry = &e;
        if (entry) {
          card->LoadData(*entry);
          ++_openedCount;
        }
      } else {
        // The date flag has no effect on a card that is not achieved; this sets the lock picture
        // and hides the date.
        card->SetState(false, true);
      }
      _trophies.emplace_back(config.Type, card);
    } catch (const std::exception& e) {
      engine::Log::ErrorFormat("Error creating trophy {0}: {1}", static_cast<int>(config.Type), e.what());
    }
    CheckAllTrophiesAwarded();
  }
  // A reached trophy the set does not list (or listed twice) is written back as it was read.
  _kept.Begin(Services::SaveDataService::TrophiesDataKey);
  if (saved) {
    // These records go back out with every SaveTrophies. An entry whose card could not be created
    // is kept here too, since Card finds nothing for it, so its progress survives the next save.
    for (const SaveWrappers::TrophyData& entry : saved->Trophies) {
      if (!_kept.IsNewId(entry.Id))
        _kept.Keep(_saveDataService, entry, "a trophy listed twice, or of a negative id, stays as it is");
      else if (!Card(TrophyType{entry.Id}))
        _kept.Keep(_saveDataService, entry, "trophies the trophy set does not list stay as they are");
    }
  }
  SortOpenedTrophies();
  SortClosedTrophies();
}

void TrophyHandler::Start() {
  UpdateCounter();
  // Until this is set, a pause or quit writes nothing.
  _isInitialized = true;
}

// A linear search that returns the first card of the type, or null when there is none.
Trophy* TrophyHandler::Card(TrophyType type) const {
  for (const auto& [kind, card] : _trophies)
    if (kind == type) return card.get();
  return nullptr;
}

void TrophyHandler::SignalBus_ReachAchievement(TrophyType type) {
  Trophy* card = Card(type);
  // A repeated signal stops here, so a trophy is counted, dated and reported once. A type without
  // a card is ignored.
  if (!card || card->IsAchieved) return;
  // Marked as achieved before the check further down: when this is the card for all achievements,
  // that check finds it done and does not fire again.
  card->SetState(true, true);
  // Moved before sorting, because sibling indexes count within one parent.
  if (_openedContent) card->gameObject().SetParent(_openedContent.get(), false);
  card->transform().SetAsLastSibling();
  ++_openedCount;
  SortOpenedTrophies();
  SortClosedTrophies();
  CheckAllTrophiesAwarded();
  UpdateCounter();
  TrackAchievementEvent(*card);
  if (_trophyView) _trophyView->ShowTrophy(*card);
  SaveTrophies();
  engine::Log::Info("[Trophies] Reached and saved " + GetAchievementName(type));
}

void TrophyHandler::CheckAllTrophiesAwarded() {
  // The card for all achievements is left out of its own condition. In a set of 10 that includes
  // it, 9 are required, and the ninth unlock fires its signal.
  const auto required = std::count_if(_trophiesConfigs.begin(), _trophiesConfigs.end(), [](const auto& config) {
    return config.Type != TrophyType::AwardedAllAchievements;
  });
  if (_openedCount < required) return;
  Trophy* all = Card(TrophyType::AwardedAllAchievements);
  if (!all) {
    engine::Log::Error("AwardedAllAchievements NOT FOUND in dictionary!");
    return;
  }
  if (!all->IsAchieved)
    SignalBus<SignalArgs<TrophyType>>::Fire(REACH_ACHIEVEMENT, SignalArgs<TrophyType>(TrophyType::AwardedAllAchievements));
}

void TrophyHandler::UpdateCounter() {
  const int total = static_cast<int>(_trophiesConfigs.size());
  if (_insigniaCountText) _insigniaCountText->SetText(loc::GetText("Trophies.Counter", _openedCount, total));
  if (_progressCountText) _progressCountText->SetText(base::StrFormat(" {0}/{1}", _openedCount, total));
  // The fill is a fraction: 3 of 12 gives 0.25. An empty set gives 0 instead of dividing by zero.
  // The total counts configs, including any whose card failed to be created.
  if (_progressBar) _progressBar->SetFillAmount(total > 0 ? static_cast<float>(_openedCount) / static_cast<float>(total) : 0.f);
}

// Newest first. Dates have no time of day, so cards reached on the same day compare equal and the
// stable sort leaves them in the order of _trophies.
void TrophyHandler::SortOpenedTrophies() {
  std::vector<std::pair<base::DateTime, Trophy*>> opened;
  for (const auto& [kind, card] : _trophies)
    if (card && card->IsAchieved) opened.emplace_back(ParseDate(card->Date), card.get());
  std::stable_sort(opened.begin(), opened.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // Indexes are assigned upwards from 0, so placing a card does not disturb those already placed
  // before it.
  for (size_t i = 0; i < opened.size(); ++i) opened[i].second->transform().SetSiblingIndex(static_cast<int>(i));
}

// Sorts by the title currently shown, in the active language. The comparison is by bytes, so "Zoo"
// comes before "apple" and accented letters follow plain ones.
void TrophyHandler::SortClosedTrophies() {
  std::vector<std::pair<std::string, Trophy*>> closed;
  for (const auto& [kind, card] : _trophies)
    if (card && !card->IsAchieved) closed.emplace_back(card->TitleText(), card.get());
  std::stable_sort(closed.begin(), closed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < closed.size(); ++i) closed[i].second->transform().SetSiblingIndex(static_cast<int>(i));
}

// Runs after _openedCount was raised, so total_unlocked includes this card. Without a session
// service the two session figures are sent as 0.
void TrophyHandler::TrackAchievementEvent(const Trophy& card) {
  if (!_analyticService) return;
  _analyticService->LogEvent(
      "achievement_unlocked",
      {{"achievement_name", GetAchievementName(card.TrophyType())},
       {"achievement_number", int32_t{static_cast<int>(card.TrophyType())}},
       {"total_unlocked", int32_t{_openedCount}},
       {"days_since_install", int32_t{_sessionService ? _sessionService->DaysSinceInstall() : 0}},
       {"session_number", int32_t{_sessionService ? _sessionService->SessionNumber() : 0}}});
}

// Passes the state of every living card, locked ones included, together with the kept records, so
// entries that have no card are not dropped from the save.
void TrophyHandler::SaveTrophies() {
  if (!_saveDataService) return;
  std::vector<Services::TrophyState> states;
  for (const auto& [kind, card] : _trophies)
    if (card) states.push_back({kind, card->IsAchieved, card->Date});
  _saveDataService->SaveTrophiesData(states, _kept.Records());
}

void TrophyHandler::OnApplicationPause(bool paused) {
  if (paused && _isInitialized) SaveTrophies();
}

void TrophyHandler::OnApplicationQuit() {
  if (_isInitialized) SaveTrophies();
}

// The subscribed callback holds this, so it must be released before the handler goes away.
void TrophyHandler::OnDestroy() { _subscription.Reset(); }

}  // namespace Items
