#pragma once
// Registers the effect views (the effects view of the game view, the
// currency, goal, booster, chest, combo and particle views) with the
// template loader under their class names, and the methods their templates'
// timed events call by name ("OnComplete" of the particle views,
// "FireComplete" of the booster icon and the chest). Safe to call more than
// once; RegisterPresentationComponents calls it.
namespace game {

void RegisterEffectComponents();

}  // namespace game
