#pragma once
// Shared set-up of the hint tests: the window scene (the "Main" scene, the
// template service, the window manager) with the tweens on its frames, the
// sprite service and the hint service. `journal` records HINT_CLOSED:<kind>.
#include <array>
#include <memory>
#include <string>

#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/UI/Hints/HintView.h"
#include "engine/Tween/Tweens.h"

namespace hinttest {

class CoinsDouble : public game::ICurrentCoinsProvider {
 public:
  game::EntityType GetCurrentCoinsType() const override { return game::EntityType::CoinsUSA; }
};

class HintScene : public windowtest::WindowScene {
 protected:
  void SetUp() override {
    WindowScene::SetUp();
    tweens = engine::Tweens::AttachToLoop(loop);
    sprites = std::make_shared<game::SpriteManager>();
    hints = context->GetShared<game::HintManager>();  // the window scene's
    context->Install(std::make_shared<game::ImageOverrideSpinnerManager>(), sprites);
    context->InstallByType<game::ICurrentCoinsProvider>(std::make_shared<CoinsDouble>());
    context->ApplyInstall();
    hints->Initialize(nullptr);
    hints->HINT_CLOSED.Add(game::Callback<game::HintType>(
        [this](game::HintType type) { Note("HINT_CLOSED:" + engine::EnumName(type)); }));
  }
  void TearDown() override {
    WindowScene::TearDown();
    engine::Tweens::Reset();
  }

  // Active hint bubbles under the canvas.
  int BubblesShown() const {
    int count = 0;
    engine::Transform* canvas = gameView->Canvas()->GetTransform();
    for (size_t i = 0; i < canvas->ChildCount(); ++i) {
      engine::GameObject* child = canvas->GetChild(i)->GetGameObject();
      if (child->ActiveSelf() && child->GetComponent<game::HintView>() != nullptr) ++count;
    }
    return count;
  }

  std::array<engine::Loop::Subscription, 2> tweens;
  std::shared_ptr<game::SpriteManager> sprites;
  std::shared_ptr<game::HintManager> hints;
};

}  // namespace hinttest
