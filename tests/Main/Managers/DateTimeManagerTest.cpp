/*
 * Runs the date-time manager against a local HTTPS server and checks when its clock leaves device
 * time for the Date header of the reply. A test builds a manager with Make, starts the request
 * with Initialize, pumps the main thread in Finish until the request ends, then reads Now and
 * IsServerTime. A 500 status, an unparsable date and a handshake that never completes must leave
 * the clock on device time. The remaining tests cover a missing endpoint, the developer offset
 * kept across a restart, and a reply dropped by Dispose.
 */
#include "Main/Managers/DateTimeManager/DateTimeManager.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "Main/Core/DateTimeVariables.h"
#include "ProfileTestSupport.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/NetTestSupport.h"

namespace datetimemanagertest {

using engine::DateTime;
using engine::TimeSpan;
using game::DateTimeManager;

// The device clock of the fixture: 2024-05-01 14:03:07 local (UTC+3).
const DateTime kDeviceLocal(2024, 5, 1, 14, 3, 7);

class DateTimeManagerTest : public profiletest::ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    StartAndInitialize();
  }

  // Built on first use, so tests that never call Make with a client, such as the one without an
  // endpoint, create none.
  engine::HttpClient& Client() {
    if (!_client) _client = pdtest::MakeQuickTestClient(Certificates(), _pump);
    return *_client;
  }
  // One static set for the whole test run: the servers and the client must share it, or the client
  // could not verify the server.
  static pdtest::TestCertificates& Certificates() {
    static pdtest::TestCertificates certificates;
    return certificates;
  }

  // One request per connection, so that stopping the server waits for no
  // idle keep-alive connection.
  static void OneRequestPerConnection(pdtest::TestHttpsServer& server) {
    server.Server().set_keep_alive_max_count(1);
  }

  // Injects but does not call Initialize, so the test decides when the request starts. The manager
  // gets a raw pointer to the fixture's client, which outlives it.
  std::unique_ptr<DateTimeManager> Make(const std::string& url) {
    auto manager = std::make_unique<DateTimeManager>(&Client(), url);
    game::Injector(*_context).Inject(manager.get());
    return manager;
  }
  bool Finish(DateTimeManager& manager) {
    return _pump.PumpUntil([&] { return !manager.IsRequestInFlight(); });
  }

  // Declared before the client that is built on it, so it is destroyed after that client.
  pdtest::MainThreadPump _pump;
  std::unique_ptr<engine::HttpClient> _client;
};

TEST_F(DateTimeManagerTest, ServerDateInLowerCaseRebasesTheClock) {
  pdtest::TestHttpsServer server(Certificates());
  server.Server().Get("/time", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("date", "Tue, 15 Nov 1994 08:12:31 GMT");
    response.set_content("", "text/plain");
  });
  OneRequestPerConnection(server);
  server.Start();
  auto manager = Make(server.Url("/time"));
  manager->Initialize();
  // Must come before Finish, which lets the reply in.
  EXPECT_EQ(manager->Now(), kDeviceLocal) << "device time until the reply";
  ASSERT_TRUE(Finish(*manager));
  EXPECT_TRUE(manager->IsServerTime());
  // 08:12:31 GMT plus the fixture's three hours is 11:12:31 local.
  EXPECT_EQ(manager->Now(), DateTime(1994, 11, 15, 11, 12, 31));
  EXPECT_TRUE(Logged("[DateTime]</b>: LoadTime ethernet date time :11/15/1994 11:12:31 AM")) << AllLogs();
  // 11:12:31 plus 90.5 s gives 11:14:01.500, so the fraction has to survive too.
  engine::Clock::AdvanceVirtual(90.5);
  EXPECT_EQ(manager->Now(), DateTime(1994, 11, 15, 11, 14, 1, 500)) << "runs on the monotonic clock";
}

TEST_F(DateTimeManagerTest, ErrorStatusKeepsDeviceTime) {
  pdtest::TestHttpsServer server(Certificates());
  server.Server().Get("/time", [](const httplib::Request&, httplib::Response& response) {
    response.status = 500;
    // The date itself is valid, so only the status can make the manager refuse it.
    response.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
  });
  OneRequestPerConnection(server);
  server.Start();
  auto manager = Make(server.Url("/time"));
  manager->Initialize();
  ASSERT_TRUE(Finish(*manager));
  EXPECT_FALSE(manager->IsServerTime());
  EXPECT_EQ(manager->Now(), kDeviceLocal);
  EXPECT_TRUE(Logged("[DateTime]")) << AllLogs();
}

TEST_F(DateTimeManagerTest, UnparsableDateIsNoServerTime) {
  pdtest::TestHttpsServer server(Certificates());
  server.Server().Get("/time", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "sometime soon");
    response.set_content("", "text/plain");
  });
  OneRequestPerConnection(server);
  server.Start();
  auto manager = Make(server.Url("/time"));
  manager->Initialize();
  ASSERT_TRUE(Finish(*manager));
  EXPECT_FALSE(manager->IsServerTime()) << "the clock fell back to device time";
  EXPECT_EQ(manager->Now(), kDeviceLocal);
  EXPECT_TRUE(Logged("[DateTime]</b>: The Date header \"sometime soon\" did not parse")) << AllLogs();
}

TEST_F(DateTimeManagerTest, ServerThatNeverAnswersEndsInFailure) {
  // A socket that listens and never accepts: the handshake never completes.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(fd, 4), 0);
  // The port was left at zero, so bind picked a free one; getsockname reads it back for the URL.
  socklen_t length = sizeof(address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  auto manager = Make("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/time");
  manager->Initialize();
  // Stored rather than asserted at once, so that the socket is closed before a failed assertion
  // leaves the test.
  const bool finished = Finish(*manager);
  ::close(fd);
  ASSERT_TRUE(finished);
  EXPECT_FALSE(manager->IsServerTime());
  EXPECT_EQ(manager->Now(), kDeviceLocal);
  EXPECT_TRUE(Logged("[DateTime]")) << AllLogs();
}

TEST_F(DateTimeManagerTest, NoEndpointSendsNothing) {
  auto manager = std::make_unique<DateTimeManager>();  // the default app configuration names no endpoint
  game::Injector(*_context).Inject(manager.get());
  engine::AppConfig::SetCurrent(engine::AppConfig());
  manager->Initialize();
  EXPECT_FALSE(manager->IsRequestInFlight());
  EXPECT_EQ(manager->Now(), kDeviceLocal);
  // The current configuration is global and must be put back for later tests. The checks above are
  // EXPECT, not ASSERT, so a failure still reaches this line.
  engine::AppConfig::ResetCurrent();
}

TEST_F(DateTimeManagerTest, DeveloperOffsetIsKeptInTheProfile) {
  auto manager = Make("");
  manager->Initialize();
  manager->AddDays(1);
  manager->AddMinutes(30);
  EXPECT_EQ(manager->Now(), kDeviceLocal + TimeSpan(1, 0, 30, 0));
  // The slot holds the total offset as a quoted JSON string: one day and 30 minutes, not two
  // separate entries.
  EXPECT_EQ(_data->CurrentUser().Datas[12], "\"1.00:30:00\"");
  _data->Dispose();

  StartAndInitialize();  // a restart
  auto again = Make("");
  again->Initialize();
  EXPECT_EQ(again->Now(), kDeviceLocal + TimeSpan(1, 0, 30, 0));
  // Clears the offset in the profile as well as in memory, so a further restart would not bring it
  // back.
  again->ReloadTime();
  EXPECT_EQ(again->Now(), kDeviceLocal);
  EXPECT_EQ(_data->CurrentUser().Datas[12], "\"00:00:00\"");
}

TEST_F(DateTimeManagerTest, DisposeDropsTheReply) {
  pdtest::TestHttpsServer server(Certificates());
  server.Server().Get("/time", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
  });
  OneRequestPerConnection(server);
  server.Start();
  auto manager = Make(server.Url("/time"));
  manager->Initialize();
  manager->Dispose();
  EXPECT_FALSE(manager->IsRequestInFlight());
  // Waits on the client, because the manager already reports no request after Dispose. Running the
  // queue afterwards gives a late reply its chance to change the clock before the checks.
  _pump.PumpUntil([&] { return Client().InFlight() == 0; });
  engine::MainThreadQueue::RunPending();
  EXPECT_FALSE(manager->IsServerTime());
  EXPECT_EQ(manager->Now(), kDeviceLocal);
}

}  // namespace datetimemanagertest
