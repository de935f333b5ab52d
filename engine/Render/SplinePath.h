#pragma once
// A path shape: a spline whose curve is drawn by the LineRenderer on the
// same object (in that object's local space). Edit the spline, then
// Refresh to redraw:
//
//   auto* path = object->GetComponent<engine::SplinePath>();
//   path->GetSpline().RemoveLast();
//   path->Refresh();
//
// Template fields: "points" (a list of {position, leftTangent, rightTangent,
// mode}), "steps" (curve steps per segment).
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Render/Spline.h"
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

class SplinePath : public Component {
 public:
  Spline& GetSpline() { return _spline; }
  const Spline& GetSpline() const { return _spline; }
  int Steps() const { return _steps; }
  // Writes the sampled curve into the line renderer (none: nothing).
  void Refresh();

  static void DeclareFields(FieldList& f);

 protected:
  void Awake() override;

 private:
  Spline _spline;
  int _steps = 8;
  std::vector<Vector3> _samples;
};

}  // namespace engine
