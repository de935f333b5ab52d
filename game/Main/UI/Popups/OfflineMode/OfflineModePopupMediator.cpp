/*
 * Chooses the wording in Initialize, then in Show listens to the view and hands it a model of
 * three localized texts; Hide undoes both. Initialize has to run before Show, which reads
 * _description.
 */
#include "Main/UI/Popups/OfflineMode/OfflineModePopupMediator.h"

#include <memory>
#include <string>

#include "Main/Managers/LocalizationManager/LocalizationManager.h"

namespace game {

void OfflineModePopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<OfflineModePopupView>::CollectInjectFields(inject);
  inject.Fields(&OfflineModePopupMediator::_localizationManager);
}

void OfflineModePopupMediator::Initialize(const Arguments& args) {
  const bool* atStart = args.TryGet<bool>(0);
  // _description is only a view of characters; it stays valid because both keys are static
  // literals.
  _description = atStart != nullptr && *atStart ? kOfflineGameStart : kOfflineInGame;
}

void OfflineModePopupMediator::Show() {
  OfflineModePopupView* view = View();
  if (view == nullptr) return;
  view->INPUT_RECEIVED.Add({this, &OfflineModePopupMediator::OnInputReceived});
  auto text = [this](std::string_view key) {
    // Without a localization manager the raw key is shown, such as "offline_mode_tip1".
    return _localizationManager != nullptr ? _localizationManager->Get(std::string(key)) : std::string(key);
  };
  view->SetModel(std::make_shared<OfflineModePopupModel>(text(_description), text(kOfflineGameTitle),
                                                         text(kOfflineGameContinue)));
}

void OfflineModePopupMediator::Hide() {
  OfflineModePopupView* view = View();
  if (view == nullptr) return;
  view->INPUT_RECEIVED.Remove({this, &OfflineModePopupMediator::OnInputReceived});
  view->SetModel(nullptr);
}

// Nothing to handle: the continue button goes through CLOSE_CLICKED instead.
void OfflineModePopupMediator::OnInputReceived(OfflineModeInput, const std::any&) {}

}  // namespace game
