#pragma once
// What the level's screen fitting moves: a value record of the level view,
// set in the scene template as an object of these fields.
#include <vector>

#include "engine/Resources/FieldTraits.h"

namespace engine {
class BoxCollider2D;
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

struct ResolutionData {
  // World-space canvases whose scale is reset before fitting.
  std::vector<engine::Canvas*> TrCanvases;
  // The background picture, LevelView::kBackgroundImageHeight high at scale 1.
  engine::Transform* TrBackground = nullptr;
  // The counter and kitchen block, lowered with the customers.
  engine::Transform* TrTable = nullptr;
  // UI elements that keep their world position through the camera change.
  std::vector<engine::RectTransform*> UIElements;
  // The part of the scene that must always be visible; its width fits the screen.
  engine::BoxCollider2D* VissibleRect = nullptr;

  static void DeclareRecordFields(engine::RecordFields<ResolutionData>& f);
};

}  // namespace game
