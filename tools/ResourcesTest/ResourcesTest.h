// Project checks over the game's own files, run by CTest through
// pd_resources_test:
//
//   CheckTutorial(gameFolder)      every source file under game/ that includes a
//                                  header of the tutorial module outside
//                                  game/Tutorial/, or parses a float by the C
//                                  locale's rules (atof, strtod, strtof, strtold,
//                                  std::stof, std::stod, std::stold, sscanf;
//                                  StringUtil::ParseFloat is the way), logs
//                                  "Found tutorial or float.parse usage in " + its path;
//                                  three files of the hint module are exempt.
//   CheckMissingAssets(dataFolder) every nested "template" name and every asset
//                                  field ("sprite", "font", "material", "clip")
//                                  of the data's scenes and view templates that
//                                  names no shipped file is logged.
//   CheckPopups()                  clears IsHaveErrors and checks nothing.
//
// The files are cut into chunks of 100 consecutive paths, each read by its
// own worker task with its own result; the results are read after every
// task has finished. A check's outcome is IsHaveErrors (false when it
// starts) and its error lines on the engine log.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tools {

class ResourcesTest {
 public:
  static constexpr size_t kChunkSize = 100;
  static constexpr const char* kTutorialError = "Found tutorial or float.parse usage in ";

  // An asset use ("sprite:Sprites/UI/Panel", "template:Shop/ShopItem") and the
  // files that name it, in path order.
  using AssetUses = std::map<std::string, std::vector<std::string>>;

  static inline bool IsHaveErrors = false;

  static void CheckPopups();
  static void CheckMissingAssets(const std::string& dataFolder);
  static void CheckTutorial(const std::string& gameFolder);

  // One chunk of the asset scan: the uses of paths[start, end) into `uses`.
  static void ReadData(size_t start, size_t end, const std::vector<std::string>& paths, AssetUses& uses);
  // One chunk of the source scan: the paths of [start, end) that break a rule
  // into `found`; `gameFolder` is what the paths are under.
  static void ReadTutorialData(size_t start, size_t end, const std::vector<std::string>& paths,
                               const std::string& gameFolder, std::set<std::string>& found);

  // Sets IsHaveErrors when `condition` is false; the text is not used.
  static void Assert(bool condition, const std::string& error);

  // The [start, end) chunks of `count` paths, 100 at a time.
  static std::vector<std::pair<size_t, size_t>> Chunks(size_t count);
  // A source path (relative to game/, "/" separated) allowed to break the rules.
  static bool IsExempt(const std::string& relative);
  // What a source text breaks: a tutorial include, a locale-dependent float
  // parse (comments and string literals are not code).
  static bool HasTutorialInclude(const std::string& text);
  static bool HasLocaleFloatParse(const std::string& text);
};

}  // namespace tools
