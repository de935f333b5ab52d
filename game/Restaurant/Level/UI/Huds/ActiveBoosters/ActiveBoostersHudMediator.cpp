/*
 * Fills the booster buttons from storage and turns taps into longer patience for the orders. Show
 * makes one model per live button and subscribes to storage, click, order and tick events; Hide
 * undoes the subscriptions. A tap passes through OnItemClicked to one of the two Activate methods,
 * and the booster is spent only when that returns true. The tap itself does not write the model's
 * Count; that is left to OnEntityChanged. Running ice-cream effects are kept by seat, and leave
 * the map when the delayer fires, at the next ice cream or when their seat is served.
 */
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoostersHudMediator.h"

#include <algorithm>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/SoundType.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/Managers/EffectManager/Effects/AppleEffect.h"
#include "Main/Managers/EffectManager/Effects/AppleFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/IceCreamFlyEffect.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/BoosterModel.h"
#include "Main/UI/GameView.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoosterItemView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

// Null when the order has no view or one of another type, so callers test the result.
OrderView* ViewOf(const OrderController& order) { return dynamic_cast<OrderView*>(order.View()); }

// Falls back to the zero vector when there is no live likes object, so the fly effect still gets
// an end point.
engine::Vector3 LikesPosition(const OrderView* view) {
  return view != nullptr && engine::Object::IsAlive(view->GoLikes()) ? view->GoLikes()->GetTransform()->Position()
                                                                     : engine::Vector3();
}

}  // namespace

void ActiveBoostersHudMediator::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&ActiveBoostersHudMediator::_storageManager, &ActiveBoostersHudMediator::_windowManager,
                &ActiveBoostersHudMediator::_gameManager, &ActiveBoostersHudMediator::_effectManager,
                &ActiveBoostersHudMediator::_config, &ActiveBoostersHudMediator::_audioManager,
                &ActiveBoostersHudMediator::_uiLinkManager, &ActiveBoostersHudMediator::_timer,
                &ActiveBoostersHudMediator::_gameView);
}

void ActiveBoostersHudMediator::Show() {
  ActiveBoostersHudView* view = View();
  // Nothing is subscribed without these two managers, which is why the handlers below use the
  // storage manager without testing it.
  if (view == nullptr || _storageManager == nullptr || _gameManager == nullptr) return;
  _storageManager->ENTITY_CHANGED.Add({this, &ActiveBoostersHudMediator::OnEntityChanged});
  _modelsMap.clear();
  const int level = _gameManager->Model().Info.Number;
  for (ActiveBoosterItemView* item : view->Items()) {
    if (!engine::Object::IsAlive(item)) continue;
    const BoosterType type = item->Type();
    // With an unlock level of 5, the button is unavailable on level 4 and available from level 5
    // on.
    auto model = std::make_shared<ActiveBoosterItemModel>(
        type, _storageManager->GetBoosterCount(type),
        level >= _storageManager->GetUnlockedLevel(EntityExtension::ToEntity(type)));
    // The map and the button share this model, so a count changed through the map is the one the
    // button shows.
    _modelsMap[type] = model;
    item->SetModel(model);
    item->ITEM_CLICK.Add({this, &ActiveBoostersHudMediator::OnItemClicked});
    if (_uiLinkManager != nullptr) _uiLinkManager->Link(UILinkKey::ActiveBoostersHudView, view);
  }
  _gameManager->ORDER_COMPLETE.Add({this, &ActiveBoostersHudMediator::OnOrderComplete});
  if (_timer != nullptr) _timer->POST_TICK.Add({this, &ActiveBoostersHudMediator::OnPOST_TICK});
}

// Each removal has its own null test, since Show may have returned early or found no timer. The
// models stay in _modelsMap until the next Show clears them.
void ActiveBoostersHudMediator::Hide() {
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED.Remove({this, &ActiveBoostersHudMediator::OnEntityChanged});
  if (_timer != nullptr) _timer->POST_TICK.Remove({this, &ActiveBoostersHudMediator::OnPOST_TICK});
  if (ActiveBoostersHudView* view = View()) {
    for (ActiveBoosterItemView* item : view->Items()) {
      if (!engine::Object::IsAlive(item)) continue;
      item->ITEM_CLICK.Remove({this, &ActiveBoostersHudMediator::OnItemClicked});
      item->SetModel(nullptr);
    }
  }
  if (_uiLinkManager != nullptr) _uiLinkManager->Unlink(UILinkKey::ActiveBoostersHudView);
  if (_gameManager != nullptr)
    _gameManager->ORDER_COMPLETE.Remove({this, &ActiveBoostersHudMediator::OnOrderComplete});
}

void ActiveBoostersHudMediator::OnPOST_TICK() {
  // The ice cream's end runs on game time, whether the level is paused or not.
  _timerDelayer.Tick();
}

void ActiveBoostersHudMediator::OnEntityChanged(EntityType type) {
  // A change of an entity that no button stands for finds no model and is ignored.
  const auto found = _modelsMap.find(EntityExtension::ToBooster(type));
  if (found == _modelsMap.end()) return;
  found->second->Count = _storageManager->GetEntityCount(type);
  found->second->SetChanged();
}

void ActiveBoostersHudMediator::OnItemClicked(ActiveBoosterItemModel* item) {
  if (item == nullptr || _gameManager == nullptr) return;
  const EntityType entity = EntityExtension::ToEntity(item->Type);
  // Out of stock ends in this branch, before any activation, so no order is touched and nothing is
  // spent.
  if (item->Count <= 0) {
    if (_windowManager != nullptr && _config != nullptr)
      _windowManager->Open(WindowPopUp::BuyBooster,
                           std::make_shared<BoosterModel>(entity, _gameManager->Model().Info, *_config,
                                                          *_storageManager, false));
    return;
  }
  // Stays false for a type without a branch below, so tapping such a button costs nothing.
  bool success = false;
  if (item->Type == BoosterType::Apple) {
    success = ActivateApples();
  } else if (item->Type == BoosterType::IceCream) {
    success = ActivateIceCream();
  }
  if (success) _storageManager->SpendEntity(entity, 1);
}

// Returns the first live button of the type. On null the callers skip their check for a running
// effect and go on.
ActiveBoosterItemView* ActiveBoostersHudMediator::Button(BoosterType type) const {
  ActiveBoostersHudView* view = View();
  if (view == nullptr) return nullptr;
  for (ActiveBoosterItemView* item : view->Items())
    if (engine::Object::IsAlive(item) && item->Type() == type) return item;
  return nullptr;
}

engine::Vector3 ActiveBoostersHudMediator::EffectOrigin() const {
  EffectsView* effects = _gameView != nullptr ? _gameView->EffectsView() : nullptr;
  engine::Transform* factory = effects != nullptr ? effects->RectTransformFactory() : nullptr;
  return factory != nullptr ? factory->Position() : engine::Vector3();
}

// The threshold under which an order can be refilled. It comes from the level's model, whereas the
// refill itself starts from the order's own MaxDuration. Callers must have a game manager, which
// OnItemClicked has checked.
float ActiveBoostersHudMediator::FullPatience() const {
  return _gameManager->Model().BasicWaterWaitingTime();
}

bool ActiveBoostersHudMediator::ActivateApples() {
  ActiveBoosterItemView* button = Button(BoosterType::Apple);
  if (button != nullptr && _effectManager != nullptr && _effectManager->IsProcessing(button->GetTransform()))
    return false;
  const float full = FullPatience();
  std::shared_ptr<OrderController> chosen;
  for (const OrderMap::Entry& entry : _gameManager->Orders()) {
    const float duration = entry.Order->Model().Duration;
    // With a threshold of 20 and durations 20, 12, 8 and 8, the 20 is passed over, 12 is taken,
    // the first 8 replaces it, and the second 8 does not because the comparison is strict.
    if (duration < full && (!chosen || duration < chosen->Model().Duration)) chosen = entry.Order;
  }
  if (!chosen) return false;
  // Listeners still see the old patience.
  _gameManager->FireSelectBooster(BoosterType::Apple);
  OrderModel& model = chosen->Model();
  // A MaxDuration of 20 gives 21, whatever patience was left.
  model.Duration = model.MaxDuration + kTimeToEndFreshApple;
  model.SetChanged();
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::AppleBooster);
  if (_effectManager != nullptr) {
    OrderView* view = ViewOf(*chosen);
    _effectManager->ShowUIEffect<AppleFlyEffect>({EffectOrigin(), LikesPosition(view)});
    if (view != nullptr)
      _effectManager->ShowUIEffect<AppleEffect>({view->TimerPosition()}, view->IceCreamAndAppleParent());
  }
  return true;
}

bool ActiveBoostersHudMediator::ActivateIceCream() {
  ActiveBoosterItemView* button = Button(BoosterType::IceCream);
  if (button != nullptr && _effectManager != nullptr && _effectManager->IsProcessing(button->GetTransform()))
    return false;
  const float full = FullPatience();
  std::vector<std::shared_ptr<OrderController>> orders;
  std::vector<int> seats;
  bool anyBelowFull = false;
  for (const OrderMap::Entry& entry : _gameManager->Orders()) {
    // Both lists grow in step, so one index finds an order and its seat after the sort.
    orders.push_back(entry.Order);
    seats.push_back(entry.Seat);
    if (entry.Order->Model().Duration < full) anyBelowFull = true;
  }
  if (!anyBelowFull) return false;
  // The old effects and their pending end go first. Otherwise an ice cream used 6 s after another
  // would lose its new effects after 4 s, when the first one's 10 s ran out.
  EndIceCreamEffects();
  _timerDelayer.Reset();
  std::vector<size_t> byPatience(orders.size());
  for (size_t i = 0; i < byPatience.size(); ++i) byPatience[i] = i;
  // Sorts indices, not orders, to keep the link to the seats: durations 9, 4, 9 give 1, 0, 2, with
  // ties in map order. It has to run before the loop below overwrites the durations it compares.
  std::stable_sort(byPatience.begin(), byPatience.end(), [&](size_t a, size_t b) {
    return orders[a]->Model().Duration < orders[b]->Model().Duration;
  });
  for (size_t index : byPatience) {
    OrderController& order = *orders[index];
    if (order.IsCompleted()) continue;
    OrderModel& model = order.Model();
    model.Duration = model.MaxDuration + kIceCreamAdditionalSeconds;
    model.SetChanged();
    // The patience is already raised here, so a missing effect manager or view costs only the
    // visuals.
    if (_effectManager == nullptr) continue;
    OrderView* view = ViewOf(order);
    if (view == nullptr) continue;
    auto effect = std::make_shared<ParticleRectTransformAction<IceCreamEffect>>(
        std::vector<engine::Vector3>{view->TimerPosition()}, view->IceCreamAndAppleParent());
    _effectManager->FireEffectAdd(effect);
    // The seat is the key by which OnOrderComplete ends this one effect and leaves the others
    // running.
    _iceCreamEffectMap[seats[index]] = effect;
    _effectManager->ShowUIEffect<IceCreamFlyEffect>({EffectOrigin(), LikesPosition(view)});
  }
  // The delayer advances only through OnPOST_TICK, so this end depends on the subscription made in
  // Show.
  _timerDelayer.DelayAction(static_cast<float>(kIceCreamAdditionalSeconds),
                            [this] { EndIceCreamEffects(); });
  _gameManager->FireSelectBooster(BoosterType::IceCream);
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::IceCreamBooster);
  return true;
}

void ActiveBoostersHudMediator::EndIceCreamEffects() {
  // The map is emptied before the effects are told to finish, so whatever that sets off sees none
  // of them as running. The clear is needed because a moved-from map has no guaranteed content.
  const auto effects = std::move(_iceCreamEffectMap);
  _iceCreamEffectMap.clear();
  for (const auto& [seat, effect] : effects)
    if (effect && !effect->IsEnded()) effect->OnAnimationCompleted();
}

void ActiveBoostersHudMediator::OnOrderComplete(int placeIndex, OrderCompleteReason reason) {
  // An order that ends for another reason keeps its effect until the common end.
  if (reason != OrderCompleteReason::FinishAllDishes) return;
  const auto found = _iceCreamEffectMap.find(placeIndex);
  if (found == _iceCreamEffectMap.end()) return;
  // This copy keeps the effect alive once the erase drops the map's reference.
  const auto effect = found->second;
  _iceCreamEffectMap.erase(found);
  if (effect && !effect->IsEnded()) effect->OnAnimationCompleted();
}

}  // namespace game
