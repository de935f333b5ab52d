#pragma once
// A currency flight between two given points: from a chest on the map, or
// into the level's goal counter. The icons fly sideways first, then down or
// up into the target (3 units higher on the way when the start is a point of
// the game world), growing to the given size. A set convert flag means the
// point is in the UI's world space already; a clear one maps it from the game
// world at each use. No warning: the target is always known. When it ends
// or is cleared the effect-camera flag takes the given value.
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudAction.h"

namespace engine {
class RectTransform;
}

namespace game {

class CustomCurrencyFlyToHudAction : public CurrencyFlyToHudAction {
 public:
  static constexpr const char* kCustomers = "DurationObjective_Customers";
  static constexpr const char* kTimer = "DurationObjective_Timer";
  static constexpr float kMaxUp = 3.0f;

  // To the rectangle's world position, at its size; both points used as given.
  CustomCurrencyFlyToHudAction(EntityList entities, const engine::Vector3& startPosition,
                               engine::RectTransform* endPositionRectTransform,
                               bool isEffectCameraEnableAfterEnd, bool isSimultaneously);
  CustomCurrencyFlyToHudAction(EntityList entities, const engine::Vector3& startPosition,
                               const engine::Vector3& endPosition, const engine::Vector3& scale,
                               bool isEffectCameraEnableAfterEnd, bool isSimultaneously,
                               bool isConvertStartPosition, bool isConvertEndPosition);

  void Dispose() override;

 protected:
  engine::Sequence RunEntity(const Entity& entity) override;

 private:
  engine::Vector3 _startPosition;
  engine::Vector3 _endPosition;
  engine::Vector3 _scale;
  bool _isEffectCameraEnableAfterEnd;
  bool _isConvertStartPosition;
  bool _isConvertEndPosition;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CustomCurrencyFlyToHudAction, "Game.Managers.CustomCurrencyFlyToHudAction")
