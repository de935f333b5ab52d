#pragma once
// A sound loaded from the data folder: "Sounds/PopupOpen" finds
// Sounds/PopupOpen.wav or .ogg (WAV and OGG decoded by SDL_mixer). The clip's
// name is its file name without extension. Clips are cached by resource path.
// With no audio device the clip still knows its length (decoded through the
// silent back-end's decoder, or read from the WAV header).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources/Asset.h"

struct Mix_Chunk;
struct SDL_RWops;

namespace engine {

class AudioClip : public Asset {
 public:
  ~AudioClip() override;

  // The clip at a resource path (no extension); null, with a warning, when
  // no file is there or it cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
  // Whether a clip file exists for the path.
  static bool Exists(const std::string& resourcePath);
  // A clip from a file path (extension included).
  static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath);
  // A clip from the bytes of a sound file (a sound out of an asset bundle);
  // null, with `error` set, when they are no readable sound.
  static std::shared_ptr<AudioClip> FromBytes(std::string name, const std::vector<uint8_t>& bytes,
                                              std::string* error = nullptr);
  // A clip without sound data (tests, stand-ins).
  static std::shared_ptr<AudioClip> Silent(std::string name, float seconds, int frequency = 44100);
  static void ClearCache();

  float Length() const { return _length; }
  int Frequency() const { return _frequency; }
  int Channels() const { return _channels; }
  int64_t Samples() const { return _samples; }
  // The decoded sound for the device (null without one).
  Mix_Chunk* Chunk() const { return _chunk; }

 private:
  AudioClip() = default;
  // Fills the clip from what `open` reads (called anew for each attempt).
  static bool Decode(AudioClip& clip, const std::function<SDL_RWops*()>& open, std::string& error);
  float _length = 0.0f;
  int _frequency = 0;
  int _channels = 0;
  int64_t _samples = 0;
  Mix_Chunk* _chunk = nullptr;
};

}  // namespace engine
