#pragma once
// The popup harness for the popups that end or pause a running level: a
// sample level started past its start bar with its hub's events recorded,
// the scripted ads service (optionally with a cool-down: the first check of a
// placement stamps it and later checks answer no), and small helpers.
//
//   StartAt(7);                                       // 3-2
//   windows->Open(WindowPopUp::LevelFailedPopup);
//   ads->Watch("second_chance_ad");
//   EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::LevelFailedPopup));
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Restaurant/Support/AdsDouble.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "engine/Scene/GameObject.h"

namespace game::test {

class CoolDownAds : public AdsDouble {
 public:
  bool IsAdsAvailable(const std::string& name) override {
    const bool available = AdsDouble::IsAdsAvailable(name);
    return available && (!coolDown || stamped.insert(name).second);
  }
  bool coolDown = false;
  std::set<std::string> stamped;
};

class LevelEndPopupHarness : public LevelPopupHarness {
 protected:
  LevelEndPopupHarness();
  ~LevelEndPopupHarness() override;

  void InstallLevelServices() override;
  void TearDown() override;
  // The shipped level at the index, running after its start bar.
  void StartAt(int index, BoosterType boosters = BoosterType::None);
  // The popup's hide animation has run and the popup is gone.
  bool ClosesAfterItsAnimation(WindowPopUp popup) {
    Seconds(0.5);
    return !windows->IsOpen(popup);
  }
  static bool Shown(const engine::Component* component) {
    return component != nullptr && component->GetGameObject()->ActiveInHierarchy();
  }
  static bool Shown(const engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
  void Own(EntityType type, int count) { store->ImmediateAddEntities({std::make_shared<Entity>(type, count)}); }
  // The level's end decisions and selected boosters, in the order raised.
  std::vector<std::string> Answers() const;

  std::shared_ptr<CoolDownAds> ads = std::make_shared<CoolDownAds>();
  std::unique_ptr<HubRecorder> events;
};

}  // namespace game::test
