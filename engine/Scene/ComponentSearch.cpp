/*
 * Finds the first active component that passes a test by walking the loaded scenes depth first,
 * and skips the walk when per-class counts rule out a match. Classes are numbered as they are met,
 * and the number indexes both the shared counts and each searched type's cached answers. An answer
 * stays unknown until a walk tests a component of that class.
 */
#include "engine/Scene/ComponentSearch.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace engine {

namespace {

// Both live as long as the process: components of static scenes may die after every static.
std::unordered_map<const std::type_info*, int32_t>& ClassNumbers() {
  static auto* numbers = new std::unordered_map<const std::type_info*, int32_t>();
  return *numbers;
}

// Active and enabled components per class number (never fewer than there are).
std::vector<int64_t>& ActiveCounts() {
  static auto* counts = new std::vector<int64_t>();
  return *counts;
}

template <class Match>
Component* FirstIn(const GameObject* object, Match& match) {
  // An inactive object has no active descendants, so its whole subtree can be skipped.
  if (!object->ActiveInHierarchy()) return nullptr;
  for (size_t i = 0; i < object->ComponentCount(); ++i) {
    Component* c = object->ComponentAt(i);
    if (!c->IsDestroyed() && c->IsActiveAndEnabled() && match(c)) return c;
  }
  const Transform* transform = object->GetTransform();
  for (size_t i = 0; i < transform->ChildCount(); ++i) {
    if (Component* c = FirstIn(transform->GetChild(i)->GetGameObject(), match)) return c;
  }
  return nullptr;
}

template <class Match>
Component* FirstInScenes(Match& match) {
  for (Scene* scene : Scene::Loaded()) {
    for (const Transform* root : scene->Roots()) {
      if (Component* c = FirstIn(root->GetGameObject(), match)) return c;
    }
  }
  return nullptr;
}

}  // namespace

Component* ComponentSearch::FindFirst(bool (*match)(const Component*)) {
  return FirstInScenes(match);
}

Component* ComponentSearch::FindFirstOfType(ClassAnswers& answers, bool (*isOfType)(const Component*)) {
  const std::vector<int64_t>& counts = ActiveCounts();
  if (answers.size() < counts.size()) answers.resize(counts.size(), kUnknown);
  bool mayBeThere = false;
  // An unknown answer (-1) counts as possible, so an untested class with active components forces
  // a walk. Counts {0, 3} with answers {1, 0} return null without one.
  for (size_t i = 0; i < counts.size() && !mayBeThere; ++i) mayBeThere = counts[i] > 0 && answers[i] != 0;
  if (!mayBeThere) return nullptr;
  auto match = [&answers, isOfType](const Component* c) {
    const int32_t number = c->_classNumber >= 0 ? c->_classNumber : ClassNumberOf(*c);
    // A class first numbered during this walk can lie past the size set above.
    if (static_cast<size_t>(number) >= answers.size())
      answers.resize(static_cast<size_t>(number) + 1, kUnknown);
    int8_t& answer = answers[static_cast<size_t>(number)];
    if (answer == kUnknown) answer = isOfType(c) ? 1 : 0;
    return answer == 1;
  };
  return FirstInScenes(match);
}

int32_t ComponentSearch::ClassNumberOf(const Component& c) {
  auto& numbers = ClassNumbers();
  // A new class takes the old map size as its number, which is also the index of the zero count
  // pushed next, so both containers must grow together.
  auto [it, added] = numbers.emplace(&typeid(c), static_cast<int32_t>(numbers.size()));
  if (added) ActiveCounts().push_back(0);
  return it->second;
}

void ComponentSearch::CountActive(int32_t classNumber, int delta) {
  ActiveCounts()[static_cast<size_t>(classNumber)] += delta;
}

}  // namespace engine
