#pragma once
// The dot's own tap handler: every tap shows the next look of a cycle of
// seven (plain with 0 to 3 stars, disabled, current, special); the first tap
// shows one star.
#include "Main/Map/LevelDots/ILevelDotClickHandler.h"
#include "Main/Map/LevelDots/ILevelDotView.h"

namespace game {

class LevelDotTestHandler : public ILevelDotClickHandler {
 public:
  static constexpr int kPossibleStates = 7;

  explicit LevelDotTestHandler(ILevelDotView* view) : _view(view) {}
  void OnClick(const LevelDotClickArgs& args) override;
  int Clicks() const { return _clicks; }

 private:
  ILevelDotView* _view;
  int _clicks = 0;
};

}  // namespace game
