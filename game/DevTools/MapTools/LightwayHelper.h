#pragma once
// Map authoring: the light path through the level dots. Build lays the
// spline through each dot's "LightwayPointer/MainPoint" (world position) with
// the local positions of its "LeftTangentPoint" and "RightTangentPoint" as
// tangents; GetTangents saves the spline's points into the saver;
// SetTangents puts saved points back onto the dots.
#include <optional>
#include <vector>

#include "DevTools/MapTools/LightPathPointsSaver.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace engine {
class GameObject;
class SplinePath;
class Transform;
}  // namespace engine

namespace game::DevTools {

class LightwayHelper : public engine::Component {
 public:
  struct Pointer {
    engine::Transform* main = nullptr;
    engine::Transform* left = nullptr;
    engine::Transform* right = nullptr;
  };

  engine::WeakRef<engine::SplinePath> splineController;
  std::vector<engine::WeakRef<engine::GameObject>> _levelDots;
  LightPathPointsSaver saver;

  void Build();
  void GetTangents();
  void SetTangents();

 private:
  // The dot's three objects; none when one is missing.
  static std::optional<Pointer> PointerOf(engine::GameObject* dot);
};

}  // namespace game::DevTools

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DevTools::LightwayHelper, "Game.DevTools.LightwayHelper")
