#pragma once
// A scripted misbehaviour of the hosted services, for tests: applied to
// every request whose path starts with `path`.
#include <optional>
#include <string>

namespace tools {

struct HostedFault {
  std::string path;                 // decoded request path prefix, e.g. "/time"
  int status = 0;                   // non-zero: this status (and a short text) instead of the answer
  bool truncate = false;            // only the first half of the answer's body
  bool corrupt = false;             // the answer's middle byte flipped
  std::optional<std::string> date;  // this Date header text instead of the clock's
};

}  // namespace tools
