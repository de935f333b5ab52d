#pragma once
// The round timer above a cooking slot: green and filling while the food
// cooks, red and filling while cooked food waits to burn, its burn-proof look
// (full) while the slot cannot burn, and the fire warning in the last
// seconds. Shown while food lies on the slot and the countdown has not run
// out.
//
// Template fields: "_timerBackgroundImages", "_timerFillImages",
// "_timerFrontImages" (sprites, indexed by TimerType), "_timerFrontImage",
// "_timerFillImage", "_timerBackgroundImage" (images), "_fire" (object).
#include <memory>
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Modules/Tools/Cooker/TimerType.h"

namespace engine {
class FieldList;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class CookerTimerView : public BehaviourWithModel<BaseCookerModel> {
 public:
  TimerType Type() const { return _type; }
  void SetTimerSprite(TimerType type);

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnApplyModel(BaseCookerModel* model) override;
  void OnModelChanged(BaseCookerModel* model) override;

 private:
  std::vector<std::shared_ptr<engine::Sprite>> _timerBackgroundImages;
  std::vector<std::shared_ptr<engine::Sprite>> _timerFillImages;
  std::vector<std::shared_ptr<engine::Sprite>> _timerFrontImages;
  engine::Image* _timerFrontImage = nullptr;
  engine::Image* _timerFillImage = nullptr;
  engine::Image* _timerBackgroundImage = nullptr;
  engine::GameObject* _fire = nullptr;
  TimerType _type = TimerType::None;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CookerTimerView, "Game.Restaurant.CookerTimerView")
