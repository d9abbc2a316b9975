#pragma once
// The player's coin holdings: one MyCoin row per coin held, and the value of them all. The
// holdings are not saved: at every launch each restored coin with coins missing from its market
// hands them back through "BuyCoins", and every purchase comes the same way.
#include <cstdint>
#include <map>
#include <vector>

#include "core/signals/signal_bus.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace ui {
class Text;
}

namespace Items {

struct CryptoCatalog;
class Cryptocurrency;
class MyCoin;
class MyCoinsProperties;

class MyCoins : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- set in the scene
  engine::Prefab _myCoinTemplate;
  MyCoinsProperties* _myCoinsProperties = nullptr;
  engine::GameObject* _listParent = nullptr;
  ui::Text* _portfolioText = nullptr;
  engine::GameObject* _emptyListObject = nullptr;

  void Construct(di::Container& container) override;
  // Subscribes before any start, so that it receives the holdings the exchange restores.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Σ Price × coins held over the holdings.
  float CoinPortfolio() const { return _coinPortfolio; }
  // The holdings by coin id.
  const std::map<int, MyCoin*>& Coins() const { return _coins; }

  void UpdatePortfolio();
  // Every row's change after a price step, then the value and the open panel.
  void UpdateDiffernceAllMyCoins();
  void OpenMyStockProperties(MyCoin* myCoin);

 private:
  void SignalBus_BuyCoins(Cryptocurrency* coin, int64_t count);
  void SignalBus_RemoveCoin(int id);
  void CheckAllCryptoBought();
  void ShowEmptyList();

  const CryptoCatalog* _catalog = nullptr;
  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;
  float _coinPortfolio = 0;
  std::map<int, MyCoin*> _coins;
  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
};

}  // namespace Items
