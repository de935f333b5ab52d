/*
 * Runs the remote config client against a local HTTPS server and checks what it fetches, caches,
 * activates and reports. A test sets the server's answer, starts a fetch and pumps the main thread
 * until the callback has run; the server side records the request's key, target and count for the
 * test to compare. Time is virtual, so cache age changes only when a test advances it. Values
 * become visible in two steps, fetch and then Activate, and several tests depend on that order.
 */
#include "engine/RemoteConfig/RemoteConfigClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Core/Clock.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/NetTestSupport.h"

namespace remoteconfigclienttest {

using engine::RemoteConfigClient;

// A false done means the callback never ran, which is different from a fetch that ran and failed.
struct FetchResult {
  bool done = false;
  bool success = false;
  std::string error;
};

class RemoteConfigClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is global, so TearDown has to put the real one back for the tests that follow.
    engine::Clock::UseVirtual(engine::DateTime(2024, 5, 1, 12, 0, 0), engine::TimeSpan());
  }
  void TearDown() override {
    _client.reset();  // closes its kept-alive connections, so the server stops at once
    _server.reset();
    engine::Clock::UseReal();
  }

  // Being static, the certificates are made once on first use and shared by all tests of the
  // fixture.
  static pdtest::TestCertificates& Certificates() {
    static pdtest::TestCertificates certificates;
    return certificates;
  }
  // Built on first use, so a test that needs no network never creates it. Later calls return the
  // same client, which lets a test watch its requests after the config client is gone.
  engine::HttpClient& Client() {
    if (!_client) _client = pdtest::MakeQuickTestClient(Certificates(), _pump);
    return *_client;
  }
  // A server whose "/values" answers the current body and status and counts the requests.
  void Serve(std::string body, int status = 200) {
    // The answer is set before the server starts, so the first request already sees it.
    Answer(std::move(body), status);
    _server = std::make_unique<pdtest::TestHttpsServer>(Certificates());
    // The handler runs on a server thread, so the lock guards the texts and status it shares with
    // the test. It also captures the fixture, so the server must stop before these fields are
    // destroyed.
    _server->Server().Get("/values", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(_mutex);
      _lastApiKey = request.get_header_value("X-Api-Key");
      _lastTarget = request.target;
      ++_hits;
      response.status = _status;
      response.set_content(_body, "application/json");
    });
    _server->Start();
  }
  void Answer(std::string body, int status) {
    std::lock_guard lock(_mutex);
    _body = std::move(body);
    _status = status;
  }
  // The callback holds its own share of the result, so one that arrives after the wait has ended
  // still writes to live memory.
  FetchResult Fetch(RemoteConfigClient& client, double expiry = 10) {
    auto result = std::make_shared<FetchResult>();
    client.Fetch(expiry, [result](bool success, const std::string& error) {
      result->done = true;
      result->success = success;
      result->error = error;
    });
    _pump.PumpUntil([&] { return result->done; });
    return *result;
  }

  pdtest::MainThreadPump _pump;
  std::unique_ptr<engine::HttpClient> _client;
  std::unique_ptr<pdtest::TestHttpsServer> _server;
  // Atomic, so tests can read the count without taking the mutex.
  std::atomic<int> _hits{0};
  std::mutex _mutex;
  std::string _lastApiKey;
  std::string _lastTarget;
  std::string _body;
  int _status = 200;
};

TEST(RemoteConfigValues, ABodyNestedTooDeeplyIsRefused) {
  // Values that are not texts are kept as their JSON text; a deep one would
  // run the writer out of stack.
  std::string deep =
      R"({"v_1_0_12": "abc", "list": )" + std::string(300000, '[') + std::string(300000, ']') + "}";
  std::string error;
  EXPECT_FALSE(RemoteConfigClient::ParseValues(deep, &error).has_value());
  EXPECT_EQ(error, "the body is nested deeper than 256 levels");
  auto shallow = RemoteConfigClient::ParseValues(R"({"v_1_0_12": "abc", "list": [[1], 2]})", &error);
  ASSERT_TRUE(shallow.has_value());
  // The list is written again from its parsed form, so the space in the source is gone.
  EXPECT_EQ(shallow->at("list"), "[[1],2]");
}

TEST_F(RemoteConfigClientTest, NoEndpointSucceedsAtOnceWithEmptyValues) {
  // There is no HTTP client to call here, so the empty endpoint has to be handled before any
  // request is made.
  RemoteConfigClient client("", "", nullptr);
  bool called = false;
  client.Fetch(10, [&](bool success, const std::string&) {
    called = true;
    EXPECT_TRUE(success);
  });
  EXPECT_TRUE(called) << "no endpoint answers inside Fetch";
  EXPECT_FALSE(client.IsFetchInFlight());
  client.Activate();
  EXPECT_EQ(client.GetString("v_1_0_12"), "");
}

TEST_F(RemoteConfigClientTest, FetchedValuesShowAfterActivateAndTheKeyTravelsInAHeader) {
  Serve(R"({"v_1_0_12": "abc", "all_versions_dda": "def", "count": 5, "flag": true, "gone": null})");
  RemoteConfigClient client(_server->Url("/values"), "secret-key-123", &Client());
  FetchResult result = Fetch(client);
  ASSERT_TRUE(result.done);
  ASSERT_TRUE(result.success) << result.error;
  EXPECT_EQ(client.GetString("v_1_0_12"), "") << "fetched values wait for Activate";
  // Activate returns true only when it has newly fetched values to show.
  EXPECT_TRUE(client.Activate());
  EXPECT_FALSE(client.Activate()) << "nothing new the second time";
  EXPECT_EQ(client.GetString("v_1_0_12"), "abc");
  EXPECT_EQ(client.GetString("all_versions_dda"), "def");
  EXPECT_EQ(client.GetString("count"), "5");
  EXPECT_EQ(client.GetString("flag"), "true");
  // GetString gives an empty text for a missing key as well, so only the count proves that a null
  // was dropped and not stored as empty.
  EXPECT_EQ(client.ActiveValues().count("gone"), 0u);
  EXPECT_EQ(client.GetString("absent"), "");
  std::lock_guard lock(_mutex);
  EXPECT_EQ(_lastApiKey, "secret-key-123");
  EXPECT_EQ(_lastTarget, "/values") << "the key never goes into the address";
}

TEST_F(RemoteConfigClientTest, FetchWithinTheCacheExpiryReusesTheValues) {
  Serve(R"({"k": "v"})");
  RemoteConfigClient client(_server->Url("/values"), "", &Client());
  ASSERT_TRUE(Fetch(client).success);
  ASSERT_EQ(_hits.load(), 1);
  // The values are 9.5 seconds old against an expiry of 10. One more second makes 10.5, and the
  // next fetch goes to the server.
  engine::Clock::AdvanceVirtual(9.5);
  bool immediate = false;
  // Nothing is pumped after this call, so the flag can only be set if the callback runs inside
  // Fetch.
  client.Fetch(10, [&](bool success, const std::string&) { immediate = success; });
  EXPECT_TRUE(immediate) << "younger than the expiry: answered from the cache";
  EXPECT_EQ(_hits.load(), 1);
  engine::Clock::AdvanceVirtual(1.0);
  ASSERT_TRUE(Fetch(client).success);
  EXPECT_EQ(_hits.load(), 2) << "older than the expiry: asked again";
}

TEST_F(RemoteConfigClientTest, FailedFetchesKeepTheEarlierValues) {
  struct Case {
    const char* body;
    int status;
  };
  // A valid object with an error status, JSON that is not an object, and text that is not JSON:
  // each fails at a different point.
  const Case cases[] = {{R"({"error": "down"})", 503}, {"[1, 2]", 200}, {"not json", 200}};
  Serve(R"({"k": "first"})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // A new client per case has no cached values, so the first fetch really asks the server.
    RemoteConfigClient client(_server->Url("/values"), "", &Client());
    Answer(R"({"k": "first"})", 200);
    ASSERT_TRUE(Fetch(client).success);
    client.Activate();
    Answer(c.body, c.status);
    // Moves past the expiry of 10; otherwise the second fetch would be answered from the cache and
    // never meet the bad answer.
    engine::Clock::AdvanceVirtual(20);
    FetchResult result = Fetch(client);
    ASSERT_TRUE(result.done);
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(client.Activate());
    EXPECT_EQ(client.GetString("k"), "first");
  }
}

TEST_F(RemoteConfigClientTest, SecondFetchInFlightJoinsTheFirst) {
  Serve(R"({"k": "v"})");
  RemoteConfigClient client(_server->Url("/values"), "", &Client());
  int calls = 0;
  client.Fetch(10, [&](bool, const std::string&) { ++calls; });
  // The first request cannot have been delivered yet because nothing has pumped, so this call must
  // share it: two callbacks, one hit.
  client.Fetch(10, [&](bool, const std::string&) { ++calls; });
  _pump.PumpUntil([&] { return calls == 2; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(_hits.load(), 1);
}

TEST_F(RemoteConfigClientTest, DestroyedClientNeverCallsBack) {
  Serve(R"({"k": "v"})");
  bool called = false;
  {
    RemoteConfigClient client(_server->Url("/values"), "", &Client());
    client.Fetch(10, [&](bool, const std::string&) { called = true; });
  }
  // The HTTP client outlives the config client, so the request can be followed to its end.
  _pump.PumpUntil([&] { return Client().InFlight() == 0; });
  // Runs whatever the finished request left queued, so a late callback would show up before the
  // check.
  engine::MainThreadQueue::RunPending();
  EXPECT_FALSE(called);
}

}  // namespace remoteconfigclienttest
