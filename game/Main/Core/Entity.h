#pragma once
// An amount of one entity type (currency, booster, token, customer
// character). Entities have identity: code keys maps by the entity object and
// reverts the same objects, so they are handed around by pointer or
// std::shared_ptr and never copied.
#include <cstdint>

namespace game {

// Defined in full with the configuration records.
enum class EntityType : int32_t;

class Entity {
 public:
  Entity(EntityType id, int32_t count) : Id(id), Count(count) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  EntityType Id;
  int32_t Count;
};

}  // namespace game
