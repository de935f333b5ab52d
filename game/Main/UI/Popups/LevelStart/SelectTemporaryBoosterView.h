#pragma once
// The timed form of a booster slot: the seconds of the timed booster
// ("30s"), drawn from its model.
#include "Main/Core/BehaviourWithModel.h"
#include "Main/UI/Popups/LevelStart/SelectTemporaryBoosterModel.h"

namespace engine {
class FieldList;
class Text;
}  // namespace engine

namespace game {

class SelectTemporaryBoosterView : public BehaviourWithModel<SelectTemporaryBoosterModel> {
 public:
  static constexpr const char* kDurationFormat = "{0}s";

  engine::Text* DurationText() const { return _txtDuration; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(SelectTemporaryBoosterModel* model) override;

 private:
  engine::Text* _txtDuration = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SelectTemporaryBoosterView, "Game.UI.SelectTemporaryBoosterView")
