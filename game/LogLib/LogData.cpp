/*
 * Turns a log payload into text by visiting its variant, with one compile-time branch for each
 * alternative.
 */
#include "LogLib/LogData.h"

#include <type_traits>

namespace game {

std::string LogData::PayloadText(const LogPayload& payload, engine::DateTime time) {
  return std::visit(
      [time](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<T, ExceptionRecord>) {
          return value.ToString();
        } else if constexpr (std::is_same_v<T, std::shared_ptr<const ILogger>>) {
          // A null pointer gives an empty text, like no payload.
          return value ? value->GetLog(time) : std::string();
        } else {
          // LogArgs is the one alternative left here, so a new one needs its own branch above.
          return LogArg::FormatList(value);
        }
      },
      payload);
}

}  // namespace game
