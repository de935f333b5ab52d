#pragma once
// Registers the game's presentation components (the image and text
// overrides, the component pools, the UI root GameView, the path views, the
// small views: booster card, booster slot, badge, currency counter, shimmer,
// tutorial hand, version label, scrollbar, splash; the window views (dimmer,
// exit, offline and reward popups, cover); the layout behaviours, the scene's
// input module OverrideInputModule, the chef animators, the effect views, the
// hint bubbles' views and the reward tile) with the template loader under
// their class names, and the loader of the chef's animation names
// (ChefAnimationsRefs). Safe to call more than once; the app calls it at
// start, before the first template loads.
namespace game {

void RegisterPresentationComponents();

}  // namespace game
