#pragma once
// The apple tree button: the tutorials' LobbyAppleHudButton (linked before
// the test), shown while the tree is available; once a second the countdown
// to the next harvest (hours and minutes) while it runs and the tree holds
// fewer apples than at its last harvest, else the "get" text; the badge
// shows exactly when no countdown runs. A tap opens the apple tree popup.
//
// Injected: StorageManager, LocalizationManager, Timer; AppleTreeManager
// (looked up).
#include <memory>

#include "Main/UI/Hud/Lobby/AppleTreeHudView.h"
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"

namespace game {

class AppleTreeManager;
class LocalizationManager;
class StorageManager;
class Timer;

class AppleTreeHudMediator : public LobbyWindowButtonHudMediator<AppleTreeHudView> {
 public:
  static constexpr const char* kLocalizationGet = "get";

  const AppleTreeHudModel* Model() const { return _model.get(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  WindowPopUp Window() const override { return WindowPopUp::AppleTreePopup; }
  bool IsAvailable() override;
  void OnShown() override;
  void OnHidden() override;
  void Hide() override;
  void DoActive(bool isActiveInput) override;

 private:
  void UpdateModel();

  StorageManager* _storageManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  Timer* _timer = nullptr;
  AppleTreeManager* _tree = nullptr;
  std::shared_ptr<AppleTreeHudModel> _model;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleTreeHudMediator, "Game.UI.AppleTreeHudMediator")
