#pragma once
// The buttons of the more-lives popup.
namespace game {

enum class MoreLivesPopupInput {
  FreeLives = 0,
  BuyMore = 1,
  BuyUnlimited = 2,
  Start = 3,
};

}  // namespace game
