#pragma once
// The mark of injectable fields: the list of one class's service fields, built
// by IInjectable::CollectInjectFields and cached per concrete class by the
// Injector. Each field is a member pointer; its declared type is the key read
// from the Context:
//
//   Timer* _timer;                   // raw, non-owning: the context (and so the
//                                    // service) outlives every object it fills
//   const GameConfig* _config;       // const services are fine
//   std::shared_ptr<Foo> _foo;       // shares ownership instead
//
// A base class's fields are reached through the subclass's name, e.g.
// &Derived::_baseField, which is how a base makes a protected field available
// to the lists of its subclasses.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Main/Core/Context.h"
#include "Main/Core/IInjectable.h"

namespace game {

class Inject {
 public:
  struct Entry {
    std::type_index key;  // the field's declared service type
    std::function<void(IInjectable& target, const Context& context)> apply;
  };

  template <class C, class S>
  void Add(S* C::*field) {
    static_assert(std::is_polymorphic_v<C>, "injectable fields belong to IInjectable classes");
    using Service = std::remove_const_t<S>;
    _entries.push_back({typeid(Service), [field](IInjectable& target, const Context& context) {
                          dynamic_cast<C&>(target).*field = context.Get<Service>();
                        }});
  }

  template <class C, class S>
  void Add(std::shared_ptr<S> C::*field) {
    static_assert(std::is_polymorphic_v<C>, "injectable fields belong to IInjectable classes");
    using Service = std::remove_const_t<S>;
    _entries.push_back({typeid(Service), [field](IInjectable& target, const Context& context) {
                          dynamic_cast<C&>(target).*field = context.GetShared<Service>();
                        }});
  }

  template <class... Members>
  void Fields(Members... fields) {
    (Add(fields), ...);
  }

  const std::vector<Entry>& Entries() const { return _entries; }
  size_t Size() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace game
