/*
 * Keeps a vector of components in step with the slot number each component stores for this list
 * kind, so that adding, removing and membership tests need no search.
 */
#include "engine/Scene/ComponentList.h"

#include "engine/Scene/Component.h"

namespace engine {

void ComponentList::Add(Component* component) {
  int32_t& slot = component->_listSlot[static_cast<int>(_kind)];
  if (slot >= 0) return;
  slot = static_cast<int32_t>(_items.size());
  _items.push_back(component);
}

void ComponentList::Remove(Component* component) {
  int32_t& slot = component->_listSlot[static_cast<int>(_kind)];
  if (slot < 0) return;
  _items[static_cast<size_t>(slot)] = nullptr;
  slot = -1;
  ++_holes;
}

bool ComponentList::Contains(const Component* component) const {
  return component->_listSlot[static_cast<int>(_kind)] >= 0;
}

// Changes positions, so an index held by a walk is stale afterwards: [a, null, c] becomes [a, c],
// and c's slot goes from 2 to 1.
void ComponentList::Compact() {
  if (_holes == 0) return;
  size_t write = 0;
  for (size_t read = 0; read < _items.size(); ++read) {
    Component* c = _items[read];
    if (c == nullptr) continue;
    _items[write] = c;
    c->_listSlot[static_cast<int>(_kind)] = static_cast<int32_t>(write);
    ++write;
  }
  _items.resize(write);
  _holes = 0;
}

void ComponentList::Clear() {
  for (Component* c : _items) {
    if (c != nullptr) c->_listSlot[static_cast<int>(_kind)] = -1;
  }
  _items.clear();
  _holes = 0;
}

}  // namespace engine
