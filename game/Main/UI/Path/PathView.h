#pragma once
// A designed path: a chain of marker points laid out in the scene (the first
// is the start, the last the end). It is built when it wakes; before a fly
// effect starts, its owner bends it to the real source and target with
// TransformByStartEnd and hands Positions() to the effect.
//
//   _pathView->TransformByStartEnd(orderPosition, hudPosition);
//   _effectManager->FireMainGoalEffect(_pathView->Positions(), ...);
//
// The bent markers keep their overrides: a later bend measures the inner
// points from where the last one left them.
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Main/UI/Path/IPath.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace engine {
class FieldList;
}

namespace game {

class PathPointView;

class PathView : public BehaviourComponent, public IPath {
 public:
  const std::vector<engine::Vector3>& Positions() const override { return _positions; }
  float TotalDistance() const override { return _totalDistance; }
  engine::Vector3 GetPosition(float distance) const override;
  float GetAngle(float distance) const override;
  // The place of every marker that still exists, in order.
  virtual std::vector<engine::Vector3> GetPositions() const;

  // Moves the ends to the new points (x and y; z becomes 0) and every inner
  // point with them, keeping its share along the start-to-end line and its
  // sideways offset; then rebuilds the path.
  void TransformByStartEnd(const engine::Vector3& newStartPoint, const engine::Vector3& newEndPoint);
  // Builds the positions and distances from the markers again.
  void Build();

  // The markers that still exist, in order.
  std::vector<PathPointView*> Points() const;
  void SetPoints(const std::vector<PathPointView*>& points);

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

 private:
  std::vector<engine::WeakRef<PathPointView>> _points;
  std::vector<engine::Vector3> _positions;
  std::vector<float> _distances;
  float _totalDistance = 0.0f;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PathView, "Game.UI.PathView")
