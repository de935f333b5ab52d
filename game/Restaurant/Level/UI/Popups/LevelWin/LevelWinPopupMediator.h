#pragma once
// The win popup (LevelWinPopUp) as the level's end needs it for now: it shows
// the rewards it was opened with ([rewards]) as their numbers and answers
// the Win decision when collected or closed. It does not close itself: the
// decision leaves the level, which closes every window.
//
// Injected: Context (the running level's GameManager at each showing).
#include <memory>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Core/Inject.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupView.h"

namespace game {

class Context;
class GameManager;

class LevelWinPopupMediator : public BaseWindowMediator<LevelWinPopupView> {
 public:
  void Initialize(const Arguments& args) override;
  const std::vector<std::shared_ptr<Entity>>& Rewards() const { return _rewards; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void OnCLOSE_CLICKED() override;
  void OnBackButton() override {}

 private:
  void OnInput(LevelWinInput input, const std::any& argument);
  void Collect();

  Context* _context = nullptr;
  std::shared_ptr<GameManager> _gameManager;
  std::vector<std::shared_ptr<Entity>> _rewards;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelWinPopupMediator, "Game.Restaurant.LevelWinPopupMediator")
