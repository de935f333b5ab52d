// Audio on the silent back-end: clips from WAV files made here, one-shots
// that play for their length, looping sources, pause, pitch, the distance
// fade, disabling, and time scale not stretching sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

// A mono 16-bit PCM WAV file of the given length (a quiet square wave).
void WriteWav(const std::string& path, float seconds, int rate = 8000) {
  uint32_t frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
  uint32_t dataBytes = frames * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i / 20) % 2 ? 2000 : -2000));
}

class SilentAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    folder = std::filesystem::temp_directory_path() / ("pd_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Sounds");
    WriteWav((folder / "Sounds" / "PopupOpen.wav").string(), 0.5f);
    WriteWav((folder / "Sounds" / "Music.wav").string(), 1.0f);
    engine::Paths::SetDataFolder(folder.string());
    loop = std::make_unique<engine::Loop>(engine::LoopClock::Virtual);
    scene = std::make_unique<engine::Scene>("Audio");
    audio = std::make_unique<engine::AudioSystem>(engine::AudioBackend::Silent);
    audio->Attach(*loop);
    source = engine::GameObject::Create("Channel")->AddComponent<engine::AudioSource>();
  }
  void TearDown() override {
    scene.reset();
    audio.reset();
    loop.reset();
    engine::AudioClip::ClearCache();
    engine::Paths::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    engine::Console::SetPrintEnabled(true);
  }
  void Frames(int n) { loop->StepFrames(n, 0.1); }

  std::filesystem::path folder;
  std::unique_ptr<engine::Loop> loop;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::AudioSystem> audio;
  engine::AudioSource* source = nullptr;
};

TEST_F(SilentAudio, ClipsLoadFromTheDataFolderWithTheirLength) {
  EXPECT_FALSE(audio->HasDevice());
  auto clip = engine::AudioClip::Load("Sounds/PopupOpen");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "PopupOpen");
  EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
  EXPECT_EQ(engine::AudioClip::Load("Sounds/PopupOpen"), clip);  // cached
  EXPECT_EQ(engine::AudioClip::Load("Sounds/Missing"), nullptr);
  EXPECT_FALSE(engine::AudioClip::Exists("Sounds/Missing"));
}

TEST_F(SilentAudio, AOneShotReportsPlayingForItsLengthThenStops) {
  source->PlayOneShot(engine::AudioClip::Load("Sounds/PopupOpen"));
  EXPECT_TRUE(source->IsPlaying());
  Frames(4);  // 0.4 s
  EXPECT_TRUE(source->IsPlaying());
  Frames(2);  // 0.6 s
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, ALoopingSourceKeepsPlayingUntilStopped) {
  source->SetClip(engine::AudioClip::Load("Sounds/Music"));
  source->SetLoop(true);
  source->Play();
  Frames(35);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 0.5f, 0.02f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  source->SetLoop(false);
  source->Play();
  Frames(11);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, SoundRunsOnUnscaledTimeAndPausesAndPitchChangeIt) {
  source->SetClip(engine::AudioClip::Load("Sounds/Music"));
  engine::Time::SetTimeScale(0.0f);
  source->Play();
  Frames(5);
  EXPECT_NEAR(source->PlaybackTime(), 0.5f, 0.02f);
  engine::Time::SetTimeScale(1.0f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  Frames(5);
  EXPECT_NEAR(source->PlaybackTime(), 0.5f, 0.02f);
  source->UnPause();
  source->SetPitch(2.0f);
  Frames(2);
  EXPECT_NEAR(source->PlaybackTime(), 0.9f, 0.02f);
  Frames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, DisablingStopsAndPlayOnAwakeRestarts) {
  source->SetClip(engine::AudioClip::Load("Sounds/Music"));
  source->Play();
  Frames(2);
  source->GetGameObject()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->GetGameObject()->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
}

TEST_F(SilentAudio, PositionalSourcesFadeWithDistanceToTheListener) {
  engine::GameObject::Create("Listener")->AddComponent<engine::AudioListener>();
  source->SetSpatialBlend(1.0f);
  source->SetRolloffMode(engine::AudioRolloffMode::Custom);
  source->SetMinDistance(1.0f);
  source->SetMaxDistance(25.0f);
  struct Case {
    float distance;
    float gain;
  };
  for (Case c : {Case{0.5f, 1.0f}, Case{13.0f, 0.5f}, Case{25.0f, 0.0f}, Case{40.0f, 0.0f}}) {
    source->GetTransform()->SetPosition({c.distance, 0, 0});
    EXPECT_NEAR(source->EffectiveVolume(), c.gain, 1e-4f) << c.distance;
  }
  source->SetRolloffMode(engine::AudioRolloffMode::Logarithmic);
  EXPECT_NEAR(source->DistanceGain(4.0f), 0.25f, 1e-5f);
  source->SetSpatialBlend(0.0f);
  source->SetVolume(0.8f);
  EXPECT_NEAR(source->EffectiveVolume(), 0.8f, 1e-5f);
  source->SetMute(true);
  EXPECT_EQ(source->EffectiveVolume(), 0.0f);
}

}  // namespace

TEST_F(SilentAudio, TemplateFieldsNameClipsByResourcePath) {
  engine::RegisterEngineComponents();
  const std::string text = R"({"template": 1, "root": {"name": "Sound", "transform": {},
      "components": [{"type": "AudioSource", "clip": "Sounds/PopupOpen", "loop": true}]}})";
  std::string error;
  auto good = engine::Template::Parse("Popups/Sound", "Sound.json", text, &error);
  ASSERT_NE(good, nullptr) << error;
  auto* copy = good->Instantiate();
  auto* copied = copy->GetComponent<engine::AudioSource>();
  ASSERT_NE(copied->Clip(), nullptr);
  EXPECT_EQ(copied->Clip(), engine::AudioClip::Load("Sounds/PopupOpen"));

  std::string missing = text;
  missing.replace(missing.find("Sounds/PopupOpen"), 16, "Sounds/NoSuchOne");
  EXPECT_EQ(engine::Template::Parse("Popups/Sound", "Sound.json", missing, &error), nullptr);
  EXPECT_NE(error.find("unresolved asset 'Sounds/NoSuchOne'"), std::string::npos) << error;
}
