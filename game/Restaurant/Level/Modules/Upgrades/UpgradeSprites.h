#pragma once
// The sprites an upgrade module loaded through the template service, held
// while the level shows them:
//
//   std::shared_ptr<engine::Sprite> sprite = _sprites.Load(_prefabManager, path);  // none when missing
//   _sprites.ReleaseAll();                                                        // the module's Dispose
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class PrefabManager;
class PrefabResult;

class UpgradeSprites {
 public:
  // Loads at once; the handle is kept and its asset retained. The asset is
  // the sprite when it is one, otherwise none.
  std::shared_ptr<engine::Sprite> Load(PrefabManager* prefabManager, const std::string& path);
  // Releases the asset of every kept handle and forgets them.
  void ReleaseAll();

  size_t Count() const { return _prefabResults.size(); }

 private:
  std::vector<std::shared_ptr<PrefabResult>> _prefabResults;
};

}  // namespace game
