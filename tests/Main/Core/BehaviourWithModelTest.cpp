/*
 * Drives a view bound to a CoinsModel through binding, rebinding, notification, toggling and
 * destruction, and checks which hooks run and in what order. CoinsView turns each hook call into a
 * string in a ViewLog, and the tests compare the whole list, so a missing, extra or reordered call
 * fails. The tests step the scene by hand with RunStarts and FlushDestroyed.
 */
#include "Main/Core/BehaviourWithModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace game {
namespace {

struct CoinsModel : Observable {
  int coins = 0;
};
struct OtherModel : Observable {};

struct ViewLog {
  std::vector<std::string> calls;
};

class CoinsView : public BehaviourWithModel<CoinsModel> {
 public:
  explicit CoinsView(ViewLog* log) : _log(log) {}

 protected:
  // Reads the model without a null check, so it relies on being called only while a model is
  // bound. Unbinding logs "apply none" with no "changed" after it.
  void OnModelChanged(CoinsModel* model) override {
    _log->calls.push_back("changed " + std::to_string(model->coins));
  }
  // Model() still returns the previous binding here, because this hook runs before the stored
  // model is replaced. A first bind therefore logs "apply model" and a rebind "apply model over
  // model".
  void OnApplyModel(CoinsModel* model) override {
    _log->calls.push_back(std::string("apply ") + (model ? "model" : "none") +
                          (Model() ? " over model" : ""));
  }
  void OnReleaseResources() override { _log->calls.push_back("release"); }
  void OnStart() override { _log->calls.push_back("start"); }
  void OnComponentEnabled() override { _log->calls.push_back("enabled"); }
  void OnComponentDisabled() override { _log->calls.push_back("disabled"); }

 private:
  ViewLog* _log;
};

class CoreBehaviourWithModel : public ::testing::Test {
 protected:
  ViewLog _log;
  std::shared_ptr<CoinsModel> _model = std::make_shared<CoinsModel>();
  engine::Scene _scene{"ViewTest"};  // torn down first: its views still log
};

TEST_F(CoreBehaviourWithModel, SettingTheSameModelAgainRebinds) {
  auto* view = engine::GameObject::Create("Coins")->AddComponent<CoinsView>(&_log);
  _log.calls.clear();
  view->SetModel(_model);
  _model->coins = 5;
  _model->SetChanged();
  view->SetModel(_model);
  EXPECT_EQ(_log.calls, (std::vector<std::string>{"apply model", "changed 0", "changed 5",
                                                  "apply model over model", "changed 5"}));
  // Binding twice must leave one subscription. A second one would make each SetChanged draw the
  // view twice.
  EXPECT_EQ(_model->ObserverCount(), 1);

  // A notification from another model draws the bound one.
  OtherModel other;
  _log.calls.clear();
  view->OnObjectChanged(&other);
  EXPECT_EQ(_log.calls, (std::vector<std::string>{"changed 5"}));
}

TEST_F(CoreBehaviourWithModel, DestroyReleasesOnceAndUnbinds) {
  auto* object = engine::GameObject::Create("Coins");
  auto* view = object->AddComponent<CoinsView>(&_log);
  view->SetModel(_model);
  _scene.RunStarts();
  std::weak_ptr<CoinsModel> watch = _model;
  _model.reset();  // the owner lets go before the view is gone
  _log.calls.clear();

  engine::Object::Destroy(object);
  _scene.FlushDestroyed();
  _scene.FlushDestroyed();

  // Release comes before the unbinding, so OnReleaseResources can still reach the model. The
  // second flush adds nothing.
  EXPECT_EQ(_log.calls, (std::vector<std::string>{"disabled", "release", "apply none over model"}));
  EXPECT_TRUE(watch.expired());  // unbound: the view no longer holds it
}

TEST_F(CoreBehaviourWithModel, EngineLifecycleReachesTheHooks) {
  auto* object = engine::GameObject::Create("Coins");
  auto* view = object->AddComponent<CoinsView>(&_log);
  _scene.RunStarts();
  _scene.RunStarts();  // once only
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(_log.calls, (std::vector<std::string>{"enabled", "start", "disabled", "enabled"}));
  EXPECT_NE(view->ToString().find("Coins ("), std::string::npos);
}

}  // namespace
}  // namespace game
