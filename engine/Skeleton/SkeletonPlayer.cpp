/*
 * Owns the animation state of one skeleton and picks the picture for what track 0 plays.
 * Initialize builds the state from the set, Update advances it, and CurrentSprite goes from the
 * animation's name to the set's sprite, then to a shared placeholder.
 */
#include "engine/Skeleton/SkeletonPlayer.h"

#include <map>

#include "engine/Render/Placeholder.h"
#include "engine/Render/Sprite.h"

namespace engine {

void SkeletonPlayer::Initialize(bool overwrite) {
  if (_state && !overwrite) return;
  ClearState();
  if (!_data) return;
  _state = std::make_unique<AnimationState>(_data);
  // A starting name the set lacks leaves track 0 empty.
  if (!_startingAnimation.empty() && _data->FindAnimation(_startingAnimation) != nullptr)
    _state->SetAnimation(0, _startingAnimation, _startingLoop);
}

void SkeletonPlayer::ClearState() {
  if (_state) _retired.push_back(std::move(_state));
}

void SkeletonPlayer::Update(float seconds) {
  // Runs before the advance, so a state that a listener replaces during the advance stays alive
  // until the next call.
  _retired.clear();
  if (_state) _state->Update(seconds * _timeScale);
}

std::string SkeletonPlayer::CurrentAnimation() const {
  TrackEntry* e = _state ? _state->GetCurrent(0) : nullptr;
  return e != nullptr ? e->AnimationName() : std::string();
}

std::shared_ptr<Sprite> SkeletonPlayer::CurrentSprite() {
  std::string name = CurrentAnimation();
  if (name.empty() || !_data) return nullptr;
  if (auto sprite = _data->SpriteFor(name)) return sprite;
  return PlaceholderFor(name);
}

std::shared_ptr<Sprite> SkeletonPlayer::PlaceholderFor(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Sprite>> placeholders;
  auto& sprite = placeholders[name];
  if (!sprite) {
    ArtEntry entry;
    entry.name = name;
    sprite = Placeholder::MakeSprite(entry);
  }
  return sprite;
}

}  // namespace engine
