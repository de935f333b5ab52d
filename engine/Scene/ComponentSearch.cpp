#include "engine/Scene/ComponentSearch.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace engine {

namespace {

Component* FirstIn(const GameObject* object, bool (*match)(const Component*)) {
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

}  // namespace

Component* ComponentSearch::FindFirst(bool (*match)(const Component*)) {
  for (Scene* scene : Scene::Loaded()) {
    for (const Transform* root : scene->Roots()) {
      if (Component* c = FirstIn(root->GetGameObject(), match)) return c;
    }
  }
  return nullptr;
}

bool ComponentSearch::ByClass(const Component* c, ClassAnswers& answers, bool (*test)(const Component*)) {
  const std::type_info* cls = &typeid(*c);
  auto it = answers.find(cls);
  if (it == answers.end()) it = answers.emplace(cls, test(c)).first;
  return it->second;
}

}  // namespace engine
