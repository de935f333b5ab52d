/*
 * Declares a view that takes its text widget from the template through DeclareFields and its
 * caption from the model through OnModelChanged.
 */
#pragma once
// One gift marker: its caption ("Gift 1").
// Template field: "_titleText".
#include "Main/Core/BehaviourWithModel.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsGiftModel.h"

namespace engine {
class FieldList;
}

namespace game {

class TextOverride;

class DailyAchievementsGiftView : public BehaviourWithModel<DailyAchievementsGiftModel> {
 public:
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(DailyAchievementsGiftModel* model) override;

 private:
  // Null unless the template fills it, so it is tested before use.
  TextOverride* _titleText = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyAchievementsGiftView, "Game.UI.DailyAchievementsGiftView")
