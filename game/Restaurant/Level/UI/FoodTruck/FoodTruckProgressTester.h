#pragma once
// A preview of the food truck bar for checking its look: when switched on it
// puts the bar at a level, gives it a model with the component's own three
// dot sprites, and 1.5 s later lets it play one move: Win jumps from 2 to 3,
// Lose falls from 4 to 1, Static stays at 4.
//
// Template fields: _state, _view (the bar), the sprites _current, _locked,
// _completed.
#include <cstdint>
#include <memory>

#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressModel.h"
#include "engine/Core/EnumNames.h"
#include "engine/Runtime/Routine.h"

namespace engine {
class FieldList;
class Sprite;
}  // namespace engine

namespace game {

class FoodTruckProgressView;

class FoodTruckProgressTester : public BehaviourComponent {
 public:
  enum class State : int32_t {
    Win = 0,
    Lose = 1,
    Static = 2,
  };

  static constexpr float kDelay = 1.5f;

  const std::shared_ptr<FoodTruckProgressModel>& Model() const { return _model; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;

 private:
  void PrepareTest();
  void ApplyAnimation();
  engine::Routine AnimateLater();
  void SetTestModel(int atLevel, int fromLevel, int toLevel, FoodTruckAnimationState state);

  State _state = State::Win;
  FoodTruckProgressView* _view = nullptr;
  std::shared_ptr<engine::Sprite> _current;
  std::shared_ptr<engine::Sprite> _locked;
  std::shared_ptr<engine::Sprite> _completed;
  std::shared_ptr<FoodTruckProgressModel> _model;
};

}  // namespace game

PD_ENUM_NAMES(game::FoodTruckProgressTester::State, "Game.Restaurant.FoodTruckProgressTester.State",
              {"Win", game::FoodTruckProgressTester::State::Win},
              {"Lose", game::FoodTruckProgressTester::State::Lose},
              {"Static", game::FoodTruckProgressTester::State::Static})

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FoodTruckProgressTester, "Game.Restaurant.FoodTruckProgressTester")
