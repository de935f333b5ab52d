/*
 * Supplies a path with its markers' local coordinates by overriding the GetPositions step that the
 * inherited Build calls, so bending, distances and queries stay the base class's work.
 */
#include "Main/UI/Path/LocalPathView.h"

#include "Main/UI/Path/PathPointView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

std::vector<engine::Vector3> LocalPathView::GetPositions() const {
  std::vector<engine::Vector3> positions;
  for (PathPointView* point : Points()) positions.push_back(point->LocalPosition());
  return positions;
}

}  // namespace game

PD_COMPONENT(game::LocalPathView, "LocalPathView")
