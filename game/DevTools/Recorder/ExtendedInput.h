#pragma once
// The input recorder: the UI event system's input source in development
// builds. It records what reaches the game from outside (touches, mouse
// button 0, app pauses, console commands, each level's seed, the end of each
// loading screen and the first text of every profile slot read) and can
// replay such a recording frame by frame: the recorded slot texts, seeds,
// touches and clicks then replace the live ones, and nothing is recorded.
//
//   auto* input = eventSystemObject->AddComponent<ExtendedInput>();
//   module->SetInputOverride(input);
//   std::string text = ExtendedInput::Instance()->ConvertToJson();
//   input->ReplayFromJson(text);   // false (logged) when the text is broken
//
// Times are frame numbers. No touch or click is recorded while IsActivate is
// false (the console shows). The static hooks pass their input through unchanged while
// no recorder exists.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DevTools/Recorder/InputData.h"
#include "engine/Events/EventInput.h"
#include "engine/Input/Touch.h"

namespace game::DevTools {

class ExtendedInput : public engine::EventInput {
 public:
  static constexpr int kTouchSlots = 10;
  static constexpr const char* kTouchesMarker = "****touches****";

  ExtendedInput();
  ~ExtendedInput() override;

  // The most recently created recorder that is still alive, or null.
  static ExtendedInput* Instance();

  // Hooks of the game's normal paths.
  static std::string LoadData(const std::string& key, std::string json);
  static int LoadIntData(const std::string& key, int data);
  // EventPause (args[0] "True"/"False") or EventDebugPanel (args[0] the
  // command); other kinds are ignored.
  static void TrackEvent(InputType type, const std::vector<std::string>& args);
  static void TrackLoadedEvent();
  static int TrackSeedEvent(int seed);

  bool GetMouseButtonDown(int button) override;
  bool GetMouseButtonUp(int button) override;
  bool GetMouseButton(int button) override;
  engine::Vector2 MousePosition() override;
  int TouchCount() override;
  engine::Touch GetTouch(int index) override;

  std::string ConvertToJson() const;
  // Starts a replay of a recording (the text after the "****touches****"
  // line when there is one). A broken text is logged as an error and
  // nothing is replayed; the game goes on live.
  bool ReplayFromJson(const std::string& text);

  bool IsReplay() const { return _isReplay; }
  size_t QueuedCount() const { return _datas.size(); }
  const std::deque<std::unique_ptr<InputData>>& Queued() const { return _datas; }

  bool IsActivate = true;

 private:
  static float Frame();
  bool IsRecording() const { return IsActivate && !_isReplay; }
  bool HeadDue() const;
  bool MouseEvent(InputType type, int button, bool real);
  void ApplyDueTouches();
  void ProcessDueEvents();
  void Realign();
  void Record(std::unique_ptr<InputData> data);
  const std::string* FirstLoad(const std::string& key) const;

  std::deque<std::unique_ptr<InputData>> _datas;
  std::deque<int> _seeds;
  engine::Touch _touches[kTouchSlots];
  float _lastTouchTimes[kTouchSlots];
  bool _isReplay = false;
  engine::Vector2 _mousePosition;
  std::vector<std::pair<std::string, std::string>> _firstLoadJsons;
};

}  // namespace game::DevTools

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DevTools::ExtendedInput, "Game.DevTools.ExtendedInput")
