/*
 * Scans a folder tree for broken rules and reports them through one flag and the engine's error
 * log. Both folder checks share a shape: list and sort the paths, cut them into chunks, start one
 * async task per chunk, then collect the results in chunk order. The tasks write only to their own
 * result slot, while IsHaveErrors and the log are touched by the calling thread, so no lock is
 * needed. The asset check merges its slots into one map before it looks any name up, which lets a
 * missing asset be logged once with every file that names it.
 */
#include "ResourcesTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// Under game/TutorialHint/ (any extension).
const char* const kExempt[] = {"TutorialHint/TutorialHintStep", "TutorialHint/TutorialHintManager",
                               "TutorialHint/Action/BoosterHelpLoseAction"};
// Each key doubles as the kind that Shipped branches on. A field added here needs its own branch
// there, or its names are looked up as audio clips.
const char* const kAssetFields[] = {"sprite", "font", "material", "clip"};

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The size test comes first because the subtraction is unsigned and would wrap for a string
  // shorter than the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  // For an empty file this insertion sets only the stream's fail bit, and the result is an empty
  // string, not an error.
  text << in.rdbuf();
  return text.str();
}

// The text with comments and string and character literals blanked out.
std::string CodeOnly(const std::string& text) {
  // Starts as all spaces and only code characters are copied in, so offsets match the source and
  // the words on either side of a removed comment stay apart.
  std::string out(text.size(), ' ');
  enum { Code, Line, Block, String, Char } state = Code;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == '/' && next == '/') {
          state = Line;
        } else if (c == '/' && next == '*') {
          state = Block;
          ++i;
        } else if (c == '"') {
          state = String;
        } else if (c == '\'') {
          state = Char;
        } else {
          out[i] = c;
        }
        break;
      case Line:
        if (c == '\n') {
          out[i] = c;
          state = Code;
        }
        break;
      case Block:
        if (c == '*' && next == '/') {
          state = Code;
          ++i;
        }
        break;
      case String:
      case Char:
        if (c == '\\') {
          // Skips the escaped character, so the quote in \" does not end the literal.
          ++i;
        } else if ((state == String && c == '"') || (state == Char && c == '\'')) {
          state = Code;
        } else if (c == '\n') {
          state = Code;  // an unterminated literal ends with its line
        }
        break;
    }
  }
  return out;
}

// Every use under a JSON value: nested "template" names (the file's own
// top-level "template" marker is a number) and asset fields.
void CollectUses(const nlohmann::json& value, const std::string& file, ResourcesTest::AssetUses& uses) {
  if (value.is_array()) {
    for (const auto& item : value) CollectUses(item, file, uses);
    return;
  }
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it->is_string() && !it->get_ref<const std::string&>().empty()) {
      const std::string& key = it.key();
      const bool field = key == "template" || std::find(std::begin(kAssetFields), std::end(kAssetFields),
                                                        key) != std::end(kAssetFields);
      if (field) {
        // A sprite named "UI/Panel" is filed under "sprite:UI/Panel". One file's uses are
        // collected in a single pass, so comparing with the last entry is enough to list a file
        // once however often it repeats the name.
        auto& files = uses[key + ":" + it->get<std::string>()];
        if (files.empty() || files.back() != file) files.push_back(file);
      }
    }
    CollectUses(*it, file, uses);
  }
}

bool Shipped(const std::string& kind, const std::string& name) {
  if (kind == "template") return engine::Resources::Exists(name, engine::AssetKind::Template);
  if (kind == "sprite") return engine::Resources::Exists(name, engine::AssetKind::Sprite);
  if (kind == "font") return engine::Resources::Exists(name, engine::AssetKind::Font);
  if (kind == "material") return engine::Resources::Exists(name, engine::AssetKind::Material);
  return engine::AudioClip::Exists(name);
}

}  // namespace

void ResourcesTest::CheckPopups() {
  IsHaveErrors = false;
}

void ResourcesTest::Assert(bool condition, const std::string&) {
  if (!condition) IsHaveErrors = true;
}

std::vector<std::pair<size_t, size_t>> ResourcesTest::Chunks(size_t count) {
  std::vector<std::pair<size_t, size_t>> chunks;
  // 250 paths give [0,100), [100,200) and [200,250); a count of zero gives no chunk and so no
  // task.
  for (size_t start = 0; start < count; start += kChunkSize)
    chunks.emplace_back(start, std::min(start + kChunkSize, count));
  return chunks;
}

bool ResourcesTest::IsExempt(const std::string& relative) {
  const fs::path path(relative);
  // Drops the extension but keeps the folder: "TutorialHint/TutorialHintStep.cpp" and its ".h"
  // both become "TutorialHint/TutorialHintStep".
  const std::string stem = (path.parent_path() / path.stem()).generic_string();
  return std::find(std::begin(kExempt), std::end(kExempt), stem) != std::end(kExempt);
}

bool ResourcesTest::HasTutorialInclude(const std::string& text) {
  // An include at the start of a line, so a commented-out one is none.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') continue;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
    // Blanks are allowed around the "#" and after "include". The path must begin with "Tutorial/"
    // including the slash, so a "TutorialHint/" header does not match.
    i = line.find_first_not_of(" \t", i + 7);
    if (i != std::string::npos && (line[i] == '"' || line[i] == '<') &&
        line.compare(i + 1, 9, "Tutorial/") == 0)
      return true;
  }
  return false;
}

bool ResourcesTest::HasLocaleFloatParse(const std::string& text) {
  static const char* const kParsers[] = {"atof",   "strtod", "strtof", "strtold",
                                         "sscanf", "stof",   "stod",   "stold"};
  const std::string code = CodeOnly(text);
  const auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (const char* parser : kParsers) {
    const std::string name(parser);
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
      // Rejects a name that is only the tail of a longer one, such as "vsscanf", while "std::stof"
      // passes because a colon is no identifier character.
      if (at > 0 && identifier(code[at - 1])) continue;
      // Only a call counts: the next character after blanks and line breaks must be "(". A comment
      // in between has already become spaces.
      const size_t next = code.find_first_not_of(" \t\r\n", at + name.size());
      if (next != std::string::npos && code[next] == '(') return true;
    }
  }
  return false;
}

void ResourcesTest::ReadData(size_t start, size_t end, const std::vector<std::string>& paths,
                             AssetUses& uses) {
  for (size_t i = start; i < end; ++i) {
    const nlohmann::json json = nlohmann::json::parse(ReadWhole(paths[i]), nullptr, false);
    // Parsing runs with exceptions off, so this throw can name the file. It ends the chunk: later
    // paths in it are not read, but uses already collected stay in the result.
    if (json.is_discarded()) throw std::runtime_error(paths[i] + " is no JSON");
    CollectUses(json, paths[i], uses);
  }
}

void ResourcesTest::ReadTutorialData(size_t start, size_t end, const std::vector<std::string>& paths,
                                     const std::string& gameFolder, std::set<std::string>& found) {
  for (size_t i = start; i < end; ++i) {
    const std::string text = ReadWhole(paths[i]);
    const std::string relative = fs::relative(paths[i], gameFolder).generic_string();
    // A search from position 0 is a prefix test. Files of the module may include its headers, yet
    // the float rule below still applies to them.
    if (relative.rfind("Tutorial/", 0) != 0 && HasTutorialInclude(text)) found.insert(paths[i]);
    if (HasLocaleFloatParse(text)) found.insert(paths[i]);
  }
}

void ResourcesTest::CheckMissingAssets(const std::string& dataFolder) {
  IsHaveErrors = false;
  std::vector<std::string> templates, scenes;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(dataFolder, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().generic_string();
    // Scenes are tested first because their names also end in ".json". Other JSON files count only
    // if their text is a template's.
    if (EndsWith(path, ".scene.json")) {
      scenes.push_back(path);
    } else if (EndsWith(path, ".json") && !EndsWith(path, ".font.json") && !EndsWith(path, ".mat.json")) {
      if (engine::Template::IsTemplateText(ReadWhole(path))) templates.push_back(path);
    }
  }
  // Directory iteration has no fixed order; sorting keeps the chunks and the log the same from run
  // to run.
  std::sort(templates.begin(), templates.end());
  std::sort(scenes.begin(), scenes.end());
  std::vector<std::string> paths = templates;
  paths.insert(paths.end(), scenes.begin(), scenes.end());

  const auto chunks = Chunks(paths.size());
  std::vector<AssetUses> results(chunks.size());
  // Declared after the vectors the tasks refer to, so it is destroyed first, and a future from
  // std::async waits for its task when destroyed.
  std::vector<std::future<void>> tasks;
  for (size_t c = 0; c < chunks.size(); ++c)
    tasks.push_back(std::async(std::launch::async, [&paths, &results, c, chunk = chunks[c]] {
      ReadData(chunk.first, chunk.second, paths, results[c]);
    }));
  AssetUses uses;
  for (size_t c = 0; c < tasks.size(); ++c) {
    try {
      // Waits for the task and rethrows what it threw. The slot may be read only after this, and a
      // failed chunk still contributes what it gathered.
      tasks[c].get();
    } catch (const std::exception& e) {
      engine::Console::Error(std::string("The asset scan failed: ") + e.what());
      IsHaveErrors = true;
    }
    for (auto& [use, files] : results[c]) {
      auto& all = uses[use];
      all.insert(all.end(), files.begin(), files.end());
    }
  }

  // The data folder is a global setting, so it is switched for the lookups and put back
  // afterwards, with the cache cleared at both switches.
  const std::string previousData = engine::Paths::DataFolder();
  engine::Paths::SetDataFolder(dataFolder);
  engine::Resources::ClearCache();
  for (const auto& [use, files] : uses) {
    // Splits at the first colon; the kinds contain none, so a colon inside the name survives.
    const size_t colon = use.find(':');
    const std::string kind = use.substr(0, colon);
    const std::string name = use.substr(colon + 1);
    if (Shipped(kind, name)) continue;
    std::string named;
    for (const std::string& file : files)
      named += (named.empty() ? "" : ", ") + fs::relative(file, dataFolder).generic_string();
    engine::Console::Error("Missing " + kind + " \"" + name + "\" named in " + named);
    IsHaveErrors = true;
  }
  engine::Paths::SetDataFolder(previousData);
  engine::Resources::ClearCache();
}

void ResourcesTest::CheckTutorial(const std::string& gameFolder) {
  IsHaveErrors = false;
  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(gameFolder, ec)) {
    const std::string path = entry.path().generic_string();
    if (entry.is_regular_file() && (EndsWith(path, ".h") || EndsWith(path, ".cpp"))) paths.push_back(path);
  }
  std::sort(paths.begin(), paths.end());

  const auto chunks = Chunks(paths.size());
  std::vector<std::set<std::string>> results(chunks.size());
  std::vector<std::future<void>> tasks;
  for (size_t c = 0; c < chunks.size(); ++c)
    tasks.push_back(std::async(std::launch::async, [&paths, &results, &gameFolder, c, chunk = chunks[c]] {
      ReadTutorialData(chunk.first, chunk.second, paths, gameFolder, results[c]);
    }));
  for (size_t c = 0; c < tasks.size(); ++c) {
    try {
      tasks[c].get();
    } catch (const std::exception& e) {
      engine::Console::Error(std::string("The source scan failed: ") + e.what());
      IsHaveErrors = true;
    }
    for (const std::string& path : results[c]) {
      // Exemption is applied here and not in the scan, and it covers both rules. The set holds
      // full paths, hence the conversion to a relative one.
      if (IsExempt(fs::relative(path, gameFolder).generic_string())) continue;
      engine::Console::Error(std::string(kTutorialError) + path);
      IsHaveErrors = true;
    }
  }
}

}  // namespace tools
