#pragma once
// The companies tab's buttons: the start-business button opens the catalog, either merger button
// (a small one beside it while a slot is free, a large one in its place otherwise) opens the
// mergers screen. Every opening of the mergers screen, and every balance change to 700000 or
// more, evaluates the four merger cards, so their badges follow a rich player's balance.
#include "core/signals/signal_bus.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"

class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SessionService;
}

namespace Companies {

class CompanyMerger;
class MyCompanies;

class CompaniesScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // The balance from which a change re-checks the mergers.
  static constexpr double kRecheckBalance = 700000;

  // ---- Set in the scene.
  engine::Ref<ui::Button> _startBusinessButton;
  engine::Ref<ui::Button> _businessMergersButtonSmall;
  engine::Ref<ui::Button> _businessMergersButtonLarge;
  engine::Ref<engine::GameObject> _startBusinessScreen;  // the catalog's canvas
  engine::Ref<engine::GameObject> _mergersScreen;
  engine::Ref<CompanyMerger> _companyMerger;

  void Construct(di::Container& container) override;
  void Start() override;
  void OnDestroy() override;

  void OpenStartBusinessScreen();
  void OpenMergersScreen();
  // The four recipes, in the order plastic surgery, clothing brand, holding company, space company.
  void CheckMergers();

 private:
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  PlayerWallet* _playerWallet = nullptr;
  MyCompanies* _myCompanies = nullptr;
  SignalBusLogic::SignalSubscription _balanceChanged;
};

}  // namespace Companies
