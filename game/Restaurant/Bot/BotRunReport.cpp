/*
 * Gathers a run's level entries and turns them into log lines and one JSON text. Add stores an
 * entry and logs it through Line; ToJson later reads the same stored entries together with the two
 * run times, which have to be set before it is called. WriteFile puts that text on disk, and
 * AllWon judges the stored entries alone, without looking at any failure text.
 */
#include "Restaurant/Bot/BotRunReport.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Core/Console.h"

namespace game {

namespace {

std::string Seconds(double seconds) {
  // Fixed two decimals make equal values print alike: 12.3456 becomes "12.35" and 3 becomes
  // "3.00".
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

}  // namespace

void BotRunReport::Add(const Level& level) {
  _levels.push_back(level);
  engine::Console::Log(Line(level));
}

std::string BotRunReport::Line(const Level& level) {
  return "Bot level " + std::to_string(level.index) + " " + level.label + " " + level.kind + " " +
         (level.won ? "won" : "lost") + " attempts " + std::to_string(level.attempts) + " goal " +
         std::to_string(level.goalReached) + "/" + std::to_string(level.goalTarget) + " coins " +
         std::to_string(level.coinsWon) + " level clock " + Seconds(level.levelClockSeconds) + " s frames " +
         std::to_string(level.frames);
}

std::string BotRunReport::ToJson(const std::string& failure) const {
  // The ordered JSON type keeps keys in the order they are inserted, so the order of the
  // assignments below is the order in the file.
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  int won = 0;
  for (const Level& level : _levels) {
    if (level.won) ++won;
    nlohmann::ordered_json entry;
    entry["index"] = level.index;
    entry["level"] = level.label;
    entry["kind"] = level.kind;
    entry["result"] = level.won ? "won" : "lost";
    entry["attempts"] = level.attempts;
    entry["goalReached"] = level.goalReached;
    entry["goalTarget"] = level.goalTarget;
    entry["coinsWon"] = level.coinsWon;
    // In whole fixed steps' text, so two runs write the same bytes.
    entry["levelClockSeconds"] = Seconds(level.levelClockSeconds);
    entry["frames"] = level.frames;
    levels.push_back(std::move(entry));
  }
  nlohmann::ordered_json root;
  root["levels"] = std::move(levels);
  root["won"] = won;
  root["lost"] = static_cast<int>(_levels.size()) - won;
  root["failure"] = failure;
  root["runLevelClockSeconds"] = Seconds(_runLevelClockSeconds);
  root["runWallSeconds"] = Seconds(_runWallSeconds);
  return root.dump(2) + "\n";
}

bool BotRunReport::WriteFile(const std::string& path, const std::string& failure) const {
  // Binary mode keeps "\n" as a single byte on every platform.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << ToJson(failure);
  // Closing flushes the buffer, so the test below sees a failed write as well as a failed open.
  out.close();
  if (!out) {
    engine::Console::Error("The bot cannot write its report to " + path);
    return false;
  }
  return true;
}

bool BotRunReport::AllWon() const {
  for (const Level& level : _levels) {
    if (!level.won) return false;
  }
  return true;
}

}  // namespace game
