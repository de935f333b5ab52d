#pragma once
// The final failed popup (LevelFailedPopup) as the level's end needs it for
// now: its close answers GoToLobbyFailed, its retry button ShowRestart. It
// does not close itself.
//
// Injected: Context (the running level's GameManager at each showing).
#include <memory>

#include "Main/Core/Inject.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupView.h"
#include "Restaurant/Managers/GameEndDecision.h"

namespace game {

class Context;
class GameManager;

class LevelFailedPopupMediator : public BaseWindowMediator<LevelFailedPopupView> {
 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void OnCLOSE_CLICKED() override;
  void OnBackButton() override {}

 private:
  void OnInput(LevelFailedInput input, const std::any& argument);
  void Answer(GameEndDecision decision);

  Context* _context = nullptr;
  std::shared_ptr<GameManager> _gameManager;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelFailedPopupMediator, "Game.Restaurant.LevelFailedPopupMediator")
