#pragma once
// The developer tools' load hook (development builds only; the app calls it
// with the plug-ins' hooks, before the first scene). With the device's
// development flag off it adds nothing. Otherwise it hands the game's
// recorder seams to the input recorder and, whenever "Main" loads, adds the
// root "Console" (ConsoleActivator, FPSDisplay) and the command receiver on
// "Controller".
//
//   game::DevTools::DevToolsModule::Load();
//   game::DevTools::DevToolsModule::SaveAllLogs("run.txt");   // --record, at quit
#include <string>

namespace game::DevTools {

class DevToolsModule {
 public:
  static void Load();
  // Takes the hook and the scene listener away again (tests).
  static void Unload();
  static bool IsLoaded();
  // Writes the console's log file text (with the recording) to the path;
  // false when there is no console or the file cannot be written (logged).
  static bool SaveAllLogs(const std::string& path);
};

}  // namespace game::DevTools
