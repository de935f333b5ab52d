#pragma once
// The view of the goal-failed offers ("Popups/LevelGoalFailed"): the button
// that continues the level; the close button declines.
#include "Main/UI/Windows/BaseWindowView.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedInput.h"

namespace engine {
class Button;
class FieldList;
class Text;
}  // namespace engine

namespace game {

class LevelGoalFailedPopupView : public BaseWindowView<LevelGoalFailedInput> {
 public:
  engine::Button* ActionButton() const { return _btnContinue; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;

 private:
  engine::Button* _btnContinue = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelGoalFailedPopupView, "Game.Restaurant.LevelGoalFailedPopupView")
