/*
 * Supplies the defaults of an injectable class: its runtime class name as text, and an empty list
 * that ends the chain of base calls.
 */
#include "Main/Core/IInjectable.h"

#include "Main/Core/Inject.h"
#include "engine/Core/TypeNames.h"

namespace game {

std::string IInjectable::ToString() const {
  return engine::TypeNames::FullOfObject(*this);
}

void IInjectable::CollectInjectFields(Inject&) const {}

}  // namespace game
