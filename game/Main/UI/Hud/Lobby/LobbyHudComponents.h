#pragma once
// Registers the view components of the lobby HUD buttons, the currency
// dropdown and the avatar views with the template service.
namespace game {

void RegisterLobbyHudComponents();

}  // namespace game
