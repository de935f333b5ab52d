#pragma once
// The sample HUD: a corner panel whose label reads the localised
// "sample_hud_title". The HUD manager makes it from "Huds/Sample".
//
//   _hudManager->ShowAdditional<SampleHudMediator>();
//
// Injected: LocalizationManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/UI/Huds/SampleHudView.h"

namespace game {

class SampleHudMediator : public Mediator<SampleHudView> {
 public:
  static constexpr const char* kLocalizationTitle = "sample_hud_title";

 protected:
  PD_INJECT(IInjectable, &SampleHudMediator::_localizationManager)

  void Show() override;
  void Hide() override {}

  LocalizationManager* _localizationManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SampleHudMediator, "Game.UI.SampleHudMediator")
