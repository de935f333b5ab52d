#pragma once
// Reports the end of the app's launch to the platform (the "fully drawn"
// report of app stores). The app calls it while it registers its systems at
// launch, before the first scene starts.
namespace game {

class ExplicitFullyDrawnCall {
 public:
  static void SubSystemRegister();
};

}  // namespace game
