#pragma once
// Limits and trust settings of one HTTPS client.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AppConfig;

struct HttpClientOptions {
  // Posts a completion to the thread that runs game code. Default: the
  // engine's main-thread queue.
  using Dispatcher = std::function<void(std::function<void()>)>;
  // Strips credentials from an address or message before it leaves the client.
  using Redactor = std::function<std::string(std::string_view)>;

  double connectTimeoutSeconds = 15;
  // A transfer slower than lowSpeedBytesPerSecond for lowSpeedTimeSeconds
  // (whole seconds, at least 1) fails: a stalled server ends, a slow one that
  // keeps sending does not.
  long lowSpeedTimeSeconds = 30;
  long lowSpeedBytesPerSecond = 1;
  size_t maxBodyBytes = 100u * 1024u * 1024u;
  // PEM file of authorities trusted besides the system's.
  std::string extraCaFile;
  std::string userAgent = "Pantrydash";
  Dispatcher dispatcher;  // empty: MainThreadQueue::Post
  Redactor redactor;      // empty: AppConfig::RedactUrlQuery

  // The limits and the extra authorities of an app configuration, with its
  // secrets redacted from addresses and messages.
  static HttpClientOptions FromAppConfig(const AppConfig& config);
};

}  // namespace engine
