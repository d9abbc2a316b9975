#pragma once
// The popup of the restore action: "attempting" while the store restores, then success (OK
// closes it) or failure (Retry closes it and runs the restore again). Its text follows the
// language.
#include <functional>
#include <string>

#include "core/store/purchase_restore.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace IAP {

class RestorePurchasesPopup : public engine::Behaviour, public Store::IRestorePurchasesPopup {
 public:
  static constexpr const char* AttemptingKey = "RestorePurchases.Restore.Attempting";
  static constexpr const char* SuccessKey = "RestorePurchases.Restore.Success";
  static constexpr const char* FailKey = "RestorePurchases.Restore.Fail";

  // Set by the scene.
  engine::GameObject* _popupPanel = nullptr;
  ui::Text* _popupText = nullptr;
  ui::Button* _okButton = nullptr;
  ui::Button* _retryButton = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void Init(std::function<void()> retry) override;
  void Open() override;
  void ShowAttempting() override;
  void ShowSuccess() override;
  void ShowFail() override;
  void OkButton_Clicked();

  const std::string& CurrentTextKey() const { return _currentTextKey; }

 private:
  void Show(const char* key, bool ok, bool retry);
  void RefreshText();

  std::string _currentTextKey;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace IAP
