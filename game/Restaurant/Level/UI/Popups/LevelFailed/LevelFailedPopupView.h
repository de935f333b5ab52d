#pragma once
// The final failed popup's view ("Popups/LevelFailed"): the button that asks
// for another try; the close button goes back to the lobby.
#include "Main/UI/Windows/BaseWindowView.h"
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedInput.h"

namespace engine {
class Button;
class FieldList;
class Text;
}  // namespace engine

namespace game {

class LevelFailedPopupView : public BaseWindowView<LevelFailedInput> {
 public:
  engine::Button* ActionButton() const { return _btnRetry; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;

 private:
  engine::Button* _btnRetry = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelFailedPopupView, "Game.Restaurant.LevelFailedPopupView")
