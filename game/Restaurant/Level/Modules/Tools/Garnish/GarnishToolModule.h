#pragma once
// What the garnish tools share: their services, the garnish and the plates
// it goes on. A tap plays its feedback (click, buzz, pulse) before anything
// else, so it plays even when no plate takes the garnish; a garnish put on
// plate i shows the tool's drawing on that plate, and a cleared plate hides
// it again.
//
//   class GarnishLogic1Module : public GarnishToolModule<GarnishLogic1View> { ... };
//   Feedback(*tapArea);
//   int plate = FirstPlate([&](const SpotModel& spot) { return spot.LastIngredient() == linked; });
//   if (plate >= 0) { Food(plate, true); spot.Add(_ingredient); _gameManager->FireCollectIngredient(...); }
//
// Injected: GameManager, InputManager, ShopManager, UILinkManager. Main thread only.
#include <functional>

#include "Main/Config/Ingredient.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

template <class TView>
class GarnishToolModule : public KitchenToolModule<TView> {
 public:
  GarnishToolModule(Kitchen& kitchen, TView* view)
      : KitchenToolModule<TView>(kitchen, view), _ingredient(view->Ingredient) {}

  void OnSpotClear(int index, KitchenType kitchen) {
    if (kitchen == this->_view->Kitchen()) Food(index, false);
  }

 protected:
  void CollectInjectFields(Inject& inject) const override {
    KitchenToolModule<TView>::CollectInjectFields(inject);
    inject.Fields(&GarnishToolModule::_gameManager, &GarnishToolModule::_inputManager,
                  &GarnishToolModule::_shopManager, &GarnishToolModule::_uiLinkManager);
  }

  RestaurantType Restaurant() const { return _gameManager->Model().Info.Type; }
  // The tool is unlocked for this level.
  bool Unlocked() const {
    return _shopManager->GetLevel(this->_view->ToolType, _gameManager->Model().Info) >= 0;
  }

  // The tap area's own size, read before any pulse: the pulses swell
  // around it, however the scene scales the area.
  void RememberTapScale(const engine::Component& area) { _tapScale = area.GetTransform()->LocalScale().x; }
  float TapScale() const { return _tapScale; }

  void Feedback(const engine::Component& tapped) const {
    _gameManager->GetAudioStrategy().PlayClickType();
    VibrationManager::Vibrate(VibrationType::Pop);
    LevelTweens::SelectItem(tapped, _tapScale);
  }

  // The first plate of the station, in index order, that the test takes; -1 for none.
  int FirstPlate(const std::function<bool(const SpotModel&)>& takes) const {
    const auto& spots = this->_kitchen->Spots;
    for (size_t i = 0; i < spots.size(); ++i)
      if (spots[i] != nullptr && takes(*spots[i])) return static_cast<int>(i);
    return -1;
  }

  void Food(int index, bool shown) const {
    const auto& foods = this->_view->GoFoods;
    if (index >= 0 && index < static_cast<int>(foods.size())) ToolObjects::SetActive(foods[index], shown);
  }

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  ShopManager* _shopManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;

  game::Ingredient _ingredient;

 private:
  float _tapScale = 1;
};

}  // namespace game
