// Loads every view template and scene under a data folder (every file the
// resource loader takes for one, whatever the order of its keys), copies each
// into a scratch scene, runs one frame, and fails on any error (exit code 1),
// printing one line per broken file. A scene whose components start the
// game (the "Main" scene) starts it for that frame, with a scratch folder
// for the player's files; scenes that a scene opens are closed again.
// Usage: pd_template_check <data folder>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path root(argv[1]);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    std::fprintf(stderr, "not a folder: %s\n", argv[1]);
    return 2;
  }
  engine::Paths::SetDataFolder(root.string());
  const fs::path persistent = fs::temp_directory_path() / ("pd_template_check_" + std::to_string(::getpid()));
  engine::Paths::SetPersistentFolder(persistent.string());
  std::vector<std::string> runtimeErrors;
  int callback =
      engine::Console::AddLogCallback([&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Exception)
          runtimeErrors.push_back(text);
      });
  engine::Console::SetPrintEnabled(false);
  std::vector<std::pair<std::string, bool>> files;  // resource path, scene
  for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
    if (!entry.is_regular_file()) continue;
    std::string rel = fs::relative(entry.path(), root).generic_string();
    if (EndsWith(rel, ".scene.json")) {
      files.push_back({rel.substr(0, rel.size() - 11), true});
    } else if (EndsWith(rel, ".json") && !EndsWith(rel, ".font.json") && !EndsWith(rel, ".mat.json")) {
      auto text = engine::Files::ReadText(entry.path().string());
      if (text && engine::Template::IsTemplateText(*text))
        files.push_back({rel.substr(0, rel.size() - 5), false});
    }
  }
  std::sort(files.begin(), files.end());
  int failures = 0;
  engine::Loop loop(engine::LoopClock::Virtual);
  for (const auto& [path, isScene] : files) {
    std::string error;
    auto tmpl = engine::Template::LoadFile(path, isScene, &error);
    if (!tmpl) {
      std::printf("FAIL %s\n", error.c_str());
      ++failures;
      continue;
    }
    // A copy binds every reference for real.
    runtimeErrors.clear();
    {
      engine::Scene scratch("TemplateCheck");
      tmpl->InstantiateAll();
      loop.StepFrame(1.0 / 60.0);
    }
    // What the copy left for later (a scene it opens) is dropped.
    engine::MainThreadQueue::Clear();
    engine::SceneLoader::UnloadAll();
    if (!runtimeErrors.empty()) {
      for (const auto& e : runtimeErrors) std::printf("FAIL %s: %s\n", path.c_str(), e.c_str());
      ++failures;
      continue;
    }
    std::printf("ok   %s\n", path.c_str());
  }
  engine::Console::RemoveLogCallback(callback);
  fs::remove_all(persistent, ec);
  std::printf("%zu templates, %d failed\n", files.size(), failures);
  return failures == 0 ? 0 : 1;
}
