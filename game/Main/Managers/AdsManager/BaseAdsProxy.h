#pragma once
// Keeps one ad of one unit loaded: loads at start, again after every show,
// and after a failed load waits 2, 4, 8, 16, 32, then 64 s of game time for
// each further failure (a successful load starts the sequence over).
// Events of other units are ignored.
#include <string>

#include "Main/Core/IDisposable.h"
#include "Main/Core/TimerDelayer.h"

namespace game {

class Timer;

class BaseAdsProxy : public virtual IDisposable {
 public:
  static constexpr int kMaxRetryPower = 6;

  BaseAdsProxy(Timer* timer, std::string key) : _timer(timer), _key(std::move(key)) {}
  ~BaseAdsProxy() override;

  virtual void Initialize();
  void Dispose() override;
  virtual bool IsAdReady() const { return false; }
  virtual void OnAdLoadedEvent(const std::string& unit);
  virtual void OnAdLoadFailedEvent(const std::string& unit);
  virtual void OnAdHiddenEvent(const std::string& unit);
  virtual void OnAdFailedToDisplayEvent(const std::string& unit);
  virtual void LoadAd(const std::string& unit) { (void)unit; }

  const std::string& Key() const { return _key; }
  int RetryAttempt() const { return _retryAttempt; }

 private:
  void OnTick();

  Timer* _timer = nullptr;
  TimerDelayer _timerDelayer;
  std::string _key;
  int _retryAttempt = 0;
  bool _subscribed = false;
};

}  // namespace game
