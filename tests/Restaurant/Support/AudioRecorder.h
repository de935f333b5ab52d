#pragma once
// The game's audio service with a journal of what the game asks of it
// ("PlaySound NewCustomerArrived", "PlayMusic BackgroundMusicRestaurant1",
// "Stop ShopBackground", "StopAll"); the sounds still play on its channels.
// A withheld clip is not there (Preload gives none, playing it plays
// nothing) until it is released, as a clip still on its way would be.
#include <set>
#include <string>
#include <vector>

#include "Main/Managers/AudioManager/AudioManager.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/EnumNames.h"

namespace game::test {

class AudioRecorder : public AudioManager {
 public:
  void PlaySound(SoundType type) override {
    Note("PlaySound", type);
    if (!IsWithheld(type)) AudioManager::PlaySound(type);
  }
  void PlayMusic(SoundType type) override {
    Note("PlayMusic", type);
    if (!IsWithheld(type)) AudioManager::PlayMusic(type);
  }
  void PlayMusic(SoundType type, const engine::Vector3& position) override {
    Note("PlayMusic", type);
    if (!IsWithheld(type)) AudioManager::PlayMusic(type, position);
  }
  void Stop(SoundType type) override {
    Note("Stop", type);
    AudioManager::Stop(type);
  }
  void StopAll() override {
    Calls.push_back("StopAll");
    AudioManager::StopAll();
  }
  std::shared_ptr<engine::AudioClip> Preload(SoundType type) override {
    Preloads.push_back(engine::EnumName(type));
    return IsWithheld(type) ? nullptr : AudioManager::Preload(type);
  }

  void Withhold(SoundType type) { _withheld.insert(type); }
  void Release(SoundType type) { _withheld.erase(type); }

  // The calls with that operation and sound.
  int Count(const std::string& call) const {
    int count = 0;
    for (const auto& line : Calls) count += line == call ? 1 : 0;
    return count;
  }

  std::vector<std::string> Calls;
  // The sounds asked to be preloaded, in order (not part of Calls).
  std::vector<std::string> Preloads;

 private:
  bool IsWithheld(SoundType type) const { return _withheld.count(type) != 0; }
  void Note(const char* operation, SoundType type) {
    Calls.push_back(std::string(operation) + " " + engine::EnumName(type));
  }

  std::set<SoundType> _withheld;
};

}  // namespace game::test
