/*
 * Each Advance first ages, moves and compacts the live particles, then spends the same step on
 * emission: the start delay, then as many pieces of a cycle as fit. Play sets up the emission
 * state (delay, debt, cycle clock, burst states) that Advance uses up, while Emit adds particles
 * without touching it. Both ways end in EmitOne, which draws start values from the settings with
 * the system's own random state. Stop ends emission but clears particles only when told to, so
 * those already out can live on.
 */
#include "engine/Particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Quaternion.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Transform.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
uint32_t g_seedCounter = 0x9e3779b9u;

// Counter-clockwise for positive degrees: 90 turns (1, 0) into (0, 1). z is kept.
Vector3 RotateZ(const Vector3& v, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

ParticleSystem::ParticleSystem() {
  // The shared counter moves on for each system, so systems created one after another start from
  // different seeds. Zero is replaced by 1 because xorshift would stay at zero for good.
  g_seedCounter = g_seedCounter * 1664525u + 1013904223u;
  _random = g_seedCounter != 0 ? g_seedCounter : 1u;
}

namespace {
// A value picked between two constants is written as [min, max]; equal ends
// make it a constant.
Vector2 RangeOf(const MinMaxValue& v) {
  return {v.ConstantMin(), v.ConstantMax()};
}
MinMaxValue ValueOf(Vector2 range) {
  // Ends in the wrong order are swapped, so [5, 2] gives a pick between 2 and 5.
  if (range.x == range.y) return MinMaxValue(range.x);
  return MinMaxValue(std::min(range.x, range.y), std::max(range.x, range.y));
}
// Keys spread evenly over the particle's life.
std::vector<Color> ColorsOf(const ColorGradient& gradient) {
  std::vector<Color> out;
  for (const auto& key : gradient.keys) out.push_back(key.color);
  return out;
}
// The inverse of ColorsOf, which drops the key times: three colours get the times 0, 0.5 and 1. A
// single colour sits at 0, which also avoids dividing by zero.
ColorGradient GradientOf(const std::vector<Color>& colors) {
  ColorGradient gradient;
  for (size_t i = 0; i < colors.size(); ++i) {
    const float time =
        colors.size() > 1 ? static_cast<float>(i) / static_cast<float>(colors.size() - 1) : 0.0f;
    gradient.keys.push_back({time, colors[i]});
  }
  return gradient;
}
std::vector<float> ValuesOf(const ValueCurve& curve) {
  std::vector<float> out;
  for (const auto& key : curve.keys) out.push_back(key.value);
  return out;
}
// Same spacing as GradientOf, so uneven key times set in code become even after a read and write
// through the fields.
ValueCurve CurveOf(const std::vector<float>& values) {
  ValueCurve curve;
  for (size_t i = 0; i < values.size(); ++i) {
    const float time =
        values.size() > 1 ? static_cast<float>(i) / static_cast<float>(values.size() - 1) : 0.0f;
    curve.keys.push_back({time, values[i]});
  }
  return curve;
}
}  // namespace

void ParticleSystem::DeclareFields(FieldList& f) {
  using P = ParticleSystem;
  // The main module.
  f.AddProperty<P, float>(
      "duration", +[](const P& p) { return p._main.duration; }, +[](P& p, float v) { p._main.duration = v; });
  f.AddProperty<P, bool>(
      "loop", +[](const P& p) { return p._main.loop; }, +[](P& p, bool v) { p._main.loop = v; });
  f.AddProperty<P, Vector2>(
      "startDelay", +[](const P& p) { return RangeOf(p._main.startDelay); },
      +[](P& p, Vector2 v) { p._main.startDelay = ValueOf(v); });
  f.AddProperty<P, Vector2>(
      "startLifetime", +[](const P& p) { return RangeOf(p._main.startLifetime); },
      +[](P& p, Vector2 v) { p._main.startLifetime = ValueOf(v); });
  f.AddProperty<P, Vector2>(
      "startSpeed", +[](const P& p) { return RangeOf(p._main.startSpeed); },
      +[](P& p, Vector2 v) { p._main.startSpeed = ValueOf(v); });
  f.AddProperty<P, Vector2>(
      "startSize", +[](const P& p) { return RangeOf(p._main.startSize); },
      +[](P& p, Vector2 v) { p._main.startSize = ValueOf(v); });
  f.AddProperty<P, Vector2>(
      "startRotation", +[](const P& p) { return RangeOf(p._main.startRotation); },
      +[](P& p, Vector2 v) { p._main.startRotation = ValueOf(v); });
  f.AddProperty<P, Color>(
      "startColor", +[](const P& p) { return p._main.startColor.min; },
      +[](P& p, Color v) {
        p._main.startColor.min = v;
        // In Color mode Evaluate returns max, so max has to follow. In TwoColors mode only the
        // lower end changes, which keeps a startColorMax that was set earlier.
        if (p._main.startColor.mode == MinMaxColor::Mode::Color) p._main.startColor.max = v;
      });
  f.AddProperty<P, Color>(
      "startColorMax", +[](const P& p) { return p._main.startColor.max; },
      +[](P& p, Color v) {
        p._main.startColor.max = v;
        // Setting this field is what turns on the pick between two colours; startColor alone
        // leaves the mode as it is.
        p._main.startColor.mode = MinMaxColor::Mode::TwoColors;
      });
  f.AddProperty<P, float>(
      "gravityModifier", +[](const P& p) { return p._main.gravityModifier; },
      +[](P& p, float v) { p._main.gravityModifier = v; });
  f.AddProperty<P, ParticleSimulationSpace>(
      "simulationSpace", +[](const P& p) { return p._main.simulationSpace; },
      +[](P& p, ParticleSimulationSpace v) { p._main.simulationSpace = v; });
  f.AddProperty<P, float>(
      "simulationSpeed", +[](const P& p) { return p._main.simulationSpeed; },
      +[](P& p, float v) { p._main.simulationSpeed = v; });
  f.AddProperty<P, bool>(
      "playOnAwake", +[](const P& p) { return p._main.playOnAwake; },
      +[](P& p, bool v) { p._main.playOnAwake = v; });
  f.AddProperty<P, int>(
      "maxParticles", +[](const P& p) { return p._main.maxParticles; },
      +[](P& p, int v) { p._main.maxParticles = std::max(0, v); });
  // Emission: a rate and bursts of [time, count].
  f.AddProperty<P, Vector2>(
      "rateOverTime", +[](const P& p) { return RangeOf(p._emission.rateOverTime); },
      +[](P& p, Vector2 v) { p._emission.rateOverTime = ValueOf(v); });
  f.AddProperty<P, std::vector<Vector2>>(
      "bursts",
      +[](const P& p) {
        std::vector<Vector2> out;
        // Only time and the largest count are written; cycles, interval and probability are not
        // part of this field.
        for (const auto& b : p._emission.bursts) out.push_back({b.time, b.count.ConstantMax()});
        return out;
      },
      +[](P& p, std::vector<Vector2> v) {
        p._emission.bursts.clear();
        // The remaining burst members take their defaults: one cycle with probability 1.
        for (const auto& b : v) p._emission.bursts.push_back({b.x, b.y});
      });
  // Shape.
  f.AddProperty<P, ParticleShapeType>(
      "shapeType", +[](const P& p) { return p._shape.shapeType; },
      +[](P& p, ParticleShapeType v) { p._shape.shapeType = v; });
  f.AddProperty<P, float>(
      "shapeRadius", +[](const P& p) { return p._shape.radius; },
      +[](P& p, float v) { p._shape.radius = v; });
  f.AddProperty<P, float>(
      "shapeAngle", +[](const P& p) { return p._shape.angle; }, +[](P& p, float v) { p._shape.angle = v; });
  f.AddProperty<P, Vector3>(
      "shapeBoxSize", +[](const P& p) { return p._shape.boxSize; },
      +[](P& p, Vector3 v) { p._shape.boxSize = v; });
  // Over the lifetime: evenly spread keys; an empty list switches the module off.
  f.AddProperty<P, std::vector<Color>>(
      "colorOverLifetime", +[](const P& p) { return ColorsOf(p._colorOverLifetime.color); },
      +[](P& p, std::vector<Color> v) {
        // The flag follows the list, so writing an empty list is enough to switch the module off.
        p._colorOverLifetime.enabled = !v.empty();
        p._colorOverLifetime.color = GradientOf(v);
      });
  f.AddProperty<P, std::vector<float>>(
      "sizeOverLifetime", +[](const P& p) { return ValuesOf(p._sizeOverLifetime.size); },
      +[](P& p, std::vector<float> v) {
        p._sizeOverLifetime.enabled = !v.empty();
        p._sizeOverLifetime.size = CurveOf(v);
      });
}

float ParticleSystem::Random01() {
  // xorshift32
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // The top 24 bits divided by 2^24 fit a float exactly, so the result is at least 0 and stays
  // below 1.
  return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  return GetGameObject()->GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::OnEnable() {
  if (_main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  _emitting = false;
  // A pause left set here would make the next Play merely resume instead of starting a new cycle.
  _paused = false;
  _particles.clear();
}

// Puts the clock at 0 and rearms the bursts, one state per burst in the same order. The emission
// debt is kept, so fractions of a particle carry over from cycle to cycle.
void ParticleSystem::StartCycle() {
  _time = 0.0f;
  _bursts.assign(_emission.bursts.size(), {});
  for (size_t i = 0; i < _bursts.size(); ++i) _bursts[i].next = _emission.bursts[i].time;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren)) {
    // A paused system continues where it stopped, with its delay, clock and debt untouched.
    if (ps->_paused) {
      ps->_paused = false;
      continue;
    }
    // Playing again while emitting changes nothing; the cycle is not restarted.
    if (ps->_emitting) continue;
    ps->_emitting = true;
    ps->_delayLeft = std::max(0.0f, ps->_main.startDelay.Evaluate(ps->Random01()));
    ps->_emitDebt = 0.0f;
    ps->StartCycle();
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* ps : Targets(withChildren)) {
    ps->_emitting = false;
    // Ending the pause as well lets the remaining particles move and die, since Advance does
    // nothing while paused.
    ps->_paused = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps->_particles.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren)) ps->_particles.clear();
}

void ParticleSystem::Pause(bool withChildren) {
  // An idle system is not marked as paused, otherwise its next Play would only clear the mark and
  // emit nothing.
  for (ParticleSystem* ps : Targets(withChildren))
    if (ps->IsAlive()) ps->_paused = true;
}

bool ParticleSystem::IsPlaying() const {
  return !_paused && (_emitting || !_particles.empty());
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped, not queued, and live ones are never replaced.
  if (static_cast<int>(_particles.size()) >= _main.maxParticles) return;
  Particle p;
  // With the shape switched off the particle keeps this upward direction.
  Vector3 pos, dir{0, 1, 0};
  if (_shape.enabled) {
    switch (_shape.shapeType) {
      case ParticleShapeType::Circle: {
        float a = Random01() * _shape.arc * kDegToRad;
        float inner = 1.0f - std::clamp(_shape.radiusThickness, 0.0f, 1.0f);
        // The square root spreads particles evenly over the area instead of crowding them at the
        // centre. With thickness 1, inner is 0 and a random 0.25 gives half the radius, the circle
        // that holds a quarter of the area. With thickness 0, inner is 1 and r is the full radius.
        float r = _shape.radius * std::sqrt(inner * inner + (1.0f - inner * inner) * Random01());
        dir = {std::cos(a), std::sin(a), 0.0f};
        pos = dir * r;
        break;
      }
      case ParticleShapeType::Cone: {
        // One number u from -1 to 1 sets both place and tilt, so paths fan out from the middle.
        // With radius 1 and angle 25, u = 0.5 starts at x = 0.5 and leans 12.5 degrees towards +x;
        // the minus sign makes the turn clockwise.
        float u = Random01() * 2.0f - 1.0f;
        pos = {u * _shape.radius, 0.0f, 0.0f};
        dir = RotateZ({0, 1, 0}, -u * _shape.angle);
        break;
      }
      case ParticleShapeType::Box:
        pos = {(Random01() - 0.5f) * _shape.boxSize.x, (Random01() - 0.5f) * _shape.boxSize.y,
               (Random01() - 0.5f) * _shape.boxSize.z};
        break;
    }
    // The shape turns about its own centre first and is then offset, so rotation does not swing
    // the offset around.
    pos = RotateZ(pos, _shape.rotation) + _shape.position;
    dir = RotateZ(dir, _shape.rotation);
  }
  float speed = _main.startSpeed.Evaluate(Random01());
  // The lower limit keeps the lifetime positive for the division in Age01.
  p.startLifetime = std::max(1e-4f, _main.startLifetime.Evaluate(Random01()));
  p.remainingLifetime = p.startLifetime;
  p.startSize = p.size = _main.startSize.Evaluate(Random01());
  p.rotation = _main.startRotation.Evaluate(Random01());
  p.startColor = p.color = _main.startColor.Evaluate(Random01());
  // World particles are transformed once, at birth, and so ignore later moves of the system. Local
  // ones stay untransformed here and follow it when drawn.
  if (_main.simulationSpace == ParticleSimulationSpace::World) {
    const Transform* t = GetTransform();
    p.position = t->TransformPoint(pos);
    p.velocity = t->TransformDirection(dir) * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  // Age 0 is applied here because a new particle can be drawn before its first Advance.
  if (_sizeOverLifetime.enabled) p.size = p.startSize * _sizeOverLifetime.size.Evaluate(0.0f);
  if (_colorOverLifetime.enabled) p.color = p.startColor * _colorOverLifetime.color.Evaluate(0.0f);
  _particles.push_back(p);
}

void ParticleSystem::RunBursts() {
  // The burst list can be edited during a cycle, so both lengths are checked; an added burst has
  // no state until the next StartCycle.
  for (size_t i = 0; i < _bursts.size() && i < _emission.bursts.size(); ++i) {
    const ParticleBurst& b = _emission.bursts[i];
    BurstState& s = _bursts[i];
    // Catches up on repeats that fall within one long step: time 1, interval 0.5 and 3 cycles all
    // fire when the clock jumps from 0.9 to 2.2.
    while (s.fired < b.cycles && s.next <= _time) {
      if (b.probability >= 1.0f || Random01() < b.probability) {
        Emit(static_cast<int>(std::lround(b.count.Evaluate(Random01()))));
      }
      // A repeat that loses its probability roll still counts as fired and is not tried again.
      ++s.fired;
      s.next += std::max(b.interval, 1e-4f);
    }
  }
}

void ParticleSystem::LateUpdate() {
  float dt = _main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Advance(dt * _main.simulationSpeed);
}

void ParticleSystem::Advance(float seconds) {
  if (_paused || seconds < 0.0f) return;
  // Live particles age and move.
  Vector3 gravity{0.0f, -kGravity * _main.gravityModifier * seconds, 0.0f};
  // Gravity points down in the world, so for local particles it is turned into the system's space.
  if (_main.simulationSpace == ParticleSimulationSpace::Local && gravity.y != 0.0f)
    gravity = GetTransform()->InverseTransformDirection(gravity);
  // Survivors are shifted down over the dead in one pass, which keeps their order; resize then
  // cuts off the tail.
  size_t alive = 0;
  for (size_t i = 0; i < _particles.size(); ++i) {
    Particle& p = _particles[i];
    p.remainingLifetime -= seconds;
    if (p.remainingLifetime <= 0.0f) continue;
    // Velocity changes before position, so this step's gravity already counts in the move.
    p.velocity = p.velocity + gravity;
    p.position = p.position + p.velocity * seconds;
    float age = p.Age01();
    p.size = _sizeOverLifetime.enabled ? p.startSize * _sizeOverLifetime.size.Evaluate(age) : p.startSize;
    p.color =
        _colorOverLifetime.enabled ? p.startColor * _colorOverLifetime.color.Evaluate(age) : p.startColor;
    if (alive != i) _particles[alive] = p;
    ++alive;
  }
  _particles.resize(alive);

  if (!_emitting) return;
  float step = seconds;
  if (_delayLeft > 0.0f) {
    _delayLeft -= step;
    if (_delayLeft > 0.0f) return;
    // Time left over after the delay goes into the cycle: a delay of 0.3 with a step of 0.5 leaves
    // 0.2.
    step = -_delayLeft;
    _delayLeft = 0.0f;
    RunBursts();  // bursts at time 0 fire as the delay ends
  }
  while (_emitting) {
    // With a duration of zero a looping system would never use up its step and this loop would not
    // end.
    float duration = std::max(_main.duration, 1e-3f);
    float toEnd = duration - _time;
    // The step is cut at the cycle's end: at 4.9 of 5 seconds, a step of 0.3 spends 0.1 here and
    // 0.2 in the next cycle.
    float part = std::min(step, toEnd);
    _time += part;
    if (_emission.enabled) {
      // Whole particles are emitted and the fraction is kept: at 10 per second and steps of 0.016
      // the debt grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
      _emitDebt += std::max(0.0f, _emission.rateOverTime.Evaluate(Random01())) * part;
      int n = static_cast<int>(_emitDebt);
      _emitDebt -= static_cast<float>(n);
      Emit(n);
      RunBursts();
    }
    step -= part;
    if (_time < duration) break;
    if (_main.loop) {
      StartCycle();
      // Bursts at time 0 of the new cycle fire now, even when the step is already used up.
      if (_emission.enabled) RunBursts();
      if (step <= 0.0f) break;
    } else {
      // Ends the loop and drops the rest of the step; live particles go on ageing in later calls.
      _emitting = false;
    }
  }
}

}  // namespace engine
