// Device services: the device name, language names, texture formats, reachability, safe web
// addresses and the vibration stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/LogLines.h"
#include "engine/Device/Device.h"
#include "engine/Device/Vibration.h"

namespace {

// Tries the setters that replace what Device reports, and the values that have a fixed answer
// here. Device holds shared state, so Reset comes first and last to keep the overrides out of
// other tests.
TEST(DeviceServices, LanguagesFormatsAndReachability) {
  engine::Device::Reset();
  EXPECT_EQ(engine::Device::LanguageName("en"), "English");
  // The region after the underscore does not change the language name.
  EXPECT_EQ(engine::Device::LanguageName("fr_CA"), "French");
  EXPECT_EQ(engine::Device::LanguageName("xx"), "Unknown");
  engine::Device::SetLanguage("Italian");
  EXPECT_EQ(engine::Device::Language(), "Italian");
  EXPECT_TRUE(engine::Device::SupportsTextureFormat(engine::TextureFormat::RGBA32));
  // Compressed ASTC textures are refused while plain RGBA32 is accepted, so callers have to ask
  // before they pick a format.
  EXPECT_FALSE(engine::Device::SupportsTextureFormat(engine::TextureFormat::ASTC_6x6));
  EXPECT_GT(engine::Device::SystemMemorySize(), 0);
  engine::Device::SetGraphicsMemorySize(512);
  EXPECT_EQ(engine::Device::GraphicsMemorySize(), 512);
  engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(engine::Device::InternetReachability(), engine::NetworkReachability::NotReachable);
  EXPECT_EQ(engine::Device::PlatformName(), "StandaloneWindows");
  EXPECT_FALSE(engine::Device::AppVersion().empty());
  engine::Device::Reset();
}

TEST(DeviceServices, DeviceNameIsTheHostsUnlessSet) {
  engine::Device::Reset();
  // Kept to compare with the name after the override is dropped; the host's name differs between
  // machines, so no literal can be expected.
  std::string name = engine::Device::DeviceName();
  EXPECT_FALSE(name.empty());
  // The cast keeps bytes above 0x7F from turning negative where char is signed, which would fail
  // the check for names in UTF-8.
  for (char c : name) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
  engine::Device::SetDeviceName("Anna's phone");
  EXPECT_EQ(engine::Device::DeviceName(), "Anna's phone");
  engine::Device::Reset();
  EXPECT_EQ(engine::Device::DeviceName(), name);
}

TEST(DeviceServices, ReachabilityAndGraphicsMemoryComeFromTheAppConfiguration) {
  using engine::NetworkReachability;
  // A null text means that the key is not set at all, and errors is the number of error lines the
  // row must log.
  struct Case {
    const char* reachability;
    const char* megabytes;
    NetworkReachability expectedReachability;
    int expectedMegabytes;
    int errors;
  };
  // Names match in any letter case. An unknown name, or a size that is not a number, is negative
  // or is too large, logs one error and gives the default, so "Wifi" with "lots" logs 2. An empty
  // reachability counts as not set and logs none, which leaves 1 for the row with "-5".
  const Case cases[] = {
      {nullptr, nullptr, NetworkReachability::ReachableViaLocalAreaNetwork, 2048, 0},
      {"NotReachable", "512", NetworkReachability::NotReachable, 512, 0},
      {"ReachableViaCarrierDataNetwork", "1024", NetworkReachability::ReachableViaCarrierDataNetwork, 1024,
       0},
      {"notreachable", "4096", NetworkReachability::NotReachable, 4096, 0},
      {"Wifi", "lots", NetworkReachability::ReachableViaLocalAreaNetwork, 2048, 2},
      {"", "-5", NetworkReachability::ReachableViaLocalAreaNetwork, 2048, 1},
      {"NotReachable", "99999999999", NetworkReachability::NotReachable, 2048, 1},
  };
  engine::Console::SetPrintEnabled(false);
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    {
      // Listening starts before the configuration is read, so errors from the first read are
      // caught.
      coretest::LogLines logged(engine::LogType::Error);
      engine::AppConfig config;
      if (c.reachability) config.Set(engine::AppConfig::kInternetReachability, c.reachability);
      if (c.megabytes) config.Set(engine::AppConfig::kGraphicsMemoryMegabytes, c.megabytes);
      engine::AppConfig::SetCurrent(config);
      // Reset comes after SetCurrent, so Device forgets the previous row's values and reads this
      // configuration.
      engine::Device::Reset();
      EXPECT_EQ(engine::Device::InternetReachability(), c.expectedReachability) << c.reachability;
      EXPECT_EQ(engine::Device::GraphicsMemorySize(), c.expectedMegabytes) << c.megabytes;
      // Read once: asking again logs nothing more.
      engine::Device::InternetReachability();
      engine::Device::GraphicsMemorySize();
      // Copied out because the listener ends with this block, and the checks below run without it.
      errors = logged.lines;
    }
    ASSERT_EQ(static_cast<int>(errors.size()), c.errors) << c.reachability << " " << c.megabytes;
    for (const std::string& e : errors) {
      // An error has to name the key at fault, so that a reader of the log knows which setting to
      // correct.
      bool namesKey = e.find("\"InternetReachability\"") != std::string::npos ||
                      e.find("\"GraphicsMemoryMegabytes\"") != std::string::npos;
      EXPECT_TRUE(namesKey) << e;
    }
  }
  engine::Console::SetPrintEnabled(true);
  // The current configuration goes back first, so that Device does not pick up the last row after
  // its own Reset.
  engine::AppConfig::ResetCurrent();
  engine::Device::Reset();
}

// Reads the version from the project's build file, so the two cannot drift apart unnoticed.
TEST(DeviceServices, TheAppVersionIsTheProjectVersion) {
  auto cmake = engine::Files::ReadText(std::string(PD_SOURCE_DIR) + "/CMakeLists.txt");
  ASSERT_TRUE(cmake.has_value());
  const std::string marker = "project(Pantrydash VERSION ";
  size_t at = cmake->find(marker);
  ASSERT_NE(at, std::string::npos);
  at += marker.size();
  // Takes the run of digits and dots after the marker: "1.2 LANGUAGES" would give "1.2", since the
  // space ends it.
  std::string version = cmake->substr(at, cmake->find_first_not_of("0123456789.", at) - at);
  ASSERT_FALSE(version.empty());
  EXPECT_EQ(engine::Device::AppVersion(), version);
}

TEST(DeviceServices, OnlyWebMailAndStoreAddressesOpen) {
  engine::Console::SetPrintEnabled(false);
  std::string opened;
  // The opener is replaced, so accepted addresses are recorded here and no browser starts.
  engine::Device::SetUrlOpener([&](const std::string& url) { opened = url; });
  struct Case {
    const char* url;
    bool accepted;
  };
  // Acceptance goes by scheme, and a line break refuses even an https address.
  for (Case c : {Case{"https://example.org/rate", true}, Case{"mailto:help@example.org", true},
                 Case{"market://details?id=x", true}, Case{"file:///etc/passwd", false},
                 Case{"javascript:alert(1)", false}, Case{"https://a\nb", false}}) {
    // Cleared for each row; otherwise an address from an earlier row would look like a call for a
    // refused one.
    opened.clear();
    EXPECT_EQ(engine::Device::OpenURL(c.url), c.accepted) << c.url;
    // A refused address must not reach the opener, whatever OpenURL returns.
    EXPECT_EQ(opened.empty(), !c.accepted) << c.url;
  }
  engine::Device::Reset();
  engine::Console::SetPrintEnabled(true);
}

TEST(DeviceServices, VibrationIsLoggedAndCounted) {
  engine::Console::SetPrintEnabled(false);
  engine::Vibration::Reset();
  std::string last;
  // Keeps just the latest line, so after the three vibrations it holds that of the last one.
  int id = engine::Console::AddLogCallback(
      [&](const std::string& text, const std::string&, engine::LogType) { last = text; });
  engine::Vibration::Init();
  engine::Vibration::VibratePop();
  engine::Vibration::VibratePop();
  engine::Vibration::VibrateNope();
  engine::Console::RemoveLogCallback(id);
  EXPECT_EQ(last, "Vibrate Nope");
  EXPECT_EQ(engine::Vibration::Count(engine::VibrationPattern::Pop), 2);
  // Two pops and one nope make 3; Init is not counted.
  EXPECT_EQ(engine::Vibration::TotalCount(), 3);
  engine::Vibration::Reset();
  engine::Console::SetPrintEnabled(true);
}

}  // namespace
