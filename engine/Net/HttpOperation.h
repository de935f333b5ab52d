#pragma once
// The handle of a request in flight, shared by the caller and the client.
// Progress can be read on any thread; Cancel() stops the transfer and makes
// sure the request's callback never runs (also when its completion is
// already waiting in the main-thread queue).
#include <atomic>
#include <cstdint>

namespace engine {

class HttpOperation {
 public:
  enum class State { Running = 0, Done = 1, Cancelled = 2 };

  // 0..1 over the body when its length is known, else 0 until done.
  float Progress() const;
  uint64_t BytesReceived() const { return _received.load(); }
  uint64_t BytesExpected() const { return _expected.load(); }  // 0 when unknown

  bool IsDone() const { return _state.load() == State::Done; }
  bool IsCancelled() const { return _state.load() == State::Cancelled; }
  bool IsRunning() const { return _state.load() == State::Running; }
  void Cancel();

  // Used by the client.
  void SetTransferred(uint64_t received, uint64_t expected) {
    _received.store(received);
    _expected.store(expected);
  }
  // Running -> Done; false when the operation was cancelled meanwhile.
  bool MarkDone();

 private:
  std::atomic<State> _state{State::Running};
  std::atomic<uint64_t> _received{0};
  std::atomic<uint64_t> _expected{0};
};

}  // namespace engine
