#pragma once
// A CPU particle system: emits particles from a shape at a rate and in
// bursts over cycles of `duration` seconds (looping or once, after a start
// delay), and moves, colours and sizes them over their lives. It advances in
// LateUpdate on scaled time (unscaled with main.useUnscaledTime); a
// ParticleSystemRenderer on the same object draws it.
//
//   auto* ps = go->AddComponent<engine::ParticleSystem>();
//   ps->Main().loop = false;
//   ps->Emission().bursts.push_back({0.0f, 20.0f});
//   ps->Play();
//   ps->Stop(true, engine::ParticleStopBehavior::StopEmitting);  // live ones finish
//   ps->IsPlaying();   // true while emitting or while particles live
//
// Play/Stop/Clear/Pause act on the child systems too unless withChildren is
// false. With main.playOnAwake the system plays each time it is enabled; it
// stops and clears when disabled. A system's random numbers are its own
// (the game's seeded generator is not touched).
//
// Templates set the main values: "duration", "loop", "startDelay",
// "startLifetime", "startSpeed", "startSize", "startRotation" ([min, max]),
// "startColor" (and "startColorMax" for a pick between two), "gravityModifier",
// "simulationSpace", "simulationSpeed", "playOnAwake", "maxParticles",
// "rateOverTime", "bursts" ([time, count] each), "shapeType", "shapeRadius",
// "shapeAngle", "shapeBoxSize", and "colorOverLifetime" / "sizeOverLifetime"
// (keys spread evenly over a particle's life; none: off).
#include <cstdint>
#include <vector>

#include "engine/Particles/Particle.h"
#include "engine/Particles/ParticleColorOverLifetime.h"
#include "engine/Particles/ParticleEmissionModule.h"
#include "engine/Particles/ParticleMainModule.h"
#include "engine/Particles/ParticleShapeModule.h"
#include "engine/Particles/ParticleSizeOverLifetime.h"
#include "engine/Particles/ParticleStopBehavior.h"
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

class ParticleSystem : public Component {
 public:
  ParticleSystem();

  ParticleMainModule& Main() { return _main; }
  const ParticleMainModule& Main() const { return _main; }
  ParticleEmissionModule& Emission() { return _emission; }
  ParticleShapeModule& Shape() { return _shape; }
  ParticleColorOverLifetime& ColorOverLifetime() { return _colorOverLifetime; }
  ParticleSizeOverLifetime& SizeOverLifetime() { return _sizeOverLifetime; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Emits particles now (also when stopped).
  void Emit(int count);

  // Emitting, or particles still alive (and not paused).
  bool IsPlaying() const;
  bool IsEmitting() const { return _emitting; }
  bool IsPaused() const { return _paused; }
  bool IsStopped() const { return !IsPlaying() && !_paused; }
  // Emitting or with particles alive, paused or not.
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& Particles() const { return _particles; }
  // Seconds into the current cycle.
  float Time() const { return _time; }

  // Read-outs the game's effect views time themselves with.
  float Duration() const { return _main.duration; }
  float StartDelayMax() const { return _main.startDelay.ConstantMax(); }

  // Advances this system alone by seconds (LateUpdate calls it with the
  // frame's delta times the simulation speed).
  void Advance(float seconds);
  // Reseeds this system's random numbers.
  void SetRandomSeed(uint32_t seed) { _random = seed != 0 ? seed : 1u; }

  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float Random01();
  void EmitOne();
  void StartCycle();
  void RunBursts();
  std::vector<ParticleSystem*> Targets(bool withChildren);

  ParticleMainModule _main;
  ParticleEmissionModule _emission;
  ParticleShapeModule _shape;
  ParticleColorOverLifetime _colorOverLifetime;
  ParticleSizeOverLifetime _sizeOverLifetime;

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _paused = false;
  float _time = 0.0f;
  float _delayLeft = 0.0f;
  float _emitDebt = 0.0f;
  struct BurstState {
    int fired = 0;
    float next = 0.0f;
  };
  std::vector<BurstState> _bursts;
  uint32_t _random;
};

}  // namespace engine
