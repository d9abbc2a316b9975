#pragma once
// What the possession screens share for their card lists: the cheapest first (each card's
// position among its siblings follows), taking a card out of its list, and their page tabs.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/format/format_utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ref_setters.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

// Sorted by the price member, ascending; then every card's sibling position is its index.
template <class Card>
void SortByPrice(std::vector<Card*>& list, std::type_identity_t<float Card::*> price) {
  std::stable_sort(list.begin(), list.end(), [price](const Card* a, const Card* b) { return a->*price < b->*price; });
  for (size_t i = 0; i < list.size(); ++i) list[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
}

// Removes the card from the list and destroys its object; false when the list lacks it.
template <class Card>
bool TakeCard(std::vector<Card*>& list, Card& card) {
  auto it = std::find(list.begin(), list.end(), &card);
  if (it == list.end()) return false;
  list.erase(it);
  engine::Destroy(&card.gameObject());
  return true;
}

template <class Card>
bool Holds(const std::vector<Card*>& list, const Card& card) {
  return std::find(list.begin(), list.end(), &card) != list.end();
}

// The button's clicks run the action on the target while it exists.
template <class T, class F>
void OnClick(const engine::Ref<ui::Button>& button, T* target, F action) {
  if (ui::Button* b = button.get())
    b->onClick.AddListener([self = engine::Ref<T>(target), action] {
      if (T* t = self.get()) action(*t);
    });
}

// A page's tab: the shown page's button in `activeColor` with black text, the other's in
// `inactiveColor` with grey text ("#8E8E93").
inline void StyleTab(const engine::Ref<ui::Button>& button, const engine::Ref<ui::Text>& text, bool shown,
                     engine::Color activeColor, engine::Color inactiveColor) {
  if (ui::Button* b = button.get())
    if (auto* image = b->gameObject().GetComponent<ui::Image>()) image->SetColor(shown ? activeColor : inactiveColor);
  if (ui::Text* t = text.get()) t->SetColor(shown ? engine::Color::Black() : engine::Color::FromRgba8(0x8E, 0x8E, 0x93));
}

using ui::SetText;

// Money as the possession screens show it: metric suffix, two decimals, "$".
inline std::string PossessionMoney(float amount) {
  return Extensions::FormatUtility::FormatWithMetricSuffix(amount, "N2", "$");
}

}  // namespace Items
