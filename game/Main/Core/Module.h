#pragma once
// A feature unit owned by a game state: created, injected and initialised by
// the state, disposed with it. Module<> is the plain module; Module<TView>
// also holds the view it works on (not owned: the scene owns views).
//
//   class LobbyMapModule : public Module<MapView> {
//    public:
//     explicit LobbyMapModule(MapView* view) : Module(view) {}
//     void Initialize() override;
//     void Dispose() override;
//   };
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"

namespace game {

template <class TView = void>
class Module;

template <>
class Module<void> : public virtual IInjectable, public virtual IDisposable {
 public:
  virtual void Initialize() = 0;
  void Dispose() override = 0;
};

template <class TView>
class Module : public Module<void> {
 public:
  explicit Module(TView* view) : _view(view) {}

 protected:
  TView* _view;
};

}  // namespace game
