#pragma once
// The arguments of a tap on a level dot (none so far).

namespace game {

struct LevelDotClickArgs {};

}  // namespace game
