#pragma once
// The base of the game's scene views. The engine's lifecycle reaches views as
// these hooks (the engine's OnEnable, OnDisable, Start and OnDestroy are
// sealed here; Awake and the frame calls stay available):
//   OnComponentEnabled    each time the component becomes enabled and active
//   OnComponentDisabled   each time it stops being enabled and active
//   OnStart               once, in the first frame after it became active
//   OnComponentDestroyed  once, when the engine destroys it; the base calls
//                         OnReleaseResources unless the resources were
//                         released already
// Views can have service fields (IInjectable) when someone injects them.
#include <string>

#include "Main/Core/IInjectable.h"
#include "engine/Scene/Component.h"

namespace game {

class BehaviourComponent : public engine::Component, public virtual IInjectable {
 public:
  // "<object name> (<class full name>)".
  std::string ToString() const override;

 protected:
  virtual void OnComponentEnabled() {}
  virtual void OnComponentDisabled() {}
  virtual void OnStart() {}
  virtual void OnReleaseResources() {}
  virtual void OnComponentDestroyed();

  bool _released = false;

 private:
  void OnEnable() final { OnComponentEnabled(); }
  void OnDisable() final { OnComponentDisabled(); }
  void Start() final { OnStart(); }
  void OnDestroy() final { OnComponentDestroyed(); }
};

}  // namespace game
