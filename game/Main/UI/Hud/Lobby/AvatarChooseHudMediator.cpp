/*
 * Presents the player's picture and level number on the profile button. IsAvailable fetches the
 * profile service that OnShown and the info handler rely on, and OnHidden releases it last. The
 * level number is read once per showing, whereas the picture follows the player info event.
 */
#include "Main/UI/Hud/Lobby/AvatarChooseHudMediator.h"

#include <exception>
#include <string>

#include "Main/Managers/PlayerProfileManager/PlayerProfileManager.h"
#include "engine/UI/Button.h"

namespace game {

bool AvatarChooseHudMediator::IsAvailable() {
  _profile = Service<PlayerProfileManager>();
  return _profile != nullptr && IsAboveLevel(GameParam::ProfileOpen);
}

void AvatarChooseHudMediator::OnShown() {
  _model = std::make_shared<AvatarChooseModel>();
  _model->AvatarModel->Sprite = _profile->GetAvatar();
  // A level lookup that throws must not stop the button: the error is logged, the number stays
  // empty, and the model, event and link below are still set up.
  try {
    _model->CurrentIndex = std::to_string(_gameConfig->GetLevel(_userManager->GetLevelIndex()).Number);
  } catch (const std::exception& e) {
    Log::Error(Channel::UI, std::string("The profile button shows no level: ") + e.what());
  }
  View()->SetModel(_model);
  _profile->CHANGE_PLAYER_INFO.Add({this, &AvatarChooseHudMediator::OnChangePlayerInfo});
  if (engine::Button* button = View()->ButtonView()) _uiLinkManager->Link(UILinkKey::LobbyProfileHudButton, button);
}

void AvatarChooseHudMediator::OnHidden() {
  _profile->CHANGE_PLAYER_INFO.Remove({this, &AvatarChooseHudMediator::OnChangePlayerInfo});
  _uiLinkManager->Unlink(UILinkKey::LobbyProfileHudButton);
  if (AvatarChooseHudView* view = View()) view->SetModel(nullptr);
  _model.reset();
  _profile = nullptr;
}

void AvatarChooseHudMediator::OnChangePlayerInfo() {
  _model->AvatarModel->Sprite = _profile->GetAvatar();
  // Notifies through the inner avatar model, because only the picture was updated here.
  _model->AvatarModel->SetChanged();
}

}  // namespace game
