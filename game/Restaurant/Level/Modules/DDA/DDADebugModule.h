#pragma once
// The developer's difficulty overlay over a level: shows the scene's
// DDADebugView (found through the GameView) for a mandatory level, with the
// band table, the band, the rating and the level's values; a win replaces the
// rating with the coins of the level's full orders. Hidden again and unbound
// when the level goes. No level adds it of its own.
//
// Injected: GameManager, DDAManager, UserManager, GameView.
#include <memory>

#include "Main/Config/LevelInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/DDA/DDADebugModel.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/GameView.h"
#include "Restaurant/Managers/GameEndReason.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

class DDADebugView;

class DDADebugModule : public Module<> {
 public:
  explicit DDADebugModule(const LevelInfo& info) : _info(info) {}

  void Initialize() override;
  void Dispose() override;

  // The overlay's model while the module runs.
  const std::shared_ptr<DDADebugModel>& Model() const { return _model; }

 protected:
  PD_INJECT(IInjectable, &DDADebugModule::_gameManager, &DDADebugModule::_ddaManager,
            &DDADebugModule::_userManager, &DDADebugModule::_gameView)

 private:
  void OnGameEnd(GameEndReason reason);
  DDADebugView* View() const;

  const LevelInfo _info;
  std::shared_ptr<DDADebugModel> _model;
  GameManager* _gameManager = nullptr;
  DDAManager* _ddaManager = nullptr;
  UserManager* _userManager = nullptr;
  GameView* _gameView = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DDADebugModule, "Game.Restaurant.DDADebugModule")
