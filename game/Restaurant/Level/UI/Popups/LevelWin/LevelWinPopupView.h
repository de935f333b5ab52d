#pragma once
// The win popup's view ("Popups/LevelWin"): the rewards as numbers and the
// button that collects them.
#include "Main/UI/Windows/BaseWindowView.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinInput.h"

namespace engine {
class Button;
class FieldList;
class Text;
}  // namespace engine

namespace game {

class LevelWinPopupView : public BaseWindowView<LevelWinInput> {
 public:
  engine::Button* ActionButton() const { return _btnWin; }
  engine::Text* RewardsText() const { return _rewardsText; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;

 private:
  engine::Button* _btnWin = nullptr;
  engine::Text* _rewardsText = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelWinPopupView, "Game.Restaurant.LevelWinPopupView")
