#pragma once
// The final failed popup's view ("Popups/LevelFailed"), drawn from its
// LevelFailedPopupModel: title and level line, the main goal's count over
// its target (green when exceeded, red otherwise), the secondary goal's done
// or failed mark, the coins kept, the hard-level label, the heart badge, the
// live-op counters, the Upgrade button (with the shop's recommendation) and
// Retry. Inputs: LevelLostFailedInput; the close button goes to the lobby.
#include <memory>

#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupModel.h"
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelLostFailedInput.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Image;
class Material;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BadgeView;
class ImageOverride;

class LevelFailedPopupView : public BaseWindowViewWithModel<LevelFailedPopupModel, LevelLostFailedInput> {
 public:
  static constexpr const char* kFailedCountPattern = "<color=red>{0}</color>/{1}";
  static constexpr const char* kSuccessCountPattern = "<color=green>{0}</color>/{1}";

  engine::Transform* LiveOpsContainer() const;
  engine::Button* UpgradeButton() const { return _btnUpgrade; }
  engine::Button* RetryButton() const { return _btnRetry; }
  engine::Transform* HeartBadge() const { return _heartBadge; }
  BadgeView* ImgBadgeNotification() const { return _imgBadgeNotification; }

  engine::Text* GoalCountText() const { return _txtLikes; }
  engine::Text* RewardsCountText() const { return _rewardsCount; }
  engine::Text* LevelText() const { return _txtLevel; }
  engine::Text* HardLevelText() const { return _txtHardLevel; }
  engine::GameObject* HardLevelHolder() const { return _hardLevelTextHolder; }
  engine::GameObject* SecondaryGoalParent() const { return _secondaryGoalParent; }
  engine::GameObject* CompleteSecondary() const { return _completeSecondary; }
  engine::GameObject* FailedSecondary() const { return _failedSecondary; }
  engine::GameObject* UpgradeButtonHolder() const { return _upgradeButtonHolder; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(LevelFailedPopupModel* model) override;

 private:
  BadgeView* _imgBadgeNotification = nullptr;
  engine::Text* _txtTitle = nullptr;
  engine::Text* _txtRewards = nullptr;
  engine::Text* _txtTarget = nullptr;
  engine::Text* _txtUpgrade = nullptr;
  engine::Text* _txtRetry = nullptr;
  engine::Text* _txtLikes = nullptr;
  engine::Text* _txtLevel = nullptr;
  engine::Text* _rewardsCount = nullptr;
  engine::Text* _txtBoxUpgradeNotification = nullptr;
  engine::Text* _txtHardLevel = nullptr;
  engine::GameObject* _hardLevelTextHolder = nullptr;
  engine::GameObject* _secondaryGoalParent = nullptr;
  engine::GameObject* _completeSecondary = nullptr;
  engine::GameObject* _failedSecondary = nullptr;
  engine::GameObject* _timeToUpgrade = nullptr;
  engine::GameObject* _upgradeButtonHolder = nullptr;
  engine::Button* _btnUpgrade = nullptr;
  engine::Button* _btnRetry = nullptr;
  ImageOverride* _mainGoalImage = nullptr;
  ImageOverride* _secondaryGoalImage = nullptr;
  ImageOverride* _coinsImg = nullptr;
  engine::Image* _upgradeShopImg = nullptr;
  std::shared_ptr<engine::Material> _blinkMaterial;
  engine::Transform* _liveOpsContainer = nullptr;
  engine::Transform* _heartBadge = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelFailedPopupView, "Game.Restaurant.LevelFailedPopupView")
