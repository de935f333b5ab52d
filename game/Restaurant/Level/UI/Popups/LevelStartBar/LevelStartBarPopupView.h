#pragma once
// The start bar's view ("Popups/LevelStartBar"): a banner across the level
// that unfolds along its height, fades its goal panel in and presents the
// main goal (its value in green), the duration objective and, when the level
// has one, the secondary goal. Every window that opens while the bar is up
// (the bar itself first) restarts the panel's animation.
#include <memory>

#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarInput.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarModel.h"
#include "engine/Math/Vector3.h"

namespace engine {
class CanvasGroup;
class FieldList;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ImageOverride;

class LevelStartBarPopupView : public BaseWindowViewWithModel<LevelStartBarModel, LevelStartBarInput> {
 public:
  static constexpr const char* kPatternMain = "{0} <color=#087300>{1}";
  static constexpr const char* kPatternDuration = "{0} {1}";
  static constexpr float kTime = 0.7f;
  static constexpr float kRotation = 17.0f;
  static constexpr float kScale = 1.15f;
  static constexpr float kHideGoalIconsDelay = 1.4f;
  static constexpr float kMainGoalFade = 0.5f;
  static constexpr int kDoubleLoop = 2;

  // Restarts the goal panel's animation.
  void OnWindowShowed(WindowPopUp window);
  void SetActiveImages(bool active);
  void DeactivateAllImages() { SetActiveImages(false); }

  engine::Text* MainGoalText() const { return _textMainGoal; }
  engine::Text* DurationGoalText() const { return _textDurationGoal; }
  engine::Text* SecondaryGoalText() const { return _textSecondaryGoal; }
  engine::GameObject* SecondaryGoalHolder() const { return _secondaryGoalHolder; }
  engine::CanvasGroup* GoalPanel() const { return _goItem; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(LevelStartBarModel* model) override;
  std::unique_ptr<WindowPopupAnimator> CreateAnimator() override;

 private:
  void ShowAllAnimations();

  engine::CanvasGroup* _goItem = nullptr;
  engine::CanvasGroup* _goItemMainText = nullptr;
  engine::CanvasGroup* _goItemMainImage = nullptr;
  engine::CanvasGroup* _goItemDurationText = nullptr;
  engine::CanvasGroup* _goItemSecondaryText = nullptr;
  engine::GameObject* _secondaryGoalHolder = nullptr;
  ImageOverride* _imageMainGoal = nullptr;
  ImageOverride* _imageDurationGoal = nullptr;
  ImageOverride* _imageSecondaryGoal = nullptr;
  engine::Text* _textMainGoal = nullptr;
  engine::Text* _textDurationGoal = nullptr;
  engine::Text* _textSecondaryGoal = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelStartBarPopupView, "Game.Restaurant.LevelStartBarPopupView")
