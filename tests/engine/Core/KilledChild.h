#pragma once
// A child process for crash tests: forked with a pipe whose writing end it
// reports through, then killed with SIGKILL at a moment the test picks.
//
//   pdtest::KilledChild child([&](int reportFd) { WriteForever(reportFd); });
//   ... read child.ReportFd() ...
//   ASSERT_TRUE(child.Kill());   // false when it had ended by itself
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace pdtest {

class KilledChild {
 public:
  // `body` runs in the child and must never return.
  explicit KilledChild(const std::function<void(int reportFd)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    _pid = ::fork();
    if (_pid == 0) {
      ::close(fds[0]);
      body(fds[1]);
      ::_exit(99);
    }
    ::close(fds[1]);
    _reportFd = fds[0];
  }
  ~KilledChild() {
    Kill();
    if (_reportFd >= 0) ::close(_reportFd);
  }
  KilledChild(const KilledChild&) = delete;
  KilledChild& operator=(const KilledChild&) = delete;

  bool Started() const { return _pid > 0 && _reportFd >= 0; }
  int ReportFd() const { return _reportFd; }
  // SIGKILL and wait; true when the child died of it.
  bool Kill() {
    if (_pid <= 0) return false;
    ::kill(_pid, SIGKILL);
    int status = 0;
    bool reaped = ::waitpid(_pid, &status, 0) == _pid;
    _pid = -1;
    return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t _pid = -1;
  int _reportFd = -1;
};

}  // namespace pdtest
