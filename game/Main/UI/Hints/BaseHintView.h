#pragma once
// The root view of a hint bubble: its kind, set in the template (SetType) or
// by the hint service when it opens the bubble.
#include "Main/Core/BehaviourComponent.h"
#include "Main/Managers/HintManager/HintType.h"

namespace engine {
class FieldList;
}

namespace game {

class BaseHintView : public BehaviourComponent {
 public:
  HintType Type() const { return _type; }
  void SetType(HintType type) { _type = type; }

  static void DeclareFields(engine::FieldList& f);

 private:
  HintType _type = HintType::BankHint;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseHintView, "Game.UI.Hints.BaseHintView")
