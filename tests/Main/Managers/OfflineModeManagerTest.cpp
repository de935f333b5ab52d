/*
 * Checks the two independent ways for the game to count as offline: a flag set by switching over,
 * which also loads the configuration parts that ship with the game, and a device without a
 * network. The manager is injected with the same configuration object that the tests inspect.
 * Device state and the current app configuration are process-wide, so they are reset around the
 * tests.
 */
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Device/Device.h"

namespace offlinemodemanagertest {

class OfflineModeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Device::Reset();
    // The manager fills this very _config, so the test can read the result of a switch from its
    // own pointer.
    _context->Install(std::make_shared<game::Injector>(*_context), _config, _manager);
    _context->ApplyInstall();
  }
  void TearDown() override {
    _context->Dispose();
    engine::Device::Reset();
    engine::Paths::Reset();
    engine::Console::SetPrintEnabled(true);
  }

  // The test framework makes a new fixture object for every test, so these initialisers give each
  // one an unused context, configuration and manager.
  std::shared_ptr<game::Context> _context = std::make_shared<game::Context>();
  std::shared_ptr<game::GameConfig> _config = std::make_shared<game::GameConfig>();
  std::shared_ptr<game::OfflineModeManager> _manager = std::make_shared<game::OfflineModeManager>();
};

TEST_F(OfflineModeManagerTest, SwitchLoadsTheShippedPartsUntilReset) {
  EXPECT_FALSE(_manager->IsOffline());
  // The parts are loaded by the time this returns: the checks below follow with no frame or wait
  // in between.
  _manager->SwitchToOffline();
  EXPECT_TRUE(_manager->IsOffline());
  for (game::RemoteConfig part : game::ConfigRanges::Parts())
    EXPECT_TRUE(_config->IsPartLoaded(part)) << engine::EnumName(part);
  EXPECT_TRUE(_config->IsLoaded());
  _manager->Reset();
  EXPECT_FALSE(_manager->IsOffline());
}

TEST_F(OfflineModeManagerTest, NoReachabilityIsOfflineWithoutTheFlag) {
  engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_TRUE(_manager->IsOffline());
  // IsOffline is true if either the flag or the network says so. Here only the network does, so it
  // turns false again as soon as the device is reachable, without a Reset.
  EXPECT_FALSE(_manager->IsOfflineFlagSet());
  engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_FALSE(_manager->IsOffline());
}

TEST_F(OfflineModeManagerTest, TheAppConfigurationSetsTheDevicesReachability) {
  for (auto [value, offline] : {std::pair<const char*, bool>{"NotReachable", true},
                                {"ReachableViaCarrierDataNetwork", false},
                                {"ReachableViaLocalAreaNetwork", false}}) {
    engine::AppConfig config;
    config.Set(engine::AppConfig::kInternetReachability, value);
    engine::AppConfig::SetCurrent(config);
    // The device takes its reachability from the current app configuration when it is reset, so
    // the configuration must be set first. In the other order the previous row's value would be
    // tested.
    engine::Device::Reset();
    EXPECT_EQ(_manager->IsOffline(), offline) << value;
  }
  engine::AppConfig::SetCurrent(engine::AppConfig());  // the defaults
  engine::Device::Reset();
  EXPECT_FALSE(_manager->IsOffline());
  // Drops the configuration set above. TearDown then resets the device once more, so the next test
  // does not inherit a reachability from this one.
  engine::AppConfig::ResetCurrent();
}

}  // namespace offlinemodemanagertest
