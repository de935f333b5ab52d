// The level-effects harness's services, compiled once for every effects test.
#include "Restaurant/Support/LevelEffectsHarness.h"

namespace game::test {

// Puts an effect manager into the level's context and journals each action it raises until
// teardown, when the subscription is taken off again.
LevelEffectsHarness::LevelEffectsHarness() = default;
LevelEffectsHarness::~LevelEffectsHarness() = default;

void LevelEffectsHarness::SetUp() {
  LevelHarness::SetUp();
  effects = std::make_shared<EffectManager>();
  context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>(), effects);
  context->Get<Injector>()->Inject(context->Get<UILinkManager>());
  effects->EFFECT_ADDED.Add({&journal, &EffectJournal::OnAdded});
}

void LevelEffectsHarness::TearDown() {
  // The subscription points at the fixture's own journal, so it ends while both still exist.
  effects->EFFECT_ADDED.Remove({&journal, &EffectJournal::OnAdded});
  LevelHarness::TearDown();
}

}  // namespace game::test
