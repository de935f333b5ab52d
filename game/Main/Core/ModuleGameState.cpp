/*
 * Finds the scene's UI root among the components linked in the context, by class name, so the
 * view's header is not needed here.
 */
#include "Main/Core/ModuleGameState.h"

#include <vector>

#include "engine/Core/TypeNames.h"

namespace game {

engine::Component* ModuleGameState::GetGameView() const {
  // Null until the Injector has filled this state.
  if (_context == nullptr) return nullptr;
  std::vector<engine::Component*> components;
  _context->FillLinks(components);
  for (engine::Component* component : components) {
    // Compares the object's own class name, so a subclass with another name does not match; the
    // first match wins.
    if (engine::TypeNames::SimpleOfObject(*component) == "GameView") return component;
  }
  return nullptr;
}

}  // namespace game
