/*
 * Builds one record from a config row by cell position: the tournament id and type, the bot range
 * from cell 2, then five plain integers from cells 3 to 7.
 */
#include "Main/Config/TournamentBotsProgressInfo.h"

#include <string>

namespace game {

TournamentBotsProgressInfo TournamentBotsProgressInfo::Parse(const ConfigRow& values) {
  using C = ConfigCells;
  TournamentBotsProgressInfo info;
  info.TournamentId = C::Int(values, 0);
  info.TournamentType = C::Strict<game::TournamentType>(values, 1);
  const std::string& bots = C::Cell(values, 2);
  size_t dash = bots.find('-');
  if (dash != std::string::npos) {
    // A second dash ends the last number: in "3-7-9" dash is 1 and next is 3, so the 3 - 1 - 1 = 1
    // character between them gives 7 and the rest is ignored.
    size_t next = bots.find('-', dash + 1);
    std::string_view text(bots);
    info.FromBotNumber = C::ParseInt(text.substr(0, dash));
    info.ToBotNumber =
        C::ParseInt(text.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1));
  } else {
    info.FromBotNumber = info.ToBotNumber = C::ParseInt(bots);
  }
  info.MinRandomTimeToNextCup = C::Int(values, 3);
  info.MaxRandomTimeToNextCup = C::Int(values, 4);
  info.MinStartCups = C::Int(values, 5);
  info.MaxStartCups = C::Int(values, 6);
  info.BotsWithRealAvatars = C::Int(values, 7);
  return info;
}

}  // namespace game
