#pragma once
// The tutorial walk: a scene component that takes the started game through
// the lobby and the start of every third level, switching the game-flow
// states itself, so that the tutorials' triggers get their chance to fire,
// and then reports the table TutorialTriggerData to the log and the clipboard.
//
//   object->AddComponent<TutorialTestBehaviour>();   // the walk starts at once
//
// The app starts it with --bot tutorial (IBotRun): the report also goes to
// the report file, the app quits at the end, and the exit code is 0 only
// for a walk that reached its report. The walk:
// - time scale 10, the app runs in the background;
// - it waits for the start object ("Main" may not be open yet) with its
//   context and configuration;
// - the start-up: while the game is in a start-up state (agreement, update
//   check, offline notice, authorization, initialisation) it waits a frame;
//   in the offline notice (no hosts) it taps the notice's close button (a
//   waiting tap) and checks again; in the authorization it taps the cover's
//   play button whenever it exists (a first session's cover may open and
//   close within one call, so nothing waits for it);
// - the composition root is switched off, so from then on the Timer moves
//   only by the walk's forced ticks: one per waited frame, or the loading
//   screens (ended on POST_TICK) would never go;
// - the bots' grants (BotGrants);
// - for level index 0, 3, 6 ... below the number of levels: a new lobby state,
//   its loading waited out, 2 s of engine time; an empty state, a frame; the
//   level index set and a new play state, its loading waited out, 2 s; an
//   empty state, a frame;
// - the report: for each level index whose set of trigger names holds more
//   than one name, a line "{index} {name}" per name; logged, copied to the
//   clipboard, then the warning "Completed. Process took {seconds} seconds"
//   (the engine's unscaled frame clock: virtual, so reproducible, headless).
//
// Every wait gives up at the BotWait limit and fails the walk (BotClock).
// Taps go through BotPathInput (a touch). Nothing restores the time scale,
// the start component or the profile. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Restaurant/Bot/BotClock.h"
#include "Restaurant/Bot/BotPathInput.h"
#include "Restaurant/Bot/IBotRun.h"
#include "engine/Runtime/Routine.h"
#include "engine/Scene/Component.h"

namespace game {

class Context;
class GameStartBehaviour;

class TutorialTestBehaviour : public engine::Component, public IBotRun {
 public:
  static constexpr float kTimeScale = 10.0f;
  static constexpr int kLevelStep = 3;
  static constexpr double kStateSeconds = 2.0;
  static constexpr int kTriggerDataSize = 3000;
  static constexpr const char* kOfflineClosePath = "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button";
  static constexpr const char* kCoverPlayPath = "CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton";

  using TriggerTable = std::array<std::optional<std::set<std::string>>, kTriggerDataSize>;
  // The tutorial trigger names that fired, per level index; every slot
  // starts without a set. The walk only reads it.
  static TriggerTable& TutorialTriggerData();

  // The report's text for the table as it stands.
  static std::string Report();

  const BotClock& Clock() const { return _clock; }
  // The report was made.
  bool Completed() const { return _completed; }

  void SetReportFile(std::string path) override { _reportFile = std::move(path); }
  void SetQuitWhenDone(bool quit) override { _quitWhenDone = quit; }
  bool Finished() const override { return _finished; }
  void EndNow() override;
  int ExitCode() const override { return _completed && !_clock.Failed() ? 0 : 1; }

 protected:
  void Awake() override;
  // Ends the run once its routine has stopped (at its end or by a failure).
  void Update() override;

 private:
  engine::Routine ProcessSimpleAI();
  // Frames, each with one forced tick, while a loading screen shows or the
  // loading progress is below 1.
  engine::Routine WaitForLoading(std::string what);
  // Frames, each with one forced tick, for `seconds` of engine time.
  engine::Routine WaitSeconds(double seconds, std::string what);
  // One frame with one forced tick.
  engine::Routine NextFrame();
  engine::Routine PassTheStartUp(Context& context);

  void EndRun();

  BotClock _clock;
  BotPathInput _input{_clock};
  engine::RoutineHandle _walk;
  std::string _reportFile;
  bool _quitWhenDone = false;
  bool _completed = false;
  bool _finished = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TutorialTestBehaviour, "Game.UnitTests.TutorialTestBehaviour")
