#pragma once
// The icon of a booster chosen for a level (UI): it flies along the boosters
// path to its seat under the level's booster HUD, pulses half way, settles
// (0.65, 0.45, then 0.7 of its size, a fifth of a second each) and rests
// there for the whole level. Nothing in the game ends it: its action ends it
// on a state change, and the template may call FireComplete.
#include <memory>
#include <vector>

#include "Main/Core/OneListener.h"
#include "Main/Managers/EffectManager/BaseEffectView.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "engine/Math/Vector3.h"

namespace engine {
class FieldList;
}

namespace game {

class ImageOverride;

class BoosterFlyEffect : public BaseEffectView {
 public:
  static constexpr float kStartScale = 0.65f;
  static constexpr float kDefaultScale = 0.7f;
  static constexpr float kEndScale = 0.45f;
  static constexpr float kTimeScale = 0.2f;

  OneListener<> COMPLETE;

  void SetSprite(std::shared_ptr<AsyncSprite> sprite);
  // Starts at the first point at its resting size; flies for kTime seconds
  // after kDelay seconds.
  void Move(const std::vector<engine::Vector3>& path, float kTime, float kDelay);
  void FireComplete() { COMPLETE.Invoke(); }

  // Clears the icon and kills the transform's tweens.
  void Dispose() override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentDisabled() override { Dispose(); }

  ImageOverride* _imageOverride = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterFlyEffect, "Game.Managers.BoosterFlyEffect")
