#include "engine/Net/HttpClient.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "engine/Net/HttpErrorKind.h"
#include "engine/Net/NetTestSupport.h"

namespace {

using engine::HttpClient;
using engine::HttpClientOptions;
using engine::HttpErrorKind;
using engine::HttpRequest;
using engine::HttpResponse;

class NetHttpClient : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& server = _server.Server();
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
      res.set_content("hello world", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_header("X-Reason", "not-here");
      res.set_content("nope", "text/plain");
    });
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Seen-Token", req.get_header_value("X-Token"));
      res.set_content(req.body, "application/octet-stream");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(100 * 1024, 'b'), "application/octet-stream");
    });
    server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // The server calls the provider again and again with the number of bytes sent so far.
      // 4096-byte chunks reach 102400 after 25 calls, and the next call ends the body. No
      // Content-Length is sent, so the client cannot know the size in advance.
      res.set_chunked_content_provider("application/octet-stream",
                                       [](size_t offset, httplib::DataSink& sink) {
                                         if (offset >= 100 * 1024) {
                                           sink.done();
                                           return true;
                                         }
                                         std::string chunk(4096, 'c');
                                         return sink.write(chunk.data(), chunk.size());
                                       });
    });
    // Takes the request and then sends nothing until the test ends.
    server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(_stallMutex);
      // The predicate makes a spurious wake-up harmless and returns at once if the test has
      // already released the handler. The 30 seconds only bound the wait if nobody does.
      _stallWake.wait_for(lock, std::chrono::seconds(30), [this] { return _released; });
      res.set_content("late", "text/plain");
    });
    // A slow but healthy download: a small chunk every fifth of a second
    // for longer than the low-speed window.
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Not a text type, so that the server does not compress (and buffer) it.
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset,
                                                                      httplib::DataSink& sink) {
        // Twelve chunks of 10 bytes with 200 ms before each make 120 bytes in about 2.4 seconds,
        // roughly 50 bytes per second.
        if (offset >= 120) {
          sink.done();
          return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the server's pace, not a test wait
        return sink.write("0123456789", 10);
      });
    });
    _server.Start();
  }

  // The handlers must be released before the server stops: stopping joins the server's thread,
  // which waits for running handlers, so a stalled one would hold up the test for the rest of its
  // 30 seconds.
  void TearDown() override {
    {
      // Setting the flag under the mutex keeps a handler from missing the wake-up between checking
      // the flag and going to sleep.
      std::lock_guard lock(_stallMutex);
      _released = true;
    }
    _stallWake.notify_all();
    _server.Stop();
  }

  // The low-speed limit gives up after one second below one byte per second, and the 1 MiB body
  // limit leaves room for the 100 KiB bodies. Passing false leaves out the test authority, so the
  // caller decides what is trusted.
  HttpClientOptions Options(bool trustTestAuthority = true) {
    HttpClientOptions options;
    options.connectTimeoutSeconds = 2;
    options.lowSpeedTimeSeconds = 1;
    options.lowSpeedBytesPerSecond = 1;
    options.maxBodyBytes = 1024 * 1024;
    if (trustTestAuthority) options.extraCaFile = _certs.CaFile();
    options.dispatcher = _pump.Dispatcher();
    return options;
  }

  // Sends the request and pumps the queue until the callback has filled the result. If nothing
  // arrives within the pump's 20 seconds, the test is marked as failed and an empty response is
  // returned, so the caller can go on without an exception.
  HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> result;
    client.Send(std::move(request), [&](HttpResponse response) { result = std::move(response); });
    EXPECT_TRUE(_pump.PumpUntil([&] { return result.has_value(); }));
    return result.value_or(HttpResponse{});
  }

  // Declared before the server because members are built in order and the server reads the
  // certificate files in its constructor.
  pdtest::TestCertificates _certs;
  pdtest::TestHttpsServer _server{_certs};
  pdtest::MainThreadPump _pump;
  std::mutex _stallMutex;
  std::condition_variable _stallWake;
  // Guarded by _stallMutex; goes from false to true once, in TearDown.
  bool _released = false;
};

TEST_F(NetHttpClient, GetReturnsBodyStatusAndHeadersIgnoringCase) {
  HttpClient client(Options());
  std::shared_ptr<engine::HttpOperation> operation;
  std::optional<HttpResponse> result;
  operation = client.Get(_server.Url("/hello"), [&](HttpResponse response) { result = std::move(response); });
  ASSERT_TRUE(_pump.PumpUntil([&] { return result.has_value(); }));
  EXPECT_TRUE(result->Ok()) << result->Describe();
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->Text(), "hello world");
  // The server wrote "Date" and "Content-Type"; other spellings must find the same headers.
  EXPECT_EQ(result->headers.Get("date").value_or(""), "Tue, 15 Nov 1994 08:12:31 GMT");
  EXPECT_EQ(result->headers.Get("CONTENT-TYPE").value_or(""), "text/plain");
  EXPECT_TRUE(operation->IsDone());
  EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
  EXPECT_EQ(operation->BytesReceived(), 11u);
}

// A 404 is an error by kind, yet the whole answer was received, so status, headers and body must
// stay available to the caller.
TEST_F(NetHttpClient, ErrorStatusIsAProtocolErrorWithReadableHeadersAndBody) {
  HttpClient client(Options());
  HttpResponse response = Fetch(client, HttpRequest::Get(_server.Url("/missing")));
  EXPECT_EQ(response.error, HttpErrorKind::Protocol);
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.headers.Get("x-reason").value_or(""), "not-here");
  EXPECT_EQ(response.Text(), "nope");
}

TEST_F(NetHttpClient, PostSendsBinaryBodyAndHeaders) {
  HttpClient client(Options());
  // The zero bytes would cut the body short if it were handled as a C string, and 255 is never
  // valid in UTF-8.
  std::vector<uint8_t> body = {0, 1, 2, 255, 0, 42};
  HttpRequest request = HttpRequest::Post(_server.Url("/echo"), body, "application/octet-stream");
  request.headers.Add("X-Token", "abc");
  HttpResponse response = Fetch(client, std::move(request));
  ASSERT_TRUE(response.Ok()) << response.Describe();
  EXPECT_EQ(response.body, body);
  // The handler copies X-Token into X-Seen-Token, so this shows that the request header reached
  // the server.
  EXPECT_EQ(response.headers.Get("x-seen-token").value_or(""), "abc");
}

TEST_F(NetHttpClient, StalledServerFailsByTheLowSpeedLimit) {
  HttpClient client(Options());
  auto started = std::chrono::steady_clock::now();
  HttpResponse response = Fetch(client, HttpRequest::Get(_server.Url("/stall")));
  EXPECT_EQ(response.error, HttpErrorKind::Connection) << response.Describe();
  // No status line ever arrived, so there is no status to report.
  EXPECT_EQ(response.status, 0);
  // Well below the handler's 30-second wait, so the client's own limit must have ended the
  // request.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(NetHttpClient, SlowHealthyDownloadOutlivesTheLowSpeedWindow) {
  HttpClientOptions options = Options();
  // The download takes about 2.4 seconds, longer than this window, so it succeeds only if the
  // limit looks at the speed and not at the total time.
  options.lowSpeedTimeSeconds = 2;  // ten chunk gaps of margin on a busy machine
  HttpClient client(options);
  HttpResponse response = Fetch(client, HttpRequest::Get(_server.Url("/slow")));
  ASSERT_TRUE(response.Ok()) << response.Describe();
  EXPECT_EQ(response.body.size(), 120u);
}

TEST_F(NetHttpClient, TotalLimitOfARequestEndsIt) {
  HttpClient client(Options());
  HttpRequest request = HttpRequest::Get(_server.Url("/slow"));
  // The full download needs about 2.4 seconds and keeps sending, so the low-speed limit stays
  // quiet and only this total limit can end it.
  request.timeoutSeconds = 0.5;
  HttpResponse response = Fetch(client, std::move(request));
  EXPECT_EQ(response.error, HttpErrorKind::Connection) << response.Describe();
}

TEST_F(NetHttpClient, RefusedConnectionIsAConnectionError) {
  HttpClient client(Options());
  HttpResponse response =
      Fetch(client, HttpRequest::Get("https://127.0.0.1:" + std::to_string(pdtest::ClosedPort()) + "/x"));
  EXPECT_EQ(response.error, HttpErrorKind::Connection);
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.errorMessage.empty());
}

TEST_F(NetHttpClient, BodyOverTheLimitIsRefused) {
  struct Case {
    const char* path;
    size_t clientLimit;
    size_t requestLimit;
  };
  // A request limit of 0 leaves the client's limit in force. In the last case the client would
  // accept the 102400 bytes, and only the request's 1000 refuses them.
  const Case cases[] = {
      {"/big", 10 * 1024, 0},          // declared length over the client's limit
      {"/big-chunked", 10 * 1024, 0},  // no declared length: stopped while reading
      {"/big", 1024 * 1024, 1000},     // the request's own limit
  };
  for (const Case& c : cases) {
    HttpClientOptions options = Options();
    options.maxBodyBytes = c.clientLimit;
    HttpClient client(options);
    HttpRequest request = HttpRequest::Get(_server.Url(c.path));
    request.maxBodyBytes = c.requestLimit;
    HttpResponse response = Fetch(client, std::move(request));
    EXPECT_EQ(response.error, HttpErrorKind::DataProcessing) << c.path << ": " << response.Describe();
    EXPECT_TRUE(response.body.empty()) << c.path;
  }
  // With the fixture's 1 MiB limit the same chunked body passes, so the refusals above come from
  // the limits and not from the path.
  HttpClient roomy(Options());
  EXPECT_TRUE(Fetch(roomy, HttpRequest::Get(_server.Url("/big-chunked"))).Ok());
}

TEST_F(NetHttpClient, UntrustedCertificateIsRefusedUntilItsAuthorityIsConfigured) {
  struct Case {
    std::string caFile;
    bool accepted;
  };
  const Case cases[] = {
      {"", false},                    // system authorities only
      {_certs.OtherCaFile(), false},  // an unrelated extra authority
      {_certs.CaFile(), true},        // the test's own authority
  };
  for (const Case& c : cases) {
    HttpClientOptions options = Options(false);
    options.extraCaFile = c.caFile;
    HttpClient client(options);
    HttpResponse response = Fetch(client, HttpRequest::Get(_server.Url("/hello")));
    EXPECT_EQ(response.Ok(), c.accepted) << c.caFile << ": " << response.Describe();
    if (!c.accepted) {
      // A failed TLS handshake counts as a connection error, since no HTTP exchange took place.
      EXPECT_EQ(response.error, HttpErrorKind::Connection);
      EXPECT_TRUE(response.body.empty());
    }
  }
}

TEST_F(NetHttpClient, CancelledRequestNeverCallsBack) {
  HttpClient client(Options());
  bool called = false;
  auto operation = client.Get(_server.Url("/stall"), [&](HttpResponse) { called = true; });
  operation->Cancel();
  EXPECT_TRUE(operation->IsCancelled());
  // A cancelled request posts no callback to wait for, so the client's count of running requests
  // tells when it is gone.
  ASSERT_TRUE(_pump.PumpUntil([&] { return client.InFlight() == 0; }));
  // A completion already queued is dropped as well.
  std::optional<HttpResponse> other;
  bool lateCalled = false;
  auto late = client.Get(_server.Url("/hello"), [&](HttpResponse) { lateCalled = true; });
  auto marker = client.Get(_server.Url("/hello"), [&](HttpResponse r) { other = std::move(r); });
  // Both completions must be in the queue but not yet run, so that Cancel comes after the transfer
  // has finished and before its callback is delivered.
  ASSERT_TRUE(_pump.WaitWithoutRunning([&] { return engine::MainThreadQueue::PendingCount() >= 2; }));
  late->Cancel();
  // The marker's callback proves that the queue was run, so the silence of the cancelled request
  // is not just a matter of waiting too briefly.
  ASSERT_TRUE(_pump.PumpUntil([&] { return other.has_value(); }));
  EXPECT_FALSE(called);
  EXPECT_FALSE(lateCalled);
}

TEST_F(NetHttpClient, ClientDestroyedWithRequestsInFlightCallsNothing) {
  bool called = false;
  {
    HttpClient client(Options());
    client.Get(_server.Url("/stall"), [&](HttpResponse) { called = true; });
    client.Get(_server.Url("/stall"), [&](HttpResponse) { called = true; });
  }
  // Runs whatever the destroyed client may have left in the queue; a leftover callback would set
  // the flag, which outlives the client.
  engine::MainThreadQueue::RunPending();
  EXPECT_FALSE(called);
}

}  // namespace
