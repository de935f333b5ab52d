#pragma once
// Plays every paused tween tagged with the id (the map's pop-in sequence).
#include "Main/Core/ActionBase.h"
#include "engine/Tween/TweenId.h"

namespace game {

class RunTweenAnimation : public ActionBase {
 public:
  explicit RunTweenAnimation(engine::TweenId id) : _id(std::move(id)) {}

 protected:
  bool Do() override;

 private:
  engine::TweenId _id;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RunTweenAnimation, "Game.Effects.RunTweenAnimation")
