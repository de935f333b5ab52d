#pragma once
// The game-end popup: a tap on the map once every level of it is won. Its
// continue button does what its close button does.
#include <any>

#include "Main/Core/Inject.h"
#include "Main/UI/Popup/LobbyMap/GameEndPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class LocalizationManager;

class GameEndPopupMediator : public BaseWindowMediator<GameEndPopupView> {
 public:
  static constexpr const char* kLocalizationTitle = "game_end_title";
  static constexpr const char* kLocalizationTopDescription = "game_end_top_description";
  static constexpr const char* kLocalizationContinue = "game_end_continue";
  static constexpr const char* kLocalizationBottomDescription = "game_end_bottom_description";

 protected:
  // The base's services and LocalizationManager.
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(GameEndInput input, const std::any& arg);

  LocalizationManager* _localizationManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameEndPopupMediator, "Game.UI.GameEndPopupMediator")
