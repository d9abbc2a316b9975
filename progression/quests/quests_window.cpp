/*
 * Draws the quest window, its cards and the button that opens it. Refresh asks the quest service
 * for both lists and hands each entry to a card; a click on a claim button goes from the card to
 * the service, after which the window redraws. Change and language events only set a flag that
 * Update acts on, and a timer redraws the open window to keep the countdown moving. Listeners
 * capture the window and the button by pointer, so they are removed when those objects go.
 */
#include "progression/quests/quests_window.h"

#include <algorithm>
#include <cstdio>

#include "core/format/format_utility.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/localization/localization.h"
#include "platform/text/number_format.h"
#include "progression/quests/quest_gameplay_bridge.h"
#include "progression/quests/quest_service.h"

namespace Quests {

using Extensions::FormatUtility;

namespace {

constexpr double kRefreshInterval = 0.5;  // seconds of real time between redraws of the countdown
constexpr int kCaptionFontSize = 40;      // 40.05 as authored, in whole points
const engine::Color kSelectedCaption{1, 1, 1, 1};
const engine::Color kOtherCaption{0.7f, 0.7f, 0.7f, 1};
const engine::Color kDisabledClaim{0.55f, 0.55f, 0.55f, 1};

void SetActive(engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

ui::Text* LabelOf(ui::Button& button) {
  engine::GameObject* label = button.gameObject().Find("Label");
  return label ? label->GetComponent<ui::Text>() : nullptr;
}

}  // namespace

// ---- QuestCardView ----

void QuestCardView::Layout::Remember(const engine::RectTransform& rect) {
  anchorMin = rect.anchorMin;
  anchorMax = rect.anchorMax;
  anchoredPosition = rect.anchoredPosition;
  sizeDelta = rect.sizeDelta;
}

void QuestCardView::Layout::Apply(engine::RectTransform& rect) const {
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.anchoredPosition = anchoredPosition;
  rect.sizeDelta = sizeDelta;
}

// Runs once, from the first Render and before that moves anything, so the remembered claim button
// and label layouts are the authored ones. A later run would remember a layout Render had already
// stretched.
void QuestCardView::Bind() {
  _bound = true;
  if (_claim) _claimLayout.Remember(*_claim->rectTransform());
  if (_claimLabel) _labelLayout.Remember(*_claimLabel->rectTransform());
  for (ui::Text* caption : {_claimLabel.get(), _doubleLabel.get(), _rerollLabel.get()})
    if (caption) caption->fontSize = kCaptionFontSize;
  // The listener holds a Ref and tests it, so a click after the card is gone does nothing.
  if (_claim)
    _claimListener = _claim->onClick.AddListener([ref = engine::Ref<QuestCardView>(this)] {
      if (ref) ref->Claim();
    });
}

void QuestCardView::Render(QuestsWindow& window, QuestService& quests, QuestGameplayBridge* gameplay, QuestPeriod period,
                           const ActiveQuestData& data) {
  _window = &window;
  _quests = &quests;
  _gameplay = gameplay;
  _period = period;
  // The id is kept rather than a pointer to the data, because the service may redraw the list
  // between this drawing and a click.
  _id = data.QuestId;
  if (!_bound) Bind();

  const QuestDefinition* definition = quests.GetDefinition(period, data.QuestId);
  const int64_t target = definition ? definition->Target : 0;
  const QuestReward reward = definition ? definition->Reward : QuestReward{};
  const bool inProgress = data.Status == QuestStatus::InProgress;
  const bool claimed = data.Status == QuestStatus::Claimed;
  const bool hasTickets = reward.ContainsSkipAdTickets();

  if (_description) {
    const std::string name = definition ? definition->Name : std::string();
    // Tries the quest's id as a text key, then its name as a key, and falls back to the plain
    // name; without a definition the text is empty.
    _description->SetText(QuestsWindow::Text(definition ? definition->Id : "", QuestsWindow::Text(name, name)));
  }
  if (_counter) _counter->SetText(text::Format(data.Progress, "N0") + " / " + text::Format(target, "N0"));
  // Without a target the bar stays empty instead of dividing by zero; 3 of 4 gives 0.75.
  if (_progress)
    _progress->SetFillAmount(
        target > 0 ? std::clamp(static_cast<float>(static_cast<double>(data.Progress) / static_cast<double>(target)), 0.f, 1.f)
                   : 0.f);
  if (_reward) {
    std::string text = reward.Money > 0 ? FormatUtility::FormatWithMetricSuffix(reward.Money, "N2", "$") : "";
    const auto append = [&text](const std::string& part) { text += (text.empty() ? "" : " + ") + part; };
    if (hasTickets) append(QuestsWindow::Format("Quests.Reward.Tickets", "Tickets: {0}", reward.SkipAdTickets));
    if (reward.AutoclickerSeconds > 0)
      append(QuestsWindow::Format("Quests.Reward.Autoclicker", "Autoclicker: {0}",
                                  QuestsWindow::FormatDuration(base::TimeSpan::FromSeconds(reward.AutoclickerSeconds))));
    _reward->SetText(text);
  }

  if (_reroll) {
    SetActive(&_reroll->gameObject(), inProgress);
    _reroll->SetInteractable(inProgress && quests.CanReroll(period, data.QuestId));
  }
  const bool freeReroll = quests.HasFreeReroll();
  if (_rerollLabel)
    _rerollLabel->SetText(freeReroll ? QuestsWindow::Text("Quests.RerollFree", "Free Reroll")
                                     : QuestsWindow::Text("Quests.RerollAd", "Reroll for Ad"));
  SetActive(_rerollAdIcon.get(), !freeReroll);
  SetActive(_takeButtons.get(), !inProgress);

  if (_claim) {
    _claim->SetInteractable(!claimed);
    _claim->colors.disabledColor = kDisabledClaim;
    const std::string& sprite = claimed ? _claimedSprite : _claimSprite;
    if (auto* image = _claim->GetComponent<ui::Image>(); image && !sprite.empty()) image->SetSprite(sprite);
    // A claimed quest and one with tickets show no double button, so the claim button fills its
    // parent. Otherwise the authored layout is put back, since the same card may have shown such a
    // quest before.
    if (claimed || hasTickets)
      _claim->rectTransform()->StretchToParent(0, 0, 0, 0);
    else
      _claimLayout.Apply(*_claim->rectTransform());
  }
  if (_claimLabel) {
    _claimLabel->SetText(claimed ? QuestsWindow::Text("Quests.Claimed", "Claimed") : QuestsWindow::Text("Quests.Claim", "Claim Reward"));
    if (claimed)
      Layout{{0.2f, 0}, {0.96f, 1}, {0, 0}, {0, 0}}.Apply(*_claimLabel->rectTransform());
    else
      _labelLayout.Apply(*_claimLabel->rectTransform());
  }
  if (_double) {
    SetActive(&_double->gameObject(), data.Status == QuestStatus::Completed && !hasTickets);
    // Visible does not mean clickable: CanClaimDouble also refuses while an ad is under way, a
    // reward is undelivered or no receiver is set.
    _double->SetInteractable(quests.CanClaimDouble(period, data.QuestId));
  }
  if (_doubleLabel) _doubleLabel->SetText(QuestsWindow::Text("Quests.DoubleReward", "x2 for Ad"));
}

void QuestCardView::Claim() {
  if (!_quests) return;
  // When the receiver throws, the service does not raise its changed event though the quest is
  // already Claimed, so the card asks for the redraw itself.
  GuardDelivery([this] { return _quests->TryClaim(_period, _id); });
  if (_window) _window->Refresh();
}

void QuestCardView::OnDestroy() {
  if (_claim && _claimListener) _claim->onClick.RemoveListener(_claimListener);
}

// ---- QuestsWindow ----

void QuestsWindow::Construct(di::Container& container) {
  _quests = container.TryResolve<QuestService>();
  _gameplay = container.TryResolve<QuestGameplayBridge>();
  _wallet = container.TryResolve<PlayerWallet>();
  _time = container.TryResolve<Services::TimeService>();
}

std::string QuestsWindow::Text(std::string_view key, std::string_view fallback) {
  if (!key.empty() && loc::Localization::Current().HasText(key)) return loc::GetText(key);
  return std::string(fallback);
}

// Total hours are used so that long spans do not lose their days: 90,000 seconds show 25 hours and
// 0 minutes. Below an hour it shows minutes and seconds, so 90 seconds give 1 and 30.
std::string QuestsWindow::FormatDuration(base::TimeSpan span) {
  if (span >= base::TimeSpan::FromHours(1))
    return Format("General.Timer.HM", "{0} h. {1} min.", static_cast<int64_t>(span.TotalHours()), span.Minutes());
  return Format("General.Timer.MS", "{0} min. {1} sec.", span.Minutes(), span.Seconds());
}

std::string QuestsWindow::FormatCountdown(base::TimeSpan remaining) {
  // A clock already past the reset shows zero, not a negative time.
  if (remaining < base::TimeSpan::Zero()) remaining = base::TimeSpan::Zero();
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
  std::string text = clock;
  // Whole days go in front of the clock: 1 day, 2 hours, 3 minutes and 4 seconds read "Resets in 1
  // d. 02:03:04" in the fallback text.
  if (remaining.Days() >= 1) text = Format("Quests.Timer.Days", "{0} d.", remaining.Days()) + " " + text;
  return Format("Quests.ResetsIn", "Resets in {0}", text);
}

void QuestsWindow::Start() {
  _started = true;
  if (_dailyTab) _dailyListener = _dailyTab->onClick.AddListener([this] { ShowDaily(); });
  if (_weeklyTab) _weeklyListener = _weeklyTab->onClick.AddListener([this] { ShowWeekly(); });
  if (_backButton) _backListener = _backButton->onClick.AddListener([this] { Close(); });
  // Only marks the window for a redraw: the event can be raised from inside Refresh, and several
  // changes in one frame then cost a single redraw.
  if (_quests) _changedListener = _quests->Changed().Add([this] { _changedSinceRefresh = true; });
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { _changedSinceRefresh = true; });
  Refresh();
}

void QuestsWindow::OnEnable() {
  if (_started) Refresh();
}

void QuestsWindow::Update() {
  const double now = engine::Time::RealtimeSinceStartupAsDouble();
  if (!_changedSinceRefresh && now < _nextRefresh) return;
  Refresh();
}

void QuestsWindow::OnDestroy() {
  // Without Start no listener was added, so there is nothing to remove.
  if (!_started) return;
  if (_quests && _changedListener) _quests->Changed().Remove(_changedListener);
  if (_languageListener) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  if (_dailyTab) _dailyTab->onClick.RemoveListener(_dailyListener);
  if (_weeklyTab) _weeklyTab->onClick.RemoveListener(_weeklyListener);
  if (_backButton) _backButton->onClick.RemoveListener(_backListener);
}

void QuestsWindow::Open() {
  if (!_quests || !_quests->IsEnabled()) return;
  // Activated before Refresh; if Start has not run yet, that Refresh returns and Start makes the
  // first draw. Each opening begins on the daily tab.
  gameObject().SetActive(true);
  SetActive(_background.get(), true);
  _period = QuestPeriod::Daily;
  Refresh();
  _quests->RecordScreenOpened();
}

void QuestsWindow::Close() { gameObject().SetActive(false); }

void QuestsWindow::ShowDaily() {
  _period = QuestPeriod::Daily;
  Refresh();
}

void QuestsWindow::ShowWeekly() {
  _period = QuestPeriod::Weekly;
  Refresh();
}

// Cards past the end of the list are hidden, so a list of two leaves the third card off. Refresh
// has already checked that _quests is set.
void QuestsWindow::RenderCards(std::array<engine::Ref<QuestCardView>, 3>& cards, QuestPeriod period) {
  const std::vector<ActiveQuestData>& list = _quests->List(period);
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i]) continue;
    const bool shown = i < list.size();
    SetActive(&cards[i]->gameObject(), shown);
    if (shown) cards[i]->Render(*this, *_quests, _gameplay, period, list[i]);
  }
}

void QuestsWindow::StyleTab(ui::Button& tab, bool selected, bool hasCompleted) {
  tab.SetInteractable(!selected);
  if (auto* image = tab.GetComponent<ui::Image>()) image->SetColor(selected ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
  ui::Text* caption = LabelOf(tab);
  if (caption) caption->SetColor(selected ? kSelectedCaption : kOtherCaption);
  engine::GameObject* indicator = tab.gameObject().Find("RewardIndicator");
  if (!indicator) return;
  SetActive(indicator, hasCompleted);
  if (!hasCompleted || !caption) return;
  // Just after the caption's text, wherever the tab's pivot lies.
  engine::RectTransform& rect = *indicator->rectTransform();
  const engine::RectTransform& tabRect = *tab.rectTransform();
  const engine::RectTransform& captionRect = *caption->rectTransform();
  const float tabWidth = tabRect.size().x;
  const float shift = (0.5f - tabRect.pivot.x) * tabWidth;
  // Half the text's width lies right of the caption's centre, and the min caps a text wider than
  // its box. With a centred pivot, the caption at 0, text 80 wide in a box of 100 and an indicator
  // 20 wide, captionRight is 40 and the indicator lands at 40 + 12 + 10 = 62.
  const float captionRight =
      captionRect.anchoredPosition.x + shift + std::min(caption->preferredWidth(), captionRect.size().x) / 2;
  rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
  rect.anchoredPosition.x = captionRight + 12 + rect.size().x / 2 - shift;
}

void QuestsWindow::Refresh() {
  if (!_started || _rendering) return;
  // Cleared before drawing, so a change raised by the rollover below sets it again and the next
  // Update redraws.
  _changedSinceRefresh = false;
  _nextRefresh = engine::Time::RealtimeSinceStartupAsDouble() + kRefreshInterval;
  if (!_quests || !_quests->IsEnabled()) {
    Close();
    return;
  }
  // Clears the flag on every way out, an exception included; left set, it would block all later
  // redraws.
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(_rendering);

  _quests->RefreshPeriods();
  RenderCards(_dailyCards, QuestPeriod::Daily);
  RenderCards(_weeklyCards, QuestPeriod::Weekly);
  const bool daily = _period == QuestPeriod::Daily;
  // Finds the object that holds a period's cards through the first card that is set, so a whole
  // tab is shown or hidden at once. The result may be null, which SetActive accepts.
  const auto parentOf = [](std::array<engine::Ref<QuestCardView>, 3>& cards) -> engine::GameObject* {
    for (auto& card : cards)
      if (card) return card->transform().parent() ? &card->transform().parent()->gameObject() : nullptr;
    return nullptr;
  };
  SetActive(parentOf(_dailyCards), daily);
  SetActive(parentOf(_weeklyCards), !daily);

  const auto hasCompleted = [](const std::vector<ActiveQuestData>& list) {
    return std::any_of(list.begin(), list.end(), [](const ActiveQuestData& q) { return q.Status == QuestStatus::Completed; });
  };
  if (_dailyTab) {
    if (ui::Text* caption = LabelOf(*_dailyTab)) caption->SetText(Text("Quests.Daily", "Daily"));
    StyleTab(*_dailyTab, daily, hasCompleted(_quests->Daily()));
  }
  if (_weeklyTab) {
    if (ui::Text* caption = LabelOf(*_weeklyTab)) caption->SetText(Text("Quests.Weekly", "Weekly"));
    StyleTab(*_weeklyTab, !daily, hasCompleted(_quests->Weekly()));
  }
  if (_title)
    _title->SetText(daily ? Text("Quests.DailyTitle", "Daily tasks") : Text("Quests.WeeklyTitle", "Weekly tasks"));
  if (_reset && _time) {
    const base::DateTime reset = daily ? _quests->NextDailyReset() : _quests->NextWeeklyReset();
    _reset->SetText(FormatCountdown(reset - _time->CurrentTime()));
  }
  if (_balance && _wallet) _balance->SetText(FormatUtility::FormatWithThousandsSeparator(_wallet->BalanceValue(), "$"));
}

// ---- QuestsButton ----

void QuestsButton::Construct(di::Container& container) {
  _quests = container.TryResolve<QuestService>();
  _button = GetComponent<ui::Button>();
  if (_button) _clickListener = _button->onClick.AddListener([this] { Open(); });
  // Subscribed here and not in Start, and undone in the destructor, so the pair holds even if
  // Start does not run.
  if (_quests) _changedListener = _quests->Changed().Add([this] { _changedSinceRefresh = true; });
}

void QuestsButton::Start() {
  _started = true;
  Refresh();
}

void QuestsButton::OnEnable() {
  if (_started) Refresh();
}

void QuestsButton::Update() {
  if (_changedSinceRefresh) Refresh();
}

QuestsButton::~QuestsButton() {
  if (_quests && _changedListener) _quests->Changed().Remove(_changedListener);
  if (_button && _clickListener) _button->onClick.RemoveListener(_clickListener);
}

void QuestsButton::Open() {
  if (_quests && _quests->IsEnabled() && _window) _window->Open();
  // Redraws even when the window did not open, so a disabled service hides the button.
  Refresh();
}

void QuestsButton::Refresh() {
  _changedSinceRefresh = false;
  const bool enabled = _quests && _quests->IsEnabled();
  SetActive(&gameObject(), enabled);
  // The enabled test comes first, so a null service is not dereferenced. The read may roll the
  // periods over and raise the event, which marks the button for another redraw on the next
  // Update.
  SetActive(_indicator.get(), enabled && _quests->HasUnclaimedRewards());
}

}  // namespace Quests
