#pragma once
// What a play-bot run did, level by level: one entry per level played (its
// last attempt), logged as one line when the level ends and written as a
// JSON file at the end of the run, with the level clock of the whole run
// (every attempt, the waits between levels and a level cut short included).
// A run is good only when every level was won and nothing failed.
//
//   BotRunReport report;
//   report.Add(entry);                     // logs "Bot level 6 3-1 HotdogsMeatballs won ..."
//   report.WriteFile("r.json", failure);   // false (logged) when the file cannot be written
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class BotRunReport {
 public:
  struct Level {
    int index = 0;
    std::string label;  // "{Number}-{SubIndex}"
    std::string kind;   // the restaurant kind's name
    bool won = false;
    int attempts = 0;
    int goalReached = 0;
    int goalTarget = 0;
    int coinsWon = 0;
    double levelClockSeconds = 0.0;  // forced fixed ticks x fixed step
    int64_t frames = 0;
  };

  // Keeps the entry and logs its line.
  void Add(const Level& level);
  const std::vector<Level>& Levels() const { return _levels; }
  // The whole run's level clock (the bot clock's forced ticks x fixed step).
  void SetRunLevelClockSeconds(double seconds) { _runLevelClockSeconds = seconds; }
  // The whole run's time on the machine (the one field two runs differ in).
  void SetRunWallSeconds(double seconds) { _runWallSeconds = seconds; }

  static std::string Line(const Level& level);
  // {"levels":[...],"won":N,"lost":N,"failure":"...","runLevelClockSeconds":"S",
  // "runWallSeconds":"W"}: the same text for the same run but for its wall time.
  std::string ToJson(const std::string& failure) const;
  bool WriteFile(const std::string& path, const std::string& failure) const;

  bool AllWon() const;

 private:
  std::vector<Level> _levels;
  double _runLevelClockSeconds = 0.0;
  double _runWallSeconds = 0.0;
};

}  // namespace game
