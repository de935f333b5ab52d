/*
 * Runs the find-job popup from opening to closing. Show builds a fresh model of texts, hands it to
 * the view and starts listening for input; Hide undoes both. The find input closes the popup and
 * asks the map manager to point at the level that the chest popup's FindKeyIndex picks.
 */
#include "Main/UI/Popup/LobbyMap/FindJobPopupMediator.h"

#include <memory>
#include <string>

#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/UI/Popup/LobbyMap/UnlockChestOnMapPopupMediator.h"

namespace game {

void FindJobPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<FindJobPopupView>::CollectInjectFields(inject);
  inject.Fields(&FindJobPopupMediator::_localizationManager, &FindJobPopupMediator::_mapManager);
}

void FindJobPopupMediator::Show() {
  FindJobPopupView* view = View();
  if (view == nullptr) return;
  auto model = std::make_shared<FindJobPopupModel>();
  // Without a localization service the key itself is shown in place of the text.
  auto text = [this](const char* key) {
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  };
  model->LocalizationTitle = text(kLocalizationTitle);
  model->LocalizationFind = text(kLocalizationFind);
  model->LocalizationNotification = text(kLocalizationNotification);
  view->SetModel(model);
  view->INPUT_RECEIVED.Add({this, &FindJobPopupMediator::OnInputReceived});
}

void FindJobPopupMediator::Hide() {
  FindJobPopupView* view = View();
  if (view == nullptr) return;
  view->SetModel(nullptr);
  view->INPUT_RECEIVED.Remove({this, &FindJobPopupMediator::OnInputReceived});
}

void FindJobPopupMediator::OnInputReceived(FindJobInputs input, const std::any&) {
  if (input != FindJobInputs::Find) return;
  // The popup goes first, then the map moves to the level.
  const int index = UnlockChestOnMapPopupMediator::FindKeyIndex(_mapManager);
  CloseThis();
  // FindKeyIndex gives -1 for a null map manager, so this test also keeps the call from going
  // through a null pointer.
  if (index >= 0) _mapManager->FireFindKeyToUnlockChest(index);
}

}  // namespace game
