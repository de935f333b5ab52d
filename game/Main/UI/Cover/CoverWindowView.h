#pragma once
// The cover (title) window as the game has it so far: the title art and a
// play button (a second one, "BtnPlay", lies over the whole screen), both
// sending Play. The login and settings buttons and the texts come with the
// account windows.
//
// Template fields, beside the window view's: "_btnPlay", "_btnPlayScreen"
// (buttons), "_txtBtnPlay" (the play button's label).
#include <memory>
#include <string>

#include "Main/UI/Cover/CoverWindowInput.h"
#include "Main/UI/Windows/BaseWindowView.h"
#include "Main/UI/Windows/WindowPopupAnimator.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class TextOverride;

class CoverWindowView : public BaseWindowView<CoverWindowInput> {
 public:
  engine::Button* PlayButton() const { return _btnPlay; }
  void SetPlayLabel(const std::string& text);

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  std::unique_ptr<WindowPopupAnimator> CreateAnimator() override;

 private:
  engine::Button* _btnPlay = nullptr;
  engine::Button* _btnPlayScreen = nullptr;
  TextOverride* _txtBtnPlay = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CoverWindowView, "Game.UI.CoverWindowView")
