#pragma once
// The restore action as the profile screen sees it, below the store controller and its popup:
// the store controller restores, the popup shows how it went. The scene binds both.
#include <functional>

namespace Store {

class IPurchaseRestorer {
 public:
  virtual ~IPurchaseRestorer() = default;
  // Asks the store to restore transactions; the callback gets the store's success flag.
  virtual void RestoreAllPurchases(std::function<void(bool)> callback) = 0;
};

class IRestorePurchasesPopup {
 public:
  virtual ~IRestorePurchasesPopup() = default;
  // `retry` runs when the player asks to try again after a failure.
  virtual void Init(std::function<void()> retry) = 0;
  // Activates the popup's own object.
  virtual void Open() = 0;
  virtual void ShowAttempting() = 0;
  virtual void ShowSuccess() = 0;
  virtual void ShowFail() = 0;
};

}  // namespace Store
