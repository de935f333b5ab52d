#pragma once
// The icon of a temporary booster: a booster icon with a bar of the time
// left. Each time it starts, its icon and bar show again, full.
#include "Main/Managers/EffectManager/Effects/BoosterFlyEffect.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class TemporaryBoosterFlyEffect : public BoosterFlyEffect {
 public:
  // The bar's fill (0 to 1).
  void SetProgress(float zeroOneProgress);
  void HideProgressBar();
  // Hides the icon image's object.
  void Hide();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;

 private:
  engine::Image* _imageProgressBar = nullptr;
  engine::GameObject* _progressBar = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TemporaryBoosterFlyEffect, "Game.Managers.TemporaryBoosterFlyEffect")
