#pragma once
// The sprites a screen shows that the build leaves as labelled placeholders:
// the art tool lists every declared sprite without an art line or a picture
// of its own in Art/Placeholders.txt of the build's data folder.
//
//   EXPECT_EQ(pdtest::PlaceholdersShown(*popup), std::vector<std::string>{});
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Core/Files.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"

namespace pdtest {

// The names of the build's placeholder sprites; the file must exist.
inline std::vector<std::string> PlaceholderSpriteNames() {
  std::vector<std::string> names;
  auto text = engine::Files::ReadText(std::string(PD_TEST_DATA_DIR) + "/Art/Placeholders.txt");
  if (!text) return {"(the build wrote no Art/Placeholders.txt)"};
  std::stringstream lines(*text);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

// The placeholder sprites drawn by the active images and sprite renderers
// under the root (the sprites loaded so far, matched by the loaded asset).
inline std::vector<std::string> PlaceholdersShown(const engine::GameObject& root) {
  std::vector<const engine::Sprite*> shown;
  for (const auto* image : root.GetComponentsInChildren<engine::Image>())
    if (image->GetSprite()) shown.push_back(image->GetSprite().get());
  for (const auto* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>())
    if (renderer->GetSprite()) shown.push_back(renderer->GetSprite().get());
  std::vector<std::string> found;
  for (const std::string& name : PlaceholderSpriteNames()) {
    if (name.front() == '(') return {name};
    if (!engine::Resources::IsCached(name)) continue;
    const auto sprite = engine::Resources::Load<engine::Sprite>(name);
    if (sprite && std::find(shown.begin(), shown.end(), sprite.get()) != shown.end()) found.push_back(name);
  }
  return found;
}

}  // namespace pdtest
