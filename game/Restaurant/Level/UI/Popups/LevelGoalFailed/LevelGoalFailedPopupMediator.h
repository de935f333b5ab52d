#pragma once
// What the goal-failed offers share for now: declining (the close button)
// closes the popup and answers Fail; the continue button applies the offer's
// continue and closes the popup. The offers themselves (their prices, ads and
// texts) come with the level popups.
//
// Injected: Context (the running level's GameManager at each showing).
#include <memory>

#include "Main/Core/Inject.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupView.h"

namespace game {

class Context;
class GameManager;

class LevelGoalFailedPopupMediator : public BaseWindowMediator<LevelGoalFailedPopupView> {
 public:
  // The continue button.
  void Continue();
  // The close button.
  void Decline();

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void OnCLOSE_CLICKED() override { Decline(); }
  void OnBackButton() override {}
  // The offer's continue on the running level.
  virtual void ApplyContinue(GameManager& gameManager) = 0;

 private:
  void OnInput(LevelGoalFailedInput input, const std::any& argument);

  Context* _context = nullptr;
  std::shared_ptr<GameManager> _gameManager;
};

}  // namespace game
