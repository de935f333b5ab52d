#pragma once
// The windows that the social-network and reward services open or queue.
// WindowPopUp is declared in full with the window service; these are its
// members of the same names and values.
namespace game {

enum class WindowPopUp;

struct SocialWindows {
  static constexpr WindowPopUp RewardsCollectPopup = static_cast<WindowPopUp>(22);
  static constexpr WindowPopUp FacebookLoginRewardPopup = static_cast<WindowPopUp>(57);
  static constexpr WindowPopUp FacebookLikeUsPopup = static_cast<WindowPopUp>(58);
  static constexpr WindowPopUp AdsLoading = static_cast<WindowPopUp>(61);
};

}  // namespace game
