#pragma once
// The identity of an object that is not a scene object (a model, a mediator)
// when tweens are tagged with it or bound to it: a serial number that is never
// reused in the process, so an id made from a freed object never matches a
// new object that happens to live at the same address. Scene objects need
// none: their instance ids already work that way.
//
//   class LivesModel : public game::Observable {...};   // Observable holds one
//   Tweens::To(...).SetId(&model);
//   Tweens::Kill(&model);
#include <cstdint>

namespace engine {

class TweenHandle {
 public:
  TweenHandle();
  // A copy is another object, so it gets an identity of its own.
  TweenHandle(const TweenHandle&);
  TweenHandle& operator=(const TweenHandle&) { return *this; }
  ~TweenHandle() = default;

  int64_t TweenSerial() const { return _serial; }

 private:
  int64_t _serial;
};

}  // namespace engine
