#pragma once
// The world map's scroller: it scrolls like the free one while dragged but
// snaps to pages (one island each, left to right). A flick (released within
// 0.5 s of drag time) turns one page in its direction; a slow drag snaps to
// the nearest of the previous, current and next islands (ties: previous,
// then next). The snap is one 0.2 s in-cubic tween of the camera's x; a
// release during it turns nothing. It raises no scrolling event.
#include <utility>
#include <vector>

#include "Main/Map/MapScrolling.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace game {

class GlobalMapScrolling : public MapScrolling, public engine::TweenHandle {
 public:
  static constexpr float kTimeToFastSwap = 0.5f;
  static constexpr float kDuration = 0.2f;

  engine::Transform* GetIsland(int index) const;
  // The islands, left to right (the template sets them).
  void SetIslands(std::vector<engine::Transform*> islands) { _transforms = std::move(islands); }
  // The current page, without moving.
  void SetIndex(int index) { _indexPage = index; }
  int IndexPage() const { return _indexPage; }
  bool IsChangeIndex() const { return _isChangeIndex; }
  void MoveCameraSwap(float speed);
  void Step() override;
  void Dispose() override;

  // The release of a drag (from the drag handler).
  void OnEndDrag();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Init() override;
  void OnDrag(engine::Vector2 delta) override;
  void OnComponentDisabled() override;

 private:
  void SwitchPage(float speed);
  void MovePage();

  std::vector<engine::Transform*> _transforms;
  bool _isChangeIndex = true;
  int _indexPage = 0;
  float _lastDrag = 0.0f;
  float _timeToSwap = 0.0f;
  bool _isEndSubscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GlobalMapScrolling, "Game.Map.GlobalMapScrolling")
