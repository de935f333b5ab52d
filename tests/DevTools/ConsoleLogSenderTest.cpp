// The log file and its upload to a local HTTPS file store (the network
// tests' authority and certificate).
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "DevTools/Console/ConsoleActivator.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Clock.h"
#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"
#include "engine/Device/Device.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/NetTestSupport.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Text.h"

namespace {

using game::DevTools::ConsoleActivator;
using game::DevTools::ConsolePageType;

// Long and distinctive, so that finding it in a log line or in the saved file can only mean that
// it leaked there.
constexpr const char* kToken = "test-token-0123456789abcdef";

// The parts of one request, copied into strings because the request object is gone once the
// handler returns.
struct Upload {
  std::string path, authorization, arg, contentType, body;
};

// Runs the console's save and upload for real: the file is written to a temporary folder and
// posted over HTTPS to a server in this process. The server's handler stores each request in
// uploads on a thread of its own, while the test pumps the main thread until the button's label
// shows the outcome. The mutex guards uploads and lines, which more than one thread may touch. The
// clock is virtual, so the file name and the dates in the text are known in advance.
class ConsoleLogSenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    // The expected names follow from this moment: day, month and two-digit year, then the time.
    // The zero offset keeps local time equal to UTC, so the machine's time zone does not matter.
    engine::Clock::UseVirtual(engine::DateTime(2026, 2, 1, 10, 0, 0, engine::DateTimeKind::Utc),
                              engine::TimeSpan::Zero());
    engine::Paths::SetPersistentFolder(_folder.File(""));
    engine::Preferences::Unload();
    engine::DeviceDiagnostics device;
    device.deviceModel = "Test model";
    engine::Device::SetDiagnostics(device);
    // The route is added before the server starts. It answers with whatever status holds at that
    // moment, so a test sets status before it presses the button.
    server.Server().Post("/2/files/upload", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(_mutex);
      uploads.push_back({request.path, request.get_header_value("Authorization"),
                         request.get_header_value("Dropbox-API-Arg"), request.get_header_value("Content-Type"),
                         request.body});
      response.status = status;
      response.set_content("{}", "application/json");
    });
    server.Start();
    // Only after Start, since the address needs the port the server listens on.
    Configure("127.0.0.1:" + std::to_string(server.Port()), kToken);
    // The upload test expects the first diagnostics line at lines[0]. Anything that logs between
    // here and the button press would shift it.
    _log = engine::Console::AddLogCallback([this](const std::string& text, const std::string&, engine::LogType) {
      std::lock_guard lock(_mutex);
      lines.push_back(text);
    });
    scene.SetActive();
    console = scene.CreateGameObject("Console")->AddComponent<ConsoleActivator>();
    console->ShowPage(ConsolePageType::Dropbox);
  }
  void TearDown() override {
    engine::Console::RemoveLogCallback(_log);
    engine::HttpClient::ResetShared();
    engine::AppConfig::ResetCurrent();
    engine::Device::Reset();
    engine::Preferences::Unload();
    engine::Paths::Reset();
    engine::Clock::UseReal();
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(true);
  }
  // Replaces the whole configuration, with the test authority's file so that the server's
  // certificate is accepted. The shared client is dropped last, so that none made under the
  // previous settings is used again.
  void Configure(const std::string& host, const std::string& token) {
    engine::AppConfig config;
    config.Set(engine::AppConfig::kLogUploadHost, host);
    config.Set(engine::AppConfig::kLogUploadToken, token);
    config.Set(engine::AppConfig::kHttpExtraCaFile, certs.CaFile());
    engine::AppConfig::SetCurrent(std::move(config));
    engine::HttpClient::ResetShared();
  }
  // Looks the button up on each call, so a rebuilt page does no harm. A missing button reads as an
  // empty label, which lets WaitForLabel go on pumping.
  std::string Label() {
    engine::GameObject* button = engine::GameObject::Find("Console/Canvas/Panel/Panel/SaveToDropbox");
    return button != nullptr ? button->GetComponentInChildren<engine::Text>()->GetText() : std::string();
  }
  // The main thread has to be pumped meanwhile, because the upload's outcome reaches the label
  // there. The result tells whether the text appeared.
  bool WaitForLabel(const std::string& text) {
    return pump.PumpUntil([&] { return Label() == text; });
  }
  size_t Uploads() {
    std::lock_guard lock(_mutex);
    return uploads.size();
  }

  // Declared before the server, which is built from these certificates, and so also destroyed
  // after it.
  pdtest::TestCertificates certs;
  pdtest::TestHttpsServer server{certs};
  pdtest::MainThreadPump pump;
  pdtest::TempFolder _folder;
  engine::Scene scene{"Dev"};
  ConsoleActivator* console = nullptr;
  int status = 200;
  std::mutex _mutex;
  std::vector<Upload> uploads;
  std::vector<std::string> lines;

 private:
  int _log = 0;
};

TEST_F(ConsoleLogSenderTest, UploadsTheFileAfterTheDiagnosticsLines) {
  console->OnSaveToDropboxClicked();
  ASSERT_TRUE(WaitForLabel("Uploaded 01-02-26_10-00-00"));
  // Guards the access to uploads[0] below. The label already shows the answer, so the handler has
  // stored its entry by now.
  ASSERT_EQ(Uploads(), 1u);
  const Upload& up = uploads[0];
  EXPECT_EQ(up.path, "/2/files/upload");
  EXPECT_EQ(up.authorization, std::string("Bearer ") + kToken);
  // Compared as one string, so the order of the keys and the absence of spaces count too.
  EXPECT_EQ(up.arg,
            "{\"path\":\"/Logs/01-02-26_10-00-00.txt\",\"mode\":\"add\",\"autorename\":true,\"mute\":false,"
            "\"strict_conflict\":false}");
  EXPECT_EQ(up.contentType, "application/octet-stream");
  const std::optional<std::string> saved = engine::Files::ReadText(_folder.File("01-02-26_10-00-00.txt"));
  ASSERT_TRUE(saved.has_value());
  // What is sent is exactly what was saved, byte for byte.
  EXPECT_EQ(up.body, *saved);
  // The twelve diagnostics lines come first, in their order, and the file holds them.
  const char* labels[] = {"deviceModel :", "deviceType :", "deviceName :", "graphicsDeviceName :",
                          "graphicsDeviceType :", "graphicsDeviceVersion :", "graphicsDeviceVendor :",
                          "maxTextureSize :", "systemMemorySize :", "graphicsMemorySize :",
                          "totalAllocatedMemory :", "usedHeapSizeLong :"};
  ASSERT_GE(lines.size(), 12u);
  // rfind with position 0 can match only at the start of the line, so this is a test for a prefix.
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(lines[i].rfind(labels[i], 0), 0u) << lines[i];
  EXPECT_EQ(lines[0], "deviceModel :Test model");
  EXPECT_NE(up.body.find("deviceModel :Test model"), std::string::npos);
  // The token reaches no log line and no file.
  for (const std::string& line : lines) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
  EXPECT_EQ(saved->find(kToken), std::string::npos);
}

TEST_F(ConsoleLogSenderTest, TheFileTextInItsParts) {
  const std::string text = console->GetAllLogs();
  // The head stops at the opening bracket: what stands between it and "] started" is not checked.
  // The version and the build kind are asked from Device, so the test holds in both kinds of
  // build.
  const std::string head = "Device: Desktop Test model\n01/02/2026  10:00\n\nv " + engine::Device::AppVersion() +
                           (engine::Device::IsDevelopmentBuild() ? " development build\n" : " release build\n") +
                           "*******\n[";
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_NE(text.find("] started\n"), std::string::npos);
  const std::string tail = "\n[1280_720]\n****touches****\n\n";
  // Without this a shorter text would make the subtraction below wrap round, and substr would
  // throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);  // no recorder: nothing after the marker
  const std::string path = console->OnSaveClicked();
  EXPECT_EQ(path, _folder.File("01-02-26_10-00-00.txt"));
  // A missing file reads as empty text, which differs from the expected one and fails here.
  EXPECT_EQ(engine::Files::ReadText(path).value_or(""), text);
}

TEST_F(ConsoleLogSenderTest, AnErrorStatusShowsItsMessage) {
  status = 409;
  console->OnSaveToDropboxClicked();
  EXPECT_TRUE(WaitForLabel("HTTP status 409"));
}

TEST_F(ConsoleLogSenderTest, NoHostNoRequest) {
  // Replaces the working setup from SetUp. The label is checked without pumping, because the
  // refusal is shown within the click itself.
  Configure("", kToken);
  console->OnSaveToDropboxClicked();
  EXPECT_EQ(Label(), "No upload host or token in the app configuration");
  EXPECT_EQ(Uploads(), 0u);
}

TEST_F(ConsoleLogSenderTest, TwoPressesInOneSecondMakeTwoUploads) {
  console->OnSaveToDropboxClicked();
  console->OnSaveToDropboxClicked();
  // The clock stands still, so both uploads carry the same file name. The second press must
  // neither be dropped nor wait for another second; telling the files apart is left to the store,
  // through the autorename flag.
  ASSERT_TRUE(pump.PumpUntil([this] { return Uploads() == 2; }));
  EXPECT_EQ(uploads[0].arg, uploads[1].arg);
}

}  // namespace
