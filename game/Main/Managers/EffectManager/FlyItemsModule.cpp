/*
 * Turns each fly order into a controller that is kept in _items while it flies. The target carries
 * a process mark in the effect manager for that time, and the mark is removed on landing or when
 * all flights are ended. A landed controller moves to _released, which is emptied on the next
 * order or on EndAll.
 */
#include "Main/Managers/EffectManager/FlyItemsModule.h"

#include <algorithm>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void FlyItemsModule::Initialize() {
  if (_effectManager == nullptr) return;
  _effectManager->KILL_ALL_EFFECTS.Add({this, &FlyItemsModule::OnKillAllEffects});
  _effectManager->ITEM_FLY_ORDER.Add({this, &FlyItemsModule::OnItemFlyOrder});
}

void FlyItemsModule::Dispose() {
  if (_effectManager != nullptr) {
    _effectManager->KILL_ALL_EFFECTS.Remove({this, &FlyItemsModule::OnKillAllEffects});
    _effectManager->ITEM_FLY_ORDER.Remove({this, &FlyItemsModule::OnItemFlyOrder});
  }
  EndAll();
  // The shared UI parent is left active, whatever state it was in during the level.
  if (_view != nullptr)
    if (engine::Transform* factory = _view->RectTransformFactory()) factory->GetGameObject()->SetActive(true);
}

void FlyItemsModule::OnItemFlyOrder(engine::GameObject* item, engine::GameObject* targetItem,
                                    float duration) {
  _released.clear();
  if (item == nullptr || targetItem == nullptr || _view == nullptr) return;
  // Without a FlyItemsManager the copy starts at its own scale, a factor of 1.
  const float factor =
      _flyItemsManager != nullptr
          ? _flyItemsManager->GetSizeFactor(item->GetComponentsInChildren<engine::SpriteRenderer>(true))
          : 1.0f;
  // The target is what gets copied; the source item gives only the start position and size factor.
  // GoItem is therefore the target, which is why the mark is later removed through it.
  auto controller = std::make_shared<FlyItemController>(targetItem, _view->RectTransformFactory(),
                                                        item->GetTransform()->Position(), factor);
  controller->COMPLETE.Add({this, &FlyItemsModule::OnItemComplete});
  controller->Move(targetItem, duration);
  _items.push_back(controller);
  if (_effectManager != nullptr) _effectManager->AddProcess(targetItem->GetTransform());
}

void FlyItemsModule::OnItemComplete(FlyItemController* controller) {
  auto it = std::find_if(_items.begin(), _items.end(),
                         [controller](const auto& c) { return c.get() == controller; });
  if (it == _items.end()) return;
  // This reference keeps the controller alive after it is erased from _items.
  const std::shared_ptr<FlyItemController> keep = *it;
  // GoItem is null once the target has been destroyed, and then there is no transform to unmark.
  if (_effectManager != nullptr && keep->GoItem() != nullptr)
    _effectManager->RemoveProcess(keep->GoItem()->GetTransform());
  // Removed ahead of Dispose, which completes the copy's tweens, so that this cannot lead back
  // into the handler.
  keep->COMPLETE.Remove({this, &FlyItemsModule::OnItemComplete});
  keep->Dispose();
  _items.erase(std::find(_items.begin(), _items.end(), keep));
  _released.push_back(keep);
}

void FlyItemsModule::OnKillAllEffects() {
  EndAll();
}

void FlyItemsModule::EndAll() {
  // Iterates over a copy, so a change to _items during the loop cannot invalidate it.
  const auto items = _items;
  for (const auto& controller : items) {
    if (_effectManager != nullptr && controller->GoItem() != nullptr)
      _effectManager->RemoveProcess(controller->GoItem()->GetTransform());
    controller->COMPLETE.Remove({this, &FlyItemsModule::OnItemComplete});
    controller->Dispose();
  }
  _items.clear();
  _released.clear();
}

}  // namespace game
