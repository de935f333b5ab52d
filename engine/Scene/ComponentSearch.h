#pragma once
// Finding components over every loaded scene.
//
//   auto* loading = engine::ComponentSearch::FindFirstActive<LoadingView>();   // null when none
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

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
    return dynamic_cast<T*>(FindFirst(&IsA<T>));
  }

  // The first active and enabled component that `match` accepts.
  static Component* FindFirst(bool (*match)(const Component*));

 private:
  // Answers of a type test by the component's class: whether the class
  // derives from the searched type is asked once per class (a search would
  // otherwise make a dynamic cast of every component of the scene).
  using ClassAnswers = std::unordered_map<const std::type_info*, bool>;
  static bool ByClass(const Component* c, ClassAnswers& answers, bool (*test)(const Component*));

  template <class T>
  static bool IsA(const Component* c) {
    static ClassAnswers answers;
    return ByClass(c, answers, [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; });
  }
};

}  // namespace engine
