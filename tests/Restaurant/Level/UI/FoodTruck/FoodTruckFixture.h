/*
 * Reads the sample bar's JSON, edits it in memory, turns it into live objects and steps them frame
 * by frame on a virtual clock. BarJson feeds both InstantiateBar and BarJsonAt, which prepares the
 * bar for nesting in a popup, and Instantiate parses the finished document. A derived SetUp has to
 * call this one first, because it sets the data folder, registers the component types and loads
 * the dot sprites that Model hands out. DotAt later recognises those sprites by resource path.
 * TearDown clears the static tween, cache and path state between tests.
 */
#pragma once
// Shared set-up of the food truck tests: virtual frames with tweens and
// routines, the sample bar (data/Samples/FoodTruckProgress) with or without
// its preview component, the two popups built around that bar, and bar
// models holding the shipped dot pictures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/PresentationComponents.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressModel.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressView.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Slider.h"

namespace foodtrucktest {

inline constexpr const char* kSample = "Samples/FoodTruckProgress";
inline constexpr double kFrame = 1.0 / 60.0;

enum class Dot { Locked, Current, Completed, Other };

inline nlohmann::json SampleJson() {
  const std::string path = std::string(PD_TEST_DATA_DIR) + "/" + kSample + ".json";
  // An unreadable file parses as an empty object, so no parse error is thrown here.
  return nlohmann::json::parse(engine::Files::ReadText(path).value_or("{}"));
}
// The sample's bar without its preview component (the template's root).
inline nlohmann::json BarJson() {
  nlohmann::json bar = SampleJson()["root"];
  auto& components = bar["components"];
  // Runs backwards so that erasing entry i doesn't shift entries still to be visited. With three
  // components it visits 2, 1, 0, and an empty list skips the body without wrapping the unsigned
  // index.
  for (size_t i = components.size(); i-- > 0;) {
    if (components[i]["type"] == "FoodTruckProgressTester") components.erase(i);
  }
  return bar;
}
// The bar as the child `name` of another template's root: its references
// start from that root.
inline nlohmann::json BarJsonAt(const std::string& name) {
  nlohmann::json bar = BarJson();
  bar["name"] = name;
  // Recursive, hence std::function. For the name "Bar", "@#Slider" becomes "@Bar#Slider" and
  // "@Fill#Image" becomes "@Bar/Fill#Image"; strings without a leading "@", such as sprite paths,
  // stay as they are.
  std::function<void(nlohmann::json&)> rebase = [&](nlohmann::json& value) {
    if (value.is_string()) {
      std::string text = value.get<std::string>();
      // Must be tested before the plain "@" case, which would also match and give "@Bar/#Slider".
      if (text.rfind("@#", 0) == 0) {
        value = "@" + name + text.substr(1);
      } else if (text.rfind("@", 0) == 0) {
        value = "@" + name + "/" + text.substr(1);
      }
    } else if (value.is_array() || value.is_object()) {
      for (auto& item : value) rebase(item);
    }
  };
  for (auto& component : bar["components"]) rebase(component);
  return bar;
}

class FoodTruckFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    game::RegisterPresentationComponents();
    game::RegisterRestaurantComponents();
    locked = Sprite("Sprites/FoodTruck/DotLocked");
    current = Sprite("Sprites/FoodTruck/DotCurrent");
    completed = Sprite("Sprites/FoodTruck/DotCompleted");
  }
  void TearDown() override {
    // The loop and the scene are members, so they still exist while this runs.
    engine::Tweens::Reset();
    engine::Resources::ClearCache();
    engine::Paths::Reset();
  }

  static std::shared_ptr<game::AsyncSprite> Sprite(const std::string& path) {
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    // Doesn't stop the test: an ASSERT can't be used in a function that returns a value.
    EXPECT_NE(sprite, nullptr) << path;
    return game::AsyncSprite::FromLoaded(sprite);
  }

  // Returns null after a failed parse, with the parser's message in the test output, so callers
  // check the result.
  engine::GameObject* Instantiate(const nlohmann::json& doc, engine::Transform* parent = nullptr) {
    std::string error;
    auto made =
        engine::Template::Parse(doc["root"]["name"].get<std::string>(), "fixture.json", doc.dump(), &error);
    EXPECT_NE(made, nullptr) << error;
    return made != nullptr ? made->Instantiate(parent) : nullptr;
  }
  // The bar of the sample without its preview component.
  game::FoodTruckProgressView* InstantiateBar() {
    nlohmann::json doc = {{"template", 1}, {"root", BarJson()}};
    engine::GameObject* bar = Instantiate(doc);
    return bar != nullptr ? bar->GetComponent<game::FoodTruckProgressView>() : nullptr;
  }

  std::shared_ptr<game::FoodTruckProgressModel> Model(int from, int to, game::FoodTruckAnimationState state,
                                                      bool animate) {
    auto model = std::make_shared<game::FoodTruckProgressModel>();
    model->LockedDot = locked;
    model->CurrentDot = current;
    model->CompletedDot = completed;
    model->SetFromLevel(from);
    model->SetToLevel(to);
    model->State = state;
    model->IsTimeToAnimate = animate;
    return model;
  }

  // What dot `index` (from 0) shows: the picture on the image.
  static Dot DotAt(const game::FoodTruckProgressView& view, size_t index) {
    const auto& sprite = view.Dots().at(index)->GetSprite();
    // A dot without a picture gets an empty path and so counts as Other.
    const std::string path = sprite ? sprite->ResourcePath() : "";
    if (path == "Sprites/FoodTruck/DotLocked") return Dot::Locked;
    if (path == "Sprites/FoodTruck/DotCurrent") return Dot::Current;
    if (path == "Sprites/FoodTruck/DotCompleted") return Dot::Completed;
    return Dot::Other;
  }
  static std::array<Dot, 5> Dots(const game::FoodTruckProgressView& view) {
    return {DotAt(view, 0), DotAt(view, 1), DotAt(view, 2), DotAt(view, 3), DotAt(view, 4)};
  }

  void Step(double seconds) {
    // Rounds to whole frames: 0.15 s is 9 frames, and truncating could lose one to floating point
    // error.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) loop.StepFrame(kFrame);
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  // Declared after the loop it attaches to, so the subscriptions are made later and destroyed
  // earlier than the loop.
  std::array<engine::Loop::Subscription, 2> tweens = engine::Tweens::AttachToLoop(loop);
  engine::Scene scene{"FoodTruck"};
  std::shared_ptr<game::AsyncSprite> locked, current, completed;
};

}  // namespace foodtrucktest
