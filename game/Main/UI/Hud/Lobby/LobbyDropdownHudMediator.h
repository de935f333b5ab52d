#pragma once
// The lobby's currency dropdown ("Huds/LobbyDropdown"), made with the lives
// service's button model, which its lives slot shows while a flight runs.
//
//   _hudManager->ShowAdditional<LobbyDropdownHudMediator>(_livesManager->SharedLivesHudModel());
#include <memory>
#include <utility>

#include "Main/UI/Hud/Lobby/BaseDropdownHudMediator.h"

namespace game {

class LobbyDropdownHudMediator : public BaseDropdownHudMediator {
 public:
  explicit LobbyDropdownHudMediator(std::shared_ptr<LobbyButtonLivesModel> livesModel) {
    _livesModel = std::move(livesModel);
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyDropdownHudMediator, "Game.UI.LobbyDropdownHudMediator")
