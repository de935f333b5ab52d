#pragma once
// The engine's HTTPS client (libcurl).
//
// Requests run on one worker thread of the client (curl multi); each
// completion is handed to the main thread through the dispatcher (by default
// the main-thread queue, run by the frame loop), so callbacks run with the
// game code and need no lock. A response with an error status still carries
// its status, headers and body.
//
// Server certificates are always verified (peer and host name) against the
// system's authorities plus the extra authority file of the options; there is
// no switch to turn the check off.
//
//   auto op = client.Send(HttpRequest::Get(url), [](HttpResponse response) {
//     if (!response.Ok()) Console::Warning(response.Describe());
//   });
//   op->Progress();  // each frame, if wanted
//   op->Cancel();    // the callback will not run
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Net/HttpClientOptions.h"
#include "engine/Net/HttpHeaders.h"
#include "engine/Net/HttpOperation.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Net/HttpResponse.h"

namespace engine {

class HttpClient {
 public:
  using Callback = std::function<void(HttpResponse response)>;

  explicit HttpClient(HttpClientOptions options);
  // Options from the current app configuration.
  HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  // Ends every transfer in flight; their callbacks never run.
  ~HttpClient();

  // Thread-safe. The callback runs through the dispatcher unless the
  // operation is cancelled first.
  std::shared_ptr<HttpOperation> Send(HttpRequest request, Callback onComplete);
  std::shared_ptr<HttpOperation> Get(std::string url, Callback onComplete);
  std::shared_ptr<HttpOperation> Post(std::string url, std::vector<uint8_t> body, HttpHeaders headers,
                                      Callback onComplete);

  const HttpClientOptions& Options() const { return _options; }
  // Requests handed to the worker and not finished yet.
  size_t InFlight() const;

  // The process-wide client, made from the app configuration on first use.
  static HttpClient& Shared();
  // Drops the shared client (tests, or after the app configuration changed).
  static void ResetShared();

  // One request on the worker (internal).
  struct Transfer;

 private:
  void Run();
  void Start(Transfer& transfer);
  void Finish(std::unique_ptr<Transfer> transfer, int curlCode);
  std::string Redact(std::string_view text) const;

  HttpClientOptions _options;
  std::string _caBundle;  // system + extra authorities, when extra ones are set
  void* _multi = nullptr;
  mutable std::mutex _mutex;
  std::deque<std::unique_ptr<Transfer>> _incoming;
  std::vector<std::unique_ptr<Transfer>> _active;  // worker thread only
  size_t _inFlight = 0;                            // guarded by _mutex
  bool _stop = false;
  std::thread _worker;
};

}  // namespace engine
