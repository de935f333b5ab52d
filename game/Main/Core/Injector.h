#pragma once
// Fills the service fields of objects from its Context (see IInjectable.h for
// how a class lists them). The field list of each concrete class is collected
// once and cached, also when it is empty.
//
//   injector->Inject(state);      // raw pointer or std::shared_ptr; null is ignored
//
// A failure while filling (typically a service that is not installed) stops
// that object: the fields after the failing one stay unset, an error and the
// failure are logged on the Core channel, and nothing is raised to the caller.
// The injector reads from a context that outlives it; it does not own it.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Main/Core/Context.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"

namespace game {

class Injector {
 public:
  explicit Injector(Context& context);
  Injector(const Injector&) = delete;
  Injector& operator=(const Injector&) = delete;

  template <class T>
  void Inject(T* object) {
    static_assert(!std::is_const_v<T>, "inject into a non-const object");
    if (object == nullptr) return;
    if constexpr (std::is_convertible_v<T*, IInjectable*>) {
      InjectObject(*object);
    } else if constexpr (std::is_polymorphic_v<T>) {
      if (auto* injectable = dynamic_cast<IInjectable*>(object)) {
        InjectObject(*injectable);
      } else {
        InjectWithoutFields(typeid(*object));
      }
    } else {
      InjectWithoutFields(typeid(T));
    }
  }
  template <class T>
  void Inject(const std::shared_ptr<T>& object) {
    Inject(object.get());
  }

  void InjectObject(IInjectable& object);
  // An object of a class that can have no fields: only caches its empty list.
  void InjectWithoutFields(std::type_index type);

  template <class T>
  T* Get() const {
    return _context->Get<T>();
  }

  bool IsCached(std::type_index type) const { return _fields.count(type) != 0; }
  size_t CachedCount() const { return _fields.size(); }

 private:
  const game::Inject& FieldsOf(IInjectable& object);

  Context* _context;
  std::unordered_map<std::type_index, game::Inject> _fields;
};

}  // namespace game
