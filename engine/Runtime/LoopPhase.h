#pragma once
// The phases of one frame, in the order the Loop runs them. Phases marked
// (callbacks) take callbacks registered with Loop::Subscribe; the others are
// the engine's own work.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace engine {

enum class LoopPhase : uint8_t {
  MainThread,  // MainThreadQueue::RunPending
  Time,        // Time advances (frame count, deltas)
  Layout,      // (callbacks) canvases placed and laid out, drawn or not, so taps hit what is shown
  Events,      // (callbacks) the platform pumps window and device events
  Input,       // (callbacks) input systems turn events into touches and keys
  Start,       // pending Start calls
  FixedStep,   // zero or more fixed steps: Start pass, FixedUpdate, then (callbacks) per step
  Update,      // Start pass, then Update
  Routines,    // step routines
  Tweens,      // (callbacks) tweens
  LateUpdate,  // LateUpdate
  LateTweens,  // (callbacks) tweens that follow late updates
  Destroy,     // end-of-frame destruction (OnDestroy, memory freed)
  Audio,       // (callbacks) audio
  Render,      // (callbacks) drawing and presenting
  FrameEnd,    // (callbacks) after the frame is presented (screenshots, stats)
};

}  // namespace engine

PD_ENUM_NAMES(engine::LoopPhase, "Engine.LoopPhase", {"MainThread", engine::LoopPhase::MainThread},
              {"Time", engine::LoopPhase::Time}, {"Layout", engine::LoopPhase::Layout},
              {"Events", engine::LoopPhase::Events},
              {"Input", engine::LoopPhase::Input}, {"Start", engine::LoopPhase::Start},
              {"FixedStep", engine::LoopPhase::FixedStep}, {"Update", engine::LoopPhase::Update},
              {"Routines", engine::LoopPhase::Routines}, {"Tweens", engine::LoopPhase::Tweens},
              {"LateUpdate", engine::LoopPhase::LateUpdate}, {"LateTweens", engine::LoopPhase::LateTweens},
              {"Destroy", engine::LoopPhase::Destroy}, {"Audio", engine::LoopPhase::Audio},
              {"Render", engine::LoopPhase::Render}, {"FrameEnd", engine::LoopPhase::FrameEnd})
