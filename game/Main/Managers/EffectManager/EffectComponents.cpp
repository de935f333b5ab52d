/*
 * Fills two lookup tables that let templates refer to code by text: view types by class name, and
 * member functions by event name. The component table is filled when RegisterEffectComponents is
 * called. The event table is filled through a guarded helper that runs both from that call and
 * during static initialisation, whichever comes first, and the later call changes nothing.
 */
#include "Main/Managers/EffectManager/EffectComponents.h"

#include "Main/Managers/EffectManager/Effects/AppleEffect.h"
#include "Main/Managers/EffectManager/Effects/AppleFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/AppleTransformEffect.h"
#include "Main/Managers/EffectManager/Effects/BoosterClickEffect.h"
#include "Main/Managers/EffectManager/Effects/BoosterFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/ChestAfterEffect.h"
#include "Main/Managers/EffectManager/Effects/CoinGoalFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/ComboEffect.h"
#include "Main/Managers/EffectManager/Effects/CookEndEffect.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudEffect.h"
#include "Main/Managers/EffectManager/Effects/DishGoalFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/DropCoinsEffect.h"
#include "Main/Managers/EffectManager/Effects/DurationGoalFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/EntityFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/GetRewardChestEffect.h"
#include "Main/Managers/EffectManager/Effects/IceCreamEffect.h"
#include "Main/Managers/EffectManager/Effects/IceCreamFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/LikeGoalFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/SecondaryGoalFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/ShopUpgradeEffect.h"
#include "Main/Managers/EffectManager/Effects/SmokeEffect.h"
#include "Main/Managers/EffectManager/Effects/SunClickEffect.h"
#include "Main/Managers/EffectManager/Effects/TapEffect.h"
#include "Main/Managers/EffectManager/Effects/TemporaryBoosterFlyEffect.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/UI/AnimationHudView.h"
#include "Main/UI/JumpingAnimationHudView.h"
#include "Main/UI/ShopMovementView.h"
#include "Main/UI/ShowEffectWithDurationTMPView.h"
#include "engine/Animation/EventMethods.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

namespace {

// Pairs types and names by position. The comma fold runs left to right, so names[0] goes to the
// first type, names[1] to the second, and so on. The array length is fixed by the number of types:
// an extra name does not compile, but a missing one would silently leave a null pointer for the
// last type.
template <class... T>
void Register(const char* const (&names)[sizeof...(T)]) {
  size_t i = 0;
  (engine::ComponentRegistry::Register<T>(names[i++]), ...);
}

// The named methods once per process: EventMethods keeps every registration.
void RegisterEventMethods() {
  // The local static runs the lambda on the first call only; the returned true merely gives it a
  // value to hold. The first call can happen before main, so code added here must not need
  // anything that is set up later.
  static const bool registered = [] {
    // Registered on the base class, under the text a template's timed event uses. The compiler
    // cannot match these strings with the templates, so a string changed here must be changed in
    // the templates as well.
    engine::EventMethods::Register<BaseParticleEffectView>("OnComplete", &BaseParticleEffectView::OnComplete);
    engine::EventMethods::Register<BoosterFlyEffect>("FireComplete", &BoosterFlyEffect::FireComplete);
    engine::EventMethods::Register<GetRewardChestEffect>("FireComplete", &GetRewardChestEffect::FireComplete);
    engine::EventMethods::Register<AnimationHudView>("OnStartScale", &AnimationHudView::OnStartScale);
    return true;
  }();
  (void)registered;
}

}  // namespace

// The type list and the name list below are parallel: add, remove or move an entry at the same
// position in both, or a template would get the wrong component under a valid name.
void RegisterEffectComponents() {
  Register<EffectsView, CurrencyFlyToHudEffect, CoinGoalFlyEffect, DishGoalFlyEffect, LikeGoalFlyEffect,
           DurationGoalFlyEffect, SecondaryGoalFlyEffect, EntityFlyEffect, BoosterFlyEffect,
           TemporaryBoosterFlyEffect, GetRewardChestEffect, ComboEffect, TapEffect, SmokeEffect,
           SunClickEffect, CookEndEffect, AppleTransformEffect, ShopUpgradeEffect, ChestAfterEffect,
           DropCoinsEffect, BoosterClickEffect, AppleEffect, AppleFlyEffect, IceCreamEffect,
           IceCreamFlyEffect, ShowEffectWithDurationTMPView, AnimationHudView, JumpingAnimationHudView,
           ShopMovementView>({"EffectsView",
                              "CurrencyFlyToHudEffect",
                              "CoinGoalFlyEffect",
                              "DishGoalFlyEffect",
                              "LikeGoalFlyEffect",
                              "DurationGoalFlyEffect",
                              "SecondaryGoalFlyEffect",
                              "EntityFlyEffect",
                              "BoosterFlyEffect",
                              "TemporaryBoosterFlyEffect",
                              "GetRewardChestEffect",
                              "ComboEffect",
                              "TapEffect",
                              "SmokeEffect",
                              "SunClickEffect",
                              "CookEndEffect",
                              "AppleTransformEffect",
                              "ShopUpgradeEffect",
                              "ChestAfterEffect",
                              "DropCoinsEffect",
                              "BoosterClickEffect",
                              "AppleEffect",
                              "AppleFlyEffect",
                              "IceCreamEffect",
                              "IceCreamFlyEffect",
                              "ShowEffectWithDurationTMPView",
                              "AnimationHudView",
                              "JumpingAnimationHudView",
                              "ShopMovementView"});
  // Does nothing when static initialisation has already done it, but keeps the event methods
  // available to callers that rely on this function alone.
  RegisterEventMethods();
}

// The template checker links every module whole and finds the effect
// templates' named methods registered at start.
[[maybe_unused]] static const bool kEventMethodsAtStart = (RegisterEventMethods(), true);

}  // namespace game
