#pragma once
// The level harness with the effect service a level's effect modules ask
// (and the session and link services the tools read), and a journal of every
// effect requested from it:
//
//   journal.Count<SmokeEffect>();       // how many smoke effects were asked for
//   journal.Positions<CookEndEffect>(); // where, in request order
#include <memory>
#include <utility>
#include <vector>

#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/ParticleTransformAction.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Support/LevelHarness.h"

namespace game::test {

struct EffectJournal {
  void OnAdded(std::shared_ptr<EffectAction> action) { actions.push_back(std::move(action)); }
  template <class T>
  int Count() const {
    int count = 0;
    for (const auto& action : actions)
      count += dynamic_cast<ParticleTransformAction<T>*>(action.get()) != nullptr ? 1 : 0;
    return count;
  }
  template <class T>
  std::vector<engine::Vector3> Positions() const {
    std::vector<engine::Vector3> positions;
    for (const auto& action : actions)
      if (auto* effect = dynamic_cast<ParticleTransformAction<T>*>(action.get()))
        positions.insert(positions.end(), effect->Positions().begin(), effect->Positions().end());
    return positions;
  }
  std::vector<std::shared_ptr<EffectAction>> actions;
};

class LevelEffectsHarness : public LevelHarness {
 protected:
  LevelEffectsHarness();
  ~LevelEffectsHarness() override;

  void SetUp() override;
  void TearDown() override;

  std::shared_ptr<EffectManager> effects;
  EffectJournal journal;
};

}  // namespace game::test
