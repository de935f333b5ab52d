#pragma once
// The cook-end effect of the permanent instant cook: once InstantCook is
// selected (the temporary one does not count), every food put into a cooking
// slot shows CookEndEffect at that slot's place of the view. A place missing
// or left at the world origin shows nothing. Switches on once per level.
//
// Injected: GameManager, EffectManager.
#include "Main/Config/KitchenType.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Restaurant/Level/Modules/Effects/AdditionalEffectsModuleView.h"

namespace game {

class EffectManager;
class GameManager;

class AdditionalEffectsModule : public Module<AdditionalEffectsModuleView> {
 public:
  explicit AdditionalEffectsModule(AdditionalEffectsModuleView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override;

  bool IsInstantCook() const { return _isInstantCook; }

 protected:
  PD_INJECT(Module<AdditionalEffectsModuleView>, &AdditionalEffectsModule::_gameManager,
            &AdditionalEffectsModule::_effectManager)

 private:
  void OnBoosterSelected(BoosterType booster);
  void OnInstantCookEffect(KitchenType kitchen, int index);

  GameManager* _gameManager = nullptr;
  EffectManager* _effectManager = nullptr;
  bool _isInstantCook = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AdditionalEffectsModule, "Game.Restaurant.AdditionalEffectsModule")
