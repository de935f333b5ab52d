/*
 * Builds the pool of audio sources that the base class plays on, and tears it down again.
 * Initialize creates the channels in index order, then the listener, and sets up the leading
 * channels for looping music; the base class later tells music from sounds by those source
 * settings alone. The scene owns the objects and only weak references are kept, so a destroyed
 * channel reads as null.
 */
#include "Main/Managers/AudioManager/AudioManager.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/UI/GameView.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/TypeNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

AudioManager::~AudioManager() {
  Dispose();
}

void AudioManager::Initialize() {
  // Existing channels make a repeated call do nothing; Dispose empties the list, after which the
  // pool can be built again.
  if (!_audioSources.empty()) return;
  engine::Transform* parent = _gameView ? _gameView->GetTransform() : nullptr;
  if (parent == nullptr) Log::Error(Channel::Audio, "AudioManager: no GameView to hold the channels");
  const std::string name = engine::TypeNames::SimpleOf<AudioManager>();
  for (int i = 1; i <= kChannelsCount; ++i) {
    engine::GameObject* object = engine::GameObject::Create(name + std::to_string(i), parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    _channelObjects.emplace_back(object);
    _audioSources.emplace_back(source);
  }
  engine::GameObject* listenerObject = engine::GameObject::Create("AudioListener", parent);
  _audioListener = listenerObject->AddComponent<engine::AudioListener>();

  for (int i = 0; i < kFlatMusicChannels + kPositionalMusicChannels; ++i) {
    engine::AudioSource* source = _audioSources[static_cast<size_t>(i)].Get();
    source->SetLoop(true);
    // Indexes 0 to 2 stay flat; 3 to 5 become fully spatial, which is what the positional
    // PlayMusic looks for.
    if (i >= kFlatMusicChannels) {
      source->SetSpatialBlend(1.0f);
      source->SetRolloffMode(engine::AudioRolloffMode::Custom);
      source->SetMaxDistance(kPositionalMaxDistance);
    }
  }
}

void AudioManager::SetAudioListenerParentDefault() {
  engine::AudioListener* listener = _audioListener.Get();
  if (listener && _gameView) listener->GetTransform()->SetParent(_gameView->GetTransform());
}

// May run twice, by an explicit call and then from the destructor: the first pass leaves nothing
// for the second to destroy.
void AudioManager::Dispose() {
  _audioSources.clear();
  for (auto& object : _channelObjects)
    if (engine::GameObject* go = object.Get()) engine::Object::Destroy(go);
  _channelObjects.clear();
  if (engine::AudioListener* listener = _audioListener.Get()) engine::Object::Destroy(listener);
  _audioListener.Reset();
}

}  // namespace game
