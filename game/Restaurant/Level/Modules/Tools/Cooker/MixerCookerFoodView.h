#pragma once
// Food in a blender drawn as a filling jug: while it blends the fill climbs
// through the stage sprites of the player's upgrade level, cooked it shows
// the last stage, burnt its burnt sprite; the jug pumps (a y-scale pulse)
// for the time each look lasts.
//
// A slot whose frying time exceeds B - W starts its fill below the first
// stage: the stage index is held within the stages.
//
// Template fields: "_drinkMakerContents" (one DrinkMakerContent per upgrade
// level), "_burntSprites", "_shadowSprites" (sprites per level),
// "_shadowRenderer" (sprite renderer, may be left out), "_goBurnt" (object,
// may be left out).
#include <memory>
#include <vector>

#include "Restaurant/Level/Modules/Tools/Cooker/BaseCookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodType.h"
#include "Restaurant/Level/Modules/Tools/Cooker/DrinkMakerContent.h"
#include "engine/Math/Vector3.h"

namespace engine {
class FieldList;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MixerCookerFoodView : public BaseCookerFoodView {
 public:
  static constexpr float kPulseHeight = 0.1f;

  CookerFoodType Type() const { return _type; }
  // The shadow of the player's upgrade level.
  void ApplyShadows();
  void SetEmptySprite();
  void SetFoodSprite(CookerFoodType type);
  // The jug pumps for that long; a duration that is not above 0 only resets it.
  void MakeDrink(float duration);

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnApplyModel(BaseCookerModel* model) override;
  void OnModelChanged(BaseCookerModel* model) override;
  void OnComponentDisabled() override;

 private:
  const DrinkMakerContent* Content() const;
  void SetBurnt();
  void ResetScale();

  std::vector<DrinkMakerContent> _drinkMakerContents;
  std::vector<std::shared_ptr<engine::Sprite>> _burntSprites;
  std::vector<std::shared_ptr<engine::Sprite>> _shadowSprites;
  engine::SpriteRenderer* _shadowRenderer = nullptr;
  engine::GameObject* _goBurnt = nullptr;
  CookerFoodType _type = CookerFoodType::None;
  engine::Vector3 _startLocalScale = engine::Vector3::One();
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MixerCookerFoodView, "Game.Restaurant.MixerCookerFoodView")
