// The wallet and the asset holdings it totals, with a balance label at the top of every main
// screen.
#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/my_coins.h"
#include "assets/real_estate/my_property.h"
#include "assets/stocks/my_shares.h"
#include "economy/wallet/player_wallet.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

void BuildWallet(MainSceneParts& parts) {
  engine::Scene& scene = *parts.scene;
  DIInstallers::BindInstaller& installer = parts.installer;

  PlayerWallet& wallet = scene.CreateGameObject("PlayerWallet").AddComponent<PlayerWallet>();
  for (ui::Canvas* canvas : parts.menuCanvases) {
    // Empty canvas slots are skipped, so the balance labels can be fewer than the canvases and
    // their indexes need not match.
    if (!canvas) continue;
    // Anchor and pivot are both the top centre, so the label hangs from the canvas's top edge,
    // covering 24 to 108 units below it.
    const build::Place top{.anchor = {0.5f, 1}, .position = {0, -24}, .size = {1000, 84}, .pivot = {0.5f, 1}};
    wallet._balanceTexts.emplace_back(
        &build::MakeText(canvas->gameObject(), "BalanceText", top, "", 60, build::palette::Gold));
  }
  installer._wallet = &wallet;

  // Each holding gets a scene object of its own, and the installer keeps only a reference to the
  // component on it.
  installer._myShares = &scene.CreateGameObject("MyShares").AddComponent<Items::MyShares>();
  installer._myProperty = &scene.CreateGameObject("MyProperty").AddComponent<Items::MyProperty>();
  installer._myCoins = &scene.CreateGameObject("MyCoins").AddComponent<Items::MyCoins>();
  installer._cryptoExchange = &scene.CreateGameObject("CryptoExchange").AddComponent<Items::CryptoExchange>();
}

}  // namespace scenes
