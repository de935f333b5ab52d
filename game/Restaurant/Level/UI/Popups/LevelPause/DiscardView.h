#pragma once
// The pause popup's discard row: the title and the tap text ("Quick tap"
// followed straight by 2 or 3); its button asks for the discard-mode popup
// (OPEN_DISCAR_POPUP).
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/Event.h"
#include "Restaurant/Level/UI/Popups/LevelPause/DiscardModel.h"

namespace engine {
class Button;
class FieldList;
class Text;
}  // namespace engine

namespace game {

class DiscardView : public BehaviourWithModel<DiscardModel> {
 public:
  Event<> OPEN_DISCAR_POPUP;

  engine::Button* OpenDiscardPopupButton() const { return _openDiscardPopupButton; }
  engine::Text* TapText() const { return _tapTxt; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(DiscardModel* model) override;

 private:
  engine::Button* _openDiscardPopupButton = nullptr;
  engine::Text* _titleTxt = nullptr;
  engine::Text* _tapTxt = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DiscardView, "Game.Restaurant.DiscardView")
