#pragma once
// The badge of a button: a shine that the effect service sweeps and pulses
// (EffectManager::ShowBadge / EndBadge).
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class BadgeView : public BehaviourComponent {
 public:
  engine::RectTransform* ShineTransform() const { return _shineTransform; }
  engine::Image* ShineIcon() const { return _shineIcon; }
  static void DeclareFields(engine::FieldList& f);

 private:
  engine::RectTransform* _shineTransform = nullptr;
  engine::Image* _shineIcon = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BadgeView, "Game.UI.BadgeView")
