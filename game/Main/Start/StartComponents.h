#pragma once
// Registers the start object's components (GameStartBehaviour) with the
// template loader under their class names, and the presentation components
// with them. Safe to call more than once; the app calls it at start, before
// the first scene loads.
namespace game {

void RegisterStartComponents();

}  // namespace game
