/*
 * Creates the views of effect actions and ends the actions. A view's class name gives the template
 * name, a copy is made under the UI or the world effects layer, and the wanted component is looked
 * up on it. The flag that makes the end run once is also set by Dispose, so a cleared action stays
 * silent.
 */
#include "Main/Managers/EffectManager/EffectAction.h"

#include <exception>
#include <memory>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

// The path format with the class name in place of {0}.
std::string TemplateName(const char* format, const std::string& className) {
  std::string name(format);
  const auto at = name.find("{0}");
  if (at != std::string::npos) name.replace(at, 3, className);
  return name;
}

}  // namespace

void EffectAction::OnAnimationCompleted() {
  if (_ended) return;
  // Set before Complete, which runs Dispose and listeners: a call coming back in from there
  // returns at once.
  _ended = true;
  const auto self = weak_from_this().lock();  // a listener may drop the last owner
  Complete(true);
  COMPLETE_ACTION.Invoke(this);
}

void EffectAction::ReleaseView(engine::Component* view) {
  if (view == nullptr || _prefabManager == nullptr) return;
  _prefabManager->Release(view->GetGameObject());
}

engine::Component* EffectAction::CreateEffectView(const char* pathFormat, const std::string& className,
                                                  bool isWorld, ViewFinder find) {
  const std::string name = TemplateName(pathFormat, className);
  EffectsView* effectsView = _gameView != nullptr ? _gameView->EffectsView() : nullptr;
  engine::Transform* parent = nullptr;
  if (effectsView != nullptr)
    parent = isWorld ? effectsView->TransformFactory() : effectsView->RectTransformFactory();
  if (parent == nullptr || _prefabManager == nullptr) {
    Log::Error(Channel::UI, "No effects layer on the game view for the effect " + name);
    return nullptr;
  }
  const std::shared_ptr<PrefabResult> result = _prefabManager->Get(name, true, PrefabPriority::Normal);
  engine::GameObject* copy = nullptr;
  if (!result->IsError()) {
    // An exception while copying is turned into null, so it ends in the same logged failure as a
    // template that did not load.
    try {
      copy = result->Instantiate(parent);
    } catch (const std::exception&) {
      copy = nullptr;
    }
  }
  if (copy == nullptr) {
    Log::Error(Channel::UI, "Can`t load the effect " + name);
    return nullptr;
  }
  // The finder is ViewOn for the wanted type, which lets this one untemplated body serve each view
  // class.
  engine::Component* view = find(copy);
  if (view == nullptr) {
    Log::Error(Channel::UI, "The effect " + name + " has no " + className);
    // The copy already sits under the effects layer, so it must be given back or it would stay
    // there unused.
    _prefabManager->Release(copy);
    return nullptr;
  }
  if (isWorld) GameView::ApplyEffect(*view);
  return view;
}

}  // namespace game
