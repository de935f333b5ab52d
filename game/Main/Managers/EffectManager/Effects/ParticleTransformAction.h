#pragma once
// A particle view of type T in world space (under the effects view's
// TransformFactory, drawn above the UI), from "Effects/Transform/<T>":
//
//   _effectManager->ShowEffect<SmokeEffect>({dish->GetTransform()->Position()});
//   auto chest = std::make_shared<ParticleTransformAction<ChestAfterEffect>>(positions, nullptr,
//   Arguments());
#include <vector>

#include "Main/Managers/EffectManager/Effects/BaseParticleEffectAction.h"

namespace game {

template <class T>
class ParticleTransformAction : public BaseParticleEffectAction {
 public:
  explicit ParticleTransformAction(std::vector<engine::Vector3> positions,
                                   engine::Transform* parent = nullptr, Arguments args = {})
      : BaseParticleEffectAction(std::move(positions), parent, std::move(args)) {}

  T* Effect() const { return dynamic_cast<T*>(View()); }

 protected:
  BaseParticleEffectView* CreateView() override { return CreateTransformEffect<T>(); }
  bool IsUI() const override { return false; }
};

}  // namespace game
