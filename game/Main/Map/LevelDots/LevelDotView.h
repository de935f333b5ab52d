#pragma once
// A small map marker for one level: a body with an active, a disabled or a
// special look, up to three stars, the level number and a particle effect,
// driven by a five-look state machine. It starts in the Active look without
// stars and cycles its looks on every tap (LevelDotTestHandler); a tap logs
// "Click detected on {name}".
#include <memory>

#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/OneListener.h"
#include "Main/Map/LevelDots/ILevelDotClickHandler.h"
#include "Main/Map/LevelDots/ILevelDotView.h"
#include "Main/Map/LevelDots/LevelDotViewStateMachine.h"
#include "engine/Events/IPointerClickHandler.h"

namespace engine {
class Collider2D;
class FieldList;
class GameObject;
class ParticleSystem;
class Transform;
class WorldText;
}  // namespace engine

namespace game {

class LevelDotView : public BehaviourComponent, public ILevelDotView, public engine::IPointerClickHandler {
 public:
  engine::Transform* Body = nullptr;
  engine::GameObject* ActiveDot = nullptr;
  engine::GameObject* DisabledDot = nullptr;
  engine::GameObject* SpecialDot = nullptr;
  engine::GameObject* StarsHolder = nullptr;
  engine::GameObject* OneStar = nullptr;
  engine::GameObject* TwoStars = nullptr;
  engine::GameObject* ThreeStars = nullptr;
  engine::WorldText* LevelNumber = nullptr;
  engine::Collider2D* Collider = nullptr;
  engine::ParticleSystem* VisualEffect = nullptr;

  OneListener<> OnViewEnable;
  OneListener<> OnViewDisable;

  int LevelID() const override { return _levelId; }
  void Init(DotStates initialState) override;
  void DisplayState(DotStates state) override;
  void SetStars(int value) override;
  // The look shown; Active before Init.
  DotStates State() const { return _stateMachine ? _stateMachine->CurrentState() : DotStates::Active; }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  // A tap as the event system gives it.
  void Click();
  // The level from the number text (0, logged, when it is empty or no
  // integer); used while laying out maps.
  void GetLevelIDFromNumber();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnStart() override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnComponentDestroyed() override;

 private:
  int _levelId = 0;
  std::unique_ptr<LevelDotViewStateMachine> _stateMachine;
  std::unique_ptr<ILevelDotClickHandler> _clickHandler;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelDotView, "Game.Map.LevelDotView")
