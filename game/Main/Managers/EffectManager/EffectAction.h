#pragma once
// The base of every effect action: an action (ActionBase) that finds its
// views in the effect templates and reports its end through COMPLETE_ACTION.
//
//   bool Do() override {
//     _effect = CreateRectTransformEffect<ComboEffect>();   // "Effects/RectTransform/ComboEffect"
//     if (_effect == nullptr) { OnAnimationCompleted(); return false; }   // logged; ends at once
//     _effect->COMPLETE.Add({this, &ComboEffectAction::OnAnimationCompleted});
//     return false;                                          // every effect ends itself later
//   }
//   void Dispose() override { ... release the views ...; EffectAction::Dispose(); }
//
// The template of a view is named after the view's class and copied under
// the effects view of the game view: UI views under its RectTransformFactory,
// world views under its TransformFactory (and drawn above the UI). Copies go
// back to their template's pool with PrefabManager::Release, so views reset
// themselves when they start. A view that cannot be made is logged on UI and
// read as null. The action is also a tween id (SetId(this)).
// Injected: GameView, PrefabManager.
#include <string>

#include "Main/Core/ActionBase.h"
#include "Main/Core/Inject.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/UI/GameView.h"
#include "engine/Core/TypeNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

class EffectAction : public ActionBase, public engine::TweenHandle {
 public:
  static constexpr const char* kEffectsRectTransformPath = "Effects/RectTransform/{0}";
  static constexpr const char* kEffectsTransformPath = "Effects/Transform/{0}";

  // Raised after the action ended normally (never for a cleared action).
  OneListener<EffectAction*> COMPLETE_ACTION;

  // The effect's end: Complete(true) (the action leaves the ActionManager,
  // raises COMPLETE and runs Dispose), then COMPLETE_ACTION. Runs once; after
  // the end or a Dispose it does nothing.
  virtual void OnAnimationCompleted();
  void Dispose() override { _ended = true; }

  bool IsEnded() const { return _ended; }

 protected:
  PD_INJECT(ActionBase, &EffectAction::_gameView, &EffectAction::_prefabManager)

  // The view of type T from "Effects/RectTransform/<T's class name>", under
  // the UI effects parent; null (logged) when it cannot be made.
  template <class T>
  T* CreateRectTransformEffect() {
    return dynamic_cast<T*>(
        CreateEffectView(kEffectsRectTransformPath, engine::TypeNames::SimpleOf<T>(), false, &ViewOn<T>));
  }
  // The same from "Effects/Transform/", under the world effects parent, with
  // a sorting group that draws it above the UI.
  template <class T>
  T* CreateTransformEffect() {
    return dynamic_cast<T*>(
        CreateEffectView(kEffectsTransformPath, engine::TypeNames::SimpleOf<T>(), true, &ViewOn<T>));
  }
  // Gives a view's copy back to its template's pool; nothing for null.
  void ReleaseView(engine::Component* view);
  // Lets go of a view whose COMPLETE ends this action: the subscription, the
  // view's own Dispose, then back to its pool; nothing for null.
  template <class V>
  void ReleaseCompletingView(V* view) {
    if (view == nullptr) return;
    view->COMPLETE.Remove({this, &EffectAction::OnAnimationCompleted});
    view->Dispose();
    ReleaseView(view);
  }

  GameView* _gameView = nullptr;
  PrefabManager* _prefabManager = nullptr;

 private:
  using ViewFinder = engine::Component* (*)(engine::GameObject*);
  template <class T>
  static engine::Component* ViewOn(engine::GameObject* object) {
    return object->GetComponent<T>();
  }
  engine::Component* CreateEffectView(const char* pathFormat, const std::string& className, bool isWorld,
                                      ViewFinder find);

  bool _ended = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EffectAction, "Game.Managers.EffectAction")
