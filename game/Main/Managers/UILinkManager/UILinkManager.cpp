/*
 * Keeps maps from fixed keys to UI components, tool renderers, currency boxes and start/end
 * positions, so that one part of the game can find what another registered. Linking a component or
 * tool stores the entry first and then raises its event, so a handler can look the key up at once.
 * Component and tool lookups separate two cases: a key that was never linked throws, while a
 * linked object that has since been destroyed reads as null. Currency boxes go in relative to
 * their root and come out through the UI root canvas.
 */
#include "Main/Managers/UILinkManager/UILinkManager.h"

#include <algorithm>

#include "engine/Core/EnumNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"

namespace game {

namespace {

template <class Key>
[[noreturn]] void ThrowMissing(Key key, const char* registry) {
  // The enum's readable name goes into the message, so a failed lookup tells which key and which
  // registry were involved.
  throw KeyNotFoundError(
      typeid(Key), "The given key '" + engine::EnumName(key) + "' was not present in the " + registry + ".");
}

}  // namespace

void UILinkManager::Link(UILinkKey key, engine::Component* component) {
  _componentsPool[key] = component;
  KEY_ADDED.Invoke(key);
}

void UILinkManager::Unlink(UILinkKey key) {
  _componentsPool.erase(key);
}

bool UILinkManager::Exists(UILinkKey key) const {
  return _componentsPool.count(key) != 0;
}

engine::Component* UILinkManager::Entry(UILinkKey key) const {
  auto it = _componentsPool.find(key);
  if (it == _componentsPool.end()) ThrowMissing(key, "UI links");
  // The key may still be present after its component was destroyed; the weak reference then yields
  // null instead of throwing.
  return it->second.Get();
}

void UILinkManager::LinkComponentList(UILinkKey key, engine::Component* component) {
  _componentsListPool[key].emplace_back(component);
  KEY_ADDED.Invoke(key);
}

void UILinkManager::UnlinkComponentList(UILinkKey key, engine::Component* component) {
  auto it = _componentsListPool.find(key);
  if (it == _componentsListPool.end()) return;
  auto& list = it->second;
  // Only the first match goes, so a component linked twice needs two unlinks. A list that becomes
  // empty stays under its key, and List then returns an empty vector rather than throwing.
  auto found = std::find_if(
      list.begin(), list.end(),
      [component](const engine::WeakRef<engine::Component>& entry) { return entry == component; });
  if (found != list.end()) list.erase(found);
}

std::vector<engine::Component*> UILinkManager::List(UILinkKey key) const {
  auto it = _componentsListPool.find(key);
  if (it == _componentsListPool.end()) ThrowMissing(key, "UI link lists");
  std::vector<engine::Component*> list;
  list.reserve(it->second.size());
  for (const auto& entry : it->second) list.push_back(entry.Get());
  return list;
}

void UILinkManager::Link(ItemUpgradeType type, engine::SpriteRenderer* renderer) {
  _toolUpgradesPool[type] = renderer;
  TOOL_ADDED.Invoke(type);
}

void UILinkManager::Unlink(ItemUpgradeType type) {
  _toolUpgradesPool.erase(type);
}

bool UILinkManager::Exists(ItemUpgradeType type) const {
  return _toolUpgradesPool.count(type) != 0;
}

engine::SpriteRenderer* UILinkManager::Get(ItemUpgradeType type) const {
  auto it = _toolUpgradesPool.find(type);
  if (it == _toolUpgradesPool.end()) ThrowMissing(type, "tool links");
  return it->second.Get();
}

void UILinkManager::LinkCurrencyRect(EntityType type, const engine::Component& component) {
  engine::Transform* transform = component.GetTransform();
  engine::Bounds box;
  if (transform != nullptr) {
    // The centre is taken relative to the root, not the world, so GetCurrencyRect can map it
    // through whichever canvas is current when it is called.
    box.center = transform->Root()->InverseTransformPoint(transform->Position());
    if (const engine::RectTransform* rect = component.GetGameObject()->GetRectTransform()) {
      const engine::Rect size = rect->GetRect();
      // Extents are half sizes: a rectangle of 80 by 40 gives 40, 20 and 0. They are stored
      // unscaled, and GetCurrencyRect converts only the centre.
      box.extents = engine::Vector3(size.width * 0.5f, size.height * 0.5f, 0.0f);
    }
  }
  _positionsPool[type] = box;
}

void UILinkManager::UnlinkCurrencyRect(EntityType type) {
  _positionsPool.erase(type);
}

engine::Bounds UILinkManager::GetCurrencyRect(EntityType type) const {
  engine::Bounds box;
  if (auto it = _positionsPool.find(type); it != _positionsPool.end()) box = it->second;
  if (_gameView != nullptr) {
    // A type without a box still goes through this step, so its zero centre comes out as the
    // canvas origin. Without a view or canvas the centre stays in root space.
    if (engine::Canvas* canvas = _gameView->Canvas())
      box.center = canvas->GetTransform()->TransformPoint(box.center);
  }
  return box;
}

void UILinkManager::LinkCurrencyStartEndPosition(EntityType type, const engine::Vector3& start,
                                                 const engine::Vector3& end) {
  _positionStartEndPositionsPool[type] = {start, end};
}

void UILinkManager::UnlinkCurrencyStartEndPosition(EntityType type) {
  _positionStartEndPositionsPool.erase(type);
}

std::optional<std::vector<engine::Vector3>> UILinkManager::GetCurrencyStartEndPosition(
    EntityType type) const {
  auto it = _positionStartEndPositionsPool.find(type);
  if (it == _positionStartEndPositionsPool.end()) return std::nullopt;
  return it->second;
}

void UILinkManager::Dispose() {
  _componentsPool.clear();
  _toolUpgradesPool.clear();
}

}  // namespace game
