/*
 * Turns the GUID text of a profile id into a 64-bit number by reordering its hex groups.
 */
#include "Main/Managers/PlayerProfileManager/PlayerModel.h"

#include <charconv>

#include "Main/Managers/DataManager/Guid.h"

namespace game {

std::optional<uint64_t> PlayerModel::GetPlayerId() const {
  if (!Guid::IsWellFormed(UserId)) return std::nullopt;
  // "aaaaaaaa-bbbb-cccc-...": the number is 0xccccbbbbaaaaaaaa.
  const std::string digits = UserId.substr(14, 4) + UserId.substr(9, 4) + UserId.substr(0, 8);
  uint64_t id = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id, 16);
  // std::from_chars stops quietly at the first character that is not a hex digit, so reaching the
  // end is checked as well.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

}  // namespace game
