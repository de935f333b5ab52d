/*
 * Turns shop data and taps into a cutting countdown and then into garnished plates. Initialize
 * shares one Garnish3Model between the cutting view and the Kitchen; a tap on the raw garnish
 * loads its Duration, the fixed tick runs it down, and the step that takes it below zero brings
 * out the pieces that OnFoodClicked spends on plates. Duration holds the state of a cut: zero or
 * more means it is running, below zero means idle. The handlers use the model unchecked, so
 * Initialize creates it before subscribing them and Dispose drops it last.
 */
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic3Module.h"

#include "Main/Core/Timer.h"
#include "Restaurant/Domain/Garnish3Model.h"
#include "Restaurant/Level/Modules/Tools/Garnish/Garnish3View.h"
#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Transform.h"

namespace game {

// Only scene values are read here, since the services are not injected yet. The set drops
// duplicate links and serves the membership test in OnFoodClicked.
GarnishLogic3Module::GarnishLogic3Module(Kitchen& kitchen, GarnishLogic3View* view)
    : GarnishToolModule(kitchen, view),
      _linkedIngredients(view->LinkedIngredients.begin(), view->LinkedIngredients.end()) {}

void GarnishLogic3Module::CollectInjectFields(Inject& inject) const {
  GarnishToolModule::CollectInjectFields(inject);
  inject.Fields(&GarnishLogic3Module::_timer);
}

void GarnishLogic3Module::Initialize() {
  const bool listed = ToolShop::HasRow(*_shopManager, _view->ToolType, Restaurant(), *_view) &&
                      ToolShop::HasRow(*_shopManager, _view->ToolType2, Restaurant(), *_view);
  const int pieces =
      _view->RawItem != nullptr ? static_cast<int>(_view->RawItem->SprtCookedIngredient.size()) : 0;
  // The amount is held within the drawn pieces so that _count can index SprtCookedIngredient: with
  // 4 pieces, an amount of 6 gives 4 and a negative one gives 0.
  _count = listed ? std::clamp(_shopManager->GetAmount(_view->ToolType, Restaurant()), 0, pieces) : 0;
  // The price is written before the lock check, so a locked garnish has an entry too; unless both
  // shop rows exist it is 0.
  _gameManager->Model().PricesMap[_view->Ingredient] =
      listed ? _shopManager->GetPrice(_view->ToolType2, Restaurant()) : 0;
  if (!listed || !Unlocked() || _view->RawItem == nullptr || _view->SrClickableArea == nullptr) {
    if (_view->RawItem != nullptr) _view->RawItem->SetModel(nullptr);
    return;
  }
  _bound = true;
  _model = std::make_shared<Garnish3Model>(_shopManager->GetTime(_view->ToolType, Restaurant()));
  _kitchen->Garnish3 = _model;
  // Scales only the starting Duration; MaxDuration is left alone because each tap applies the
  // current factor to it afresh.
  _model->Duration *= static_cast<float>(_gameManager->Model().CookingFactor);
  _view->RawItem->SetModel(_model);
  for (int i = 0; i < _count; ++i)
    _inputManager->Register(_view->RawItem->SprtCookedIngredient[i],
                            {this, &GarnishLogic3Module::OnFoodClicked});
  _gameManager->SPOT_CLEAR.Add({this, &GarnishLogic3Module::OnSpotClear});
  RememberTapScale(*_view->SrClickableArea);
  _inputManager->Register(_view->SrClickableArea, {this, &GarnishLogic3Module::OnRawGarnishClicked});
  _timer->FIXED_TICK.Add({this, &GarnishLogic3Module::OnFIXED_TICK});
  _gameManager->COLLECT_INGREDIENT.Add({this, &GarnishLogic3Module::OnCollectIngredient});
  _uiLinkManager->Link(_view->ToolType, _view->SrClickableArea);
  if (!_view->RawItem->SprtCookedIngredient.empty())
    _uiLinkManager->Link(_view->ToolType2, _view->RawItem->SprtCookedIngredient[0]);
}

void GarnishLogic3Module::OnRawGarnishClicked(engine::Renderer* /*item*/) {
  // A cut still running swallows the tap, sound and pulse included.
  if (_model->Duration >= 0) return;
  _gameManager->GetAudioStrategy().PlayKnifeCut();
  LevelTweens::SelectItem(*_view->SrClickableArea, TapScale());
  // A MaxDuration of 4 with a CookingFactor of 0.5 starts a cut of 2.
  _model->Duration = _model->MaxDuration * static_cast<float>(_gameManager->Model().CookingFactor);
  _model->SetChanged();
}

void GarnishLogic3Module::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  const float step = engine::Time::FixedDeltaTime();
  Garnish3Model& model = *_model;
  // True only on the step that crosses zero: with a step of 0.02, a Duration of 0.01 passes, while
  // the -0.01 left for the next step does not. An idle model keeps counting down and never passes
  // again until a tap reloads it.
  model.IsReady = model.Duration >= 0 && model.Duration - step < 0;
  if (model.IsReady) {
    // Every piece has its running tweens killed and is set up afresh, but only the first _count
    // are switched on below.
    for (engine::SpriteRenderer* piece : _view->RawItem->SprtCookedIngredient) {
      LevelTweens::Kill(*piece);
      LevelTweens::ShowItem(*piece, 1, 0);
    }
    for (int i = 0; i < _count; ++i)
      ToolObjects::SetActive(_view->RawItem->SprtCookedIngredient[i]->GetGameObject(), true);
  }
  model.Duration -= step;
  model.SetChanged();
  // Cleared after SetChanged, so the completing step is announced with IsReady still true.
  model.IsReady = false;
}

void GarnishLogic3Module::OnCollectIngredient(Ingredient ingredient, int /*index*/) {
  if (ingredient == _view->Ingredient) _model->SetChanged();
}

void GarnishLogic3Module::OnFoodClicked(engine::Renderer* sprite) {
  const int plate = FirstPlate([this](const SpotModel& spot) {
    return _linkedIngredients.count(spot.LastIngredient()) > 0 && !spot.Contains(_ingredient);
  });
  const int piece = ToolObjects::IndexOf(_view->RawItem->SprtCookedIngredient, sprite);
  if (piece < 0) return;
  engine::SpriteRenderer* tapped = _view->RawItem->SprtCookedIngredient[piece];
  _gameManager->GetAudioStrategy().PlayClickType();
  VibrationManager::Vibrate(VibrationType::Pop);
  LevelTweens::SelectItem(*tapped, 1);
  // The feedback has already played, so a piece that no plate can take still pulses and stays laid
  // out for a later tap.
  if (plate < 0) return;
  Food(plate, true);
  _kitchen->Spots[plate]->Insert(_ingredient);
  // The plate is filled and the piece hidden before the collect event goes out, so its handlers
  // meet the finished state.
  ToolObjects::SetActive(tapped->GetGameObject(), false);
  _gameManager->FireCollectIngredient(_ingredient, plate);
}

void GarnishLogic3Module::Dispose() {
  // An unbound garnish registered nothing and may have a null RawItem or tap area, which the steps
  // below dereference.
  if (!_bound) return;
  _uiLinkManager->Unlink(_view->ToolType);
  _uiLinkManager->Unlink(_view->ToolType2);
  _kitchen->Garnish3.reset();
  LevelTweens::Kill(*_view->SrClickableArea);
  _timer->FIXED_TICK.Remove({this, &GarnishLogic3Module::OnFIXED_TICK});
  _gameManager->COLLECT_INGREDIENT.Remove({this, &GarnishLogic3Module::OnCollectIngredient});
  _view->RawItem->SetModel(nullptr);
  _inputManager->Unregister(_view->SrClickableArea);
  _gameManager->SPOT_CLEAR.Remove({this, &GarnishLogic3Module::OnSpotClear});
  for (int i = 0; i < _count; ++i) {
    if (i < static_cast<int>(_view->GoFoods.size())) LevelTweens::Kill(*_view->GoFoods[i]->GetTransform());
    LevelTweens::Kill(*_view->RawItem->SprtCookedIngredient[i]);
    _inputManager->Unregister(_view->RawItem->SprtCookedIngredient[i]);
  }
  _model.reset();
}

}  // namespace game
