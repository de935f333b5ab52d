/*
 * Connects the dot's scene objects to its state machine and tap handler. Init builds both; a tap
 * then goes through Click to the handler, which calls back into DisplayState and SetStars.
 * Enabling and disabling the component is passed on as events, which the current look uses for its
 * shake.
 */
#include "Main/Map/LevelDots/LevelDotView.h"

#include <stdexcept>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Map/LevelDots/LevelDotTestHandler.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics2D/Collider2D.h"
#include "engine/Render/WorldText.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"

namespace game {

void LevelDotView::DeclareFields(engine::FieldList& f) {
  f.Add("LevelID", &LevelDotView::_levelId);
  f.Add("Body", &LevelDotView::Body);
  f.Add("ActiveDot", &LevelDotView::ActiveDot);
  f.Add("DisabledDot", &LevelDotView::DisabledDot);
  f.Add("SpecialDot", &LevelDotView::SpecialDot);
  f.Add("StarsHolder", &LevelDotView::StarsHolder);
  f.Add("OneStar", &LevelDotView::OneStar);
  f.Add("TwoStars", &LevelDotView::TwoStars);
  f.Add("ThreeStars", &LevelDotView::ThreeStars);
  f.Add("LevelNumber", &LevelDotView::LevelNumber);
  f.Add("Collider", &LevelDotView::Collider);
  f.Add("VisualEffect", &LevelDotView::VisualEffect);
}

void LevelDotView::OnStart() {
  Init(DotStates::Active);
}

void LevelDotView::Init(DotStates initialState) {
  // Destroys the old machine first; assignment alone would build the new one while the old still
  // existed.
  _stateMachine.reset();
  _stateMachine = std::make_unique<LevelDotViewStateMachine>(this);
  _stateMachine->ChangeViewState(initialState);
  SetStars(0);
  // A new handler counts from zero, so the first tap after any Init shows one star.
  _clickHandler = std::make_unique<LevelDotTestHandler>(this);
}

void LevelDotView::DisplayState(DotStates state) {
  // Does nothing before Init, when there is no machine yet.
  if (_stateMachine) _stateMachine->ChangeViewState(state);
}

void LevelDotView::SetStars(int value) {
  // Each object stands for a whole count, so 2 shows TwoStars alone, and values outside 1 to 3
  // hide all three.
  if (engine::Object::IsAlive(OneStar)) OneStar->SetActive(value == 1);
  if (engine::Object::IsAlive(TwoStars)) TwoStars->SetActive(value == 2);
  if (engine::Object::IsAlive(ThreeStars)) ThreeStars->SetActive(value == 3);
}

void LevelDotView::OnPointerClick(engine::PointerEventData& eventData) {
  (void)eventData;
  Click();
}

void LevelDotView::Click() {
  Log::Info(Channel::Map, "Click detected on " + GetGameObject()->Name());
  if (_clickHandler) _clickHandler->OnClick(LevelDotClickArgs{});
}

void LevelDotView::GetLevelIDFromNumber() {
  const std::string text = engine::Object::IsAlive(LevelNumber) ? LevelNumber->GetText() : std::string();
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    // std::stoi stops at the first non-digit: "12a" gives 12 with used 2 of 3, and is refused
    // here. Empty or too large numbers throw by themselves and end in the same catch, which sets
    // level 0.
    if (used != text.size()) throw std::invalid_argument("trailing characters");
    _levelId = value;
  } catch (const std::exception& e) {
    _levelId = 0;
    Log::Warning(Channel::Map, std::string(e.what()) + ": Cant parse Level Number for " + GetGameObject()->Name() +
                                   ", as it empty or non integer ");
  }
}

void LevelDotView::OnComponentEnabled() {
  OnViewEnable.Invoke();
}

void LevelDotView::OnComponentDisabled() {
  OnViewDisable.Invoke();
  // Follows the event, so listeners react first; it then ends the tweens that carry the transform
  // as id, both the pop-in and the shake.
  engine::Tweens::Kill(GetTransform());
}

void LevelDotView::OnComponentDestroyed() {
  // From here on State() reports Active and DisplayState does nothing.
  _stateMachine.reset();
  BehaviourComponent::OnComponentDestroyed();
}

}  // namespace game

PD_COMPONENT(game::LevelDotView, "LevelDotView")
