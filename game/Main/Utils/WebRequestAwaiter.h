#pragma once
// Waits for one HTTPS request so that a download can be written as "send,
// then continue when it is done":
//
//   _awaiter = WebRequestAwaiter::Send(client, engine::HttpRequest::Get(url));
//   _awaiter->OnCompleted([this] { OnDownloaded(_awaiter->Response()); });
//
// The awaiter hooks the request's completion when it is made; IsCompleted is
// the request's done flag; OnCompleted stores the continuation (one; a later
// call replaces it), which runs on the main thread when the request
// completes (at once when it has completed already); nothing runs when none
// is stored. GetResult returns nothing: the caller reads Response(). Cancel
// (and the destructor) stop the request: the continuation never runs.
// Main thread only.
#include <functional>
#include <memory>

#include "engine/Net/HttpRequest.h"
#include "engine/Net/HttpResponse.h"

namespace engine {
class HttpClient;
class HttpOperation;
}  // namespace engine

namespace game {

class WebRequestAwaiter : public std::enable_shared_from_this<WebRequestAwaiter> {
 public:
  // Sends the request with `client` (null: the shared client).
  static std::shared_ptr<WebRequestAwaiter> Send(engine::HttpClient* client, engine::HttpRequest request);

  WebRequestAwaiter(const WebRequestAwaiter&) = delete;
  WebRequestAwaiter& operator=(const WebRequestAwaiter&) = delete;
  ~WebRequestAwaiter();

  bool IsCompleted() const { return _completed; }
  void OnCompleted(std::function<void()> continuation);
  void GetResult() const {}
  // The answer; meaningful once completed.
  const engine::HttpResponse& Response() const { return _response; }
  // Stops the request; the continuation is dropped and never runs.
  void Cancel();
  bool IsCancelled() const { return _cancelled; }

 private:
  WebRequestAwaiter() = default;
  void Complete(engine::HttpResponse response);

  std::shared_ptr<engine::HttpOperation> _operation;
  std::function<void()> _continuation;
  engine::HttpResponse _response;
  bool _completed = false;
  bool _cancelled = false;
};

}  // namespace game
