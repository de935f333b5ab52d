#pragma once
// Shared set-up of the audio and settings tests: the presentation fixture
// (shipped data with the placeholder sounds, the template service), a scene
// UI root and the audio service, installed and injected.
#include <memory>

#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/UI/GameView.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/GameObject.h"

namespace audiotest {

class AudioFixture : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    view = engine::GameObject::Create("Controller")->AddComponent<game::GameView>();
    audio = std::make_shared<game::AudioManager>();
    context->Install(*view, audio);
  }

  engine::AudioSource* Channel(int index) const { return audio->Channels()[static_cast<size_t>(index)]; }
  // The clip name on a channel ("" without one).
  std::string ClipOn(int index) const {
    engine::AudioSource* channel = Channel(index);
    return channel && channel->Clip() ? channel->Clip()->Name() : std::string();
  }

  game::GameView* view = nullptr;
  std::shared_ptr<game::AudioManager> audio;
};

}  // namespace audiotest
