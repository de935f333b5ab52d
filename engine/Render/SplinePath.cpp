/*
 * Samples a spline into a reused buffer and hands the positions to the LineRenderer on the same
 * object, once on Awake and again at each Refresh. Edits to the spline or its points field stay
 * undrawn until Refresh runs.
 */
#include "engine/Render/SplinePath.h"

#include <utility>

#include "engine/Render/LineRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/FieldTraits.h"
#include "engine/Scene/GameObject.h"

namespace engine {

namespace {
std::vector<SplinePoint> GetPoints(const SplinePath& path) {
  return path.GetSpline().Points();
}
void SetPoints(SplinePath& path, std::vector<SplinePoint> points) {
  path.GetSpline().SetPoints(std::move(points));
}
}  // namespace

void SplinePath::DeclareFields(FieldList& f) {
  f.Add("steps", &SplinePath::_steps);
  f.AddProperty<SplinePath, std::vector<SplinePoint>>("points", &GetPoints, &SetPoints);
}

void SplinePath::Awake() {
  Refresh();
}

void SplinePath::Refresh() {
  auto* line = GetGameObject()->GetComponent<LineRenderer>();
  if (line == nullptr) return;
  _spline.Sample(_steps, _samples);
  // The samples are in the object's local space, so the line must not take them as world
  // positions.
  line->SetUseWorldSpace(false);
  line->SetPositions(_samples);
}

}  // namespace engine
