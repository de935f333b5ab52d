#pragma once
// The ears of the scene: positional sources fade with their distance to it.
// One listener counts, the last one enabled. The global volume applies to
// every source.
#include "engine/Scene/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static AudioListener* Current();
  static float Volume() { return _volume; }
  static void SetVolume(float volume) { _volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline float _volume = 1.0f;
};

}  // namespace engine
