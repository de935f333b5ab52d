#pragma once
// The mark of a kitchen tool module: the level creates one for each active
// tool view of its scene, from the tool table (ToolModuleTable).
namespace game {

class IToolModule {
 public:
  virtual ~IToolModule() = default;
};

}  // namespace game
