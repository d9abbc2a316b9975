#pragma once
// The merger checker: evaluates the four recipes against the portfolio, each updating its card.
// A recipe picks its ingredients among the businesses owned, in portfolio order (among equals
// the first): the clothing brand a three-star store, a one-star factory and the first fleet with
// enough vehicles of both types; the holding company the bank of the highest level and the share
// portfolio's value; the space company the construction firm that earned most, a two-star factory
// and a fleet; the plastic-surgery clinic a hospital and a beauty salon. The kinds it reads are
// found by their capabilities (companies/capabilities.h), so later kinds join without a change here.
#include "companies/mergers/merger_cards.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

class PlayerWallet;
namespace Items {
class MyShares;
}

namespace Companies {

class MyCompanies;

class CompanyMerger : public engine::Behaviour, public di::IInjectable {
 public:
  // ---- Set in the scene.
  engine::Ref<PlasticSurgery> _plasticSurgery;
  engine::Ref<ClothingBrand> _clothingBrand;
  engine::Ref<HoldingCompany> _holdingCompany;
  engine::Ref<SpaceAgency> _spaceAgency;

  // The portfolio, the wallet and the shares; each optional (a recipe without them fails).
  void Construct(di::Container& container) override;
  // Gives each card its recipe, run again at purchase.
  void Awake() override;

  // Each evaluates one recipe, updates its card and answers whether the merger is possible.
  bool CheckCanMergePlasticSurgery();
  bool CheckCanMergeClothingBrand();
  bool CheckCanMergeHoldingCompany();
  bool CheckCanMergeSpaceAgency();
  // Whether the wallet can pay the card's price.
  bool CheckCanBuyPlasticSurgery() const;
  bool CheckCanBuyClothingBrand() const;
  bool CheckCanBuyHoldingCompany() const;
  bool CheckCanBuySpaceAgency() const;
  // Evaluates all four cards; true when any merger is possible.
  bool HasAnyMerge();

 private:
  bool CanPay(const MergerCard* card) const;

  MyCompanies* _myCompanies = nullptr;
  PlayerWallet* _playerWallet = nullptr;
  Items::MyShares* _myShares = nullptr;
};

}  // namespace Companies
