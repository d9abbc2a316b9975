#pragma once
// The quest window (a daily and a weekly tab of up to three cards each), its cards, and the HUD
// button that opens it with its badge for rewards waiting to be claimed. Redraws asked for by the
// engine's Changed are made once in the next frame, however many reports arrive meanwhile.
#include <array>
#include <string>
#include <string_view>

#include "platform/base/datetime.h"
#include "platform/base/strformat.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/quests/quest_data.h"

class PlayerWallet;
namespace Services {
class TimeService;
}

namespace Quests {

class QuestService;
class QuestGameplayBridge;
class QuestsWindow;

class QuestCardView : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<ui::Text> _description, _counter, _reward;
  engine::Ref<ui::Text> _rerollLabel, _claimLabel, _doubleLabel;
  engine::Ref<ui::Image> _progress;
  engine::Ref<ui::Button> _reroll, _claim, _double;
  engine::Ref<engine::GameObject> _takeButtons;
  engine::Ref<engine::GameObject> _rerollAdIcon;  // hidden while the reroll is free
  std::string _claimSprite, _claimedSprite;

  void Render(QuestsWindow& window, QuestService& quests, QuestGameplayBridge* gameplay, QuestPeriod period,
              const ActiveQuestData& data);
  // The claim button's click.
  void Claim();
  void OnDestroy() override;

  QuestPeriod Period() const { return _period; }
  const std::string& Id() const { return _id; }

 private:
  struct Layout {
    engine::Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
    void Remember(const engine::RectTransform& rect);
    void Apply(engine::RectTransform& rect) const;
  };
  void Bind();

  Layout _claimLayout, _labelLayout;
  QuestsWindow* _window = nullptr;
  QuestService* _quests = nullptr;
  QuestGameplayBridge* _gameplay = nullptr;
  QuestPeriod _period = QuestPeriod::Daily;
  std::string _id;
  bool _bound = false;
  int _claimListener = 0;
};

class QuestsWindow : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  std::array<engine::Ref<QuestCardView>, 3> _dailyCards, _weeklyCards;
  engine::Ref<ui::Button> _dailyTab, _weeklyTab, _backButton;
  engine::Ref<ui::Text> _title, _reset, _balance;
  engine::Ref<engine::GameObject> _background;

  void Construct(di::Container& container) override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void Open();
  void Close();
  void ShowDaily();
  void ShowWeekly();
  void Refresh();
  QuestPeriod ShownPeriod() const { return _period; }
  QuestService* Service() const { return _quests; }

  // The key's text when the localization has it, else the fallback.
  static std::string Text(std::string_view key, std::string_view fallback);
  template <class... Args>
  static std::string Format(std::string_view key, std::string_view fallback, const Args&... args) {
    return base::StrFormat(Text(key, fallback), args...);
  }
  // "{0} h. {1} min." from an hour up, else "{0} min. {1} sec.".
  static std::string FormatDuration(base::TimeSpan span);
  // The countdown to the reset: "[N d. ]hh:mm:ss".
  static std::string FormatCountdown(base::TimeSpan remaining);

 private:
  void StyleTab(ui::Button& tab, bool selected, bool hasCompleted);
  void RenderCards(std::array<engine::Ref<QuestCardView>, 3>& cards, QuestPeriod period);

  QuestService* _quests = nullptr;
  QuestGameplayBridge* _gameplay = nullptr;
  PlayerWallet* _wallet = nullptr;
  Services::TimeService* _time = nullptr;
  QuestPeriod _period = QuestPeriod::Daily;
  bool _started = false;
  bool _rendering = false;
  bool _changedSinceRefresh = false;
  double _nextRefresh = 0;
  uint64_t _changedListener = 0, _languageListener = 0;
  int _dailyListener = 0, _weeklyListener = 0, _backListener = 0;
};

class QuestsButton : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  engine::Ref<QuestsWindow> _window;
  engine::Ref<engine::GameObject> _indicator;  // the badge; may be unset

  void Construct(di::Container& container) override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  // The engine outlives the scene; its listener goes with the button even if it never woke.
  ~QuestsButton() override;

  void Open();
  void Refresh();

 private:
  QuestService* _quests = nullptr;
  engine::Ref<ui::Button> _button;
  bool _started = false;
  bool _changedSinceRefresh = false;
  uint64_t _changedListener = 0;
  int _clickListener = 0;
};

}  // namespace Quests
