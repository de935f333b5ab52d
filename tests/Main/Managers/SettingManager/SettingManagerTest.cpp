/*
 * Runs the settings service against the data, audio and vibration services over a profile in a
 * temporary folder, checking the switches, their effects and the text they save. The fixture
 * brings up the services around it but leaves the settings service uninitialized, so a test can
 * first put its own content into the settings slot and then call Initialize. Restart disposes the
 * services and builds new ones over the same folder, which is how a test shows that a setting was
 * saved and not just held in memory.
 */
#include "Main/Managers/SettingManager/SettingManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/AudioManager/AudioTestSupport.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"
#include "engine/Device/Vibration.h"

namespace {

// Records the last tap count sent to it; -1 means none has arrived, as the counts tested here are
// 2 and 3.
class TapCounter : public game::IMultiTapInput {
 public:
  void SetCountClicksForDouble(int count) override { value = count; }
  int value = -1;
};

class PresentSettings : public audiotest::AudioFixture {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    folder = std::filesystem::temp_directory_path() / ("pd_settings_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Paths::SetPersistentFolder(folder.string());
    engine::Preferences::Unload();
    engine::Vibration::Reset();
    // The disabled flag is static and outlives a test, so it is cleared here and again in
    // TearDown.
    game::VibrationManager::SetIsDisabled(false);
    Start();
  }
  void TearDown() override {
    // The services go down while the folder is still in place, since disposing them writes the
    // profile; the folder is removed last.
    AudioFixture::TearDown();
    game::VibrationManager::SetIsDisabled(false);
    engine::Vibration::Reset();
    engine::Preferences::Unload();
    engine::Paths::Reset();
    // With an error code, remove_all reports a failed cleanup there instead of throwing out of
    // TearDown.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }

  // A fresh start of the services over the same profile file, up to the
  // settings service's Initialize (which the test calls).
  void Start() {
    // Calls the base SetUp by name: the override in this class erases the folder, and Restart
    // would then lose the saved profile.
    AudioFixture::SetUp();
    data = std::make_shared<game::DataManager>();
    settings = std::make_shared<game::SettingManager>();
    context->Install(std::make_shared<game::Timer>(), std::make_shared<game::ApplicationEvents>(), data, settings);
    context->InstallByType<game::IMultiTapInput>(taps);
    Apply();
    data->Initialize();
    audio->Initialize();
  }
  void Restart() {
    AudioFixture::TearDown();  // disposes the services: the profile is written
    Start();
  }

  std::filesystem::path folder;
  // Made once per test and installed again by Restart, so it keeps its last count across a
  // restart.
  std::shared_ptr<TapCounter> taps = std::make_shared<TapCounter>();
  std::shared_ptr<game::DataManager> data;
  std::shared_ptr<game::SettingManager> settings;
};

TEST_F(PresentSettings, FirstStartHasEverythingOnAndTwoTaps) {
  settings->Initialize(nullptr);
  EXPECT_TRUE(settings->IsInitialized());
  EXPECT_TRUE(settings->GetSoundEnable());
  EXPECT_TRUE(settings->GetMusicEnable());
  EXPECT_TRUE(settings->GetVibrationEnable());
  EXPECT_EQ(settings->GetDiscardMode(), game::DiscardModeType::Double);
  EXPECT_EQ(taps->value, 2);
  EXPECT_FALSE(audio->MuteMusic());
  EXPECT_FALSE(audio->MuteSounds());
  EXPECT_FALSE(game::VibrationManager::IsDisabled());
  EXPECT_EQ(data->CurrentUser().Datas[static_cast<size_t>(game::DataType::Settings)], std::nullopt)
      << "nothing is saved by loading";
  EXPECT_FALSE(Logged("Unreadable settings"));
}

TEST_F(PresentSettings, CorruptSlotGivesTheDefaultsWithALogLineAndTouchesNoOtherSlot) {
  data->SaveInt(game::DataType::Level, 7);
  // The text breaks off inside "true", so the slot holds something that cannot be parsed, which is
  // a different case from an empty slot.
  data->CurrentUser().Datas[static_cast<size_t>(game::DataType::Settings)] = "{\"MuteSound\":tru";
  // A full copy taken after both writes, so the later comparison also shows that the corrupt slot
  // itself was not overwritten with defaults.
  const auto before = data->CurrentUser().Datas;
  settings->Initialize(nullptr);
  EXPECT_TRUE(settings->GetSoundEnable());
  EXPECT_TRUE(settings->GetMusicEnable());
  EXPECT_TRUE(settings->GetVibrationEnable());
  EXPECT_EQ(taps->value, 2);
  EXPECT_TRUE(Logged("Unreadable settings in slot Settings: sound, music and vibration on, two taps"));
  EXPECT_EQ(data->CurrentUser().Datas, before);
  EXPECT_EQ(data->LoadInt(game::DataType::Level), 7);
}

TEST_F(PresentSettings, MusicOffMutesOnlyTheLoopsAndHoldsAfterARestart) {
  settings->Initialize(nullptr);
  // The setter answers the new enabled state, so false means that music is now off.
  EXPECT_FALSE(settings->SetMusic(false));
  EXPECT_TRUE(audio->MuteMusic());
  audio->PlayMusic(game::SoundType::MapBackgroundMusic1);
  audio->PlaySound(game::SoundType::PopupOpen);
  EXPECT_TRUE(Channel(0)->Mute());
  EXPECT_FALSE(Channel(6)->Mute());
  EXPECT_TRUE(Channel(6)->IsPlaying()) << "sounds still play";

  Restart();
  settings->Initialize(nullptr);
  EXPECT_FALSE(settings->GetMusicEnable());
  EXPECT_TRUE(settings->GetSoundEnable());
  // Of the 33 channels, 0 to 5 carry the music and are muted; 6 to 32 are for sounds and stay
  // open.
  for (int i = 0; i < 33; ++i) EXPECT_EQ(Channel(i)->Mute(), i < 6) << i;
  EXPECT_TRUE(settings->SetMusic(true));
  EXPECT_FALSE(Channel(0)->Mute());
}

TEST_F(PresentSettings, EachSwitchAppliesSavesAndAnswersItsNewState) {
  settings->Initialize(nullptr);
  int discardEvents = 0;
  settings->UPDATE_DISCARD_MODE.Add(game::Callback<>([&] { ++discardEvents; }));

  EXPECT_FALSE(settings->SetSound(false));
  EXPECT_TRUE(audio->MuteSounds());
  EXPECT_FALSE(audio->MuteMusic());
  EXPECT_FALSE(settings->SetVibration(false));
  game::VibrationManager::Vibrate(game::VibrationType::Pop);
  EXPECT_EQ(engine::Vibration::TotalCount(), 0) << "no vibration once it is switched off";
  EXPECT_EQ(settings->SetDiscardMode(game::DiscardModeType::Triple), game::DiscardModeType::Triple);
  EXPECT_EQ(taps->value, 3);
  EXPECT_EQ(discardEvents, 1);
  // The slot stores mutes, the reverse of the enable flags: SetSound(false) becomes
  // "MuteSound":true, while the untouched music stays false. The discard mode is stored as its
  // number, 3 for Triple.
  EXPECT_EQ(data->CurrentUser().Datas[static_cast<size_t>(game::DataType::Settings)],
            "{\"MuteSound\":true,\"MuteMusic\":false,\"MuteVibration\":true,\"DiscardMode\":3}");

  Restart();
  settings->Initialize(nullptr);
  EXPECT_FALSE(settings->GetSoundEnable());
  EXPECT_FALSE(settings->GetVibrationEnable());
  EXPECT_TRUE(game::VibrationManager::IsDisabled());
  EXPECT_EQ(settings->GetDiscardMode(), game::DiscardModeType::Triple);
  EXPECT_EQ(taps->value, 3);
  EXPECT_TRUE(settings->SetVibration(true));
  game::VibrationManager::Vibrate(game::VibrationType::Nope);
  EXPECT_EQ(engine::Vibration::Count(engine::VibrationPattern::Nope), 1);
}

}  // namespace
