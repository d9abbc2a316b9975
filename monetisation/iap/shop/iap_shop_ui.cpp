/*
 * Runs the shop screen: it decides which sections show, scrolls to a requested one and keeps the
 * special offers' buy times. Awake subscribes and loads the times once, each opening refreshes the
 * view through OnEnable, and closing saves through OnDisable. _buytimes runs parallel to
 * _specialOffers by index and is the shared state behind loading, buying and saving. The open
 * methods activate the object first and leave the scrolling to a routine that runs a frame later.
 */
#include "monetisation/iap/shop/iap_shop_ui.h"

#include <algorithm>

#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/shop/shop_buttons.h"
#include "monetisation/iap/shop/shop_save.h"
#include "platform/localization/localization.h"
#include "platform/ui/canvas.h"

namespace IAP::UI {

using namespace SignalBusLogic;

namespace {
void SetShown(const engine::Ref<engine::RectTransform>& section, bool shown) {
  if (engine::RectTransform* rect = section.get()) rect->gameObject().SetActive(shown);
}
}  // namespace

// Uses TryResolve, so any service may be null and each use below checks for that.
void IAPShopUI::Construct(di::Container& container) {
  _adsRemoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _iAPController = container.TryResolve<IAPController>();
  _playerWallet = container.TryResolve<PlayerWallet>();
}

void IAPShopUI::Awake() {
  _ticketsChanged = SignalBus<SignalArgs<int>>::SubscribeScoped(SignalNames::CHANGE_TICKETS_COUNT,
                                                                 [this](const SignalArgs<int>&) { UpdateLocalization(); });
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
  // Gives every offer a zero entry before LoadBuyTimes, which indexes by offer and may find no
  // saved record to fill the list.
  _buytimes.assign(_specialOffers.size(), 0);
  // Each subscription is stored with its button's Ref, so OnDestroy can remove it by id and skip a
  // button that no longer resolves.
  for (const auto& offer : _specialOffers)
    if (ShopButtons::IAPButtonBase* button = offer.get())
      _offerSubscriptions.emplace_back(
          offer, button->PurchaseCompleted.Add([this](ShopButtons::IAPButtonBase& sender, base::DateTime buyTime) {
            SpecialOffer_PurchaseCompleted(sender, buyTime);
          }));
  LoadBuyTimes();
}

void IAPShopUI::OnDestroy() {
  _ticketsChanged.Reset();
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
  for (auto& [offer, id] : _offerSubscriptions)
    if (ShopButtons::IAPButtonBase* button = offer.get()) button->PurchaseCompleted.Remove(id);
  _offerSubscriptions.clear();
}

void IAPShopUI::LoadBuyTimes() {
  std::optional<SaveWrappers::ShopData> data;
  if (_saveDataService) data = Services::LoadShopData(*_saveDataService);
  if (data) {
    // A record from another list of offers: the offers it lacks were never bought, and the entries
    // beyond the list are kept for the offers that may come back.
    _buytimes = std::move(data->BuyTimes);
    // Only ever grows the list. Two saved times with four offers become four entries, the last two
    // 0; five saved times with three offers stay five, and the next save writes all five back.
    if (_buytimes.size() < _specialOffers.size()) _buytimes.resize(_specialOffers.size(), 0);
  }
  // Every offer gets its time, so one never bought shows as on sale at once.
  for (size_t i = 0; i < _specialOffers.size(); ++i)
    if (ShopButtons::IAPButtonBase* offer = _specialOffers[i].get()) offer->LoadSpecialOfferBuyTime(_buytimes[i]);
}

void IAPShopUI::SaveBuyTimes() {
  if (_saveDataService) Services::SaveShopData(*_saveDataService, _buytimes);
}

// The sender is matched by address to find its index; a button outside _specialOffers is ignored.
void IAPShopUI::SpecialOffer_PurchaseCompleted(ShopButtons::IAPButtonBase& sender, base::DateTime buyTime) {
  const auto it = std::find_if(_specialOffers.begin(), _specialOffers.end(),
                               [&](const auto& offer) { return offer.get() == &sender; });
  if (it == _specialOffers.end()) return;
  // Whole seconds toward zero.
  const int64_t micros = buyTime.UnixMicroseconds();
  // Integer division drops the fraction: 1,999,999 microseconds is stored as 1 second.
  _buytimes[static_cast<size_t>(it - _specialOffers.begin())] = micros / 1'000'000;
  // Saved at once: a sold-out offer stays sold out even when the game ends before the shop closes.
  SaveBuyTimes();
}

void IAPShopUI::OnEnable() {
  ResetScrollRect();
  SetSectionsVisibility();
  UpdateLocalization();
}

// Saves before raising Closed, so listeners run after the times have been handed to the save
// service.
void IAPShopUI::OnDisable() {
  SaveBuyTimes();
  Closed.Invoke();
}

// Saves on the way to the background, since a mobile system may end a paused game without further
// notice.
void IAPShopUI::OnApplicationPause(bool paused) {
  if (paused) SaveBuyTimes();
}

void IAPShopUI::SetSectionsVisibility() {
  // Without a controller every section it governs is hidden; the specialists section depends on
  // the remote config instead.
  const IAPController* c = _iAPController;
  SetShown(_permanentBoostContainer, c && c->IsPermanentBonusAvailable());
  SetShown(_specialOffersContainer, c && c->IsSpecialOffersEnabled());
  SetShown(_acceleratingItemsContainer, c && c->IsAutoClickerAvailable());
  SetShown(_starterPackContainer, c && c->IsStarterPackAvailable());
  SetShown(_noAdsContainer, c && c->IsNoAdsAvailable());
  SetShown(_rewardSkipsContainer, c && c->IsRewardAdSkipAvailable());
  SetShown(_specialistsContainer, _adsRemoteConfig && _adsRemoteConfig->IsSpecialistsEnabled());
  // Has to follow the calls above, because each shortcut copies its section's fresh active flag. A
  // shortcut with no section is hidden.
  for (auto& [section, tab] : _sectionTabs)
    if (engine::GameObject* shortcut = tab.get()) shortcut->SetActive(section && section->gameObject().activeSelf());
}

// Serves both the ticket signal and the language change, so it reads the count from the wallet and
// not from the signal. Without a wallet it shows 0.
void IAPShopUI::UpdateLocalization() {
  ui::Text* label = _ticketsText.get();
  if (!label) return;
  const int tickets = _playerWallet ? _playerWallet->Tickets() : 0;
  label->SetText(base::StrFormat("{0} {1}", loc::Localization::Current().GetText("ShopScreen.Tickets.YouHavePrefix"),
                                 tickets));
}

void IAPShopUI::ResetScrollRect() {
  if (ui::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
}

// Deactivating the object leads to OnDisable, so a swipe saves and raises Closed like any other
// way of closing.
void IAPShopUI::ScreenSwipeListener_Swipped(SwipeDirection direction) {
  if (direction == SwipeDirection::Left) gameObject().SetActive(false);
}

void IAPShopUI::OpenAndScrollTo(engine::RectTransform* target) {
  gameObject().SetActive(true);
  StartCoroutine(ScrollTo(target, -1));
}

// The index found in _specialistButtons is later passed to the carousel as its element number, so
// the two must be in the same order. If no button matches, it stays -1 and only the section scroll
// happens.
void IAPShopUI::OpenSpecialist(Configs::SpecialistType specialist) {
  int index = -1;
  for (size_t i = 0; i < _specialistButtons.size(); ++i) {
    const ShopButtons::IAPButtonSpecialist* button = _specialistButtons[i].get();
    if (button && button->Specialist() == specialist) {
      index = static_cast<int>(i);
      break;
    }
  }
  gameObject().SetActive(true);
  StartCoroutine(ScrollTo(_specialistsContainer, index));
}

// The target is a Ref taken by value, because the routine outlives the call that started it; it is
// resolved only after the wait, when the section may be gone.
engine::Routine IAPShopUI::ScrollTo(engine::Ref<engine::RectTransform> target, int specialistIndex) {
  // Opening runs OnEnable, which resets the scroll to the top and changes which sections show;
  // waiting a frame puts this scroll after both.
  co_await engine::NextFrame{};
  engine::RectTransform* content = _content.get();
  engine::RectTransform* section = target.get();
  if (content && section) {
    // Half the viewport is subtracted to bring the section's anchor to the middle. With y at -1200
    // and a viewport of 800 the content moves to 800, if it is at least that tall; with y at -300
    // the result is -100, raised to 0.
    const float viewportHeight = _viewport ? _viewport->rect().height : 0;
    const float y = std::clamp(std::abs(section->anchoredPosition.y) - viewportHeight * 0.5f, 0.0f,
                               content->rect().height);
    content->anchoredPosition = {content->anchoredPosition.x, y};
  }
  if (specialistIndex < 0) co_return;
  // Brings the layout up to date before the carousel is asked to move to a card.
  ui::Canvas::ForceUpdateCanvases();
  if (Game::UI::Components::ScrollSnap* carousel = _specialistsScrollSnap.get()) carousel->SelectElement(specialistIndex);
}

}  // namespace IAP::UI
