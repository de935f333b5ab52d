#pragma once
// The combo banner of a level at a position, on top of the other UI effects
// and linked as ComboParticle while it shows (a tutorial waits for it), with
// the current map's coin icon. It ends after 1.8 s. Injected: SpriteManager,
// UILinkManager.
#include "Main/Core/Arguments.h"
#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace game {

class ComboEffect;

class ComboEffectAction : public EffectAction {
 public:
  // args = [dishes (int), coins (int), coin sprite].
  ComboEffectAction(const engine::Vector3& position, Arguments args);

  void Dispose() override;

  ComboEffect* Effect() const { return _effect.Get(); }

 protected:
  PD_INJECT(EffectAction, &ComboEffectAction::_spriteManager, &ComboEffectAction::_uiLinkManager)

  bool Do() override;

  SpriteManager* _spriteManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;

 private:
  engine::Vector3 _position;
  Arguments _args;
  engine::WeakRef<ComboEffect> _effect;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ComboEffectAction, "Game.Managers.ComboEffectAction")
