// The store controller with its catalogue; the blocker while a purchase is open; the store's own
// question (confirm or cancel) above everything; the restore popup that the profile opens.
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/iap_safe_screen.h"
#include "monetisation/iap/product_configs.h"
#include "monetisation/iap/restore_purchases_popup.h"
#include "monetisation/iap/store_prompt.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

namespace {

// Creates the store controller and three overlays, each on a canvas with its own sorting order and
// each hidden at the start. The blocker's and the prompt's components sit on the canvas object and
// switch a child, so they stay active while nothing is shown. The restore popup's component sits
// on the very object that is hidden. BuildStore runs all of it and gives the installer the
// controller and the restore popup; the other two are not passed on here.
void BuildPurchaseBlocker(engine::Scene& scene) {
  ui::Canvas& canvas = MakeCanvas(scene, "PurchaseBlockerCanvas", kPurchaseBlockerSortingOrder);
  engine::GameObject& screen = MakeFill(canvas.gameObject(), "Screen");
  screen.AddComponent<ui::Image>().SetColor(palette::Shade);  // takes every tap while a purchase is open
  ui::Text& text = MakeCaption(screen, "Text", {{0.5f, 0.5f}, {0, 0}, {900, 140}}, "IAP.SafeScreen.Processing", 52);
  screen.SetActive(false);
  auto& safeScreen = canvas.gameObject().AddComponent<IAP::IAPSafeScreen>();
  safeScreen._screen = &screen;
  safeScreen._processingText = &text.gameObject();
}

// Header and button texts are fixed keys; title and price start empty, since they depend on the
// product. Texts hang from the sheet's top and buttons stand on its bottom: the price ends 360
// down, the confirm button reaches 380 up, which leaves 80 of the 820 free.
void BuildStorePrompt(engine::Scene& scene) {
  ui::Canvas& canvas = MakeCanvas(scene, "StorePromptCanvas", kStorePromptSortingOrder);
  engine::GameObject& prompt = MakeFill(canvas.gameObject(), "Prompt");
  prompt.AddComponent<ui::Image>().SetColor(palette::Shade);
  // A sheet from the bottom edge, as a phone's store shows it.
  ui::Image& sheet = MakeImage(prompt, "Sheet", {{0.5f, 0}, {0, 0}, {1080, 820}, {0.5f, 0}}, palette::Panel);
  engine::GameObject& s = sheet.gameObject();
  MakeCaption(s, "Header", {{0.5f, 1}, {0, -50}, {980, 80}, {0.5f, 1}}, "Store.Prompt.Header", 40, palette::TextDim);
  auto& component = canvas.gameObject().AddComponent<IAP::StorePrompt>();
  // The component switches the whole shaded layer, not just the sheet, so the shade goes away with
  // it.
  component._panel = &prompt;
  component._titleText = &MakeText(s, "Title", {{0.5f, 1}, {0, -150}, {980, 110}, {0.5f, 1}}, "", 64);
  component._priceText = &MakeText(s, "Price", {{0.5f, 1}, {0, -270}, {980, 90}, {0.5f, 1}}, "", 52, palette::Gold);
  component._confirmButton = &MakeCaptionButton(s, "ConfirmButton", {{0.5f, 0}, {0, 230}, {860, 150}, {0.5f, 0}},
                                                "Store.Prompt.Confirm", palette::Green, 48);
  component._cancelButton = &MakeCaptionButton(s, "CancelButton", {{0.5f, 0}, {0, 60}, {860, 130}, {0.5f, 0}},
                                               "Store.Prompt.Cancel", palette::PanelLight, 44);
  prompt.SetActive(false);
}

// Returns a reference to the component on the hidden root; the scene's object has to outlive
// whoever keeps it.
IAP::RestorePurchasesPopup& BuildRestorePopup(engine::Scene& scene) {
  ui::Canvas& canvas = MakeCanvas(scene, "RestorePurchasesCanvas", kRestorePurchasesSortingOrder);
  engine::GameObject& root = MakeFill(canvas.gameObject(), "RestorePurchasesPopup");
  root.AddComponent<ui::Image>().SetColor(palette::Shade);
  ui::Image& panel = MakeImage(root, "Panel", {{0.5f, 0.5f}, {0, 0}, {860, 600}}, palette::Panel);
  engine::GameObject& p = panel.gameObject();
  MakeCaption(p, "Title", {{0.5f, 1}, {0, -40}, {800, 90}, {0.5f, 1}}, "RestorePurchases.Title", 52, palette::Gold);
  auto& popup = root.AddComponent<IAP::RestorePurchasesPopup>();
  // This is the inner panel. The shade belongs to the root, so hiding the panel alone would leave
  // the screen darkened.
  popup._popupPanel = &p;
  popup._popupText = &MakeText(p, "Text", {{0.5f, 0.5f}, {0, 20}, {780, 200}}, "", 44);
  popup._okButton = &MakeCaptionButton(p, "OkButton", {{0.5f, 0}, {0, 50}, {500, 140}, {0.5f, 0}},
                                       "RestorePurchases.Ok", palette::Green, 48);
  // Has exactly the place of the OK button and is created after it, so it covers OK if both are
  // active. Only one of them should be shown for a given result.
  popup._retryButton = &MakeCaptionButton(p, "RetryButton", {{0.5f, 0}, {0, 50}, {500, 140}, {0.5f, 0}},
                                          "RestorePurchases.Retry", palette::Gold, 48);
  root.SetActive(false);
  return popup;
}

}  // namespace

// Needs parts.scene to be set, as it is dereferenced at once. The controller is given its products
// before the installer gets its pointer.
void BuildStore(MainSceneParts& parts) {
  engine::Scene& scene = *parts.scene;
  auto& controller = scene.CreateGameObject("IAPController").AddComponent<IAP::IAPController>();
  controller._products = IAP::Configs::LoadCatalog("IAP/ProductCatalog");
  parts.installer._iapController = &controller;
  BuildPurchaseBlocker(scene);
  BuildStorePrompt(scene);
  parts.installer._restorePurchasesPopup = &BuildRestorePopup(scene);
}

}  // namespace scenes
