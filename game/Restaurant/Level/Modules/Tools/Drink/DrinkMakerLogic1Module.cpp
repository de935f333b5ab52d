/*
 * Runs a drink machine that refills its own glasses: a countdown ends, the missing glasses appear,
 * and serving one starts the next countdown. Taps on a glass, taps on the machine and the
 * auto-complete event all end in Serve, which takes a glass away only if an order wants the drink.
 * The countdown in the shared model holds the state: below 0 the machine is idle, otherwise a
 * batch is running. Initialize must come before the handlers, which use the model it makes, and
 * Dispose detaches them before letting that model go.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1Module.h"

#include <array>
#include <vector>

#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Level/Modules/Tools/ToolLinks.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

DrinkMakerLogic1Module::DrinkMakerLogic1Module(Kitchen& kitchen, DrinkMakerLogic1View* view)
    : KitchenToolModule(kitchen, view), _ingredient(view->Ingredient) {}

// The base class adds its own fields first. The managers listed here are used without null checks,
// so they must be injected before Initialize.
void DrinkMakerLogic1Module::CollectInjectFields(Inject& inject) const {
  KitchenToolModule::CollectInjectFields(inject);
  inject.Fields(&DrinkMakerLogic1Module::_gameManager, &DrinkMakerLogic1Module::_inputManager,
                &DrinkMakerLogic1Module::_timer, &DrinkMakerLogic1Module::_shopManager,
                &DrinkMakerLogic1Module::_audioManager, &DrinkMakerLogic1Module::_uiLinkManager);
}

// Depends on _hasShopRows, so Initialize sets that flag before its first call. Without both shop
// rows the count is 0 and no glass is ever set out.
int DrinkMakerLogic1Module::GlassCount() const {
  return _hasShopRows ? _shopManager->GetAmount(_view->ToolType, _gameManager->Model().Info.Type) : 0;
}

float DrinkMakerLogic1Module::MakeTime() const {
  return _shopManager->GetTime(_view->ToolType, _gameManager->Model().Info.Type);
}

void DrinkMakerLogic1Module::Initialize() {
  GameModel& model = _gameManager->Model();
  const RestaurantType restaurant = model.Info.Type;
  // Both rows are needed: the machine's gives amount and time, the glass's gives the price.
  _hasShopRows = ToolShop::HasRow(*_shopManager, _view->ToolType, restaurant, *_view) &&
                 ToolShop::HasRow(*_shopManager, _view->GlassToolType, restaurant, *_view);
  const int count = GlassCount();
  // The lower of the shop amount and the glasses in the scene sets how many can be tapped.
  for (int i = 0; i < count && i < static_cast<int>(_view->SrGlasses.size()); ++i)
    _inputManager->Register(_view->SrGlasses[i], {this, &DrinkMakerLogic1Module::OnJuiceClicked});
  // All glasses start hidden, since the first batch has yet to be made. The entries are used
  // unchecked here and in the tick, so none may be null.
  for (engine::SpriteRenderer* glass : _view->SrGlasses) ToolObjects::SetActive(glass->GetGameObject(), false);
  model.PricesMap[_view->Ingredient] = _hasShopRows ? _shopManager->GetPrice(_view->GlassToolType, restaurant) : 0;

  const float time = MakeTime();
  _drinkMakerModel = std::make_shared<DrinkMakerModel>(time, _ingredient);
  // The level's cooking factor scales the wait: a make time of 4 with a factor of 0.5 starts the
  // countdown at 2.
  _drinkMakerModel->Duration = time * static_cast<float>(model.CookingFactor);
  // A station may hold several single machines (the fast-food juice, potatoes
  // and cheese sticks): each adds its own model and takes only that away.
  _kitchen->DrinkMakers.push_back(_drinkMakerModel);
  if (_view->DrinkMaker != nullptr) _view->DrinkMaker->SetModel(_drinkMakerModel);

  // This listener and the START_BAR_ENDED one remove themselves after their first use.
  _gameManager->PAUSED.Add({this, &DrinkMakerLogic1Module::OnPaused});
  if (_view->SrMachine != nullptr)
    _inputManager->Register(_view->SrMachine, {this, &DrinkMakerLogic1Module::OnMachineClicked});
  _timer->FIXED_TICK.Add({this, &DrinkMakerLogic1Module::OnFIXED_TICK});
  _gameManager->AUTO_COMPLETE_DISH.Add({this, &DrinkMakerLogic1Module::OnAutoCompleteDish});
  _gameManager->START_BAR_ENDED.Add({this, &DrinkMakerLogic1Module::OnStartBarEnded});

  if (!_view->SrGlasses.empty()) _uiLinkManager->Link(_view->GlassToolType, _view->SrGlasses[0]);
  _uiLinkManager->LinkComponentList(UILinkKey::DrinkView, _view);
  for (const auto& [kitchen, key] : ToolLinks::kDrinkKeys) LinkComponents(kitchen, key);
}

void DrinkMakerLogic1Module::LinkComponents(KitchenType kitchenType, UILinkKey key) {
  ToolLinks::Link(*_uiLinkManager, _view->Kitchen(), kitchenType, key, _view->SrGlasses);
}

void DrinkMakerLogic1Module::UnlinkComponents(KitchenType kitchenType, UILinkKey key) {
  ToolLinks::Unlink(*_uiLinkManager, _view->Kitchen(), kitchenType, key, _view->SrGlasses);
}

// The glass in the machine gets its model only now, unlike the machine's own view, which has had
// it since Initialize. Leaving the event at once keeps the pour animation from being started here
// twice.
void DrinkMakerLogic1Module::OnStartBarEnded() {
  _gameManager->START_BAR_ENDED.Remove({this, &DrinkMakerLogic1Module::OnStartBarEnded});
  if (_view->DrinkMakerGlass != nullptr) _view->DrinkMakerGlass->SetModel(_drinkMakerModel);
  if (_view->DrinkMaker != nullptr) LevelTweens::MakeDrink(*_view->DrinkMaker, _drinkMakerModel->MaxDuration);
}

// Waits for the first resume, plays the machine's sound for the opening batch and stops listening;
// later batches play it from Serve.
void DrinkMakerLogic1Module::OnPaused(bool isPaused) {
  if (isPaused) return;
  _gameManager->GetAudioStrategy().DrinkMakerPlay();
  _gameManager->PAUSED.Remove({this, &DrinkMakerLogic1Module::OnPaused});
}

void DrinkMakerLogic1Module::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  DrinkMakerModel& machine = *_drinkMakerModel;
  const float step = engine::Time::FixedDeltaTime();
  // True only in the step that crosses below 0: with a step of 0.02, 0.01 left becomes -0.01 and
  // the glasses come out. An exact 0 waits for the next step, and once below 0 the test fails
  // until Serve sets a new countdown.
  if (machine.Duration >= 0 && machine.Duration - step < 0) {
    if (_view->DrinkMaker != nullptr) LevelTweens::Kill(*_view->DrinkMaker);
    const int count = GlassCount();
    for (size_t i = 0; i < _view->SrGlasses.size(); ++i) {
      engine::GameObject* glass = _view->SrGlasses[i]->GetGameObject();
      // Read before the glass is switched on, so that glasses left from an earlier batch stay put
      // and only the new ones play the show animation.
      const bool wasShown = glass->ActiveSelf();
      const bool shown = static_cast<int>(i) < count;
      ToolObjects::SetActive(glass, shown);
      if (shown && !wasShown) LevelTweens::ShowGlass(*_view->SrGlasses[i], _view->Scales[i]);
    }
  }
  machine.Duration -= step;
  // The countdown goes on falling while the machine is idle; IsReady keeps the bell to one ring
  // per batch.
  if (machine.Duration < 0 && !machine.IsReady) {
    machine.IsReady = true;
    _audioManager->PlaySound(SoundType::BellCookedPrepared);
  }
  machine.SetChanged();
}

// The index must be that of a glass standing out, as neither that nor its range is checked here.
// Returns false, with glass and machine untouched, when no order takes the drink.
bool DrinkMakerLogic1Module::Serve(int index) {
  int orderIndex = 0;
  int dishIndex = 0;
  const std::array<Ingredient, 1> drink = {_ingredient};
  if (!_gameManager->CheckOnFinishOrder(orderIndex, dishIndex, drink)) return false;
  engine::SpriteRenderer* glass = _view->SrGlasses[index];
  LevelTweens::SelectItem(*glass, _view->Scales[index]);
  LevelTweens::Kill(*glass);
  _gameManager->FireCollectIngredient(_ingredient, index);
  _gameManager->FinishOrder(orderIndex, dishIndex);
  _gameManager->FireGiveDish(drink);
  // The next batch brings back only hidden glasses, so this is what frees the place for a refill.
  ToolObjects::SetActive(glass->GetGameObject(), false);
  VibrationManager::Vibrate(VibrationType::Pop);

  DrinkMakerModel& machine = *_drinkMakerModel;
  // Only an idle machine restarts. With three glasses out, serving the first starts a batch;
  // serving the second during it leaves the countdown alone, and when it ends both return while
  // the third has stayed.
  if (machine.Duration < 0) {
    machine.Duration = MakeTime() * static_cast<float>(_gameManager->Model().CookingFactor);
    // Cleared so that the bell can ring for the new batch.
    machine.IsReady = false;
    _gameManager->GetAudioStrategy().DrinkMakerPlay();
    machine.SetChanged();
    if (_view->DrinkMaker != nullptr) LevelTweens::MakeDrink(*_view->DrinkMaker, machine.MaxDuration);
  }
  return true;
}

void DrinkMakerLogic1Module::OnJuiceClicked(engine::Renderer* glass) {
  const int index = ToolObjects::IndexOf(_view->SrGlasses, glass);
  // A renderer that is not one of the glasses gives a negative index and is ignored.
  if (index >= 0) Serve(index);
}

// A tap on the machine serves the first visible glass and does nothing when none is out. It stops
// there even if Serve fails, because every glass holds the same drink and another would be refused
// too.
void DrinkMakerLogic1Module::OnMachineClicked(engine::Renderer* /*machine*/) {
  for (size_t i = 0; i < _view->SrGlasses.size(); ++i) {
    if (_view->SrGlasses[i]->GetGameObject()->ActiveInHierarchy()) {
      Serve(static_cast<int>(i));
      return;
    }
  }
}

void DrinkMakerLogic1Module::OnAutoCompleteDish(KitchenType kitchenType, int /*index*/) {
  // The event names a station, not a machine, so each machine of that station offers its first
  // glass.
  if (kitchenType == _view->Kitchen()) OnMachineClicked(_view->SrMachine);
}

// Undoes Initialize and the later START_BAR_ENDED step.
void DrinkMakerLogic1Module::Dispose() {
  for (const auto& [kitchen, key] : ToolLinks::kDrinkKeys) UnlinkComponents(kitchen, key);
  _uiLinkManager->Unlink(_view->GlassToolType);
  _uiLinkManager->UnlinkComponentList(UILinkKey::DrinkView, _view);
  _gameManager->AUTO_COMPLETE_DISH.Remove({this, &DrinkMakerLogic1Module::OnAutoCompleteDish});
  if (_view->DrinkMaker != nullptr) {
    // The views drop the model before this module releases it.
    _view->DrinkMaker->SetModel(nullptr);
    LevelTweens::Kill(*_view->DrinkMaker);
  }
  if (_view->DrinkMakerGlass != nullptr) _view->DrinkMakerGlass->SetModel(nullptr);
  std::erase(_kitchen->DrinkMakers, _drinkMakerModel);
  // Removed here too, because the level may end before the first resume; the same holds for
  // START_BAR_ENDED below.
  _gameManager->PAUSED.Remove({this, &DrinkMakerLogic1Module::OnPaused});
  if (_view->SrMachine != nullptr) _inputManager->Unregister(_view->SrMachine);
  _gameManager->START_BAR_ENDED.Remove({this, &DrinkMakerLogic1Module::OnStartBarEnded});
  // Covers every glass in the scene, including those beyond the shop amount that were never
  // registered.
  for (engine::SpriteRenderer* glass : _view->SrGlasses) {
    LevelTweens::Kill(*glass);
    _inputManager->Unregister(glass);
    ToolObjects::SetActive(glass->GetGameObject(), false);
  }
  // The tick uses the model without a check, so it has to be detached before the reset.
  _timer->FIXED_TICK.Remove({this, &DrinkMakerLogic1Module::OnFIXED_TICK});
  _drinkMakerModel.reset();
}

}  // namespace game
