// The weekend-deal feature's registration in the window registry (a member of
// WindowManager, called by its constructor).
#include "Main/Managers/WindowManager/PendingWindowMediator.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void WindowManager::CreateWeekendDealMediator() {
  // The weekend deal's presenter comes with the monetisation features.
  RegisterPopup(WindowPopUp::WeekendDealPopup,
                std::make_shared<PendingWindowMediator>("WeekendDealPopupView"));
}

}  // namespace game
