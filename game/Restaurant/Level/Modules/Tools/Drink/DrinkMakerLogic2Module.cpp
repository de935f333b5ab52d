/*
 * Runs a row of drink machines, each paired by index with one glass and one shared model.
 * Initialize builds the models and hands them to the machine views and the kitchen; the glasses
 * get theirs when the start bar ends. The fixed tick counts the models down and marks them ready,
 * and a tap spends a finished one on an order and starts its countdown again. Initialize has to
 * run first, since the _count it sets bounds the other loops.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic2Module.h"

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

DrinkMakerLogic2Module::DrinkMakerLogic2Module(Kitchen& kitchen, DrinkMakerLogic2View* view)
    : DrinkToolModule(kitchen, view) {}

void DrinkMakerLogic2Module::Initialize() {
  ReadShop();
  // Pair i needs both a machine and a glass, so the shorter list sets the limit: with 3 machines
  // and 2 glasses the size passed is 2.
  _count = Amount(std::min(_view->DrinkMakers.size(), _view->Glasses.size()));
  for (size_t i = 0; i < _view->DrinkMakers.size(); ++i) {
    const bool shown = static_cast<int>(i) < _count;
    if (_view->DrinkMakers[i] != nullptr)
      ToolObjects::SetActive(_view->DrinkMakers[i]->GetGameObject(), shown);
    if (i < _view->Glasses.size()) ToolObjects::SetActive(_view->Glasses[i]->GetGameObject(), shown);
  }
  _gameManager->PAUSED.Add({this, &DrinkMakerLogic2Module::OnPaused});
  _models.clear();
  for (int i = 0; i < _count; ++i) {
    auto model = std::make_shared<DrinkMakerModel>(MakeTime(), _ingredient);
    model->Duration = FreshDuration();
    _models.push_back(model);
    _view->DrinkMakers[i]->SetModel(model);
    _inputManager->Register(_view->Glasses[i]->SrFillStage, {this, &DrinkMakerLogic2Module::OnJuiceClicked});
  }
  // The kitchen gets copies of the shared pointers, so both lists refer to the same models.
  _kitchen->DrinkMakers = _models;
  _timer->FIXED_TICK.Add({this, &DrinkMakerLogic2Module::OnFIXED_TICK});
  _gameManager->AUTO_COMPLETE_DISH.Add({this, &DrinkMakerLogic2Module::OnAutoCompleteDish});
  _gameManager->START_BAR_ENDED.Add({this, &DrinkMakerLogic2Module::OnStartBarEnded});
  if (!_view->Glasses.empty()) _uiLinkManager->Link(_view->GlassToolType, _view->Glasses[0]->SrFillStage);
}

void DrinkMakerLogic2Module::OnStartBarEnded() {
  _gameManager->START_BAR_ENDED.Remove({this, &DrinkMakerLogic2Module::OnStartBarEnded});
  for (int i = 0; i < _count; ++i) {
    _view->Glasses[i]->SetModel(_models[i]);
    LevelTweens::MakeDrink(*_view->DrinkMakers[i], _models[i]->MaxDuration);
  }
}

// Stays subscribed until the first resume, so the machine sound starts when play begins and is not
// started again from here after later pauses.
void DrinkMakerLogic2Module::OnPaused(bool isPaused) {
  if (isPaused) return;
  _gameManager->GetAudioStrategy().DrinkMakerPlay();
  _gameManager->PAUSED.Remove({this, &DrinkMakerLogic2Module::OnPaused});
}

void DrinkMakerLogic2Module::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  const float step = engine::Time::FixedDeltaTime();
  for (int i = 0; i < _count; ++i) {
    DrinkMakerModel& model = *_models[i];
    if (Completes(model, step)) LevelTweens::Kill(*_view->DrinkMakers[i]);
    model.Duration -= step;
    // Duration keeps falling below zero while a full glass waits, so IsReady is what stops the
    // bell from ringing at every step.
    if (model.Duration < 0 && !model.IsReady) {
      _audioManager->PlaySound(SoundType::BellCookedPrepared);
      model.IsReady = true;
    }
    model.SetChanged();
  }
}

void DrinkMakerLogic2Module::OnJuiceClicked(engine::Renderer* juice) {
  int index = GlassIndexOf(juice);
  if (index < 0) return;
  // With durations 2.0, -0.3 and -1.0, a tap on glass 0 moves to glass 1, the lowest index that
  // has run out; if none has, the tap does nothing.
  if (_models[index]->Duration > 0) {
    index = -1;
    for (int i = 0; i < _count && index < 0; ++i)
      if (_models[i]->Duration <= 0) index = i;
    if (index < 0) return;
  }
  GlassView& glass = *_view->Glasses[index];
  int orderIndex = 0;
  int dishIndex = 0;
  if (!FindOrder(*glass.SrFillStage, glass.Scale(), orderIndex, dishIndex)) return;
  DrinkMakerModel& model = *_models[index];
  // The reset comes before FinishOrder, so code reached from that call already finds this glass
  // refilling and not ready.
  model.Duration = FreshDuration();
  model.IsReady = false;
  _gameManager->GetAudioStrategy().DrinkMakerPlay();
  _gameManager->FinishOrder(orderIndex, dishIndex);
  model.SetChanged();
  GiveDish();
  _gameManager->FireCollectIngredient(_ingredient, index);
  LevelTweens::MakeDrink(*_view->DrinkMakers[index], model.MaxDuration);
}

void DrinkMakerLogic2Module::OnAutoCompleteDish(KitchenType kitchenType, int /*index*/) {
  if (kitchenType != _view->Kitchen()) return;
  const int shown = FirstShownGlass();
  if (shown >= 0) OnJuiceClicked(_view->Glasses[shown]->SrFillStage);
}

void DrinkMakerLogic2Module::Dispose() {
  _uiLinkManager->Unlink(_view->GlassToolType);
  // These two handlers remove themselves once they have done their work; removing them here covers
  // a level that ends earlier.
  _gameManager->PAUSED.Remove({this, &DrinkMakerLogic2Module::OnPaused});
  _gameManager->START_BAR_ENDED.Remove({this, &DrinkMakerLogic2Module::OnStartBarEnded});
  ReleasePairs();
  _kitchen->DrinkMakers.clear();
  _models.clear();
  _gameManager->AUTO_COMPLETE_DISH.Remove({this, &DrinkMakerLogic2Module::OnAutoCompleteDish});
  _timer->FIXED_TICK.Remove({this, &DrinkMakerLogic2Module::OnFIXED_TICK});
}

}  // namespace game
