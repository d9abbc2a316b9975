// The Income tab: the earn area the player taps, the tap value and level, the upgrade button over
// its fill bar, the rewarded auto-clicker button, the player card, the auto-clicker's countdown
// and the pool of floating tap labels that fly to the balance.
#include <memory>

#include "core/shell/menu_screen.h"
#include "economy/income/auto_clicker.h"
#include "economy/income/income.h"
#include "economy/income/income_config.h"
#include "economy/income/popup_pool.h"
#include "economy/passive_income/passive_income.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/resources.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

namespace {

constexpr engine::Color kEarnAreaFlash = engine::Color::FromRgba8(64, 84, 124);

// The balance label the wallet put on this canvas, or a new one the wallet is told about.
ui::Text& BalanceLabel(MainSceneParts& parts, engine::GameObject& canvas) {
  if (engine::GameObject* existing = canvas.Find("BalanceText"))
    if (auto* text = existing->GetComponent<ui::Text>()) return *text;
  ui::Text& text =
      MakeText(canvas, "BalanceText", {{0.5f, 1}, {0, -24}, {1000, 84}, {0.5f, 1}}, "", 60, palette::Gold);
  if (PlayerWallet* wallet = parts.installer._wallet) wallet->_balanceTexts.emplace_back(&text);
  return text;
}

// A label drawn from the pool: it flies from the tap point to the balance.
engine::Prefab PopupTemplate() {
  std::shared_ptr<const ScriptablePopup> configs =
      engine::Resources::Load<ScriptablePopup>("Income/TapPopup");
  return engine::Prefab{"Popup", [configs](engine::GameObject& root) {
                          root.rectTransform()->sizeDelta = {420, 110};
                          Popup& popup = root.AddComponent<Popup>();
                          popup.animator = &root.AddComponent<ui::Animator>();
                          ui::Text& text = MakeText(root, "Text", {{0.5f, 0.5f}, {0, 0}, {420, 110}}, "", 64,
                                                    palette::TextLight);
                          text.bold = true;
                          text.gameObject().AddComponent<ui::CanvasGroup>().blocksRaycasts = false;
                          popup._popupText = &text;
                          popup._configs = configs;
                        }};
}

}  // namespace

void BuildIncomeScreen(MainSceneParts& parts) {
  ui::Canvas* canvas = parts.menuCanvases[static_cast<size_t>(Screens::MenuScreen::Income)];
  if (!canvas) return;
  engine::GameObject& root = canvas->gameObject();
  ui::Text& balance = BalanceLabel(parts, root);
  // The passive income per hour, under the balance; the passive income writes the amount.
  if (PassiveIncome* passive = parts.installer._passiveIncome) {
    passive->_allIncomeInHourText = &MakeText(root, "AllIncomeInHourText", {{0.5f, 1}, {-10, -104}, {480, 56}, {1, 1}},
                                              "", 40, palette::Green, ui::TextAnchor::MiddleRight);
    MakeCaption(root, "AllIncomeInHourCaption", {{0.5f, 1}, {10, -104}, {480, 56}, {0, 1}},
                "Income.PassiveIncome.PerHour", 34, palette::TextDim, ui::TextAnchor::MiddleLeft);
  }

  // Player card, level and the rewarded auto-clicker offer, under the balance.
  ui::Image& card =
      MakeIcon(root, "PlayerCard", {{0, 1}, {170, -190}, {240, 140}, {0.5f, 1}}, engine::Color::White(), "");
  ui::Image& levelBadge =
      MakeImage(root, "LevelBadge", {{0.5f, 1}, {0, -190}, {260, 140}, {0.5f, 1}}, palette::Panel);
  levelBadge.raycastTarget = false;
  MakeCaption(levelBadge.gameObject(), "Caption", {{0.5f, 1}, {0, -8}, {240, 44}, {0.5f, 1}}, "Income.Main.Level",
              30, palette::TextDim);
  ui::Text& level = MakeText(levelBadge.gameObject(), "LevelText", {{0.5f, 0}, {0, 10}, {240, 80}, {0.5f, 0}},
                             "1", 60, palette::Gold);
  ui::Button& rewardAutoclicker =
      MakeCaptionButton(root, "RewardAutoclickerButton", {{1, 1}, {-170, -190}, {280, 140}, {0.5f, 1}},
                        "Income.Main.AutoClickerOffer", palette::Green, 36);
  MarkAsAd(rewardAutoclicker);

  // The countdown of a running auto-clicker.
  ui::Image& timer =
      MakeImage(root, "AutoclickTimer", {{0.5f, 1}, {0, -345}, {320, 70}, {0.5f, 1}}, palette::Panel);
  timer.raycastTarget = false;
  ui::Text& timerText =
      MakeText(timer.gameObject(), "Text", {{0.5f, 0.5f}, {0, 0}, {320, 70}}, "00:00", 44, palette::Gold);

  // The earn area takes the taps; nothing on it catches the pointer but the area itself.
  ui::Image& earnAreaImage =
      MakeImage(root, "EarnArea", {{0.5f, 0}, {0, 760}, {820, 800}, {0.5f, 0}}, palette::Panel);
  engine::GameObject& earnArea = earnAreaImage.gameObject();
  ui::Image& tapImage = MakeIcon(earnArea, "TapImage", {{0.5f, 0.5f}, {0, 30}, {520, 520}}, palette::Gold,
                                 "Sprites/Income/TapCoin");
  ui::Text& tip = MakeCaption(earnArea, "Tip", {{0.5f, 0}, {0, 40}, {760, 70}, {0.5f, 0}}, "Income.Main.TapTip", 40,
                              palette::TextDim);
  engine::GameObject& fingerPoint = MakeRect(earnArea, "FingerPoint", {{0.5f, 0.5f}, {0, 30}, {1, 1}});

  ui::Text& clickValue =
      MakeText(root, "ClickValueText", {{0.5f, 0}, {0, 755}, {900, 80}, {0.5f, 1}}, "", 54);

  // The fill bar shows how much of the next level's price the balance covers.
  // Gold over its pale track, so the dark price reads on the filled and the empty part alike.
  ui::Image& fillBar = MakeImage(root, "FillBar", {{0.5f, 0}, {0, 625}, {860, 40}}, palette::GoldTrack);
  fillBar.raycastTarget = false;
  ui::Image& fill = MakeImage(fillBar.gameObject(), "Fill", {{0.5f, 0.5f}, {0, 0}, {860, 40}}, palette::Gold);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.raycastTarget = false;
  ui::Text& price =
      MakeText(fillBar.gameObject(), "PriceText", {{0.5f, 0.5f}, {0, 0}, {860, 40}}, "", 30, palette::Ink);
  price.bold = true;

  ui::Button& upgrade =
      MakeButton(root, "UpgradeButton", {{0.5f, 0}, {0, 480}, {720, 170}}, "", palette::Green, 44);
  engine::GameObject& upgradeLabel = *upgrade.gameObject().Find("Label");
  upgradeLabel.rectTransform()->StretchToParent(0, 0, 60, 0);
  ui::Text& nextClickValue = MakeText(upgrade.gameObject(), "NextClickValueText",
                                      {{0.5f, 0}, {0, 14}, {700, 50}, {0.5f, 0}}, "", 32, palette::TextOn(palette::Green));

  engine::GameObject& poolObject = MakeFill(root, "PopupPool");
  PopupPool& pool = poolObject.AddComponent<PopupPool>();

  Income& income = earnArea.AddComponent<Income>();
  income._earnArea = &earnArea;
  income._earnAreaTip = &tip;
  income._tapImage = &tapImage.transform();
  income._cliclValueText = &clickValue;
  income._priceText = &price;
  income._levelText = &level;
  income._levelUpPriceText = upgradeLabel.GetComponent<ui::Text>();
  income._nextClickValueText = &nextClickValue;
  income._fillImage = &fill;
  income._fillBar = &fillBar.gameObject();
  income._balanceText = &balance;
  income._upgradeButton = &upgrade.gameObject();
  income._popupPool = &pool;
  income._fingerPoint = &fingerPoint.transform();
  income._playerCard = &card;
  income._standartCard = "Sprites/Cards/Standard";
  income._adRewardAutoclickerButton = &rewardAutoclicker.gameObject();
  income._config = engine::Resources::Load<ScriptableIncome>("Income/IncomeSettings_Default");
  income.clickAreaBaseColor = palette::Panel;
  income.clickAreaColor = kEarnAreaFlash;
  income._isNewDesign = true;
  upgrade.onClick.AddListener([target = engine::Ref<Income>(&income)] {
    if (target) target->LevelUp();
  });

  pool._popupPrefab = PopupTemplate();
  pool._income = &income;
  pool._rectTransform = balance.rectTransform();

  AutoClicker& autoClicker = MakeRect(root, "AutoClicker", {}).AddComponent<AutoClicker>();
  autoClicker._settings = engine::Resources::Load<ScriptableAutoclick>("Income/AutoclickSettings");
  autoClicker._income = &income;
  autoClicker._timerGO = &timer.gameObject();
  autoClicker._timerText = &timerText;
  timer.gameObject().SetActive(false);

  parts.installer._income = &income;
}

}  // namespace scenes
