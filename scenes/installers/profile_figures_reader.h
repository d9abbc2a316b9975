#pragma once
// The profile's figures, read from their keepers: the wallet, the tap income, the businesses,
// the shares, the real estate, the coins and the items hub. The scene binds it for the profile,
// which sits below most of them.
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "progression/profile/profile_figures.h"

class Income;
class PlayerWallet;
namespace Companies {
class MyCompanies;
}
namespace Items {
class CryptoExchange;
class MyCoins;
class MyProperty;
class MyShares;
}  // namespace Items
namespace Screens {
class ItemsMainScreen;
}

namespace DIInstallers {

class ProfileFiguresReader : public Items::IProfileFigures {
 public:
  explicit ProfileFiguresReader(di::Container& container);

  // A keeper missing from the scene counts 0 in every figure it keeps.
  Items::ProfileFigures Read() override;

 private:
  engine::Ref<PlayerWallet> _wallet;
  engine::Ref<Income> _income;
  engine::Ref<Companies::MyCompanies> _myCompanies;
  engine::Ref<Items::MyShares> _myShares;
  engine::Ref<Items::MyProperty> _myProperty;
  engine::Ref<Items::MyCoins> _myCoins;
  engine::Ref<Items::CryptoExchange> _cryptoExchange;
  engine::Ref<Screens::ItemsMainScreen> _itemsMainScreen;
};

}  // namespace DIInstallers
