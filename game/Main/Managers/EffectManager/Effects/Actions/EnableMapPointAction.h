#pragma once
// Shows a map point again at full size (after a chest hid it).
#include <memory>

#include "Main/Core/ActionBase.h"
#include "engine/Scene/Object.h"

namespace game {

class MapPointModel;
class MapPointView;

class EnableMapPointAction : public ActionBase {
 public:
  EnableMapPointAction(MapPointView* view, std::shared_ptr<MapPointModel> model)
      : _view(view), _model(std::move(model)) {}

 protected:
  bool Do() override;

 private:
  engine::WeakRef<MapPointView> _view;
  std::shared_ptr<MapPointModel> _model;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EnableMapPointAction, "Game.Effects.EnableMapPointAction")
