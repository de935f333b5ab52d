/*
 * Finds the two parents for effect views by name and remembers them through weak references. Awake
 * makes the first attempt, and each getter tries again while its factory reference is empty, so a
 * parent that was not there at first can be picked up later.
 */
#include "Main/Managers/EffectManager/EffectsView.h"

#include "Main/UI/GameView.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

namespace {

// Searches direct children only and returns the first live match, or null.
engine::Transform* Child(engine::Transform* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  for (engine::Transform* child : parent->Children())
    if (!child->IsDestroyed() && child->GetGameObject()->Name() == name) return child;
  return nullptr;
}

}  // namespace

void EffectsView::Awake() {
  Bind();
}

bool EffectsView::Bind() {
  if (!_transformFactory) _transformFactory = Child(GetTransform(), kTransformFactoryName);
  if (!_rectTransformFactory) {
    GameView* gameView = GetGameObject()->GetComponent<GameView>();
    // The game view may not have bound its canvas yet when this runs, so it is asked to do so
    // before the canvas is read.
    if (gameView != nullptr && gameView->Canvas() == nullptr) gameView->BindUI();
    engine::Canvas* canvas = gameView != nullptr ? gameView->Canvas() : nullptr;
    if (canvas != nullptr) {
      _rectTransformFactory = Child(canvas->GetTransform(), kRectTransformFactoryName);
      if (engine::Transform* factory = _rectTransformFactory.Get())
        _rectTransformFactoryCanvasGroup = factory->GetGameObject()->GetComponent<engine::CanvasGroup>();
    }
  }
  return _transformFactory && _rectTransformFactory;
}

engine::Transform* EffectsView::TransformFactory() {
  if (!_transformFactory) Bind();
  return _transformFactory.Get();
}

engine::Transform* EffectsView::RectTransformFactory() {
  if (!_rectTransformFactory) Bind();
  return _rectTransformFactory.Get();
}

// Null also when the parent exists without a canvas group; that case is not searched again while
// the parent is held.
engine::CanvasGroup* EffectsView::RectTransformFactoryCanvasGroup() {
  if (!_rectTransformFactory) Bind();
  return _rectTransformFactoryCanvasGroup.Get();
}

}  // namespace game

PD_COMPONENT(game::EffectsView, "EffectsView")
