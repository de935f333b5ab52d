#pragma once
// The game's tick source. The start object hands it the engine's frame calls
// (OnFrame, OnLateFrame, OnFixedStep); everything else subscribes:
//
//   timer->TICK.Add({this, &Hud::OnTick});               // every frame
//   timer->ONE_SECOND_TICK.Add({this, &Hud::OnSecond});  // when the clock crosses a whole second
//   timer->POST_TICK.Add({this, &Saver::OnPostTick});    // after all frame work
//   timer->FIXED_TICK.Add({this, &Level::OnFixed});      // each fixed step
//
// The clock is the engine's monotonic unscaled clock (real or virtual), in
// double precision; a frame's delta is never negative. The Timer's own time
// scale is separate from the engine's.
#include "Main/Core/IInjectable.h"
#include "Main/Core/OneListener.h"

namespace game {

class Timer : public virtual IInjectable {
 public:
  Timer();

  OneListener<> TICK;
  OneListener<> POST_TICK;
  OneListener<> FIXED_TICK;
  OneListener<> ONE_SECOND_TICK;

  // Scaled game time since construction, seconds.
  double Time() const { return _time; }
  // Scaled length of the last frame.
  double DeltaTime() const { return _deltaTime; }
  // Unscaled time since construction.
  double UnscaladeTime() const { return _unscaledTime; }
  float TimeScale() const { return _scaleTime; }
  // Negative scales are stored as 0.
  void SetTimeScale(float scale) { _scaleTime = scale > 0.0f ? scale : 0.0f; }

  // The clock now (seconds).
  double GetTime() const;

  void OnFrame();
  void OnLateFrame();
  void OnFixedStep();

 private:
  double _lastTime = 0.0;
  double _deltaTime = 0.0;
  float _scaleTime = 1.0f;
  double _time = 0.0;
  double _unscaledTime = 0.0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::Timer, "Game.Core.Timer")
