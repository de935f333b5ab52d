#pragma once
// A dotted app version of two to four parts ("1.0", "1.4.2", "2.0.1.7"),
// each a whole number of 0 or more. Versions compare part by part; a missing
// part is lower than any present one, so 1.0 < 1.0.0.
//
//   if (Version::Parse(versions.ForceVersion) > Version::Parse(Device::AppVersion())) ...
#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace game {

class Version {
 public:
  // std::invalid_argument for an empty text, fewer than two or more than
  // four parts, or a part that is not a whole number in the int range.
  static Version Parse(std::string_view text);

  int Major() const { return _parts[0]; }
  int Minor() const { return _parts[1]; }
  // -1 when absent.
  int Build() const { return _parts[2]; }
  int Revision() const { return _parts[3]; }

  // The parts joined by "." ("01.2" reads back as "1.2").
  std::string ToString() const;

  auto operator<=>(const Version&) const = default;

 private:
  std::array<int, 4> _parts{0, 0, -1, -1};
};

}  // namespace game
