// Ogg Vorbis clips decode to their length, whatever their rate and channels;
// a damaged one is refused with a warning.
#include "engine/Audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/OggWriter.h"
#include "engine/Core/Console.h"
#include "engine/Core/LogLines.h"
#include "engine/Core/Paths.h"
#include "engine/Core/TempFolder.h"

namespace {

class OggClips : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(_dir / "Sounds");
    engine::Paths::SetDataFolder(_dir.Path());
    engine::AudioClip::ClearCache();
    engine::Console::SetPrintEnabled(false);
  }
  void TearDown() override {
    engine::Console::SetPrintEnabled(true);
    engine::AudioClip::ClearCache();
    engine::Paths::Reset();
  }
  coretest::TempFolder _dir;
  coretest::LogLines _warnings{engine::LogType::Warning};
  std::vector<std::string>& warnings = _warnings.lines;
};

TEST_F(OggClips, DecodeToTheirLengthAtAnyRateAndChannelCount) {
  // The silent back-end opens the mixer at 44100 Hz stereo to decode.
  engine::AudioSystem audio(engine::AudioBackend::Silent);
  ASSERT_TRUE(audio.CanDecode());
  struct Case {
    const char* name;
    float seconds;
    int rate;
    int channels;
  };
  const Case cases[] = {
      {"Chime", 0.5f, 22050, 1},
      {"Music", 1.25f, 44100, 2},
      {"Buzz", 2.0f, 8000, 1},
      {"Tick", 0.05f, 48000, 2},
  };
  for (const Case& c : cases) {
    audiotest::WriteOgg(_dir / ("Sounds/" + std::string(c.name) + ".ogg"), c.seconds, c.rate, c.channels);
    auto clip = engine::AudioClip::Load("Sounds/" + std::string(c.name));
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->Name(), c.name);
    // Converting to the mixer's rate may lose the last dozen milliseconds.
    EXPECT_NEAR(clip->Length(), c.seconds, 0.015f) << c.name;
    EXPECT_EQ(clip->Frequency(), 44100) << c.name;
    EXPECT_EQ(clip->Channels(), 2) << c.name;
    EXPECT_NEAR(static_cast<double>(clip->Samples()), c.seconds * 44100.0, 0.015 * 44100.0) << c.name;
    EXPECT_NE(clip->Chunk(), nullptr) << c.name;
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(OggClips, ADamagedFileIsRefusedWithAWarning) {
  engine::AudioSystem audio(engine::AudioBackend::Silent);
  std::vector<uint8_t> good = audiotest::EncodeOgg(0.5f, 22050, 1);
  ASSERT_GT(good.size(), 200u);
  // The Ogg signature and then noise where the Vorbis headers belong.
  std::vector<uint8_t> damaged(good.begin(), good.begin() + 4);
  for (int i = 0; i < 400; ++i) damaged.push_back(static_cast<uint8_t>(i * 37));
  std::ofstream(_dir / "Sounds/Broken.ogg", std::ios::binary)
      .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
  EXPECT_EQ(engine::AudioClip::Load("Sounds/Broken"), nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Broken.ogg"), std::string::npos) << warnings[0];
}

}  // namespace
