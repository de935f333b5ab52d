#pragma once
// A particle view of type T in UI space (under the effects view's
// RectTransformFactory), from "Effects/RectTransform/<T>"; the view gets the
// positions as its path:
//
//   _effectManager->ShowUIEffect<AppleFlyEffect>({order, counter});
//   _mark = std::make_shared<ParticleRectTransformAction<IceCreamEffect>>(positions, timer, Arguments());
//   _effectManager->FireEffectAdd(_mark);   // kept, and disposed by the caller later
#include <vector>

#include "Main/Managers/EffectManager/Effects/BaseParticleEffectAction.h"

namespace game {

template <class T>
class ParticleRectTransformAction : public BaseParticleEffectAction {
 public:
  explicit ParticleRectTransformAction(std::vector<engine::Vector3> positions,
                                       engine::Transform* parent = nullptr, Arguments args = {})
      : BaseParticleEffectAction(std::move(positions), parent, std::move(args)) {}

  T* Effect() const { return dynamic_cast<T*>(View()); }

 protected:
  BaseParticleEffectView* CreateView() override { return CreateRectTransformEffect<T>(); }
  bool IsUI() const override { return true; }
};

}  // namespace game
