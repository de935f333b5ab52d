#pragma once
// The frame-rate meter of development builds: every half second (on the
// millisecond tick count) it averages the time-scaled frame rates of the
// frames in between, reports the result on FPS_RECEIVED and shows
// "{0:F2} FPS ({1:F1} ms)" (the current value, or the running median with
// showMedian) on its label, when it has one: the console's overlay gives it
// one while it shows.
#include <cstdint>
#include <string>

#include "Main/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace engine {
class Text;
}

namespace game::DevTools {

class FPSDisplay : public engine::Component {
 public:
  static Event<float>& FPS_RECEIVED();

  float updateInterval = 0.5f;
  bool showMedian = false;
  float medianLearnrate = 0.05f;

  float CurrentFPS() const { return _currentFPS; }
  float FPSMedian() const { return _median; }
  float FPSAverage() const { return _average; }
  const std::string& LabelText() const { return _labelText; }
  void SetLabel(engine::Text* label);

  static std::string Format(float value);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _accum = 0;
  int _frames = 0;
  float _timeleft = 0;
  float _currentFPS = 0;
  float _median = 0;
  float _average = 0;
  int64_t _lastTime = 0;
  std::string _labelText;
  engine::WeakRef<engine::Text> _label;
};

}  // namespace game::DevTools

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DevTools::FPSDisplay, "Game.DevTools.FPSDisplay")
