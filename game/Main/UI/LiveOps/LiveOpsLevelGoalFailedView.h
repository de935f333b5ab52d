#pragma once
// The cloud hint of the goal-failed offers ("LiveOps/CloudHint"): a tip and a
// row of the running events' items that a give-up would cost. The offer shows
// it on the first close press when an event has something to lose.
#include <string>

#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LiveOpsLevelGoalFailedView : public BehaviourComponent {
 public:
  // The row the events' items are mediated into.
  engine::Transform* ProgressItemsContainer() const;
  void SetText(const std::string& text);
  std::string Text() const;
  bool IsActive() const;
  void SetIsActive(bool isActive);
  void ShowCloudHint() { SetIsActive(true); }

  static void DeclareFields(engine::FieldList& f);

 private:
  engine::Text* _txtCloudTip = nullptr;
  engine::Transform* _progressItemsContainer = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LiveOpsLevelGoalFailedView, "Game.LiveOps.LiveOpsLevelGoalFailedView")
