#pragma once
// The goal HUD's view ("Huds/Level"): the duration icon and number, the
// main goal's icon, "x/target" counter and slider, the secondary goal's
// icon and the warning line. The goal elements stay hidden until
// SetActiveOnStart; a rising counter shows 0.2 s after the model (the goal
// icon is flying in), a falling one (a restart) at once; the slider glides
// toward its share at one fill per second. A target of 0 or less counts as
// full. Its delayer and slider run on every fixed step, paused or not.
//
// The count-up of a continue (StartAddDurationValueAnimation) shows the
// added seconds or customers in three steps when they divide by three (one
// otherwise), raising ADD_DURATION_PART at each step and
// ADD_DURATION_VALUE_ANIMATION_COMPLETE(value) at the end. CompleteTweens
// ends the running pulses; KillAddDurationValueAnimation drops the count-up
// without its completion.
#include <vector>

#include "Main/Core/Event.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/UI/BaseHudWithModel.h"
#include "Restaurant/Level/UI/Huds/Level/LevelHudModel.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"

namespace engine {
class FieldList;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ImageOverride;

class LevelHudView : public BaseHudWithModel<LevelHudModel> {
 public:
  static constexpr float kFlyDuration = 0.2f;
  static constexpr float kMultiplyOut = 1.15f;
  static constexpr float kMultiplyIn = 0.9f;
  static constexpr float kTime = 0.6f;
  static constexpr float kLerpFactor = 1.0f;
  static constexpr int kDefaultAddValueStepsCount = 3;
  static constexpr float kAddSecondsFirstScale = 0.6f;
  static constexpr float kAddSecondsSecondScale = 1.2f;
  static constexpr float kAddSecondsScaleTimeInterval = 0.15f;

  Event<int> ADD_DURATION_VALUE_ANIMATION_COMPLETE;
  Event<> ADD_DURATION_PART;

  engine::RectTransform* GoalRectTransform() const { return _goalRectTransform; }
  engine::Vector3 MainGoalPosition() const;
  engine::Vector3 DurationPosition() const;
  engine::Vector3 SecondaryGoalPosition() const;
  ImageOverride* DurationObjectiveIcon() const;
  ImageOverride* MainGoalIcon() const { return _imgMainGoal; }
  ImageOverride* SecondaryGoalIcon() const { return _imgSecondaryGoal; }
  engine::Text* DurationText() const { return _txtDurationObjective; }
  engine::Text* MainGoalText() const { return _txtMainGoal; }
  engine::Text* WarningText() const { return _txtHurryUp; }
  engine::GameObject* Warning() const { return _harryUpGo; }
  engine::Slider* Slider() const { return _sliderProgressMainGoal; }
  engine::ParticleSystem* MainGoalHitEffect() const { return _mainGoalHitEffect; }
  float Factor() const { return _factor; }

  // A goal hit: the goal elements show, the main-goal icon jellies and the
  // hit burst restarts on it.
  void SetActive();
  // The first appearance of the goal elements.
  void SetActiveOnStart();
  // The timer's red pulse.
  void ScaleTime();
  void StartAddDurationValueAnimation(int addValue);
  void CompleteTweens();
  void KillAddDurationValueAnimation();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnApplyModel(LevelHudModel* model) override;
  void OnModelChanged(LevelHudModel* model) override;
  void FixedUpdate() override;

 private:
  void OnMainGoalChanged(int current, int max);
  void SetActiveImages(bool active);
  void ResetTween();
  void Jelly(engine::Transform* transform);

  std::vector<ImageOverride*> _imgDurationObjectives;
  engine::Text* _txtDurationObjective = nullptr;
  ImageOverride* _imgMainGoal = nullptr;
  engine::Text* _txtMainGoal = nullptr;
  engine::Slider* _sliderProgressMainGoal = nullptr;
  engine::Image* _imgTimeScaleEffect = nullptr;
  ImageOverride* _imgSecondaryGoal = nullptr;
  engine::Text* _txtHurryUp = nullptr;
  engine::GameObject* _harryUpGo = nullptr;
  engine::ParticleSystem* _mainGoalHitEffect = nullptr;

  engine::RectTransform* _goalRectTransform = nullptr;
  float _factor = 0;
  int _progress = 0;
  bool _warnedFullTarget = false;
  engine::Color _visibleTimeScaleEffect = engine::Color(1, 0, 0, 1);
  engine::Color _invisibleTimeScaleEffect = engine::Color(1, 0, 0, 0);
  TimerDelayer _timerDelayer;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelHudView, "Game.Restaurant.LevelHudView")
