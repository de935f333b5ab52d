#pragma once
// The hosted services of tools/ for tests: started on 127.0.0.1 and a free
// port with the network tests' authority, a fixed clock (2026-01-05
// 09:00:00 UTC) and a test signing secret; their content is a copy of the
// build's hosted folder in a temporary folder (so a test may add files
// beside it), their database in another one, their log lines captured.
// Faults are set before or while the server runs. Stop() waits up to the
// keep-alive idle limit for the connections of HTTPS clients still alive.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "HostedServices/HostedServices.h"
#include "engine/Net/NetTestSupport.h"

namespace pdtest {

inline constexpr const char* kHostedTestSecret = "test-hosted-secret-40d2b7e1";
inline constexpr int64_t kHostedTestTime = 1767603600;  // 2026-01-05T09:00:00Z
inline constexpr const char* kHostedTestDate = "Mon, 05 Jan 2026 09:00:00 GMT";

inline TestCertificates& HostedCertificates() {
  static TestCertificates certificates;
  return certificates;
}

class HostedTestServer {
 public:
  struct Keys {
    std::string remoteConfigApiKey;
    std::string sheetsApiKey;
  };

  explicit HostedTestServer(Keys keys = {}) {
    std::filesystem::copy(PD_HOSTED_CONTENT, ContentFolder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    tools::HostedServices::Options options;
    options.certificateFile = HostedCertificates().ServerCertFile();
    options.keyFile = HostedCertificates().ServerKeyFile();
    options.folder = _state.Path().string();
    options.contentFolder = ContentFolder().string();
    options.fixedTime = kHostedTestTime;
    options.signingSecret = kHostedTestSecret;
    options.remoteConfigApiKey = std::move(keys.remoteConfigApiKey);
    options.sheetsApiKey = std::move(keys.sheetsApiKey);
    options.listener.keepAliveIdleSeconds = 1;
    options.log = [this](const std::string& line) {
      std::lock_guard lock(_mutex);
      _lines.push_back(line);
    };
    _server = std::make_unique<tools::HostedServices>(std::move(options));
  }
  ~HostedTestServer() { _server->Stop(); }

  bool Start() {
    std::string error;
    bool started = _server->Start(&error);
    if (!started) _lines.push_back("start failed: " + error);
    return started;
  }
  void Stop() { _server->Stop(); }
  void SetFaults(std::vector<tools::HostedFault> faults) { _server->SetFaults(std::move(faults)); }
  tools::HostedServices& Server() { return *_server; }
  std::string Url() const { return _server->Url(); }
  std::string Host() const { return _server->Host(); }
  // The copy of the build's hosted folder the server hands out, inside a
  // folder of its own.
  std::filesystem::path ContentFolder() const { return _content.Path() / "hosted"; }
  std::filesystem::path Beside() const { return _content.Path(); }
  std::string Log() const {
    std::lock_guard lock(_mutex);
    std::string all;
    for (const std::string& line : _lines) all += line + "\n";
    return all;
  }

 private:
  TempFolder _content;
  TempFolder _state;
  std::unique_ptr<tools::HostedServices> _server;
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace pdtest
