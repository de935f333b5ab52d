#pragma once
// Registers the game's presentation components (ImageOverride, TextOverride,
// Text3DOverride, TextInputOverride, ComponentPoolFactory,
// MultiplyComponentPoolFactory) with the template
// loader under their class names. Safe to call more than once; the app calls
// it at start, before the first template loads.
namespace game {

void RegisterPresentationComponents();

}  // namespace game
