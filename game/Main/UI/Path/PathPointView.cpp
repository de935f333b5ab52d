/*
 * Gives a path marker's place, preferring the override to the transform, and switches its renderer
 * off on waking.
 */
#include "Main/UI/Path/PathPointView.h"

#include "engine/Render/Renderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

engine::Vector3 PathPointView::Position() const {
  return _position ? *_position : GetTransform()->Position();
}

engine::Vector3 PathPointView::LocalPosition() const {
  // The override comes back unconverted here and in Position(), so once it is set both return the
  // same coordinates.
  return _position ? *_position : GetTransform()->LocalPosition();
}

void PathPointView::Awake() {
  if (_renderer == nullptr) _renderer = GetComponent<engine::Renderer>();
  if (_renderer != nullptr) _renderer->SetEnabled(false);
}

void PathPointView::DeclareFields(engine::FieldList& f) {
  f.Add("_renderer", &PathPointView::_renderer);
}

}  // namespace game

PD_COMPONENT(game::PathPointView, "PathPointView")
