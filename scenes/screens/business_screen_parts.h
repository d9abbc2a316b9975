#pragma once
// What every business kind's screen and row share in the main scene: the screen's frame (the
// kind's backdrop, the balance, the back and info buttons) and the row's card in the portfolio's
// list (icon, name, kind, income, specialist, badge).
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "scenes/build/ui_builder.h"

namespace Companies {
class MyCompany;
}

namespace scenes {

struct MainSceneParts;

// Centred at the top of its parent, `y` below it.
constexpr build::Place Top(float y, engine::Vector2 size) { return {{0.5f, 1}, {0, y}, size, {0.5f, 1}}; }
// An image that catches no taps.
ui::Image& MakeDecoration(engine::GameObject& parent, const std::string& name, const build::Place& place,
                          engine::Color color, const std::string& sprite = "");

struct BusinessScreenFrame {
  ui::Image* background = nullptr;  // its sprite is set with the business shown
  ui::Button* infoButton = nullptr;
};
// The frame of a business screen on its canvas's object: the backdrop catches every tap that
// misses the controls; back hides the screen and the info panel, info shows the panel.
BusinessScreenFrame BuildBusinessScreenFrame(MainSceneParts& parts, engine::GameObject& root);
struct SpecialistButtonParts {
  ui::Button* button = nullptr;
  ui::Image* icon = nullptr;  // the owned specialist's avatar
};
// A business screen's specialist button at the left edge, `y` below the top, hidden until the
// kind's specialist is owned; its bubble opens to its right, where there is room.
SpecialistButtonParts BuildScreenSpecialistButton(engine::GameObject& root, float y);
struct RewardedOfferParts {
  ui::Button* skip = nullptr;
  ui::Button* raiseIncome = nullptr;
  ui::Text* raiseIncomeText = nullptr;
};
// A business screen's two rewarded offers, each marked as an ad and hidden until an ad is ready:
// the skip of the running upgrade (`skipY` below the top, labelled by `skipKey`) and the raise of
// the income below it.
RewardedOfferParts BuildRewardedOffers(engine::GameObject& root, float skipY, float raiseIncomeY,
                                       const char* skipKey);
// The row's card around the business component: the whole card opens its screen.
void BuildBusinessRowCard(engine::GameObject& root, Companies::MyCompany& company, float incomeWidth);

}  // namespace scenes
