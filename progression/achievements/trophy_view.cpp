/*
 * Plays reached achievements as one toast at a time. ShowTrophy queues the card and starts
 * ShowNext only when no sequence is active; each finished sequence calls ShowNext again until the
 * queue is empty. Sprite and title are read from the card when its turn comes, not when it is
 * queued.
 */
#include "progression/achievements/trophy_view.h"

#include "platform/localization/localization.h"
#include "platform/tween/transform_tweens.h"
#include "progression/achievements/trophy.h"

namespace Items {

void TrophyView::Start() {
  transform().SetLocalPosition(_outPoint);
  // After the cards' own listeners, which were added when the handler was created.
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] {
    if (_shown && _titleText) _titleText->SetText(_shown->TitleText());
  });
}

void TrophyView::OnDestroy() {
  _sequence.Kill();
  if (_languageListener) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
}

void TrophyView::ShowTrophy(Trophy& card) {
  _trophyQueue.emplace_back(&card);
  if (!_sequence.IsActive()) ShowNext();
}

// Cards that died while waiting are dropped from the front first, so the dereference below meets a
// live one.
void TrophyView::ShowNext() {
  while (!_trophyQueue.empty() && !_trophyQueue.front()) _trophyQueue.pop_front();
  if (_trophyQueue.empty()) return;
  Trophy& card = *_trophyQueue.front();
  _trophyQueue.pop_front();
  if (_icon && card._image) _icon->SetSprite(card._image->sprite());
  if (_titleText) _titleText->SetText(card.TitleText());
  // Kept after the card leaves the queue, because the language listener still needs its title.
  _shown = &card;
  _sequence.Kill();
  tween::Sequence sequence = tween::NewSequence();
  sequence.Append(tween::LocalMove(transform(), _endPoint, _showDuration));
  sequence.AppendInterval(_pauseDuration);
  sequence.Append(tween::LocalMove(transform(), _outPoint, _returnDuration).SetEase(tween::Ease::OutQuad));
  sequence.SetTarget(gameObject());
  sequence.OnComplete([this] { ShowNext(); });
  _sequence = sequence;
}

}  // namespace Items
