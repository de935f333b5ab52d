// The purchase-deal-boosters feature's registration in the window registry
// (a member of WindowManager, called by its constructor).
#include "Main/Managers/WindowManager/PendingWindowMediator.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void WindowManager::CreatePurchaseDealMediator() {
  // The booster deal window's presenter comes with the monetisation features.
  RegisterPopup(WindowPopUp::PurchaseDealBoostersWindow,
                std::make_shared<PendingWindowMediator>("PurchaseDealBoostersView"));
}

}  // namespace game
