#pragma once
// One printable value of an argument-list log line (Log::Info({...})), and the
// composite formatting of such lists: "{index[,alignment][:format]}" with
// "{{" and "}}" for literal braces.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/EnumNames.h"

namespace game {

class LogArg {
 public:
  enum class Kind { Null, Text, Integer, Unsigned, Real, Boolean, Char, Enum };

  LogArg() = default;
  LogArg(std::nullptr_t) {}  // NOLINT: implicit on purpose (all constructors are)
  LogArg(const char* text);  // NOLINT
  LogArg(std::string text);  // NOLINT
  LogArg(std::string_view text) : LogArg(std::string(text)) {}  // NOLINT
  LogArg(bool value);                                           // NOLINT
  LogArg(char value);                                           // NOLINT
  template <std::signed_integral T>
  requires(!std::same_as<T, char>) LogArg(T value)
      : _kind(Kind::Integer), _integer(static_cast<int64_t>(value)) {}  // NOLINT
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) LogArg(T value)
      : _kind(Kind::Unsigned), _unsigned(static_cast<uint64_t>(value)) {}  // NOLINT
  template <std::floating_point T>
  LogArg(T value)  // NOLINT
      : _kind(Kind::Real), _real(static_cast<double>(value)), _single(std::same_as<T, float>) {}
  LogArg(engine::EnumValue value);  // NOLINT
  template <engine::NamedEnum E>
  LogArg(E value) : LogArg(engine::EnumValue(value)) {}  // NOLINT

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsText() const { return _kind == Kind::Text; }
  // The ordinary text form: texts as they are, numbers in the invariant
  // culture's shortest form, "True"/"False", enum member names, "" for null.
  std::string ToString() const;
  // With a format specifier: "D<n>", "F<n>", "N<n>", "X<n>" for numbers;
  // anything else gives ToString(). Empty optional when the specifier does
  // not apply.
  std::optional<std::string> ToString(std::string_view format) const;

  // Formats `format` with `args`; empty optional when the format is broken
  // (unmatched brace, bad index, index past the list).
  static std::optional<std::string> FormatComposite(std::string_view format, std::span<const LogArg> args);
  // The text of an argument list: with more than one value and a first value
  // that is a text holding "{", that text formats the rest; otherwise every
  // value is formatted by "{0},{1},...". A broken format gives the format
  // text itself.
  static std::string FormatList(std::span<const LogArg> args);

 private:
  Kind _kind = Kind::Null;
  std::string _text;
  int64_t _integer = 0;
  uint64_t _unsigned = 0;
  double _real = 0.0;
  bool _single = false;  // printed with a float's precision
};

using LogArgs = std::vector<LogArg>;

}  // namespace game
