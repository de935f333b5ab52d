#pragma once
// The two time texts of the hosted services: the ISO-8601 instant a run is
// fixed to ("2026-01-05T09:00:00Z", UTC only) and the HTTP Date header
// ("Mon, 05 Jan 2026 09:00:00 GMT").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

class HttpDate {
 public:
  // Seconds since 1970-01-01 UTC of "YYYY-MM-DDTHH:MM:SSZ"; nothing for any
  // other text or an impossible date.
  static std::optional<int64_t> ParseIso8601(std::string_view text);
  // The Date header text of an instant.
  static std::string Format(int64_t unixSeconds);
  // Seconds since 1970-01-01 UTC on the system clock.
  static int64_t Now();
};

}  // namespace tools
