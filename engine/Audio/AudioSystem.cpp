/*
 * Opens SDL_mixer for output or, failing that, on SDL's dummy driver for decoding alone, and
 * drives the sources from the loop's audio phase. Sources hold voice ids instead of mixer
 * channels: StartVoice notes which id owns a channel, and the other voice calls search that table,
 * so an outdated id cannot touch a sound that has since taken over the channel.
 */
#include "engine/Audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Console.h"
#include "engine/Platform/Platform.h"
#include "engine/Runtime/Time.h"

namespace engine {

namespace {
AudioSystem*& CurrentSystem() {
  static AudioSystem* current = nullptr;
  return current;
}
constexpr int kChannels = 64;
}  // namespace

AudioSystem::AudioSystem(AudioBackend backend) {
  bool wantDevice = backend == AudioBackend::Device;
  if (backend == AudioBackend::Auto) {
    Platform* platform = Platform::Current();
    wantDevice = platform != nullptr && !platform->IsHeadless();
  }
  if (wantDevice) {
    _device = OpenMixer(true);
    if (!_device) Console::Warning(std::string("Audio: no device, sound is silent: ") + SDL_GetError());
  }
  if (!_device) OpenMixer(false);  // a decoder only; nothing is played
  // Clips read without this system's decoder have no sound data.
  AudioClip::ClearCache();
  // Systems can nest: the newest becomes current, and its destructor puts the previous one back.
  _previous = CurrentSystem();
  CurrentSystem() = this;
}

AudioSystem::~AudioSystem() {
  if (CurrentSystem() == this) CurrentSystem() = _previous;
  if (_mixerOpen) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (_sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem* AudioSystem::Current() {
  return CurrentSystem();
}

bool AudioSystem::OpenMixer(bool forOutput) {
  // The override lasts only for the initialisation below, so a later opening for output can choose
  // a real driver again.
  if (!forOutput) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!forOutput) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!ok) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Balances the initialisation above, since the destructor releases the subsystem only when
    // _sdlAudio is set.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  _sdlAudio = true;
  _mixerOpen = true;
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  // 0 marks a channel without an owner; voice ids start at 1.
  _channelVoice.assign(kChannels, 0);
  return true;
}

void AudioSystem::Attach(Loop& loop) {
  _update = loop.Subscribe(LoopPhase::Audio, [this] { Update(); });
}

void AudioSystem::Update() {
  float dt = Time::UnscaledDeltaTime();
  // Works on a copy, because the shared list changes when sources are enabled, disabled or
  // destroyed during the walk; the IsAlive check skips those destroyed meanwhile.
  std::vector<AudioSource*> sources = AudioSource::All();
  for (AudioSource* s : sources) {
    if (Object::IsAlive(s)) s->Advance(dt);
  }
}

int AudioSystem::StartVoice(const AudioClip& clip, bool loop, float gain) {
  if (!_device || clip.Chunk() == nullptr) return -1;
  // The first -1 takes any free channel, the second loops without end. When all 64 are busy the
  // call fails, and the source runs on unheard.
  int channel = Mix_PlayChannel(-1, clip.Chunk(), loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(_channelVoice.size())) return -1;
  int voice = _nextVoice++;
  _channelVoice[static_cast<size_t>(channel)] = voice;
  // Scales to the mixer's 0 to 128 with rounding: a gain of 0.7 gives 89.6, which becomes 90.
  Mix_Volume(channel, static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f));
  return voice;
}

void AudioSystem::StopVoice(int voice) {
  if (!_device || voice <= 0) return;
  for (size_t c = 0; c < _channelVoice.size(); ++c) {
    if (_channelVoice[c] == voice) {
      _channelVoice[c] = 0;
      Mix_HaltChannel(static_cast<int>(c));
    }
  }
}

void AudioSystem::PauseVoice(int voice, bool paused) {
  if (!_device || voice <= 0) return;
  for (size_t c = 0; c < _channelVoice.size(); ++c) {
    if (_channelVoice[c] != voice) continue;
    if (paused)
      Mix_Pause(static_cast<int>(c));
    else
      Mix_Resume(static_cast<int>(c));
  }
}

void AudioSystem::SetVoiceGain(int voice, float gain) {
  if (!_device || voice <= 0) return;
  for (size_t c = 0; c < _channelVoice.size(); ++c) {
    if (_channelVoice[c] == voice)
      Mix_Volume(static_cast<int>(c), static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f));
  }
}

}  // namespace engine
