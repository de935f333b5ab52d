/*
 * Checks the action that reads the application's version limits from one spreadsheet cell, using
 * the fixture's server in place of the service. With settings given, the request goes out when the
 * action is constructed, while its result is reported only after Run has subscribed and added it
 * to the ActionManager. Tests therefore register the server's answer before constructing the
 * action, then pump until _results has an entry.
 */
#include "Main/Config/DownloadVersionsAction.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Config/StartupNetTestSupport.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "engine/AppConfig/AppConfig.h"

namespace downloadversionstest {

using game::DownloadVersionsAction;
using startuptest::Answer;

// The sheet id in the path must equal the spreadsheetId in Settings().
const std::string kPath = "/v4/spreadsheets/sheet-7/values/Versions!A1";
// A distinctive text, so that searching the log for it gives a clear answer.
const std::string kKey = "sheets-secret-99";

// The cell holds JSON as a string inside a JSON reply, so dump escapes its quotes and the action
// has two layers to parse.
std::string Reply(const std::string& cell) {
  nlohmann::json reply = {{"range", "Versions!A1"}, {"majorDimension", "ROWS"}, {"values", {{cell}}}};
  return reply.dump();
}

class DownloadVersionsActionTest : public startuptest::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    _context->Install(std::make_shared<game::Injector>(*_context), _actions);
    // Applied at once, since no test here installs anything further.
    _context->ApplyInstall();
  }
  void TearDown() override {
    _context->Dispose();
    // The current AppConfig is shared state that one test replaces; resetting it keeps that from
    // reaching later tests.
    engine::AppConfig::ResetCurrent();
    StartupFixture::TearDown();
  }
  DownloadVersionsAction::Settings Settings() {
    DownloadVersionsAction::Settings settings;
    settings.client = &Client();
    settings.baseAddress = Server().Base();
    settings.spreadsheetId = "sheet-7";
    settings.apiKey = kKey;
    return settings;
  }
  // Takes a finished action rather than building one, because construction already sends the
  // request and one test must look at the state in between. Subscribing precedes AddAction, which
  // can complete the action immediately.
  std::shared_ptr<DownloadVersionsAction> Run(std::shared_ptr<DownloadVersionsAction> action) {
    action->SubscribeComplete(
        game::Callback<bool>::Keyed(this, "complete", [this](bool success) { _results.push_back(success); }));
    _actions->AddAction(action);
    return action;
  }

  game::GameConfig _config;
  std::shared_ptr<game::Context> _context = std::make_shared<game::Context>();
  std::shared_ptr<game::ActionManager> _actions = std::make_shared<game::ActionManager>();
  std::vector<bool> _results;
};

TEST_F(DownloadVersionsActionTest, CellFillsTheVersions) {
  Server().Set(kPath, Answer{200, Reply(R"({"ForceVersion": "1.0.3", "NotForceVersion": "1.0.9",
                                            "UpdateAppLink": "https://store/pantrydash"})"),
                             "application/json"});
  auto action = Run(std::make_shared<DownloadVersionsAction>(&_config, Settings()));
  ASSERT_TRUE(PumpUntil([&] { return !_results.empty(); }));
  EXPECT_EQ(_results, std::vector<bool>{true}) << startuptest::AllLogs();
  EXPECT_EQ(action->Versions().ForceVersion, "1.0.3");
  EXPECT_EQ(action->Versions().NotForceVersion, "1.0.9");
  EXPECT_EQ(action->Versions().UpdateAppLink, "https://store/pantrydash");
  ASSERT_EQ(Server().Targets().size(), 1u);
  // The target includes the query, where the key travels.
  EXPECT_EQ(Server().Targets()[0], kPath + "?key=" + kKey);
}

TEST_F(DownloadVersionsActionTest, BadRepliesWarnAndFailWithoutTheKey) {
  // The cases are a cell without UpdateAppLink, a reply without any cell, and a refusal by the
  // service.
  const Answer cases[] = {
      Answer{200, Reply(R"({"ForceVersion": "1.0.3", "NotForceVersion": "1.0.9"})"), "application/json"},
      Answer{200, R"({"range": "Versions!A1", "majorDimension": "ROWS", "values": []})", "application/json"},
      Answer{403, R"({"error": {"code": 403, "message": "API key not valid"}})", "application/json"},
  };
  for (const Answer& answer : cases) {
    SCOPED_TRACE(answer.body);
    game::Log::ResetForTests();
    _results.clear();
    Server().Set(kPath, answer);
    auto action = Run(std::make_shared<DownloadVersionsAction>(&_config, Settings()));
    ASSERT_TRUE(PumpUntil([&] { return !_results.empty(); }));
    EXPECT_EQ(_results, std::vector<bool>{false});
    // The first case did carry ForceVersion 1.0.3, so an empty value here shows that an incomplete
    // cell is not taken in part.
    EXPECT_EQ(action->Versions().ForceVersion, "");
    EXPECT_EQ(action->Versions().UpdateAppLink, "");
    EXPECT_FALSE(game::RecentLogTexts().empty()) << "one warning";
    // The key is part of the requested address, so a warning that quoted the full address would
    // put it in the log.
    EXPECT_EQ(startuptest::AllLogs().find(kKey), std::string::npos) << startuptest::AllLogs();
  }
}

TEST_F(DownloadVersionsActionTest, NoConnectionFailsAtOnceAndTheLateReplyIsIgnored) {
  // A complete reply that would be accepted, so the empty versions at the end prove it was
  // ignored.
  Answer held{200, Reply(R"({"ForceVersion": "1", "NotForceVersion": "2", "UpdateAppLink": "3"})"),
              "application/json"};
  held.held = true;
  Server().Set(kPath, held);
  engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
  auto action = std::make_shared<DownloadVersionsAction>(&_config, Settings());
  // Run has not been called yet, so a request waiting at the server can only come from the
  // constructor.
  ASSERT_TRUE(Server().WaitHeld()) << "the request went out at construction";
  Run(action);
  // The reply is still held, so the failure comes from the reachability state and not from the
  // network.
  EXPECT_EQ(_results, std::vector<bool>{false}) << "at once";
  EXPECT_TRUE(game::RecentLogTexts().empty()) << "no warning for no connection";
  Server().Release();
  Drain();
  EXPECT_EQ(_results, std::vector<bool>{false});
  EXPECT_EQ(action->Versions().ForceVersion, "");
}

TEST_F(DownloadVersionsActionTest, NoServiceConfiguredFailsAtOnce) {
  engine::AppConfig::SetCurrent(engine::AppConfig());  // the defaults name no host
  // Without explicit settings the action depends on the current AppConfig. With no host there, it
  // sends nothing and fails inside Run.
  auto action = Run(std::make_shared<DownloadVersionsAction>(&_config));
  EXPECT_FALSE(action->IsRequestSent());
  EXPECT_EQ(_results, std::vector<bool>{false});
}

TEST_F(DownloadVersionsActionTest, RefusedConnectionIsAFailure) {
  DownloadVersionsAction::Settings settings = Settings();
  // Nothing listens on this port, so the connection is refused and no HTTP status ever arrives.
  settings.baseAddress = "https://127.0.0.1:" + std::to_string(pdtest::ClosedPort());
  Run(std::make_shared<DownloadVersionsAction>(&_config, settings));
  ASSERT_TRUE(PumpUntil([&] { return !_results.empty(); }));
  EXPECT_EQ(_results, std::vector<bool>{false});
  EXPECT_TRUE(startuptest::Logged("Connection")) << startuptest::AllLogs();
}

}  // namespace downloadversionstest
