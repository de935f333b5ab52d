#pragma once
// The tween operations the level's customers and bubbles need of the
// effects service, done on the tween library directly:
//
//   LevelTweens::Kill(*view);                       // its tweens end where they are due, callbacks dropped
//   LevelTweens::ShowOrder(*bubble, {1, 1});        // a short squash around the bubble's full scale
//   LevelTweens::ShowItem(*icon, 1, 0.2f);          // grows in from nothing
namespace engine {
class Component;
struct Vector2;
}  // namespace engine

namespace game {

class LevelTweens {
 public:
  // Clears the completion callbacks of every tween whose target or id is the
  // component's transform, then completes those tweens.
  static void Kill(const engine::Component& component);
  // Stops the bubble's tweens, sets its scale 0.05 above the given one, goes
  // to 0.05 below in 0.15 s and back to the given scale in 0.15 s more.
  static void ShowOrder(const engine::Component& order, const engine::Vector2& scale);
  // Kills the item's tweens, sets its scale to 0 and grows it to the scale
  // in 0.5 s (ease out-back) after the delay.
  static void ShowItem(const engine::Component& item, float scale, float delay);

  static constexpr float kShowOrderSquash = 0.05f;
  static constexpr float kShowOrderStep = 0.15f;
  static constexpr float kShowItemDuration = 0.5f;
};

}  // namespace game
