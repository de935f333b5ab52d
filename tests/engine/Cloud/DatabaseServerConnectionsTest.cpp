// Slow and idle clients do not take the database server's workers: a fresh
// client is answered beside clients whose headers trickle in and clients that
// keep their connections open, and a request whose headers are late has its
// connection closed.
#include <gtest/gtest.h>

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Cloud/CloudTestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A client of our own that sends its request one byte at a time (or, without
// a handshake, nothing at all).
class SlowClient {
 public:
  SlowClient(int port, bool handshake) {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    _connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (!_connected || !handshake) return;
    _context = SSL_CTX_new(TLS_client_method());
    _ssl = SSL_new(_context);
    SSL_set_fd(_ssl, _socket);
    _connected = SSL_connect(_ssl) == 1;
  }
  ~SlowClient() {
    if (_ssl != nullptr) SSL_free(_ssl);
    if (_context != nullptr) SSL_CTX_free(_context);
    ::close(_socket);
  }
  SlowClient(const SlowClient&) = delete;
  SlowClient& operator=(const SlowClient&) = delete;

  bool Connected() const { return _connected; }
  // The next byte of "GET /db/Accounts_6/kim-01 HTTP/1.1\r\nHost: x\r\n...".
  bool SendNextByte() {
    static const std::string kRequest =
        "GET /db/Accounts_6/kim-01 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(200, 's');
    char byte = kRequest[_sent++ % kRequest.size()];
    return _ssl != nullptr && SSL_write(_ssl, &byte, 1) == 1;
  }
  // Whether the server has closed the connection (waits up to `bound`).
  bool ClosedByServer(milliseconds bound) {
    pollfd poll{_socket, POLLIN, 0};
    if (::poll(&poll, 1, static_cast<int>(bound.count())) <= 0) return false;
    char byte = 0;
    if (_ssl == nullptr) return ::recv(_socket, &byte, 1, 0) <= 0;
    return SSL_read(_ssl, &byte, 1) <= 0;
  }

 private:
  int _socket = -1;
  bool _connected = false;
  size_t _sent = 0;
  SSL_CTX* _context = nullptr;
  SSL* _ssl = nullptr;
};

std::unique_ptr<httplib::SSLClient> KeptAliveClient(int port) {
  auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
  client->set_ca_cert_path(pdtest::CloudCertificates().CaFile().c_str());
  client->enable_server_certificate_verification(true);
  client->set_keep_alive(true);
  client->set_connection_timeout(3);
  client->set_read_timeout(3);
  return client;
}

TEST(DatabaseServerConnections, AFreshClientIsAnsweredBesideTricklingAndIdleClients) {
  pdtest::CloudTestServer server;
  ASSERT_TRUE(server.Start());
  int port = server.Server().Port();
  std::vector<std::unique_ptr<SlowClient>> trickling;
  for (int i = 0; i < 20; ++i) {
    trickling.push_back(std::make_unique<SlowClient>(port, true));
    ASSERT_TRUE(trickling.back()->Connected()) << i;
    ASSERT_TRUE(trickling.back()->SendNextByte());
  }
  std::vector<std::unique_ptr<httplib::SSLClient>> idle;
  for (int i = 0; i < 14; ++i) {
    idle.push_back(KeptAliveClient(port));
    httplib::Result result = idle.back()->Get("/db/Accounts_6/kim-01");
    ASSERT_TRUE(result) << i;
    EXPECT_EQ(result->status, 401);
  }
  std::unique_ptr<httplib::SSLClient> fresh = KeptAliveClient(port);
  for (int request = 0; request < 5; ++request) {
    for (auto& slow : trickling) slow->SendNextByte();
    Clock::time_point start = Clock::now();
    httplib::Result result = fresh->Get("/db/Accounts_6/kim-01");
    milliseconds took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    ASSERT_TRUE(result) << "request " << request;
    EXPECT_EQ(result->status, 401);
    EXPECT_LT(took.count(), 1000) << "request " << request;
    std::this_thread::sleep_for(milliseconds(300));
  }
  fresh.reset();
  idle.clear();
  trickling.clear();
}

TEST(DatabaseServerConnections, LateHandshakesAndHeadersCloseTheConnection) {
  pdtest::CloudTestServer server(
      std::make_shared<pdtest::TempFolder>(),
      [](tools::DatabaseServer::Options& o) { o.listener.headerReadTimeout = milliseconds(800); });
  ASSERT_TRUE(server.Start());
  int port = server.Server().Port();
  SlowClient silent(port, false);
  SlowClient trickle(port, true);
  ASSERT_TRUE(silent.Connected());
  ASSERT_TRUE(trickle.Connected());
  // A client that waits between its requests is not late.
  std::unique_ptr<httplib::SSLClient> patient = KeptAliveClient(port);
  ASSERT_TRUE(patient->Get("/db/Accounts_6/kim-01"));

  Clock::time_point start = Clock::now();
  bool trickleClosed = false;
  while (!trickleClosed && Clock::now() - start < std::chrono::seconds(4)) {
    trickle.SendNextByte();
    trickleClosed = trickle.ClosedByServer(milliseconds(200));
  }
  milliseconds took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  EXPECT_TRUE(trickleClosed);
  EXPECT_GE(took.count(), 600);
  EXPECT_TRUE(silent.ClosedByServer(milliseconds(2000)));
  // The watcher counts a close just after it shuts the socket: give a loaded
  // machine a moment to get there.
  for (int i = 0; i < 100 && server.Server().Listener().LateConnectionsClosed() < 2u; ++i)
    std::this_thread::sleep_for(milliseconds(20));
  EXPECT_EQ(server.Server().Listener().LateConnectionsClosed(), 2u);
  httplib::Result again = patient->Get("/db/Accounts_6/kim-01");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 401);
}

}  // namespace
