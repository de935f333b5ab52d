/*
 * Keeps a list of weak references to warning frames and gives them one common blink. Adding a
 * frame rebuilds the blink of every living frame, with the first one as the time reference;
 * removing a frame stops its own blink and leaves the others running. Each tween carries its
 * frame's transform as id, which is how both methods find and kill it.
 */
#include "Restaurant/Level/Order/OrderSyncBehaviour.h"

#include <vector>

#include "engine/Math/Color.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/Image.h"

namespace game {

void OrderSyncBehaviour::SyncWarningFrame(engine::Image* imgWarningFrame) {
  if (imgWarningFrame == nullptr) return;
  _warningFrameList.push_back(imgWarningFrame);
  // Stays empty until the first living frame has its tween; the later frames are then moved to
  // that tween's elapsed time.
  engine::Tween first;
  for (const auto& entry : _warningFrameList) {
    engine::Image* frame = entry.Get();
    if (frame == nullptr) continue;
    engine::Transform* id = frame->GetTransform();
    // The old fade must go before the colour is reset, or it could go on writing its own alpha.
    // With every frame back at opaque white, all new fades start from the same value.
    engine::Tweens::Kill(id);
    frame->SetColor(engine::Color::White());
    engine::Tween blink = engine::UiTweens::Fade(frame, 0.0f, kDurationFade)
                              .SetLoops(kInfLoop, engine::LoopType::Yoyo)
                              .SetId(id);
    if (!first) {
      first = blink;
    } else {
      blink.Goto(first.Elapsed(), true);
    }
  }
}

// Also works for a frame that is not in the list: it is reset all the same, and only entries of
// destroyed frames are dropped.
void OrderSyncBehaviour::RemoveWarningFrame(engine::Image* imgWarningFrame) {
  if (imgWarningFrame == nullptr) return;
  imgWarningFrame->SetColor(engine::Color::White());
  engine::Tweens::Kill(imgWarningFrame->GetTransform());
  // Frames destroyed with their bubbles go too.
  std::erase_if(_warningFrameList,
                [imgWarningFrame](const auto& entry) { return !entry || entry.Get() == imgWarningFrame; });
}

}  // namespace game

PD_COMPONENT(game::OrderSyncBehaviour, "OrderSyncBehaviour")
