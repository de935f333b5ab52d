#pragma once
// A reward icon (packs of the bank, offer popups): its icon, when the
// template has one, and its count in every count label, each shown only
// while the model's IsTextShowing.
//
// Template fields: "_icon" (ImageOverride, optional), "_counts" (texts).
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Main/UI/Bank/RewardEntityModel.h"

namespace engine {
class FieldList;
}

namespace game {

class ImageOverride;
class TextOverride;

class RewardEntityView : public BehaviourWithModel<RewardEntityModel> {
 public:
  const std::vector<TextOverride*>& Counts() const { return _counts; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(RewardEntityModel* model) override;
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}

 private:
  ImageOverride* _icon = nullptr;
  std::vector<TextOverride*> _counts;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RewardEntityView, "Game.UI.RewardEntityView")
