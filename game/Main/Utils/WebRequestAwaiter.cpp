/*
 * Ties one HTTP operation to one stored continuation. Send starts the operation and its callback
 * leads to Complete, which keeps the response and runs the continuation; the completed and
 * cancelled flags decide whether a late call still has an effect.
 */
#include "Main/Utils/WebRequestAwaiter.h"

#include <utility>

#include "engine/Net/HttpClient.h"
#include "engine/Net/HttpOperation.h"

namespace game {

std::shared_ptr<WebRequestAwaiter> WebRequestAwaiter::Send(engine::HttpClient* client,
                                                           engine::HttpRequest request) {
  std::shared_ptr<WebRequestAwaiter> awaiter(new WebRequestAwaiter());
  // A weak pointer, so a running request does not keep the awaiter alive; dropping the last owner
  // reaches the destructor, which cancels.
  std::weak_ptr<WebRequestAwaiter> weak = awaiter;
  engine::HttpClient& http = client != nullptr ? *client : engine::HttpClient::Shared();
  awaiter->_operation = http.Send(std::move(request), [weak](engine::HttpResponse response) {
    if (auto self = weak.lock()) self->Complete(std::move(response));
  });
  return awaiter;
}

WebRequestAwaiter::~WebRequestAwaiter() {
  if (_operation) _operation->Cancel();
}

void WebRequestAwaiter::OnCompleted(std::function<void()> continuation) {
  if (_cancelled) return;
  if (_completed) {
    if (continuation) continuation();
    return;
  }
  _continuation = std::move(continuation);
}

void WebRequestAwaiter::Cancel() {
  // Set before the operation is stopped, so a completion that still arrives is ignored by
  // Complete.
  _cancelled = true;
  _continuation = nullptr;
  if (_operation && !_completed) _operation->Cancel();
}

void WebRequestAwaiter::Complete(engine::HttpResponse response) {
  if (_cancelled || _completed) return;
  const auto self = shared_from_this();  // the continuation may drop the last owner
  _response = std::move(response);
  _completed = true;
  _operation.reset();
  // Moved to a local first, so the member is already empty if the continuation calls back into
  // this object.
  std::function<void()> continuation = std::move(_continuation);
  _continuation = nullptr;
  if (continuation) continuation();
}

}  // namespace game
