#pragma once
// Opens the bank after a purchase-deal popup, while the deal is still on
// sale, and ends when the bank closes; without a deal it ends at once.
//
//   dealPopup->AddAction(std::make_shared<OpenBank>(Arguments(BankTab::Boosters)));
//
// Injected: WindowManager, InputManager, PurchaseDealManager.
#include "Main/Core/ActionBase.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class InputManager;
class PurchaseDealManager;
class WindowManager;

class OpenBank : public ActionBase {
 public:
  OpenBank() = default;
  explicit OpenBank(Arguments args) : _args(std::move(args)) {}
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;
  bool Do() override;

  WindowManager* _windowManager = nullptr;
  InputManager* _inputManager = nullptr;
  PurchaseDealManager* _purchaseDealManager = nullptr;

 private:
  void OnWindowClosed(WindowPopUp window);
  void Unsubscribe();

  Arguments _args;
  bool _isSubscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OpenBank, "Game.Effects.OpenBank")
