#pragma once
// The restart form of the level start popup (LevelRestartPopUp), opened in
// a level just lost with [(Number - 1) * 3, SubIndex - 1]: Continue instead
// of Play. Continue writes the chosen boosters into the level's model,
// spends them and a life (whatever the life answer) and fires Restart; the
// close button clears the level's boosters and fires GoToLobbyFailed after
// the window closed. It never closes itself on Continue (the level answers
// the decision) and a tap on the dimmed background does not close it. While
// it is up, tutorial hints draw on the lobby's hint layer.
// Injected: Context (the level's GameManager), GameView.
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartPopupView.h"

namespace game {

class Context;
class GameManager;
class GameView;

class LevelRestartPopupMediator : public LevelStartPopupMediator<LevelStartPopupView> {
 public:
  bool IsRestart() const override { return true; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void OnInputReceived(LevelStartInput input, const std::any& argument) override;
  void ClickBoosters(const std::any& argument) override;

 private:
  void ViewOnCLOSE_CLICKED();
  GameManager* Level() const;

  Context* _context = nullptr;
  GameView* _gameView = nullptr;
  LevelStartPopupView* _closeView = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelRestartPopupMediator, "Game.Restaurant.LevelRestartPopupMediator")
