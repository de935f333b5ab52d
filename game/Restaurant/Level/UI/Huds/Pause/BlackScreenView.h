#pragma once
// A black screen with one line of text ("_txtWaitSomeTime"), set through
// SetTxtWaitSomeTime. The level does not show it.
#include <string>

#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class Text;
}  // namespace engine

namespace game {

class BlackScreenView : public BehaviourComponent {
 public:
  void SetTxtWaitSomeTime(const std::string& text);

  static void DeclareFields(engine::FieldList& f);

 private:
  engine::Text* _txtWaitSomeTime = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BlackScreenView, "Game.Restaurant.BlackScreenView")
