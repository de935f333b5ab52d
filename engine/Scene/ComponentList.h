#pragma once
// An ordered list of components for one per-frame phase (update, late update,
// fixed update, pending starts). Adding appends; removing leaves a hole that
// the next Compact closes, so a list can change while it is being walked and
// nothing allocates in a steady state. Each component remembers its slot per
// list kind. Used by Scene; not meant for game code.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

enum class ComponentListKind : uint8_t { Start = 0, Update = 1, LateUpdate = 2, FixedUpdate = 3 };
inline constexpr int kComponentListKinds = 4;

class ComponentList {
 public:
  explicit ComponentList(ComponentListKind kind) : _kind(kind) {}

  void Add(Component* component);
  void Remove(Component* component);
  bool Contains(const Component* component) const;

  // Slots by position; a removed entry reads null until Compact.
  size_t Size() const { return _items.size(); }
  Component* At(size_t index) const { return _items[index]; }
  size_t LiveCount() const { return _items.size() - _holes; }

  // Closes the holes, keeping the order.
  void Compact();
  void Clear();

 private:
  ComponentListKind _kind;
  std::vector<Component*> _items;
  size_t _holes = 0;
};

}  // namespace engine
