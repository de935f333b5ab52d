#pragma once
// Finding components over every loaded scene.
//
//   auto* loading = engine::ComponentSearch::FindFirstActive<LoadingView>();   // null when none
//
// A type search is cheap when nothing of the type is active: the search
// keeps, per component class, how many components of it are active and
// enabled, and remembers per searched type which classes are of it, so it
// walks the scenes only when an active class of the type (or one it has not
// met yet) is there.
#include <cstdint>
#include <type_traits>
#include <vector>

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
    static ClassAnswers answers;
    return dynamic_cast<T*>(
        FindFirstOfType(answers, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
  }

  // The first active and enabled component that `match` accepts.
  static Component* FindFirst(bool (*match)(const Component*));

 private:
  friend class Component;

  // Per class number: whether the class is of a searched type (kUnknown
  // until a component of it is met by that type's search).
  static constexpr int8_t kUnknown = -1;
  using ClassAnswers = std::vector<int8_t>;
  static Component* FindFirstOfType(ClassAnswers& answers, bool (*isOfType)(const Component*));

  // The number of a component's class (numbered as they are met).
  static int32_t ClassNumberOf(const Component& c);
  // Components of that class turned active and enabled (+1) or no longer (-1).
  static void CountActive(int32_t classNumber, int delta);
};

}  // namespace engine
