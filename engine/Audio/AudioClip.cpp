/*
 * Turns sound files or bytes into clips that hold a length and, when the audio system can decode,
 * the decoded samples. Load finds the file for a resource path and caches the clip, LoadFile reads
 * an exact path and FromBytes reads memory; all three end in Decode. Decode takes a function that
 * opens the source rather than an open stream, because it may have to read the source twice. A
 * clip owns its mixer chunk and frees it on destruction.
 */
#include "engine/Audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  return cache;
}
constexpr const char* kExtensions[] = {".wav", ".ogg"};

std::string FileFor(const std::string& resourcePath) {
  std::string base = Paths::Combine(Paths::DataFolder(), resourcePath);
  // Extensions are tried in order, so a .wav wins over an .ogg of the same name.
  for (const char* ext : kExtensions) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(base + ext, ec)) return base + ext;
  }
  return {};
}
}  // namespace

AudioClip::~AudioClip() {
  if (_chunk != nullptr) Mix_FreeChunk(_chunk);
}

bool AudioClip::Exists(const std::string& resourcePath) {
  // Looks for the file only; Load can still return null when its content cannot be decoded.
  return !FileFor(resourcePath).empty();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::string file = FileFor(resourcePath);
  if (file.empty()) {
    Console::Warning("AudioClip: no sound file for \"" + resourcePath + "\"");
    return nullptr;
  }
  auto clip = LoadFile(file);
  // Failures are not cached, so the next call for this path tries again and warns again.
  if (!clip) return nullptr;
  clip->SetResourcePath(resourcePath);
  cache[resourcePath] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->SetName(std::filesystem::path(filePath).stem().string());
  std::string error;
  if (!Decode(*clip, [&] { return SDL_RWFromFile(filePath.c_str(), "rb"); }, error)) {
    Console::Warning("AudioClip: cannot read \"" + filePath + "\": " + error);
    return nullptr;
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, const std::vector<uint8_t>& bytes,
                                                std::string* error) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->SetName(std::move(name));
  std::string why;
  // SDL reads straight from the vector, which has to stay unchanged until Decode returns; the clip
  // keeps no pointer to it.
  if (bytes.empty() ||
      !Decode(*clip, [&] { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }, why)) {
    if (error != nullptr) *error = bytes.empty() ? std::string("no bytes") : why;
    return nullptr;
  }
  return clip;
}

bool AudioClip::Decode(AudioClip& clip, const std::function<SDL_RWops*()>& open, std::string& error) {
  AudioSystem* audio = AudioSystem::Current();
  if (audio != nullptr && audio->CanDecode()) {
    SDL_RWops* source = open();
    // The 1 hands the stream over to the mixer, which closes it even when loading fails.
    Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk == nullptr) {
      error = Mix_GetError();
      return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The chunk is already converted to the mixer's output format, so its bytes are counted in
    // that format. With 16-bit stereo a frame is 4 bytes, and 176400 bytes at 44100 Hz are 44100
    // frames, or 1 second.
    int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * (channels > 0 ? channels : 1);
    clip._chunk = chunk;
    clip._frequency = frequency;
    clip._channels = channels;
    clip._samples = frameBytes > 0 ? static_cast<int64_t>(chunk->alen) / frameBytes : 0;
    clip._length = frequency > 0 ? static_cast<float>(static_cast<double>(clip._samples) / frequency) : 0.0f;
    return true;
  }
  // No decoder: the length from the sound itself.
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_RWops* source = open(); source != nullptr && SDL_LoadWAV_RW(source, 1, &wavFormat, &buffer, &length)) {
    int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8) *
                     (wavFormat.channels > 0 ? wavFormat.channels : 1);
    clip._frequency = wavFormat.freq;
    clip._channels = wavFormat.channels;
    clip._samples = frameBytes > 0 ? static_cast<int64_t>(length) / frameBytes : 0;
    clip._length =
        wavFormat.freq > 0 ? static_cast<float>(static_cast<double>(clip._samples) / wavFormat.freq) : 0.0f;
    SDL_FreeWAV(buffer);
    return true;
  }
  // The WAV attempt used up its stream, so the music loader needs a fresh one. This path sets only
  // the length.
  SDL_RWops* source = open();
  if (Mix_Music* music = source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr) {
    double seconds = Mix_MusicDuration(music);
    clip._length = seconds > 0 ? static_cast<float>(seconds) : 0.0f;
    Mix_FreeMusic(music);
    return true;
  }
  error = SDL_GetError();
  return false;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds, int frequency) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->SetName(std::move(name));
  clip->_frequency = frequency;
  clip->_channels = 1;
  clip->_length = seconds > 0 ? seconds : 0.0f;
  // Half a second at 44100 Hz gives 22050 samples; they are only a count, with no chunk behind
  // them.
  clip->_samples = static_cast<int64_t>(static_cast<double>(clip->_length) * frequency);
  return clip;
}

void AudioClip::ClearCache() {
  // Clips still held elsewhere live on, but the next Load of the same path makes a new one.
  Cache().clear();
}

}  // namespace engine
