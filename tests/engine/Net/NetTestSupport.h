#pragma once
// Helpers of the network tests: a test authority and a server certificate for
// 127.0.0.1 made at run time, a local HTTPS server, a temporary folder, a
// capture of the engine console, and a pump that runs the main-thread queue
// until a condition holds (woken by each completion the client posts, with a
// generous bound instead of a fixed sleep).
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/HttpClientOptions.h"
#include "engine/Net/TempFolder.h"

namespace pdtest {

// A test authority and a certificate for 127.0.0.1 / localhost signed by it,
// written as PEM files into a temporary folder.
class TestCertificates {
 public:
  TestCertificates() {
    EVP_PKEY* caKey = NewKey();
    EVP_PKEY* serverKey = NewKey();
    X509* ca = NewCertificate(caKey, nullptr, caKey, "Pantrydash Test Authority", true);
    X509* server = NewCertificate(serverKey, ca, caKey, "127.0.0.1", false);
    WriteCertificate(ca, CaFile());
    WriteCertificate(server, ServerCertFile());
    WriteKey(serverKey, ServerKeyFile());
    // A second, unrelated authority: trusting it does not help.
    EVP_PKEY* otherKey = NewKey();
    X509* other = NewCertificate(otherKey, nullptr, otherKey, "Unrelated Authority", true);
    WriteCertificate(other, OtherCaFile());
    X509_free(other);
    EVP_PKEY_free(otherKey);
    X509_free(server);
    X509_free(ca);
    EVP_PKEY_free(serverKey);
    EVP_PKEY_free(caKey);
  }
  std::string CaFile() const { return _folder.File("ca.pem"); }
  std::string OtherCaFile() const { return _folder.File("other-ca.pem"); }
  std::string ServerCertFile() const { return _folder.File("server.pem"); }
  std::string ServerKeyFile() const { return _folder.File("server.key"); }

 private:
  static EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    if (key == nullptr) throw std::runtime_error("key generation failed");
    return key;
  }
  static void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer != nullptr ? issuer : cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr) throw std::runtime_error("certificate extension failed");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  static X509* NewCertificate(EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, const char* commonName,
                              bool ca) {
    static std::atomic<long> serial{1};
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Pantrydash Tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : name);
    AddExtension(cert, nullptr, NID_subject_key_identifier, "hash");
    if (ca) {
      AddExtension(cert, issuer, NID_basic_constraints, "critical,CA:TRUE");
      AddExtension(cert, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
      AddExtension(cert, issuer, NID_basic_constraints, "critical,CA:FALSE");
      AddExtension(cert, issuer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
      AddExtension(cert, issuer, NID_ext_key_usage, "serverAuth");
      AddExtension(cert, issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
      AddExtension(cert, issuer, NID_authority_key_identifier, "keyid:always");
    }
    if (X509_sign(cert, issuerKey, EVP_sha256()) == 0) throw std::runtime_error("signing failed");
    return cert;
  }
  static void WriteCertificate(X509* cert, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    PEM_write_X509(file, cert);
    std::fclose(file);
  }
  static void WriteKey(EVP_PKEY* key, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
  }

  TempFolder _folder;
};

// An HTTPS server on 127.0.0.1 and a free port; handlers are added before Start.
class TestHttpsServer {
 public:
  explicit TestHttpsServer(const TestCertificates& certs)
      : _server(certs.ServerCertFile().c_str(), certs.ServerKeyFile().c_str()) {}
  ~TestHttpsServer() { Stop(); }

  httplib::SSLServer& Server() { return _server; }

  void Start() {
    if (!_server.is_valid()) throw std::runtime_error("test server certificate not accepted");
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("test server cannot bind");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // The socket listens already; wait until the accept loop runs so that
    // Stop() cannot miss it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!_server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  }
  void Stop() {
    if (_thread.joinable()) {
      _server.stop();
      _thread.join();
    }
  }
  int Port() const { return _port; }
  std::string Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
  }

 private:
  httplib::SSLServer _server;
  std::thread _thread;
  int _port = 0;
};

// A port on 127.0.0.1 where nothing listens.
inline int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  int port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

// Runs the main-thread queue until a condition holds. The dispatcher it
// hands out posts to the queue and wakes the pump.
class MainThreadPump {
 public:
  MainThreadPump() { engine::MainThreadQueue::Clear(); }
  ~MainThreadPump() { engine::MainThreadQueue::Clear(); }

  engine::HttpClientOptions::Dispatcher Dispatcher() {
    return [this](std::function<void()> callback) {
      engine::MainThreadQueue::Post(std::move(callback));
      {
        std::lock_guard lock(_mutex);
        ++_posted;
      }
      _wake.notify_all();
    };
  }

  // Waits for posts without running them.
  bool WaitWithoutRunning(const std::function<bool()>& done,
                          std::chrono::milliseconds bound = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + bound;
    std::unique_lock lock(_mutex);
    while (!done()) {
      uint64_t seen = _posted;
      if (!_wake.wait_until(lock, deadline, [&] { return _posted != seen; })) return done();
    }
    return true;
  }

  bool PumpUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds bound = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + bound;
    while (true) {
      engine::MainThreadQueue::RunPending();
      if (done()) return true;
      if (engine::MainThreadQueue::PendingCount() > 0) continue;
      if (std::chrono::steady_clock::now() >= deadline) {
        engine::MainThreadQueue::RunPending();
        return done();
      }
      // Woken by the next post; conditions that no post signals (a transfer
      // cancelled on the worker) are looked at again every few milliseconds.
      std::unique_lock lock(_mutex);
      auto slice = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(5));
      _wake.wait_until(lock, slice, [&] { return _posted != _seen; });
      _seen = _posted;
    }
  }

 private:
  std::mutex _mutex;
  std::condition_variable _wake;
  uint64_t _posted = 0;
  uint64_t _seen = 0;
};

// Every console line while alive.
// A client that trusts the test authority, delivers through the pump and
// gives up quickly on a server that stops sending, for tests that talk to a
// local server. A stopped server refuses at once; the handshake itself may
// take seconds on a loaded machine with the sanitizers, so connecting has time.
inline std::unique_ptr<engine::HttpClient> MakeQuickTestClient(const TestCertificates& certificates,
                                                               MainThreadPump& pump) {
  engine::HttpClientOptions options;
  options.extraCaFile = certificates.CaFile();
  options.dispatcher = pump.Dispatcher();
  options.connectTimeoutSeconds = 10;
  options.lowSpeedTimeSeconds = 1;
  return std::make_unique<engine::HttpClient>(options);
}

class ConsoleCapture {
 public:
  ConsoleCapture() {
    _id = engine::Console::AddLogCallback(
        [this](const std::string& text, const std::string& trace, engine::LogType) {
          std::lock_guard lock(_mutex);
          _lines.push_back(text + "\n" + trace);
        });
  }
  ~ConsoleCapture() { engine::Console::RemoveLogCallback(_id); }
  std::string All() const {
    std::lock_guard lock(_mutex);
    std::string all;
    for (const auto& line : _lines) all += line + "\n";
    return all;
  }
  size_t Count() const {
    std::lock_guard lock(_mutex);
    return _lines.size();
  }

 private:
  int _id = 0;
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace pdtest
