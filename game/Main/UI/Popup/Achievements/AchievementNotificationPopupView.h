#pragma once
// The achievement notification's view: a short message that grows in from
// below its place (0.5 s, out-back) while its name fades in; its close and
// open buttons wake only when the move has ended, so an early tap does
// nothing.
//
// Template fields, beside the window view's: "_successText",
// "_achievementText" (texts), "_titleGroup", "_contentGroup" (transparency
// groups), "_openButton", "_content" (the moving part).
#include "Main/UI/Popup/Achievements/AchievementNotificationInput.h"
#include "Main/UI/Popup/Achievements/AchievementNotificationModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "engine/Math/Vector3.h"

namespace engine {
class Button;
class CanvasGroup;
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class TextOverride;

class AchievementNotificationPopupView
    : public BaseWindowViewWithModel<AchievementNotificationModel, AchievementNotificationInput> {
 public:
  static constexpr float kScaleTime = 0.5f;
  static constexpr float kFadeTime = 0.3f;
  static constexpr float kMaxScale = 2.0f;
  // How far below its place the content starts (world units).
  static constexpr float kStartOffset = 2.0f;

  static void DeclareFields(engine::FieldList& f);

  engine::Button* OpenButton() const { return _openButton; }
  // The close and open buttons take taps.
  bool AreButtonsAwake() const;

 protected:
  void Awake() override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(AchievementNotificationModel* model) override;

 private:
  void SetButtonsAwake(bool isAwake);

  TextOverride* _successText = nullptr;
  TextOverride* _achievementText = nullptr;
  engine::CanvasGroup* _titleGroup = nullptr;
  engine::CanvasGroup* _contentGroup = nullptr;
  engine::Button* _openButton = nullptr;
  engine::Transform* _content = nullptr;
  engine::Vector3 _endPosition;
  bool _hasEndPosition = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AchievementNotificationPopupView, "Game.UI.AchievementNotificationPopupView")
