/*
 * Keeps one countdown per glass and lets taps serve the glasses that have run out. Initialize puts
 * a DrinkMakerModel per used glass into the kitchen's list, the fixed tick counts them down, a
 * served tap starts the countdown again, and Dispose takes the bindings apart. Index i means the
 * same glass in the kitchen's list, GlassViews and SrGlasses, so the three must stay in step. The
 * bottle model exists only from the end of the start bar, so earlier serves go on without it.
 */
#include "Restaurant/Level/Modules/Tools/Bottle/BottleModule.h"

#include "Restaurant/Level/Modules/Tools/Bottle/BottleView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

BottleModule::BottleModule(Kitchen& kitchen, BottleModuleView* view) : DrinkToolModule(kitchen, view) {}

void BottleModule::Initialize() {
  // Hiding comes first because the tap renderers sit on the glass objects that the loop below
  // switches on; the other way round, the glasses in use would end up hidden.
  for (engine::SpriteRenderer* tap : _view->SrGlasses)
    if (tap != nullptr) ToolObjects::SetActive(tap->GetGameObject(), false);
  ReadShop();
  // The limit is the shorter list, so an index below it is valid in both: 4 glass views and 3 taps
  // give 3.
  _count = Amount(std::min(_view->GlassViews.size(), _view->SrGlasses.size()));
  for (size_t i = 0; i < _view->GlassViews.size(); ++i)
    if (_view->GlassViews[i] != nullptr)
      ToolObjects::SetActive(_view->GlassViews[i]->GetGameObject(), static_cast<int>(i) < _count);
  _kitchen->DrinkMakers.clear();
  _gameManager->PAUSED.Add({this, &BottleModule::OnPaused});
  for (int i = 0; i < _count; ++i) {
    auto model = std::make_shared<DrinkMakerModel>(MakeTime(), _ingredient);
    model->Duration = FreshDuration();
    _kitchen->DrinkMakers.push_back(model);
    _view->GlassViews[i]->SetModel(model);
    _inputManager->Register(_view->SrGlasses[i], {this, &BottleModule::OnJuiceClicked});
  }
  _timer->FIXED_TICK.Add({this, &BottleModule::OnFIXED_TICK});
  _gameManager->AUTO_COMPLETE_DISH.Add({this, &BottleModule::OnAutoCompleteDish});
  _gameManager->START_BAR_ENDED.Add({this, &BottleModule::OnStartBarEnded});
}

void BottleModule::OnStartBarEnded() {
  _gameManager->START_BAR_ENDED.Remove({this, &BottleModule::OnStartBarEnded});
  _bottleModel = std::make_shared<BottleModel>(_kitchen->DrinkMakers);
  if (_view->BottleView != nullptr) _view->BottleView->SetModel(_bottleModel);
}

// Waits for the first resume, plays the drink maker sound and unsubscribes, so later pauses do not
// repeat it.
void BottleModule::OnPaused(bool isPaused) {
  if (isPaused) return;
  _gameManager->GetAudioStrategy().DrinkMakerPlay();
  _gameManager->PAUSED.Remove({this, &BottleModule::OnPaused});
}

void BottleModule::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  const float step = engine::Time::FixedDeltaTime();
  for (int i = 0; i < _count; ++i) {
    DrinkMakerModel& model = *_kitchen->DrinkMakers[i];
    model.Duration -= step;
    // Duration goes on falling while a full glass waits, and IsReady limits the bell to one ring:
    // with a step of 0.02, 0.01 becomes -0.01 and rings, then -0.03 stays silent.
    if (model.Duration < 0 && !model.IsReady) {
      _audioManager->PlaySound(SoundType::BellCookedPrepared);
      model.IsReady = true;
    }
    model.SetChanged();
  }
}

void BottleModule::OnJuiceClicked(engine::Renderer* juice) {
  int index = -1;
  for (int i = 0; i < _count && index < 0; ++i)
    if (_view->SrGlasses[i] == juice) index = i;
  if (index < 0) return;
  DrinkMakerModel& model = *_kitchen->DrinkMakers[index];
  if (model.Duration > 0) return;
  int orderIndex = 0;
  int dishIndex = 0;
  // The order is looked up before the glass changes, so a drink nobody wants stays in its glass.
  if (!FindOrder(*_view->SrGlasses[index], _view->GlassViews[index]->Scale(), orderIndex, dishIndex)) return;
  model.Duration = FreshDuration();
  model.IsReady = false;
  _gameManager->GetAudioStrategy().DrinkMakerPlay();
  _gameManager->FinishOrder(orderIndex, dishIndex);
  model.SetChanged();
  // Told only after Duration is reset above, since the bottle plans its tour from the glasses'
  // durations.
  if (_bottleModel) _bottleModel->SetChanged();
  GiveDish();
  _gameManager->FireCollectIngredient(_ingredient, index);
}

void BottleModule::OnAutoCompleteDish(KitchenType kitchenType, int /*index*/) {
  if (kitchenType != _view->Kitchen()) return;
  for (engine::SpriteRenderer* tap : _view->SrGlasses)
    if (tap != nullptr && tap->GetGameObject()->ActiveInHierarchy()) {
      OnJuiceClicked(tap);
      return;
    }
}

void BottleModule::Dispose() {
  // Both handlers remove themselves once they have done their work; this covers a level that
  // closes before that.
  _gameManager->START_BAR_ENDED.Remove({this, &BottleModule::OnStartBarEnded});
  _gameManager->PAUSED.Remove({this, &BottleModule::OnPaused});
  for (int i = 0; i < _count; ++i) {
    GlassView& glass = *_view->GlassViews[i];
    LevelTweens::Kill(glass);
    if (glass.SrFillStage != nullptr) LevelTweens::Kill(*glass.SrFillStage);
    glass.SetModel(nullptr);
    _inputManager->Unregister(_view->SrGlasses[i]);
  }
  _kitchen->DrinkMakers.clear();
  _gameManager->AUTO_COMPLETE_DISH.Remove({this, &BottleModule::OnAutoCompleteDish});
  _timer->FIXED_TICK.Remove({this, &BottleModule::OnFIXED_TICK});
}

}  // namespace game
