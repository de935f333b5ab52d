#pragma once
// What the app needs of a bot that plays the game on its own (--bot): where
// its report goes, that it quits the app at its end, and how it ended.
//
//   IBotRun* bot = BotModes::Add("speedup", *object);
//   bot->SetReportFile("r.json");
//   bot->SetQuitWhenDone(true);
//   ... the frame loop runs ...
//   bot->EndNow();              // a run cut short still writes its report
//   return bot->ExitCode();     // 0 only for a good run
#include <string>

namespace game {

class IBotRun {
 public:
  virtual ~IBotRun() = default;
  // Where the run's report is written at its end (none when empty).
  virtual void SetReportFile(std::string path) = 0;
  // Quit the app when the run ends.
  virtual void SetQuitWhenDone(bool quit) = 0;
  virtual bool Finished() const = 0;
  // Ends the run now when it has not ended (a cut-short run fails).
  virtual void EndNow() = 0;
  // 0 when the run reached its end with every level won and nothing failed.
  virtual int ExitCode() const = 0;
};

}  // namespace game
