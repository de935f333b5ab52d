#pragma once
// The tween operations the level's customers, bubbles and kitchen tools need
// of the effects service, done on the tween library directly:
//
//   LevelTweens::Kill(*view);                       // its tweens end where they are due, callbacks dropped
//   LevelTweens::ShowOrder(*bubble, {1, 1});        // a short squash around the bubble's full scale
//   LevelTweens::ShowItem(*icon, 1, 0.2f);          // grows in from nothing
//   LevelTweens::SelectItem(*pan, 0.62f);           // the pulse of a tapped tool item
//   LevelTweens::ShowGlass(*glass, 0.62f);          // a filled glass shakes
//   LevelTweens::PutInSpot(*dishes, start);         // a plate's dishes drop into place
//   LevelTweens::MakeDrink(*machine, 6);            // a machine pumps while it works
//   LevelTweens::MakeSoup(*pot, 6);                 // a pot swells sideways while it cooks
//
// Each tween has the component's transform as its target.
namespace engine {
class Component;
struct Vector2;
struct Vector3;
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
  // Kills the item's tweens, sets its x and y scale to the scale, then goes
  // to 1.1 times it and back, 0.15 s each way.
  static void SelectItem(const engine::Component& item, float scale);
  // Kills the glass's tweens, sets its x and y scale to the scale and shakes
  // the scale (0.5 s, strength 0.1, vibrato 10, randomness 90).
  static void ShowGlass(const engine::Component& glass, float scale);
  // Kills the item's tweens, sets its scale to 1 and its local position 0.3
  // above the start, moves it back in 0.15 s (ease out-back) and pulses its
  // scale to 1.1 and back, 0.15 s each way.
  static void PutInSpot(const engine::Component& item, const engine::Vector3& startPosition);
  // Kills the component's tweens, sets its scale to 1 and pulses its y scale
  // to 1.1 and back, ceil(2 x duration) loops over the duration. Nothing for
  // a duration that is not above 0.
  static void MakeDrink(const engine::Component& component, float duration);
  // The same pulse across the width (a pot that stirs).
  static void MakeSoup(const engine::Component& component, float duration);

  static constexpr float kShowOrderSquash = 0.05f;
  static constexpr float kShowOrderStep = 0.15f;
  static constexpr float kShowItemDuration = 0.5f;
  static constexpr float kSelectItemFactor = 1.1f;
  static constexpr float kSelectItemStep = 0.15f;
  static constexpr float kShowGlassDuration = 0.5f;
  static constexpr float kShowGlassStrength = 0.1f;
  static constexpr float kPutInSpotHeight = 0.3f;
  static constexpr float kPutInSpotDuration = 0.15f;
  static constexpr float kMakeDrinkFactor = 1.1f;
};

}  // namespace game
