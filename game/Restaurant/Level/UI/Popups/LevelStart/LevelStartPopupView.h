#pragma once
// The level start popup's view ("Popups/LevelStart"), drawn from its
// LevelStartModel: the title, the sub-level stars (the one being started
// blinks) and progress, the three jars, the goals (the two other icons move
// to the anchors when there is no secondary goal), the booster slots (they
// pop in one after another), the shop button with its recommendation and
// the bag button. Play shows on the ordinary form, Continue on the restart
// form. Inputs: LevelStartInput.
//
// The template's first five booster slots are, in this order, BurnProofer,
// DoubleCoins, InstantCook, HelpingHand and EasyCombo.
#include <memory>
#include <vector>

#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartInput.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartModel.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Image;
class Material;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BadgeView;
class ImageOverride;
class JarView;
class SelectBoosterView;

class LevelStartPopupView : public BaseWindowViewWithModel<LevelStartModel, LevelStartInput> {
 public:
  static constexpr float kTime = 0.3f;
  static constexpr float kTimeDivider = 10.0f;
  static constexpr float kStarBlinkingTime = 2.0f;
  static constexpr float kMaxColorPoint = 0.5f;
  static constexpr int kLoopInf = -1;
  static constexpr int kStarsMaxIndex = 2;

  const std::vector<SelectBoosterView*>& Boosters() const { return _boosters; }
  BadgeView* ImgBadgeNotification() const { return _imgBadgeNotification; }
  const std::vector<engine::Button*>& JarButtons() const { return _jarButtons; }
  const std::vector<JarView*>& JarViews() const { return _jarViews; }
  engine::Transform* LiveOpsContainerRight() const;
  engine::Button* LevelStartButton() const { return _playBtn; }
  engine::Button* LevelUpgradeButton() const { return _upgradeShopBtn; }
  engine::Button* ContinueButton() const { return _btnContinue; }
  engine::Button* BoosterPackButton() const { return _boosterPackBtn; }
  engine::Button* DurationObjectiveButton() const { return _buttonDurationObjective; }
  engine::Button* MainGoalButton() const { return _buttonMainGoal; }
  engine::Button* SecondaryGoalButton() const { return _buttonSecondaryGoal; }
  engine::Transform* Jar2View() const;
  engine::Vector3 PositionDurationObjective() const;
  engine::Vector3 PositionMainGoal() const;
  engine::Vector3 PositionSecondaryGoal() const;

  engine::Text* LevelText() const { return _levelText; }
  engine::Text* DurationValueText() const { return _durationValueText; }
  engine::Text* CountMainObjectiveText() const { return _countMainObjectiveText; }
  const std::vector<engine::Image*>& StarsImages() const { return _starsImages; }
  engine::Slider* LevelProgressSlider() const { return _levelProgressSlider; }
  engine::GameObject* TimeToUpgrade() const { return _timeToUpgrade; }
  engine::GameObject* UpgradeButtonHolder() const { return _upgradeButtonHolder; }
  // The shop button's icon, drawn with the blink material while the shop
  // recommends an upgrade.
  engine::Image* UpgradeShopImage() const { return _upgradeShopImg; }
  ImageOverride* SecondaryGoalImage() const { return _imgSecondaryGoal; }

  // Plays the view's own tweens again (the slots, the stars, the jars) after
  // a level paused every tween when this popup opened over it.
  void ResumeTweens();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnApplyModel(LevelStartModel* model) override;
  void OnModelChanged(LevelStartModel* model) override;

 private:
  void SetDesign(const LevelStartModel& model);
  void SetGoals(const LevelStartModel& model);
  void SetBoosters(const LevelStartModel& model);
  void AnimateLevelStar(int star, const LevelStartModel& model);
  // Replaces every listener of the button by one that sends the input.
  void Rebind(engine::Button* button, LevelStartInput input, std::any argument = {});

  std::vector<SelectBoosterView*> _boosters;
  BadgeView* _imgBadgeNotification = nullptr;
  std::vector<engine::Button*> _jarButtons;
  engine::Button* _buttonDurationObjective = nullptr;
  engine::Button* _buttonMainGoal = nullptr;
  engine::Button* _buttonSecondaryGoal = nullptr;
  engine::Button* _playBtn = nullptr;
  engine::Button* _upgradeShopBtn = nullptr;
  engine::GameObject* _upgradeButtonHolder = nullptr;
  engine::Text* _countMainObjectiveText = nullptr;
  engine::Text* _selectBoosterText = nullptr;
  engine::Text* _playText = nullptr;
  engine::Text* _upgradeText = nullptr;
  engine::Text* _levelText = nullptr;
  engine::Text* _durationValueText = nullptr;
  engine::Text* _txtBoxUpgradeNotification = nullptr;
  std::vector<engine::Text*> _txtRecommends;
  engine::Text* _txtContinue = nullptr;
  ImageOverride* _imgDurationObjective = nullptr;
  ImageOverride* _imgMainGoal = nullptr;
  ImageOverride* _imgSecondaryGoal = nullptr;
  engine::Button* _boosterPackBtn = nullptr;
  std::vector<engine::Image*> _starsImages;
  engine::Slider* _levelProgressSlider = nullptr;
  std::vector<JarView*> _jarViews;
  engine::Button* _btnContinue = nullptr;
  engine::Transform* _mainPosition = nullptr;
  engine::Transform* _secondPosition = nullptr;
  engine::GameObject* _timeToUpgrade = nullptr;
  std::shared_ptr<engine::Material> _blinkMaterial;
  engine::Image* _upgradeShopImg = nullptr;
  engine::Transform* _liveOpsContainerRight = nullptr;
  engine::Image* _backgroundImage = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> _backgroundImageSprites;
  std::vector<std::shared_ptr<engine::Sprite>> _titleBgSprites;
  std::vector<std::shared_ptr<engine::Sprite>> _starSprites;

  engine::Color _visible = engine::Color(1, 1, 1, 1);
  engine::Color _invisible = engine::Color(1, 1, 1, 0);
  engine::Vector3 _startDurationPosition;
  engine::Vector3 _startMainPosition;
  // The id of the star tweens.
  engine::TweenHandle _starsTweens;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelStartPopupView, "Game.Restaurant.LevelStartPopupView")
