/*
 * Lets a test script the server's answers, drive a real client against them and decide when a slow
 * answer arrives. The request handler runs on the server's threads while the test calls Set,
 * Release and the Wait methods, so one mutex guards the answers, records and counters, and one
 * condition variable signals their changes. Client and server are created on first use by the
 * fixture, and what the client hands back runs when the test pumps the main-thread queue.
 */
#pragma once
// Shared set-up of the start-up download tests: a local HTTPS server on
// 127.0.0.1 whose answers are set per path (and can be held back until the
// test releases them), an HTTPS client that trusts the test authority with
// short time-outs, zip archives, the game's log and the shipped data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Config/ConfigRanges.h"
#include "Main/Config/ConfigTestLog.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Device/Device.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/NetTestSupport.h"
#include "engine/Zip/ZipWriter.h"

namespace startuptest {

struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = "application/octet-stream";
  bool held = false;  // waits until Release() (or the server stops)
};

class StartupServer {
 public:
  explicit StartupServer(pdtest::TestCertificates& certificates) : _server(certificates) {
    _server.Server().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Answer answer;
      {
        // Held while the shared records are touched and given up before the response is filled in,
        // so the answer is copied out first.
        std::unique_lock lock(_mutex);
        _requests.push_back(request.path);
        // The target keeps the query string that the path lacks; answers are looked up by path, so
        // the query never changes which one is sent.
        _queries.push_back(request.target);
        auto it = _answers.find(request.path);
        // An unset path is recorded as a request but leaves _answered unchanged, so WaitAnswered
        // does not count it.
        if (it == _answers.end()) {
          response.status = 404;
          response.set_content("not found", "text/plain");
          return;
        }
        answer = it->second;
        if (answer.held) {
          ++_heldWaiting;
          _changed.notify_all();
          // Waiting frees the mutex, so other requests and Release() can go on. After ten seconds
          // without a release the answer is sent anyway.
          _changed.wait_for(lock, std::chrono::seconds(10), [this] { return _released; });
        }
      }
      response.status = answer.status;
      response.set_content(answer.body, answer.contentType);
      std::lock_guard lock(_mutex);
      ++_answered;
      _changed.notify_all();
    });
    _server.Start();
  }
  // Release comes first, since a handler still holding an answer would otherwise keep its thread
  // for up to ten seconds.
  ~StartupServer() {
    Release();
    _server.Stop();
  }

  void Set(const std::string& path, Answer answer) {
    std::lock_guard lock(_mutex);
    _answers[path] = std::move(answer);
  }
  void Release() {
    std::lock_guard lock(_mutex);
    // Never set back to false: after the first release, later held answers pass straight through,
    // though they still raise _heldWaiting.
    _released = true;
    _changed.notify_all();
  }
  // Waits (bounded) until a held request has come in / `count` answers went out.
  bool WaitHeld(int count = 1) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, std::chrono::seconds(10), [&] { return _heldWaiting >= count; });
  }
  bool WaitAnswered(int count) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, std::chrono::seconds(10), [&] { return _answered >= count; });
  }
  std::vector<std::string> Requests() {
    std::lock_guard lock(_mutex);
    return _requests;
  }
  std::vector<std::string> Targets() {
    std::lock_guard lock(_mutex);
    return _queries;
  }
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(_server.Port()); }
  std::string Url(const std::string& path) const { return _server.Url(path); }

 private:
  pdtest::TestHttpsServer _server;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::map<std::string, Answer> _answers;
  std::vector<std::string> _requests;
  std::vector<std::string> _queries;
  int _heldWaiting = 0;
  int _answered = 0;
  bool _released = false;
};

// One set for the whole test program, made on first use, so the client trusts the very authority
// that signed the server's certificate.
inline pdtest::TestCertificates& Certificates() {
  static pdtest::TestCertificates certificates;
  return certificates;
}

inline std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  engine::ZipWriter writer;
  for (const auto& [name, text] : entries) writer.Add(name, text);
  auto bytes = writer.Finish();
  // A failed Finish() gives an empty string, not an archive.
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// An archive without entries: the end-of-central-directory record alone.
inline std::string EmptyZip() {
  std::string bytes = "PK\x05\x06";
  // Four signature bytes and 18 zero bytes make the 22-byte record, with every count, size and
  // offset at zero.
  bytes.append(18, '\0');
  return bytes;
}

inline std::string ShippedText(game::RemoteConfig part) {
  auto text = engine::Files::ReadText(std::string(PD_TEST_DATA_DIR) + "/Config/" +
                                      std::string(game::ConfigRanges::AssetName(part)) + ".json");
  return text ? *text : std::string();
}

inline bool Logged(const std::string& part) {
  for (const auto& text : game::RecentLogTexts()) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

inline std::string AllLogs() {
  std::string all;
  for (const auto& text : game::RecentLogTexts()) all += text + "\n";
  return all;
}

class StartupFixture : public ::testing::Test {
 protected:
  // Log, console, data folder and device are process-wide, so each test starts from a known state
  // and TearDown puts back what later tests would notice.
  void SetUp() override {
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Device::Reset();
  }
  void TearDown() override {
    _client.reset();  // closes its kept-alive connections, so the server stops at once
    _server.reset();
    engine::Device::Reset();
    engine::Paths::Reset();
    engine::Console::SetPrintEnabled(true);
  }

  engine::HttpClient& Client() {
    if (!_client) _client = pdtest::MakeQuickTestClient(Certificates(), _pump);
    return *_client;
  }
  StartupServer& Server() {
    if (!_server) _server = std::make_unique<StartupServer>(Certificates());
    return *_server;
  }
  bool PumpUntil(const std::function<bool()>& done) {
    return _pump.PumpUntil(done, std::chrono::seconds(15));
  }
  // Runs what the client has handed back so far.
  void Drain() {
    // A client that was never created counts as idle. The extra RunPending picks up work queued
    // just as the last request ended.
    _pump.PumpUntil([this] { return !_client || _client->InFlight() == 0; }, std::chrono::seconds(15));
    engine::MainThreadQueue::RunPending();
  }

  // Declared before the client that is built on it, so it is destroyed after the client.
  pdtest::MainThreadPump _pump;
  std::unique_ptr<engine::HttpClient> _client;
  std::unique_ptr<StartupServer> _server;
};

}  // namespace startuptest
