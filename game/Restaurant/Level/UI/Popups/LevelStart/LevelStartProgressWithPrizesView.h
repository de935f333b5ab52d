#pragma once
// A progress bar with a gift box for a prize count ("{0}/{1}"), shown only
// on the ordinary level start: the fill grows from 0 to its share after a
// short wait, and the gift box hops. A tap on the box raises
// GIFT_BOX_CLICKED. Shows nothing until a template holds it and a model is
// given.
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/Event.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartProgressWithPrizesModel.h"

namespace engine {
class Button;
class FieldList;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LevelStartProgressWithPrizesView : public BehaviourWithModel<LevelStartProgressWithPrizesModel> {
 public:
  static constexpr float kDuration = 1.0f;
  static constexpr const char* kPattern = "{0}/{1}";
  static constexpr float kIntervalGiftBox = 1.0f;
  static constexpr float kDurationGiftBox = 0.2f;
  static constexpr float kScaleMin = 0.9f;
  static constexpr float kDistanceUp = 40.0f;
  static constexpr float kDelay = 0.8f;

  Event<> GIFT_BOX_CLICKED;

  float Factor() const { return _factor; }
  engine::Transform* GiftBox() const { return _giftTransform; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(LevelStartProgressWithPrizesModel* model) override;

 private:
  void OnGiftBoxClicked() { GIFT_BOX_CLICKED.Invoke(); }
  void PlayAnimation(float endFactor);
  void OnUpdate();
  void PlayGiftAnimation();

  engine::Image* _imageProgress = nullptr;
  engine::Text* _txtCountPrizes = nullptr;
  engine::Transform* _giftTransform = nullptr;
  engine::Button* _btnGiftBox = nullptr;
  float _factor = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelStartProgressWithPrizesView, "Game.Restaurant.LevelStartProgressWithPrizesView")
