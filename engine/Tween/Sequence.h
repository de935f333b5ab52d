#pragma once
// A tween made of other tweens laid out on one timeline. Appending puts a
// tween after the current end; joining runs it with the last appended one;
// inserting places it at a given time. Build it in the frame it is created:
// a sequence that has started accepts no more items. A tween put in a
// sequence belongs to it (an endless tween there plays one loop).
#include <functional>

#include "engine/Tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenCore* core) : Tween(core) {}

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float time, const Tween& tween);
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);
};

}  // namespace engine
