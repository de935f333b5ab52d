#pragma once
// Registers the component types of input, UI events, 2D colliders, audio,
// particles, skeletons and timed events by the names templates use. Run
// once with the engine's other registrations (twice does nothing more).
namespace engine {

void RegisterEventAndEffectComponents();

}  // namespace engine
