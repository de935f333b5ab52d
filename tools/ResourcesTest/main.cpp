// The project checks of ResourcesTest as a command for CTest:
//   pd_resources_test CheckTutorial <game folder>
//   pd_resources_test CheckMissingAssets <data folder>
//   pd_resources_test CheckPopups
// Exit code 1 when the check found errors (each on its own line), 2 on bad usage.
#include <cstdio>
#include <string>

#include "ResourcesTest.h"
#include "engine/Core/Console.h"

int main(int argc, char** argv) {
  const std::string check = argc >= 2 ? argv[1] : "";
  const bool needsFolder = check == "CheckTutorial" || check == "CheckMissingAssets";
  if ((needsFolder && argc != 3) || (!needsFolder && check != "CheckPopups")) {
    std::fprintf(stderr,
                 "usage: %s CheckTutorial <game folder> | CheckMissingAssets <data folder> | CheckPopups\n",
                 argv[0]);
    return 2;
  }
  engine::Console::SetPrintEnabled(true);
  if (check == "CheckTutorial") tools::ResourcesTest::CheckTutorial(argv[2]);
  if (check == "CheckMissingAssets") tools::ResourcesTest::CheckMissingAssets(argv[2]);
  if (check == "CheckPopups") tools::ResourcesTest::CheckPopups();
  std::printf("%s: %s\n", check.c_str(), tools::ResourcesTest::IsHaveErrors ? "errors found" : "no errors");
  return tools::ResourcesTest::IsHaveErrors ? 1 : 0;
}
