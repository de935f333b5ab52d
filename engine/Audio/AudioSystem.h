#pragma once
// The audio back-end: advances every source in the loop's audio phase and,
// with a device, plays them through SDL_mixer. Without a device (headless
// runs, CI, or when none opens) the silent back-end keeps every source's
// state and timing as if it played.
//
//   engine::AudioSystem audio(engine::AudioBackend::Auto);   // silent when headless
//   audio.Attach(loop);
#include <memory>
#include <vector>

#include "engine/Core/EnumNames.h"
#include "engine/Runtime/Loop.h"

namespace engine {

class AudioClip;

enum class AudioBackend {
  Auto,    // the device when the platform has a window and one opens, else silent
  Device,  // the device, else silent (logged)
  Silent,
};

class AudioSystem {
 public:
  explicit AudioSystem(AudioBackend backend = AudioBackend::Auto);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();
  bool HasDevice() const { return _device; }
  // SDL_mixer is open (for output, or only to decode clips when silent).
  bool CanDecode() const { return _mixerOpen; }

  void Attach(Loop& loop);
  // One audio frame: advances every enabled source by the unscaled delta.
  void Update();

  // --- Voices (device only; -1 and no-ops when silent) ---
  int StartVoice(const AudioClip& clip, bool loop, float gain);
  void StopVoice(int voice);
  void PauseVoice(int voice, bool paused);
  void SetVoiceGain(int voice, float gain);

 private:
  bool OpenMixer(bool forOutput);
  bool _device = false;
  bool _mixerOpen = false;
  bool _sdlAudio = false;
  std::vector<int> _channelVoice;  // mixer channel -> voice id owning it
  int _nextVoice = 1;
  Loop::Subscription _update;
  AudioSystem* _previous = nullptr;
};

}  // namespace engine

PD_ENUM_NAMES(engine::AudioBackend, "Engine.AudioBackend", {"Auto", engine::AudioBackend::Auto},
              {"Device", engine::AudioBackend::Device}, {"Silent", engine::AudioBackend::Silent})
