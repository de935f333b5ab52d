#pragma once
// Registers the level's scene components (the level view, the customer and
// order views, the dish icons, the customer looks, the warning frames' sync,
// the level's HUD and popup views) and the food truck views (bar, preview,
// start and win popups) with the template loader under their class names.
// Safe to call more than once; it runs before the first level scene loads.
namespace game {

void RegisterRestaurantComponents();

}  // namespace game
