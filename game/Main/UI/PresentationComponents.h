#pragma once
// Registers the game's presentation components (the image and text
// overrides, the component pools, the UI root GameView, the path views, the
// small views: booster card, badge, shimmer, tutorial hand, version label,
// scrollbar, splash; the layout behaviours and the scene's input module
// OverrideInputModule) with the template loader under their class
// names. Safe to call more than once; the app calls
// it at start, before the first template loads.
namespace game {

void RegisterPresentationComponents();

}  // namespace game
