#pragma once
// The combo HUD's view ("Huds/Combo"): a circle that empties during the
// combo window (it pulses when a dish restarts it) and a bar that fills
// with the chain, moving toward its target a little every fixed step.
//
// Template fields: "_imgCircleProgress" (radial fill), "_imgComboProgress"
// (fill).
#include "Main/UI/BaseHudWithModel.h"
#include "Restaurant/Level/UI/Huds/Combo/ComboHudModel.h"

namespace engine {
class FieldList;
class Image;
}  // namespace engine

namespace game {

class ComboHudView : public BaseHudWithModel<ComboHudModel> {
 public:
  static constexpr float kLerpFactor = 1.0f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseTime = 0.5f;

  engine::Image* ComboElement() const { return _imgCircleProgress; }
  engine::Image* CircleProgress() const { return _imgCircleProgress; }
  engine::Image* ComboProgress() const { return _imgComboProgress; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override;
  void OnModelChanged(ComboHudModel* model) override;
  void OnApplyModel(ComboHudModel* model) override;
  void FixedUpdate() override;

 private:
  engine::Image* _imgCircleProgress = nullptr;
  engine::Image* _imgComboProgress = nullptr;
  float _factor = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ComboHudView, "Game.Restaurant.ComboHudView")
