#pragma once
// The registry in which views and kitchen parts register themselves under
// fixed keys, so that tutorials can point at them and effects can fly
// currencies to the right place on screen.
//
//   _uiLinkManager->Link(UILinkKey::LevelHudView, view);            // replaces an earlier one
//   auto* hud = _uiLinkManager->Get<LevelHudView>(UILinkKey::LevelHudView);
//   _uiLinkManager->LinkComponentList(UILinkKey::HudMenu, button);  // appended to the key's list
//   _uiLinkManager->Link(ItemUpgradeType::SteakHouseGrill, renderer);
//   _uiLinkManager->LinkCurrencyRect(EntityType::Gems, *gemsCounter);
//   engine::Bounds box = _uiLinkManager->GetCurrencyRect(EntityType::Gems);  // centre in world space
//
// Entries hold weak references: a component destroyed without an unlink reads
// as an empty entry (null), never as a dangling pointer. Lookups of a key or
// tool without entry raise KeyNotFoundError; Get<T> and GetList<T> raise
// std::bad_cast for an entry that is not a T. Callers that cannot be sure test
// Exists or wait for KEY_ADDED / TOOL_ADDED, which are raised inside the call
// that links.
//
// A currency box is kept relative to the root of the element that linked it
// and handed out in the world space of the current UI root canvas. Dispose (at
// a reload) empties the component and tool entries; lists, boxes and start/end
// positions stay. Injected: GameView. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "Main/Core/Event.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/Inject.h"
#include "Main/Core/KeyNotFoundError.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Main/UI/GameView.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics2D/Bounds.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace game {

class UILinkManager : public virtual IInjectable, public virtual IDisposable {
 public:
  Event<UILinkKey> KEY_ADDED;
  Event<ItemUpgradeType> TOOL_ADDED;

  // Stores the component under the key (replacing an earlier one), then
  // raises KEY_ADDED(key).
  void Link(UILinkKey key, engine::Component* component);
  // A key without entry is ignored.
  void Unlink(UILinkKey key);
  bool Exists(UILinkKey key) const;
  // The component under the key as a T; null when it was destroyed.
  template <class T>
  T* Get(UILinkKey key) const {
    engine::Component* component = Entry(key);
    if (component == nullptr) return nullptr;
    if (T* typed = dynamic_cast<T*>(component)) return typed;
    throw std::bad_cast();
  }

  // Appends the component to the key's list (made when the key has none),
  // then raises KEY_ADDED(key).
  void LinkComponentList(UILinkKey key, engine::Component* component);
  // Removes the component from the key's list when the key has one.
  void UnlinkComponentList(UILinkKey key, engine::Component* component);
  // The key's list in the order of linking, each as a T; a destroyed
  // component keeps its place as null.
  template <class T>
  std::vector<T*> GetList(UILinkKey key) const {
    std::vector<T*> list;
    for (engine::Component* component : List(key)) {
      if (component == nullptr) {
        list.push_back(nullptr);
        continue;
      }
      T* typed = dynamic_cast<T*>(component);
      if (typed == nullptr) throw std::bad_cast();
      list.push_back(typed);
    }
    return list;
  }

  // Stores a kitchen tool's renderer (replacing), then raises TOOL_ADDED(type).
  void Link(ItemUpgradeType type, engine::SpriteRenderer* renderer);
  void Unlink(ItemUpgradeType type);
  bool Exists(ItemUpgradeType type) const;
  // Null when the renderer was destroyed.
  engine::SpriteRenderer* Get(ItemUpgradeType type) const;

  // Stores the box of the component's rectangle under the type (replacing):
  // its world position in the local space of its root, and half its size.
  void LinkCurrencyRect(EntityType type, const engine::Component& component);
  void UnlinkCurrencyRect(EntityType type);
  // The stored box (all zero when the type has none) with its centre mapped
  // into world space through the UI root canvas.
  engine::Bounds GetCurrencyRect(EntityType type) const;

  void LinkCurrencyStartEndPosition(EntityType type, const engine::Vector3& start,
                                    const engine::Vector3& end);
  void UnlinkCurrencyStartEndPosition(EntityType type);
  // [start, end], or nothing.
  std::optional<std::vector<engine::Vector3>> GetCurrencyStartEndPosition(EntityType type) const;

  void Dispose() override;

 protected:
  PD_INJECT(IInjectable, &UILinkManager::_gameView)

  GameView* _gameView = nullptr;

 private:
  engine::Component* Entry(UILinkKey key) const;
  std::vector<engine::Component*> List(UILinkKey key) const;

  std::map<UILinkKey, engine::WeakRef<engine::Component>> _componentsPool;
  std::map<UILinkKey, std::vector<engine::WeakRef<engine::Component>>> _componentsListPool;
  std::map<ItemUpgradeType, engine::WeakRef<engine::SpriteRenderer>> _toolUpgradesPool;
  std::map<EntityType, engine::Bounds> _positionsPool;
  std::map<EntityType, std::vector<engine::Vector3>> _positionStartEndPositionsPool;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UILinkManager, "Game.Managers.UILinkManager")
