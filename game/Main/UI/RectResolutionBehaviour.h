#pragma once
// On narrow screens: anchors a UI rectangle to one point of its parent (the
// preset) and places it at the template's position from there.
#include "Main/UI/AnchorPreset.h"
#include "Main/UI/BaseResolutionBehaviour.h"

namespace engine {
class RectTransform;
}

namespace game {

class RectResolutionBehaviour : public BaseResolutionBehaviour {
 public:
  static constexpr engine::Vector2 kZeroOne{0.0f, 1.0f};
  static constexpr engine::Vector2 kOneZero{1.0f, 0.0f};
  static constexpr engine::Vector2 kHalfZero{0.5f, 0.0f};
  static constexpr engine::Vector2 kHalfOne{0.5f, 1.0f};
  static constexpr engine::Vector2 kZeroHalf{0.0f, 0.5f};
  static constexpr engine::Vector2 kOneHalf{1.0f, 0.5f};

  void SetResolution() override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  // The preset, then the anchored position (no screen check).
  void Apply();

  engine::RectTransform* _rectTransform = nullptr;
  AnchorPreset _preset = AnchorPreset::Center;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RectResolutionBehaviour, "Game.UI.RectResolutionBehaviour")
