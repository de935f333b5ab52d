/*
 * Runs the configuration download against a local test server and checks both the request and what
 * becomes of the reply. The fixture installs an action manager in a context, and Run subscribes to
 * an action, queues it and lets the test pump until a result is recorded. The served reply is
 * built from the shipped parts joined in request order, so the texts the action splits out can be
 * compared with those same parts. Everything here is built only when PD_DEVELOPMENT_BUILD is
 * defined.
 */
#include "Main/Config/DownloadConfigAction.h"

#ifdef PD_DEVELOPMENT_BUILD

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Config/ExcelRequestData.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/StartupNetTestSupport.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"

namespace downloadconfigtest {

using game::DownloadConfigAction;
using game::RemoteConfig;
using startuptest::Answer;

// The sheet name in this path must equal the spreadsheetId in Settings, or the request misses the
// prepared answer.
const std::string kPath = "/v4/spreadsheets/sheet-7/values:batchGet";

class DownloadConfigActionTest : public startuptest::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // Install only registers the manager, so ApplyInstall has to follow before a test adds
    // actions.
    _context->Install(std::make_shared<game::Injector>(*_context), _actions);
    _context->ApplyInstall();
  }
  void TearDown() override {
    // The context goes first, while the server and client of the base fixture still exist.
    _context->Dispose();
    StartupFixture::TearDown();
  }
  DownloadConfigAction::Settings Settings() {
    DownloadConfigAction::Settings settings;
    settings.client = &Client();
    settings.baseAddress = Server().Base();
    settings.spreadsheetId = "sheet-7";
    settings.apiKey = "batch-key";
    return settings;
  }
  // The shipped parts as one batch reply.
  static std::string BatchReply(size_t dropLast = 0) {
    game::ExcelRequestData batch;
    batch.spreadsheetId = "sheet-7";
    for (RemoteConfig part : DownloadConfigAction::RequestOrder()) {
      auto reply = game::ExcelRequestData::Parse(startuptest::ShippedText(part));
      for (auto& range : reply.valueRanges) batch.valueRanges.push_back(std::move(range));
    }
    // Ranges are dropped from the end, so 1 leaves valid JSON that is one range short. dropLast
    // must not exceed the number of ranges, since the unsigned subtraction would wrap.
    batch.valueRanges.resize(batch.valueRanges.size() - dropLast);
    return batch.ToJson();
  }
  std::shared_ptr<DownloadConfigAction> Run() {
    auto action = std::make_shared<DownloadConfigAction>(&_config, Settings());
    // Subscribing comes before AddAction, so a completion cannot arrive unheard.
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

TEST_F(DownloadConfigActionTest, BatchListsEveryRangeAndSplitsTheReplyIntoTheParts) {
  Server().Set(kPath, Answer{200, BatchReply(), "application/json"});
  auto action = Run();
  ASSERT_TRUE(PumpUntil([&] { return !_results.empty(); }));
  // Comparing the whole vector also proves that completion was reported once.
  EXPECT_EQ(_results, std::vector<bool>{true}) << startuptest::AllLogs();

  const std::string url = DownloadConfigAction::ConfigUrl(Settings());
  size_t ranges = 0;
  for (size_t at = url.find("ranges="); at != std::string::npos; at = url.find("ranges=", at + 1)) ++ranges;
  EXPECT_EQ(ranges, 63u);
  EXPECT_NE(url.find("?key=batch-key&ranges=Dishes!A2:Z250&"), std::string::npos) << url;
  EXPECT_EQ(url.substr(url.size() - std::string("&ranges=DDA!A2:J850").size()), "&ranges=DDA!A2:J850");
  ASSERT_EQ(Server().Targets().size(), 1u);
  // A single request fetches all 63 ranges, and its target is the built address without the server
  // base.
  EXPECT_EQ(Server().Targets()[0], url.substr(Server().Base().size()));

  for (RemoteConfig part : DownloadConfigAction::RequestOrder()) {
    SCOPED_TRACE(engine::EnumName(part));
    auto expected = game::ExcelRequestData::Parse(startuptest::ShippedText(part));
    // The split parts carry no spreadsheet id, so the expected text would differ without this.
    expected.spreadsheetId.clear();
    const std::string& text = part == RemoteConfig::Internal      ? action->JsonInternal()
                              : part == RemoteConfig::GeneralData ? action->JsonGeneralData()
                              : part == RemoteConfig::Ads         ? action->JsonAds()
                                                                  : action->JsonDDA();
    EXPECT_EQ(text, expected.ToJson());
    EXPECT_TRUE(_config.IsPartLoaded(part));
  }
}

TEST_F(DownloadConfigActionTest, ShortOrBrokenRepliesFail) {
  // The first body is valid JSON lacking its last range, and the second is not JSON at all. Both
  // must end in false.
  for (const std::string& body : {BatchReply(1), std::string("{broken")}) {
    game::Log::ResetForTests();
    // An old result would end the wait below before this pass has finished.
    _results.clear();
    Server().Set(kPath, Answer{200, body, "application/json"});
    Run();
    ASSERT_TRUE(PumpUntil([&] { return !_results.empty(); }));
    EXPECT_EQ(_results, std::vector<bool>{false});
    EXPECT_FALSE(game::RecentLogTexts().empty());
    // The failure is logged, but the API key from the request address must not appear in any
    // entry.
    EXPECT_EQ(startuptest::AllLogs().find("batch-key"), std::string::npos);
  }
}

}  // namespace downloadconfigtest

#endif  // PD_DEVELOPMENT_BUILD
