#pragma once
// The hit tester of the touch input service: whether a world point hits a
// registered renderer, by its bounds or by its 2D collider. Tutorials install
// a subclass that lets only the renderer they point at be tapped.
//
//   inputManager->SetCollisionDetector(std::make_shared<InputCollisionDetector>());
#include "engine/Math/Vector2.h"
#include "engine/Physics2D/Bounds.h"

namespace engine {
class Collider2D;
class Renderer;
}  // namespace engine

namespace game {

class InputCollisionDetector {
 public:
  virtual ~InputCollisionDetector() = default;

  // The point lies in the bounds' x/y rectangle, edges included (z is not
  // looked at). A box of zero width or height contains no point: that is how
  // a renderer is made untappable.
  virtual bool IsCollision(engine::Renderer* renderer, engine::Vector2 point, const engine::Bounds& bounds,
                           bool isDoubleClick);
  // The collider's own point test.
  virtual bool IsCollisionOverlaping(engine::Renderer* renderer, engine::Vector2 point,
                                     engine::Collider2D* collider, bool isDoubleClick);

  // The rectangle test alone, for subclasses that filter first.
  static bool Contains(const engine::Bounds& bounds, engine::Vector2 point);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InputCollisionDetector, "Game.Managers.InputCollisionDetector")
