/*
 * Runs a schedule held in four parallel lists, with a separate list of indices sorted by time and
 * a cursor into it. OnEnable rewinds the clock and the cursor and sorts the indices. Update then
 * advances the clock and calls, through EventMethods, the entries that have come due, stopping at
 * the first one still in the future.
 */
#include "engine/Animation/TimedEvents.h"

#include <algorithm>
#include <numeric>

#include "engine/Animation/EventMethods.h"
#include "engine/Core/Console.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"

namespace engine {

void TimedEvents::DeclareFields(FieldList& f) {
  f.Add("times", &TimedEvents::_times);
  f.Add("targets", &TimedEvents::_targets);
  f.Add("methods", &TimedEvents::_methods);
  f.Add("arguments", &TimedEvents::_arguments);
}

void TimedEvents::AddEvent(float time, Component* target, std::string method, std::string argument) {
  _times.push_back(time);
  _targets.push_back(target);
  _methods.push_back(std::move(method));
  _arguments.push_back(std::move(argument));
  _order = Order();
}

void TimedEvents::ClearEvents() {
  _times.clear();
  _targets.clear();
  _methods.clear();
  _arguments.clear();
  _order.clear();
  _next = 0;
}

std::vector<size_t> TimedEvents::Order() const {
  std::vector<size_t> order(_times.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Times 2, 0, 2 give the order 1, 0, 2: the stable sort keeps equal times in list order.
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) { return _times[a] < _times[b]; });
  return order;
}

void TimedEvents::OnEnable() {
  _elapsed = 0.0f;
  _next = 0;
  _order = Order();
}

void TimedEvents::Update() {
  _elapsed += Time::DeltaTime();
  // Entries may be added while running; the order list follows.
  while (_next < _order.size()) {
    size_t i = _order[_next];
    if (i >= _times.size() || _times[i] > _elapsed) break;
    // Moves on before the call, so a ClearEvents or a new enable inside it can set the cursor to 0
    // without it being advanced afterwards.
    ++_next;
    // The lists are separate fields and may differ in length: a missing target counts as gone, a
    // missing method or argument as empty text.
    Component* target = i < _targets.size() ? _targets[i].Get() : nullptr;
    const std::string& method = i < _methods.size() ? _methods[i] : std::string();
    std::string argument = i < _arguments.size() ? _arguments[i] : std::string();
    if (target == nullptr) {
      Console::Warning("TimedEvents on \"" + Name() + "\": the target of \"" + method + "\" is gone", this);
      continue;
    }
    if (!EventMethods::Invoke(target, method, argument)) {
      Console::Warning(
          "TimedEvents on \"" + Name() + "\": \"" + target->Name() + "\" has no method \"" + method + "\"",
          this);
    }
    if (!IsActiveAndEnabled()) return;  // the call disabled us; the next enable starts over
  }
}

}  // namespace engine
