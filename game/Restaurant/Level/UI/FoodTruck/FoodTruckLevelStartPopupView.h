#pragma once
// The start popup of a food truck level: the level's title, its goals with
// their icons (two or three goal backgrounds), the booster slots that pop in
// one after another, the food truck bar, and the play (or continue, on a
// restart), shop and booster bag buttons. A tap on a slot reports
// BoosterClicked with the slot's view.
//
// Template fields, beside the window view's: _boosters (SelectBoosterView
// slots), _badgeNotificationImage, _progressView, _boxUpgradeNotification,
// the buttons _playBtn, _upgradeShopBtn, _boosterPackBtn, _btnContinue, the
// texts _countMainObjectiveText, _selectBoosterText, _playText, _upgradeText,
// _levelText, _txtBoxUpgradeNotification, _txtRecommends (list), _txtContinue,
// the goal images _imgDurationObjective, _imgMainGoal, _imgSecondaryGoal,
// the goal backgrounds _objectiveBg2Elements and _objectiveBg3Elements, and
// the anchors _mainPosition and _secondPosition the two icons move to when
// there is no secondary goal.
#include <vector>

#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelStartInput.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelStartModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class FoodTruckProgressView;
class ImageOverride;
class SelectBoosterView;

class FoodTruckLevelStartPopupView
    : public BaseWindowViewWithModel<FoodTruckLevelStartModel, FoodTruckLevelStartInput> {
 public:
  static constexpr float kTime = 0.3f;
  static constexpr float kTimeDivider = 10.0f;

  const std::vector<SelectBoosterView*>& Boosters() const { return _boosters; }
  FoodTruckProgressView* ProgressView() const { return _progressView; }
  // Any of the view's tweens (the slots' pop-in) is running.
  bool IsAnimating() const;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(FoodTruckLevelStartModel* model) override;
  void OnApplyModel(FoodTruckLevelStartModel* model) override;

 private:
  void SetDesign(const FoodTruckLevelStartModel& model);
  void SetGoals(const FoodTruckLevelStartModel& model);
  void SetBoosters();
  engine::Transform* TweenID() const { return GetTransform(); }

  std::vector<SelectBoosterView*> _boosters;
  engine::Image* _badgeNotificationImage = nullptr;
  FoodTruckProgressView* _progressView = nullptr;
  engine::GameObject* _boxUpgradeNotification = nullptr;
  engine::Button* _playBtn = nullptr;
  engine::Button* _upgradeShopBtn = nullptr;
  engine::Button* _boosterPackBtn = nullptr;
  engine::Button* _btnContinue = nullptr;
  engine::Text* _countMainObjectiveText = nullptr;
  engine::Text* _selectBoosterText = nullptr;
  engine::Text* _playText = nullptr;
  engine::Text* _upgradeText = nullptr;
  engine::Text* _levelText = nullptr;
  engine::Text* _txtBoxUpgradeNotification = nullptr;
  std::vector<engine::Text*> _txtRecommends;
  engine::Text* _txtContinue = nullptr;
  ImageOverride* _imgDurationObjective = nullptr;
  ImageOverride* _imgMainGoal = nullptr;
  ImageOverride* _imgSecondaryGoal = nullptr;
  engine::GameObject* _objectiveBg2Elements = nullptr;
  engine::GameObject* _objectiveBg3Elements = nullptr;
  engine::Transform* _mainPosition = nullptr;
  engine::Transform* _secondPosition = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FoodTruckLevelStartPopupView, "Game.Restaurant.FoodTruckLevelStartPopupView")
