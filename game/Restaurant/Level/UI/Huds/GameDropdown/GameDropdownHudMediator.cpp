/*
 * Adds the level's game manager to the base dropdown: looked up in the context on Show, null when
 * the context has none and after Hide.
 */
#include "Restaurant/Level/UI/Huds/GameDropdown/GameDropdownHudMediator.h"

#include "Main/Core/Context.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void GameDropdownHudMediator::Show() {
  BaseDropdownHudMediator::Show();
  _gameManager = _context != nullptr && _context->Contains<GameManager>() ? _context->Get<GameManager>() : nullptr;
}

void GameDropdownHudMediator::Hide() {
  BaseDropdownHudMediator::Hide();
  _gameManager = nullptr;
}

}  // namespace game
