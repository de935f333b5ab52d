#pragma once
// Shared set-up of the bundle and picture download tests: a local HTTPS
// server on 127.0.0.1 whose answers are set per path (a fixed answer, or a
// list of answers taken one per request), which records every request's
// path, full target and Authorization header; an HTTPS client that trusts
// the test authority and delivers through a pump, so the tests can step
// virtual frames while the server answers; a host that closes every
// connection at once; and a pixel picture in PNG.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Core/MainThreadQueue.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/NetTestSupport.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/PixelBuffer.h"

namespace assettest {

struct Answer {
  int status = 200;
  std::string body;
};

struct Request {
  std::string path;
  std::string target;         // path and query as sent
  std::string authorization;  // "" when the request had none
};

class AssetServer {
 public:
  explicit AssetServer(pdtest::TestCertificates& certificates) : _server(certificates) {
    _server.Server().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Answer answer{404, "not found"};
      {
        std::lock_guard lock(_mutex);
        _requests.push_back({request.path, request.target, request.get_header_value("Authorization")});
        auto queued = _queued.find(request.path);
        if (queued != _queued.end() && !queued->second.empty()) {
          answer = queued->second.front();
          queued->second.pop_front();
        } else if (auto it = _answers.find(request.path); it != _answers.end()) {
          answer = it->second;
        }
      }
      response.status = answer.status;
      response.set_content(answer.body, "application/octet-stream");
    });
    _server.Start();
  }
  ~AssetServer() { _server.Stop(); }

  // The answer to every request of the path.
  void Set(const std::string& path, Answer answer) {
    std::lock_guard lock(_mutex);
    _answers[path] = std::move(answer);
  }
  // Answers taken one per request before the fixed one.
  void Queue(const std::string& path, Answer answer) {
    std::lock_guard lock(_mutex);
    _queued[path].push_back(std::move(answer));
  }
  std::vector<Request> Requests() {
    std::lock_guard lock(_mutex);
    return _requests;
  }
  size_t RequestCount() {
    std::lock_guard lock(_mutex);
    return _requests.size();
  }
  // "127.0.0.1:<port>", as a host setting.
  std::string Host() const { return "127.0.0.1:" + std::to_string(_server.Port()); }

 private:
  pdtest::TestHttpsServer _server;
  std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  std::map<std::string, std::deque<Answer>> _queued;
  std::vector<Request> _requests;
};

// A host on 127.0.0.1 that takes every connection and closes it before a
// byte is exchanged, counting them: to the client, a host it cannot reach.
// Once stopped, its port refuses connections.
class ClosingListener {
 public:
  ClosingListener() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(_socket, 16) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "the closing listener could not listen";
      return;
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] {
      while (!_stop) {
        pollfd waiting{_socket, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept(_socket, nullptr, nullptr);
        if (connection < 0) continue;
        ++_accepted;
        ::close(connection);
      }
    });
  }
  ~ClosingListener() { Stop(); }
  ClosingListener(const ClosingListener&) = delete;
  ClosingListener& operator=(const ClosingListener&) = delete;

  void Stop() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
    if (_socket >= 0) ::close(_socket);
    _socket = -1;
  }
  // "127.0.0.1:<port>", as a host setting.
  std::string Host() const { return "127.0.0.1:" + std::to_string(_port); }
  int Accepted() const { return _accepted; }

 private:
  int _socket = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<int> _accepted{0};
  std::thread _thread;
};

inline pdtest::TestCertificates& Certificates() {
  static pdtest::TestCertificates certificates;
  return certificates;
}

// A picture of one colour, PNG-encoded.
inline std::string PngOf(int width, int height, uint8_t red) {
  engine::PixelBuffer pixels(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.Set(x, y, {red, 40, 90, 255});
  auto bytes = engine::ImageCodec::EncodePng(pixels);
  return std::string(bytes.begin(), bytes.end());
}

// The network side of a test: the client and the pump that carries its
// completions into the main-thread queue, which each frame runs.
class Network {
 public:
  Network() : _client(pdtest::MakeQuickTestClient(Certificates(), _pump)) {}
  ~Network() {
    _client.reset();
    engine::MainThreadQueue::Clear();
  }

  engine::HttpClient& Client() { return *_client; }

  // Steps frames until `done` holds (at most maxFrames); while a request is
  // in flight, each frame first waits (bounded, in real time) for the
  // client to hand something back.
  bool FramesUntil(const std::function<bool()>& done, const std::function<void()>& frame,
                   int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      if (_client->InFlight() > 0) {
        _pump.WaitWithoutRunning(
            [this] { return engine::MainThreadQueue::PendingCount() > 0 || _client->InFlight() == 0; },
            std::chrono::seconds(10));
      }
      frame();
    }
    return done();
  }

 private:
  pdtest::MainThreadPump _pump;
  std::unique_ptr<engine::HttpClient> _client;
};

}  // namespace assettest
