#pragma once
// One row of the daily-tasks popup: title, description, "{0}/{1}" (not
// clamped), a bar, the reward, and the buttons for its state: collect when the
// goal is reached, refresh (after an ad) and go while it is open, a check mark
// and the complete label once collected.
//
// Template fields: "_titleText", "_descriptionText", "_progressText",
// "_collectText", "_goText", "_completeText", "_rewardText" (texts),
// "_progressBar", "_completeGroup", "_checkMark", "_goButton",
// "_collectButton", "_refreshButton".
#include <string_view>

#include "Main/Config/DailyAchievementsTaskType.h"
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/Event.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupTaskModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class TextOverride;

class DailyAchievementsPopupTaskView : public BehaviourWithModel<DailyAchievementsPopupTaskModel> {
 public:
  static constexpr std::string_view kPatternProgress = "{0}/{1}";

  Event<int> COLLECT;
  Event<int> UPDATE;
  Event<DailyAchievementsTaskType> GO;

  static void DeclareFields(engine::FieldList& f);

  engine::Button* GoButton() const { return _goButton; }
  engine::Button* CollectButton() const { return _collectButton; }
  engine::Button* RefreshButton() const { return _refreshButton; }
  engine::Slider* ProgressBar() const { return _progressBar; }
  TextOverride* ProgressText() const { return _progressText; }
  TextOverride* DescriptionText() const { return _descriptionText; }

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(DailyAchievementsPopupTaskModel* model) override;

 private:
  TextOverride* _titleText = nullptr;
  TextOverride* _descriptionText = nullptr;
  TextOverride* _progressText = nullptr;
  TextOverride* _collectText = nullptr;
  TextOverride* _goText = nullptr;
  TextOverride* _completeText = nullptr;
  TextOverride* _rewardText = nullptr;
  engine::Slider* _progressBar = nullptr;
  engine::GameObject* _completeGroup = nullptr;
  engine::GameObject* _checkMark = nullptr;
  engine::Button* _goButton = nullptr;
  engine::Button* _collectButton = nullptr;
  engine::Button* _refreshButton = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyAchievementsPopupTaskView, "Game.UI.DailyAchievementsPopupTaskView")
