#pragma once
// A designed path read in its markers' local coordinates (the lobby views of
// the live-ops events lay theirs out inside a moving panel).
#include "Main/UI/Path/PathView.h"

namespace game {

class LocalPathView : public PathView {
 public:
  std::vector<engine::Vector3> GetPositions() const override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LocalPathView, "Game.UI.LocalPathView")
