/*
 * Runs the endless shake and the particles of the current dot. Enter starts them and listens to
 * the view's enable and disable events, so the shake is rebuilt each time the dot is shown again;
 * Exit undoes all of it.
 */
#include "Main/Map/LevelDots/CurrentDotState.h"

#include "Main/Map/LevelDots/LevelDotView.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {
constexpr int kShakeVibrato = 4;
constexpr float kShakeRandomness = 90.0f;
}  // namespace

void CurrentDotState::Enter() {
  LevelDotState::Enter();
  Show(_view->ActiveDot, true);
  Animate();
  _view->OnViewEnable.Add({this, &CurrentDotState::Animate});
  _view->OnViewDisable.Add({this, &CurrentDotState::ResetScale});
}

void CurrentDotState::Exit() {
  Show(_view->ActiveDot, false);
  if (engine::Object::IsAlive(_view->VisualEffect)) _view->VisualEffect->Stop();
  _sequence.Kill();
  // Without the removal, enabling the view later would start the shake under another look.
  _view->OnViewEnable.Remove({this, &CurrentDotState::Animate});
  _view->OnViewDisable.Remove({this, &CurrentDotState::ResetScale});
  // Comes after the kill, so no shake update can change the scale again.
  ResetScale();
}

void CurrentDotState::ResetScale() {
  if (engine::Object::IsAlive(_view->Body)) _view->Body->SetLocalScale(_originScale);
}

void CurrentDotState::Animate() {
  ResetScale();
  _sequence.Kill();
  if (engine::Object::IsAlive(_view->Body)) {
    _sequence = engine::Tweens::CreateSequence();
    _sequence.Append(engine::TransformTweens::ShakeScale(_view->Body, kShakeDuration, kShakePower, kShakeVibrato,
                                                         kShakeRandomness, true));
    _sequence.AppendInterval(kShakeDelay);
    _sequence.SetLoops(-1);
    // Shares the id that LevelDotView kills on disable, so the loop ends there too.
    _sequence.SetId(_view->GetTransform());
  }
  if (engine::Object::IsAlive(_view->VisualEffect)) _view->VisualEffect->Play(true);
}

}  // namespace game
