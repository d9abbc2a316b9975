/*
 * Shows a specialist's details in one of three bubbles and points its tail at the anchor that was
 * tapped. The open methods all pass through OpenInMode, which stores the content and mode that the
 * text and placement code then read. ShowPopup must fill and lay out the bubble before Place,
 * because placement depends on its final size. Close clears the stored state.
 */
#include "monetisation/iap/popups/specialist_info_popup.h"

#include <algorithm>

#include "monetisation/iap/product_configs.h"
#include "platform/base/strformat.h"
#include "platform/localization/localization.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace IAP::UI {

using engine::Vector2;

void SpecialistInfoPopup::Awake() {
  if (ui::Button* close = _closeAreaButton.get()) close->onClick.AddListener([this] { Close(); });
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] {
    // Close resets the config, so a language change while closed has nothing to translate.
    if (!_currentConfig) return;
    if (ui::Text* text = BubbleOf(_currentMode).text) text->SetText(InfoText());
  });
  SetBubblesActive(false);
  if (engine::GameObject* visual = _visual.get()) visual->SetActive(false);
}

void SpecialistInfoPopup::OnDestroy() { loc::Localization::Current().LanguageChanged().Remove(_languageChangedId); }

// Gathers the scene references of one mode, so the other methods need no switch of their own. Card
// leaves the switch and shares the final return, which also serves as the fallback for an unknown
// value. The pointers may be null, and callers test them.
SpecialistInfoPopup::Bubble SpecialistInfoPopup::BubbleOf(PopupMode mode) const {
  switch (mode) {
    case PopupMode::Business:
      return {_businessBubbleRect.get(), _businessTailRect.get(), _businessDescriptionText.get(), _businessOffset};
    case PopupMode::Investment:
      return {_investmentBubbleRect.get(), _investmentTailRect.get(), _investmentDescriptionText.get(),
              _investmentOffset};
    case PopupMode::Card:
      break;
  }
  return {_cardBubbleRect.get(), _cardTailRect.get(), _cardDescriptionText.get(), _cardOffset};
}

void SpecialistInfoPopup::Open(ConfigPtr config, engine::RectTransform* anchor) {
  OpenInMode(PopupMode::Card, std::move(config), anchor, {}, {});
}

void SpecialistInfoPopup::OpenForBusiness(ConfigPtr config, engine::RectTransform* anchor,
                                          const std::string& detailsLocalizationKey,
                                          std::vector<std::string> detailsArguments) {
  OpenInMode(PopupMode::Business, std::move(config), anchor, detailsLocalizationKey, std::move(detailsArguments));
}

void SpecialistInfoPopup::OpenForInvestment(ConfigPtr config, engine::RectTransform* anchor,
                                            const std::string& detailsLocalizationKey,
                                            std::vector<std::string> detailsArguments) {
  OpenInMode(PopupMode::Investment, std::move(config), anchor, detailsLocalizationKey, std::move(detailsArguments));
}

void SpecialistInfoPopup::OpenInMode(PopupMode mode, ConfigPtr config, engine::RectTransform* anchor,
                                     const std::string& key, std::vector<std::string> arguments) {
  // A missing config or anchor leaves the popup exactly as it is, including one that is already
  // open.
  if (!config || !anchor) return;
  // The state is complete before ShowPopup, which picks the bubble by mode and builds the text
  // from these fields.
  _currentConfig = std::move(config);
  _currentMode = mode;
  _currentDetailsLocalizationKey = key;
  _currentDetailsArguments = std::move(arguments);
  ShowPopup(*anchor);
}

void SpecialistInfoPopup::Close() {
  if (engine::GameObject* visual = _visual.get()) visual->SetActive(false);
  SetBubblesActive(false);
  _currentConfig = nullptr;
  _currentDetailsLocalizationKey.clear();
  _currentDetailsArguments.clear();
  _currentMode = PopupMode::Card;
}

bool SpecialistInfoPopup::IsOpened() const {
  const engine::GameObject* visual = _visual.get();
  return visual && visual->activeInHierarchy();
}

void SpecialistInfoPopup::SetBubblesActive(bool active) {
  for (PopupMode mode : {PopupMode::Card, PopupMode::Business, PopupMode::Investment})
    if (engine::RectTransform* bubble = BubbleOf(mode).bubble) bubble->gameObject().SetActive(active);
}

// Needs a non-null _currentConfig: OpenInMode stores one before showing, and the language handler
// returns early without one.
std::string SpecialistInfoPopup::InfoText() const {
  const loc::Localization& l = loc::Localization::Current();
  const Configs::IAPSpecialistsConfig& c = *_currentConfig;
  std::string text = l.GetText(c.NameLocalizationKey) + "\n" + l.GetText(c.SpecialtyLocalizationKey) + "\n" +
                     l.GetText(c.DescriptionForBusinessLocalizationKey);
  // Details belong to the business and investment modes only. An empty key or an empty formatted
  // result adds no line, so the text does not end in a stray line break.
  if (_currentMode != PopupMode::Card && !_currentDetailsLocalizationKey.empty()) {
    const std::string details =
        base::StrFormatV(l.GetText(_currentDetailsLocalizationKey), _currentDetailsArguments);
    if (!details.empty()) text += "\n" + details;
  }
  return text;
}

void SpecialistInfoPopup::ShowPopup(engine::RectTransform& anchor) {
  const Bubble bubble = BubbleOf(_currentMode);
  // Reopening in another mode without a Close must also hide the previous bubble, so all three are
  // set here.
  for (PopupMode mode : {PopupMode::Card, PopupMode::Business, PopupMode::Investment})
    if (engine::RectTransform* b = BubbleOf(mode).bubble) b->gameObject().SetActive(mode == _currentMode);
  engine::GameObject* visual = _visual.get();
  if (visual) visual->SetActive(true);
  if (bubble.text) bubble.text->SetText(InfoText());
  if (visual) visual->transform().SetAsLastSibling();
  // The bubble takes its final size from its text before it is placed.
  ui::Canvas::ForceUpdateCanvases();
  if (bubble.bubble) ui::LayoutRebuilder::ForceRebuild(*bubble.bubble);
  ui::Canvas::ForceUpdateCanvases();
  if (bubble.bubble) Place(bubble, anchor);
}

// Puts the bubble at the anchor's edge, keeps it inside the popup area, then slides the tail back
// towards the anchor. If the area, a canvas or the point conversion is missing, the bubble stays
// where it was.
void SpecialistInfoPopup::Place(const Bubble& b, engine::RectTransform& anchor) const {
  engine::RectTransform* area = _popupAreaRect.get();
  if (!area || !anchor.GetComponentInParent<ui::Canvas>() || !area->GetComponentInParent<ui::Canvas>()) return;
  // World space is the screen's pixel space: the anchor edge's midpoint is already a screen point.
  const engine::Rect a = anchor.WorldRect();
  Vector2 screenPoint = a.Center();
  // One coordinate of the centre moves to an edge: the top for a card, the right for a business,
  // the left for an investment. An anchor at x 100, y 200, 80 wide and 40 high has its centre at
  // (140, 220) and gives (140, 240), (180, 220) or (100, 220).
  switch (_currentMode) {
    case PopupMode::Card: screenPoint.y = a.yMax(); break;
    case PopupMode::Business: screenPoint.x = a.xMax(); break;
    case PopupMode::Investment: screenPoint.x = a.x; break;
  }
  Vector2 anchorPoint;
  if (!area->ScreenPointToLocalPointInRectangle(screenPoint, anchorPoint)) return;

  const engine::Rect bounds = area->rect();
  const Vector2 size = b.bubble->rect().Size();
  const Vector2 pivot = b.bubble->pivot;
  Vector2 position = anchorPoint + b.offset;
  // The pivot splits the bubble's size between both sides, so the limits keep its edges, not just
  // its pivot, inside the area. With bounds from -500 to 500, a width of 200 and a pivot of 0.5, x
  // may run from -400 to 400, and a wanted 450 becomes 400.
  position.x = std::clamp(position.x, bounds.x + size.x * pivot.x, bounds.x + bounds.width - size.x * (1 - pivot.x));
  position.y = std::clamp(position.y, bounds.y + size.y * pivot.y, bounds.y + bounds.height - size.y * (1 - pivot.y));
  const engine::Vector3 current = b.bubble->localPosition();
  // The position was worked out in the area's local space but is set in that of the bubble's
  // parent, so the two spaces must match. Depth is kept.
  b.bubble->SetLocalPosition({position.x, position.y, current.z});

  engine::RectTransform* tail = b.tail;
  if (!tail) return;
  const engine::Vector3 at = tail->localPosition();
  const Vector2 tailSize = tail->rect().Size();
  // The tail makes up for the shift that clamping caused. With the anchor at x 450, no offset and
  // the bubble held at 400, the tail moves 50 to the right. A 200 wide bubble with a 20 wide tail
  // allows up to 90 either way.
  if (_currentMode == PopupMode::Card) {
    const float limit = std::max(0.0f, (size.x - tailSize.x) / 2);
    tail->SetLocalPosition({std::clamp(anchorPoint.x - position.x, -limit, limit), at.y, at.z});
  } else {
    // Side bubbles slide the tail vertically instead and keep its x. A tail taller than the bubble
    // gets a limit of 0, which keeps the clamp range valid and holds the tail at y 0.
    const float limit = std::max(0.0f, (size.y - tailSize.y) / 2);
    tail->SetLocalPosition({at.x, std::clamp(anchorPoint.y - position.y, -limit, limit), at.z});
  }
}

}  // namespace IAP::UI
