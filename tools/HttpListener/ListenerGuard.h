#pragma once
// Applies the `ListenerOptions` to an httplib HTTPS server and closes the
// connections whose handshake or request headers do not arrive in time.
//
//   tools::ListenerGuard guard(options);     // outlives the server
//   httplib::SSLServer server(cert, key);
//   guard.Apply(server);                     // before binding
//   server.bind_to_any_port("127.0.0.1");
//   guard.Listening(server);                 // after binding: the backlog
//
// The library's own read time-out counts each read alone, so a client that
// sends one byte every few seconds would keep its worker forever; the guard
// watches every connection from its TLS handshake and from the first byte of
// each request until the request's headers are in, and shuts the socket of
// one over `headerReadTimeout`. Apply installs the server's pre-routing
// handler (the moment the headers are in); a server that needs one of its
// own passes it to Apply.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "HttpListener/ListenerOptions.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace tools {

class ListenerGuard {
 public:
  // Handled: the pre-routing handler answered the request itself.
  using PreRouting = std::function<bool(const httplib::Request&, httplib::Response&)>;

  explicit ListenerGuard(ListenerOptions options = {});
  ~ListenerGuard();
  ListenerGuard(const ListenerGuard&) = delete;
  ListenerGuard& operator=(const ListenerGuard&) = delete;

  const ListenerOptions& Options() const { return _options; }

  // Sets the time-outs, keep-alive and workers, and starts watching the
  // server's connections. One server per guard.
  void Apply(httplib::SSLServer& server, PreRouting preRouting = {});
  // Raises the accept backlog once the server is bound (the library's own is
  // a handful of connections).
  void Listening() const;
  // Connections closed for a late handshake or late headers (tests).
  size_t LateConnectionsClosed() const { return _closed.load(); }

 private:
  enum class Phase { Handshake, Idle, Request, Busy, Closed };
  struct Connection {
    int socket = -1;
    Phase phase = Phase::Handshake;
    std::chrono::steady_clock::time_point since;
  };

  friend struct ListenerGuardHooks;
  void Enter(const SSL* ssl, Phase phase, bool track);
  void Forget(const SSL* ssl);
  void Watch();

  ListenerOptions _options;
  int _listeningSocket = -1;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _stopping = false;
  std::unordered_map<const SSL*, Connection> _connections;
  std::atomic<size_t> _closed{0};
  std::thread _watcher;
};

}  // namespace tools
