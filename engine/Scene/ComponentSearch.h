#pragma once
// Finding components over every loaded scene.
//
//   auto* loading = engine::ComponentSearch::FindFirstActive<LoadingView>();   // null when none
#include <type_traits>

#include "engine/Scene/Component.h"

namespace engine {

class ComponentSearch {
 public:
  // The first component of type T (or a subclass) that is enabled on a game
  // object active in the hierarchy, over the loaded scenes in creation order,
  // each depth first in sibling order from its roots. Null when none.
  template <class T>
  static T* FindFirstActive() {
    static_assert(std::is_base_of_v<Component, T>, "FindFirstActive needs a Component type");
    return dynamic_cast<T*>(
        FindFirst([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
  }

  // The first active and enabled component that `match` accepts.
  static Component* FindFirst(bool (*match)(const Component*));
};

}  // namespace engine
