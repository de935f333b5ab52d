#include "HttpListener/ListenerGuard.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <algorithm>

namespace tools {

// The OpenSSL callbacks: they find the guard through the server's context and
// follow each connection through its handshake, its requests and its end.
struct ListenerGuardHooks {
  static int ContextIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
  }
  static int ConnectionIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnFree);
    return index;
  }
  static ListenerGuard* GuardOf(const SSL* ssl) {
    return static_cast<ListenerGuard*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), ContextIndex()));
  }

  static void OnInfo(const SSL* ssl, int where, int /*ret*/) {
    ListenerGuard* guard = GuardOf(ssl);
    if (guard == nullptr) return;
    if ((where & SSL_CB_HANDSHAKE_START) != 0 && SSL_get_ex_data(ssl, ConnectionIndex()) == nullptr) {
      // The first sight of a connection: from now on its end is seen too.
      SSL_set_ex_data(const_cast<SSL*>(ssl), ConnectionIndex(), guard);
      guard->Enter(ssl, ListenerGuard::Phase::Handshake, true);
    } else if ((where & SSL_CB_HANDSHAKE_DONE) != 0) {
      guard->Enter(ssl, ListenerGuard::Phase::Idle, false);
    }
  }

  // Each TLS record read starts a request on an idle connection; each one
  // written (the answer) makes a busy one idle again.
  static void OnMessage(int writing, int /*version*/, int contentType, const void* /*bytes*/, size_t /*length*/,
                        SSL* ssl, void* argument) {
    if (contentType != SSL3_RT_HEADER || argument == nullptr) return;
    auto* guard = static_cast<ListenerGuard*>(argument);
    std::lock_guard lock(guard->_mutex);
    auto it = guard->_connections.find(ssl);
    if (it == guard->_connections.end()) return;
    ListenerGuard::Connection& connection = it->second;
    if (writing == 0 && connection.phase == ListenerGuard::Phase::Idle) {
      connection.phase = ListenerGuard::Phase::Request;
      connection.since = std::chrono::steady_clock::now();
    } else if (writing != 0 && connection.phase == ListenerGuard::Phase::Busy) {
      connection.phase = ListenerGuard::Phase::Idle;
    }
  }

  static void OnFree(void* parent, void* pointer, CRYPTO_EX_DATA* /*data*/, int /*index*/, long /*argl*/,
                     void* /*argp*/) {
    if (pointer != nullptr) static_cast<ListenerGuard*>(pointer)->Forget(static_cast<const SSL*>(parent));
  }
};

ListenerGuard::ListenerGuard(ListenerOptions options) : _options(std::move(options)) {}

ListenerGuard::~ListenerGuard() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_watcher.joinable()) _watcher.join();
}

void ListenerGuard::Apply(httplib::SSLServer& server, PreRouting preRouting) {
  const ListenerOptions& o = _options;
  server.set_read_timeout(o.bodyReadTimeout);
  server.set_write_timeout(o.writeTimeout);
  server.set_keep_alive_timeout(std::max(1, o.keepAliveIdleSeconds));
  server.set_keep_alive_max_count(static_cast<size_t>(std::max(1, o.keepAliveMaxRequests)));
  // Answers go out as soon as they are written.
  server.set_tcp_nodelay(true);
  size_t workers = std::max<size_t>(1, o.workers);
  server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  server.set_socket_options([this](socket_t socket) {
    httplib::default_socket_options(socket);
    _listeningSocket = socket;
  });
  server.set_pre_routing_handler(
      [this, preRouting = std::move(preRouting)](const httplib::Request& request, httplib::Response& response) {
        if (request.ssl != nullptr) Enter(request.ssl, Phase::Busy, false);
        bool handled = preRouting && preRouting(request, response);
        return handled ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
      });

  SSL_CTX* context = server.ssl_context();
  SSL_CTX_set_ex_data(context, ListenerGuardHooks::ContextIndex(), this);
  (void)ListenerGuardHooks::ConnectionIndex();
  SSL_CTX_set_info_callback(context, &ListenerGuardHooks::OnInfo);
  SSL_CTX_set_msg_callback(context, &ListenerGuardHooks::OnMessage);
  SSL_CTX_set_msg_callback_arg(context, this);
  if (!_watcher.joinable()) _watcher = std::thread([this] { Watch(); });
}

void ListenerGuard::Listening() const {
  if (_listeningSocket >= 0) ::listen(_listeningSocket, std::max(1, _options.acceptBacklog));
}

void ListenerGuard::Enter(const SSL* ssl, Phase phase, bool track) {
  std::lock_guard lock(_mutex);
  auto it = _connections.find(ssl);
  if (it == _connections.end()) {
    if (!track) return;
    it = _connections.emplace(ssl, Connection{SSL_get_fd(ssl), phase, {}}).first;
  }
  if (it->second.phase == Phase::Closed) return;
  it->second.phase = phase;
  it->second.since = std::chrono::steady_clock::now();
}

void ListenerGuard::Forget(const SSL* ssl) {
  // The connection's socket is closed only after this, so the watcher never
  // shuts a socket that another connection has taken over.
  std::lock_guard lock(_mutex);
  _connections.erase(ssl);
}

void ListenerGuard::Watch() {
  using Clock = std::chrono::steady_clock;
  auto period = std::clamp<std::chrono::milliseconds>(_options.headerReadTimeout / 10, std::chrono::milliseconds(10),
                                                      std::chrono::milliseconds(250));
  std::unique_lock lock(_mutex);
  while (!_stopping) {
    _wake.wait_for(lock, period);
    Clock::time_point now = Clock::now();
    for (auto& [ssl, connection] : _connections) {
      bool reading = connection.phase == Phase::Handshake || connection.phase == Phase::Request;
      if (!reading || now - connection.since < _options.headerReadTimeout) continue;
      // The worker's next read fails, and it closes the connection.
      ::shutdown(connection.socket, SHUT_RDWR);
      connection.phase = Phase::Closed;
      ++_closed;
    }
  }
}

}  // namespace tools
