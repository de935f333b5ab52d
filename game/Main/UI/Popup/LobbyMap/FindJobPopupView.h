#pragma once
// The find-job popup's view: a level already won was tapped; the title, a
// note and the find button that points at the level to play.
//
// Template fields, beside the window view's: "_findButton" (button),
// "_titleText", "_findText", "_notificationText" (texts).
#include "Main/UI/Popup/LobbyMap/FindJobInputs.h"
#include "Main/UI/Popup/LobbyMap/FindJobPopupModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class TextOverride;

class FindJobPopupView : public BaseWindowViewWithModel<FindJobPopupModel, FindJobInputs> {
 public:
  engine::Button* FindButton() const { return _findButton; }
  TextOverride* TitleText() const { return _titleText; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(FindJobPopupModel* model) override;

 private:
  engine::Button* _findButton = nullptr;
  TextOverride* _titleText = nullptr;
  TextOverride* _findText = nullptr;
  TextOverride* _notificationText = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FindJobPopupView, "Game.UI.FindJobPopupView")
