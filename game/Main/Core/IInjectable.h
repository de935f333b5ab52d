#pragma once
// Base of every object whose service fields the Injector fills (managers,
// modules, states, mediators, actions, views). Derive from it virtually.
//
// A class lists its service fields once, in an override of CollectInjectFields
// that first calls its base's, so a subclass's list holds its base's fields:
//
//   class ShopManager : public Manager {
//    protected:
//     PD_INJECT(Manager, &ShopManager::_timer, &ShopManager::_data)
//    private:
//     Timer* _timer = nullptr;         // filled from the context, not owned
//     DataManager* _data = nullptr;
//   };
//
// See Inject.h for the field kinds. The Injector asks each concrete class once
// and caches the list.
#include <string>

namespace game {

class Inject;
class Injector;

class IInjectable {
 public:
  virtual ~IInjectable() = default;

  // The object's text form in log lines: its class's full name unless a class
  // says otherwise.
  virtual std::string ToString() const;

 protected:
  // Adds the injectable fields of this object's class, its bases' first. The
  // base list is empty.
  virtual void CollectInjectFields(Inject& inject) const;

  friend class Injector;
};

}  // namespace game

// The usual override of CollectInjectFields: the base's fields, then the given
// member pointers. Put it in the protected section of the class.
#define PD_INJECT(Base, ...)                                        \
  void CollectInjectFields(::game::Inject& inject) const override { \
    Base::CollectInjectFields(inject);                              \
    inject.Fields(__VA_ARGS__);                                     \
  }
