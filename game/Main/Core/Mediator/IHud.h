#pragma once
// The two members every mediated view offers: showing or hiding its scene
// object, and the scene object itself.
namespace engine {
class GameObject;
}

namespace game {

class IHud {
 public:
  virtual ~IHud() = default;
  // Activates or deactivates the view's scene object.
  virtual void SetIsActive(bool isActive) = 0;
  virtual engine::GameObject* SceneObject() const = 0;
};

}  // namespace game
