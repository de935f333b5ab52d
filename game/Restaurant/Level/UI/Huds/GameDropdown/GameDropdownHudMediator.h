#pragma once
// The level's currency dropdown ("Huds/GameDropdown"): the lobby's dropdown
// over the level's popups (a won level's rewards fly into it while the win
// popup is open). It keeps the level's hub while shown.
//
//   _hudManager->ShowAdditional<GameDropdownHudMediator>();
#include "Main/UI/Hud/Lobby/BaseDropdownHudMediator.h"

namespace game {

class GameManager;

class GameDropdownHudMediator : public BaseDropdownHudMediator {
 public:
  GameManager* Manager() const { return _gameManager; }

 protected:
  void Show() override;
  void Hide() override;

 private:
  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameDropdownHudMediator, "Game.Restaurant.GameDropdownHudMediator")
