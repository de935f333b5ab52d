#pragma once
// Small scene helpers of the kitchen tools' views and modules.
//
//   ToolObjects::SetActive(goBurnt, false);        // null-safe, only when it changes
//   ToolObjects::SetSprite(fill, stages[i]);       // only when it shows another sprite
//   int i = ToolObjects::IndexOf(view->SrPlates, plate);   // -1 when absent
#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ToolObjects {
 public:
  static void SetActive(engine::GameObject* object, bool active);
  static void SetSprite(engine::SpriteRenderer* renderer, const std::shared_ptr<engine::Sprite>& sprite);

  template <class T, class U>
  static int IndexOf(const std::vector<T*>& items, const U* item) {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
  }
};

}  // namespace game
