#pragma once
// The cover (title) window between the start-up and the game, as the game
// has it so far: a tap on play closes it, and the flow goes on. Signing in
// from it and its settings come with the account windows.
#include <any>

#include "Main/Core/Inject.h"
#include "Main/UI/Cover/CoverWindowView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class LocalizationManager;

class CoverWindowMediator : public BaseWindowMediator<CoverWindowView> {
 public:
  static constexpr const char* kLocalizationPlay = "play";

 protected:
  // The base's services and LocalizationManager.
  void CollectInjectFields(Inject& inject) const override;

  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(CoverWindowInput input, const std::any& arg);

  LocalizationManager* _localizationManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CoverWindowMediator, "Game.UI.CoverWindowMediator")
