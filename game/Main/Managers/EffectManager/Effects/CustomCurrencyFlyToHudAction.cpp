/*
 * Flies currency icons between two points fixed at construction, for any entity kind in the list.
 * The constructors store the points, the target size and a convert flag for each point; RunEntity
 * reads them for each entity, brings both points into UI space, builds a three-point path, picks
 * the icon and hands it all to the base class's FlyIcons. Dispose ends with the effect-camera
 * flag.
 */
#include "Main/Managers/EffectManager/Effects/CustomCurrencyFlyToHudAction.h"

#include <utility>

#include "engine/Core/EnumNames.h"
#include "engine/Scene/RectTransform.h"

namespace game {

CustomCurrencyFlyToHudAction::CustomCurrencyFlyToHudAction(EntityList entities,
                                                           const engine::Vector3& startPosition,
                                                           engine::RectTransform* endPositionRectTransform,
                                                           bool isEffectCameraEnableAfterEnd,
                                                           bool isSimultaneously)
    : CurrencyFlyToHudAction(std::move(entities), isSimultaneously),
      _startPosition(startPosition),
      _isEffectCameraEnableAfterEnd(isEffectCameraEnableAfterEnd),
      _isConvertStartPosition(true),
      _isConvertEndPosition(true) {
  // With a null rectangle the end position and the size keep their default values; the flags still
  // mark both points as UI points.
  if (endPositionRectTransform != nullptr) {
    _endPosition = endPositionRectTransform->Position();
    const engine::Vector2 size = endPositionRectTransform->SizeDelta();
    _scale = engine::Vector3(size.x, size.y, 0.0f);
  }
}

CustomCurrencyFlyToHudAction::CustomCurrencyFlyToHudAction(
    EntityList entities, const engine::Vector3& startPosition, const engine::Vector3& endPosition,
    const engine::Vector3& scale, bool isEffectCameraEnableAfterEnd, bool isSimultaneously,
    bool isConvertStartPosition, bool isConvertEndPosition)
    : CurrencyFlyToHudAction(std::move(entities), isSimultaneously),
      _startPosition(startPosition),
      _endPosition(endPosition),
      _scale(scale),
      _isEffectCameraEnableAfterEnd(isEffectCameraEnableAfterEnd),
      _isConvertStartPosition(isConvertStartPosition),
      _isConvertEndPosition(isConvertEndPosition) {}

engine::Sequence CustomCurrencyFlyToHudAction::RunEntity(const Entity& entity) {
  const EntityType kind = entity.Id;
  auto toUI = [this](const engine::Vector3& point, bool isConverted) {
    // The point also passes through unchanged when there is no game view to map it.
    return isConverted || _gameView == nullptr ? point : _gameView->WorldToUIWorld(point);
  };
  const engine::Vector3 end = toUI(_endPosition, _isConvertEndPosition);
  const engine::Vector3 start = toUI(_startPosition, _isConvertStartPosition);
  // The first two points take the target's depth, so the flight stays in one plane. From (1, 2, 0)
  // to (5, 8, 3) the path is (1, 2, 3), (5, 2, 3), (5, 8, 3); with a start from the game world the
  // middle point rises to y = 2 + 3 = 5.
  Positions path = {{start.x, start.y, end.z}, {end.x, start.y, end.z}, end};
  if (!_isConvertStartPosition) path[1].y = start.y + kMaxUp;
  std::string sprite = engine::EnumName(kind);
  if (kind == EntityType::ThirtySeconds) sprite = kTimer;
  if (kind == EntityType::ThreeCustomers) sprite = kCustomers;
  // These two kinds are fetched by their full sprite name, past the EntitySprite lookup that the
  // other kinds use.
  std::shared_ptr<AsyncSprite> icon =
      kind == EntityType::ThirtySeconds || kind == EntityType::ThreeCustomers
          ? (_spriteManager != nullptr ? _spriteManager->GetSprite(sprite) : nullptr)
          : EntitySprite(sprite);
  return FlyIcons(kind, GetCountEntity(kind, entity.Count), path, {_scale.x, _scale.y}, std::move(icon),
                  kind == EntityType::Rewards);
}

void CustomCurrencyFlyToHudAction::Dispose() {
  CurrencyFlyToHudAction::Dispose();
  // Written after the base disposal, so this action's value is the last one set here.
  if (_gameView != nullptr) _gameView->SetEffectCameraIsActive(_isEffectCameraEnableAfterEnd);
}

}  // namespace game
