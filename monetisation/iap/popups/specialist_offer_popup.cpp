/*
 * Decides whether a trigger may open a specialist offer, shows it, and follows it until it is
 * refused, bought or left. TryShow reports the trigger and passes successful ones to TryOpenOffer,
 * whose checks must all pass before the _current fields are filled. A non-null _currentConfig
 * means an offer is in progress, even while its visual is hidden behind the shop, and the button
 * and store handlers do nothing without it. The launch limit and the cooldowns live in _saveData,
 * which is written when an offer opens or a cooldown starts.
 */
#include "monetisation/iap/popups/specialist_offer_popup.h"

#include <algorithm>
#include <cctype>

#include "core/analytics/analytic_events_service.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/time/session_service.h"
#include "core/time/time_service.h"
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/purchase_states.h"
#include "monetisation/iap/shop/iap_shop_ui.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace IAP::UI {

using Configs::SpecialistType;

std::string SpecialistOfferNames::GetSpecialistId(SpecialistType specialist) {
  switch (specialist) {
    case SpecialistType::Mechanic: return "mechanic";
    case SpecialistType::Medic: return "medic";
    case SpecialistType::Logistician: return "logistics_manager";
    case SpecialistType::Engineer: return "engineer";
    case SpecialistType::BusinessAnalyst: return "business_analyst";
  }
  // A value outside the enumeration has no name; its number stands for it.
  return std::to_string(static_cast<int>(specialist));
}

// The save and time services are required and used without a null check. The others may be null,
// so each use tests them first.
void SpecialistOfferPopup::Construct(di::Container& container) {
  _iapController = container.TryResolve<IAPController>();
  _specialistsState = container.TryResolve<IAPSpecialistsState>();
  _saveDataService = &container.Resolve<Services::SaveDataService>();
  _timeService = &container.Resolve<Services::TimeService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _remoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
  _analytics = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

void SpecialistOfferPopup::Awake() {
  if (ui::Button* close = _closeButton.get()) close->onClick.AddListener([this] { OnCloseClicked(); });
  if (ui::Button* buy = _buyButton.get()) buy->onClick.AddListener([this] { OnBuyClicked(); });
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] {
    // RefreshTexts dereferences _currentConfig, so a language change between offers must be
    // ignored here.
    if (_currentConfig) RefreshTexts();
  });
}

void SpecialistOfferPopup::Start() {
  EnsureLoaded();
  if (IAPController* c = _iapController) {
    _completedId = c->PurchaseCompleted.Add([this](const std::string& id) {
      if (IsCurrentProduct(id)) ClearCurrentOffer();
    });
    _cancelledId = c->PurchaseCancelled.Add([this](const std::string& id) {
      if (!IsCurrentProduct(id)) return;
      // The cooldown must start before the clear, which resets _currentSpecialist to Mechanic and
      // would put the cooldown on the wrong specialist.
      StartCooldown();
      ClearCurrentOffer();
    });
    // A failed purchase leaves the offer as it is: the player may try again in the shop.
  }
  // Keeps the shop that was subscribed to, so that OnDestroy removes the handler from that one
  // even if _shopScreen has been reassigned.
  _subscribedShop = _shopScreen;
  if (IAPShopUI* shop = _subscribedShop.get())
    _shopClosedId = shop->Closed.Add([this] {
      // Leaving the shop ends the offer without a cooldown. After a completed or cancelled
      // purchase the offer is already cleared and nothing is left to do.
      if (_currentConfig) ClearCurrentOffer();
    });
}

void SpecialistOfferPopup::OnDestroy() {
  loc::Localization::Current().LanguageChanged().Remove(_languageChangedId);
  if (IAPController* c = _iapController) {
    c->PurchaseCompleted.Remove(_completedId);
    c->PurchaseCancelled.Remove(_cancelledId);
  }
  if (IAPShopUI* shop = _subscribedShop.get()) shop->Closed.Remove(_shopClosedId);
}

// Tells whether the offer is visible, not whether one is in progress: after a buy click this is
// false while _currentConfig is still set.
bool SpecialistOfferPopup::IsOpened() const {
  const engine::GameObject* visual = _visual.get();
  return visual && visual->activeInHierarchy();
}

bool SpecialistOfferPopup::IsRemoteEnabled() const { return _remoteConfig && _remoteConfig->IsSpecialistsEnabled(); }

void SpecialistOfferPopup::TryShowForBusiness(Companies::BusinessType businessType, std::string_view businessId,
                                              const std::string& triggerId, bool success) {
  if (!IsRemoteEnabled()) return;
  SpecialistType specialist{};
  if (!IAPSpecialistsState::TryGetSpecialistForBusiness(businessType, specialist)) return;
  TryShow(specialist, std::string(businessId), triggerId, success);
}

void SpecialistOfferPopup::TryShow(SpecialistType specialist, const std::string& businessId,
                                   const std::string& triggerId, bool success) {
  if (!IsRemoteEnabled()) return;
  // Logged before the ownership, launch and cooldown checks, so a trigger counts even when no
  // offer can follow. A failed action for Medic logs "medic" with "failed" and opens nothing.
  if (_analytics)
    _analytics->LogEvent("specialist_popup_trigger",
                         {{"specialist_id", SpecialistOfferNames::GetSpecialistId(specialist)},
                          {"business_id", businessId},
                          {"trigger_id", triggerId},
                          {"result", std::string(success ? SpecialistOfferNames::Success : SpecialistOfferNames::Failed)}});
  if (success) TryOpenOffer(specialist, businessId, triggerId);
}

void SpecialistOfferPopup::EnsureLoaded() {
  if (!_saveData) _saveData = Services::LoadSpecialistOfferData(*_saveDataService);
}

// Finds the specialist's entry or appends one with no cooldown and no shows. Needs _saveData
// loaded. The reference points into a vector, so a later call that appends another specialist can
// invalidate it.
SpecialistOfferStateData& SpecialistOfferPopup::StateOf(SpecialistType specialist) {
  auto& states = _saveData->SpecialistStates;
  auto it = std::find_if(states.begin(), states.end(),
                         [specialist](const SpecialistOfferStateData& s) { return s.Specialist == specialist; });
  if (it != states.end()) return *it;
  return states.emplace_back(SpecialistOfferStateData{specialist, 0, 0});
}

void SpecialistOfferPopup::TryOpenOffer(SpecialistType specialist, const std::string& businessId,
                                        const std::string& triggerId) {
  EnsureLoaded();
  if (!IsRemoteEnabled() || !_iapController || !_iapController->IsShopEnabled()) return;
  if (!_specialistsState || _specialistsState->IsPurchased(specialist)) return;
  // Without a session service the number is 0, which still differs from the -1 of a new record.
  const int session = _sessionService ? _sessionService->SessionNumber() : 0;
  if (_saveData->LastShownSessionNumber == session) return;
  // The end second itself is allowed: with a cooldown until 5000, an offer is refused at 4999 and
  // passes at 5000. A new entry holds 0 and passes.
  if (_timeService->CurrentTime().UnixSeconds() < StateOf(specialist).CooldownUntilUnix) return;
  IAPSpecialistsState::ConfigPtr config;
  // This is the last check, and nothing has been counted yet, so a specialist without an offer
  // image does not use up the launch's one offer.
  if (!_specialistsState->TryGetSpecialistOfferConfig(specialist, config) || !config || config->OfferImage.empty())
    return;

  SpecialistOfferStateData& state = StateOf(specialist);
  // Raised before it is copied and reported, so the first offer of a specialist is logged with
  // show_number 1.
  ++state.ShowNumber;
  _currentConfig = config;
  _currentSpecialist = specialist;
  _currentBusinessId = businessId;
  _currentTriggerId = triggerId;
  _currentShowNumber = state.ShowNumber;
  // One number serves all specialists: an offer for the Medic also blocks one for the Engineer
  // until the session number changes.
  _saveData->LastShownSessionNumber = session;
  Save();
  RefreshTexts();
  if (ui::Button* buy = _buyButton.get()) buy->SetInteractable(true);
  if (engine::GameObject* visual = _visual.get()) {
    visual->SetActive(true);
    visual->transform().SetAsLastSibling();
  }
  SendOfferEvent("specialist_popup_shown");
}

// Needs a current offer. Looks the keys up again on each call, which is why it serves both opening
// and a language change.
void SpecialistOfferPopup::RefreshTexts() {
  const Configs::IAPSpecialistsConfig& c = *_currentConfig;
  const loc::Localization& l = loc::Localization::Current();
  if (ui::Text* t = _nameText.get()) t->SetText(l.GetText(c.NameLocalizationKey));
  if (ui::Text* t = _specialtyText.get()) t->SetText(l.GetText(c.SpecialtyLocalizationKey));
  if (ui::Text* t = _descriptionText.get()) t->SetText(l.GetText(c.DescriptionForBusinessLocalizationKey));
  if (ui::Text* t = _upgradesText.get()) t->SetText(l.GetText(c.SpecialistUpgradesDescriptionKey));
  if (ui::Image* image = _specialistImage.get()) image->SetSprite(c.OfferImage);
}

// Reads the _current fields, so it has to run before ClearCurrentOffer empties them.
void SpecialistOfferPopup::SendOfferEvent(const std::string& eventName) {
  if (!_currentConfig || !_analytics) return;
  _analytics->LogEvent(eventName, {{"specialist_id", SpecialistOfferNames::GetSpecialistId(_currentSpecialist)},
                                   {"business_id", _currentBusinessId},
                                   {"trigger_id", _currentTriggerId},
                                   {"show_number", static_cast<int32_t>(_currentShowNumber)}});
}

void SpecialistOfferPopup::OnCloseClicked() {
  if (!_currentConfig) return;
  SendOfferEvent("specialist_popup_closed");
  StartCooldown();
  ClearCurrentOffer();
}

void SpecialistOfferPopup::OnBuyClicked() {
  if (!_currentConfig) return;
  // Checked before anything changes: without a shop the offer stays open and no click is reported.
  IAPShopUI* shop = _shopScreen.get();
  if (!shop) {
    engine::Log::Error("[SpecialistOfferPopup] Shop screen reference is missing.");
    return;
  }
  SendOfferEvent("specialist_popup_buy_clicked");
  // Only the visual is hidden. The _current fields stay set so that the store's answer can still
  // be matched to this offer.
  if (engine::GameObject* visual = _visual.get()) visual->SetActive(false);
  shop->OpenSpecialist(_currentSpecialist);
}

// The controller's events carry a product id that need not belong to this offer, so a purchase of
// another product must not end it.
bool SpecialistOfferPopup::IsCurrentProduct(const std::string& productId) const {
  return _currentConfig && productId == _currentConfig->AndroidProductId;
}

void SpecialistOfferPopup::StartCooldown() {
  EnsureLoaded();
  // With the default 24 hours, a refusal at Unix second 1,000,000 blocks this specialist until
  // 1,086,400. A new refusal replaces the earlier end time.
  const base::DateTime until = _timeService->CurrentTime() + base::TimeSpan::FromHours(_cooldownHours);
  StateOf(_currentSpecialist).CooldownUntilUnix = until.UnixSeconds();
  Save();
}

void SpecialistOfferPopup::ClearCurrentOffer() {
  if (engine::GameObject* visual = _visual.get()) visual->SetActive(false);
  if (ui::Button* buy = _buyButton.get()) buy->SetInteractable(true);
  _currentConfig = nullptr;
  // Mechanic is only the default here and also a real specialist, so test _currentConfig to learn
  // whether an offer is current.
  _currentSpecialist = SpecialistType::Mechanic;
  _currentBusinessId.clear();
  _currentTriggerId.clear();
  _currentShowNumber = 0;
}

// Dereferences _saveData, so callers run EnsureLoaded first, as TryOpenOffer and StartCooldown do.
void SpecialistOfferPopup::Save() { Services::SaveSpecialistOfferData(*_saveDataService, *_saveData); }

}  // namespace IAP::UI
