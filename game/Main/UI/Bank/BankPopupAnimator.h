#pragma once
// The animation of the bank and the fame-bucks bank: the reward popups' one
// (a fade in over the base duration, the end reported at once, the sliding
// widgets coming in; above time scale 1 they stand in place at once) with a
// fade on closing too: the popup fades out over half the base duration
// after waiting the other half, while the widgets slide out; the end is
// reported once the base duration has passed. The scale is never touched.
#include "Main/UI/Popups/CollectReward/CollectRewardPopupAnimator.h"

namespace game {

class BankPopupAnimator : public CollectRewardPopupAnimator {
 public:
  using CollectRewardPopupAnimator::CollectRewardPopupAnimator;

  void DoScale(const engine::Vector3& source, const engine::Vector3& target) override;
};

}  // namespace game
