#pragma once
// The ready bells of chosen drink models (a machine, its glasses, a pot),
// told apart from the bells of the scene's other tools: a bell is theirs
// when one of them turns ready in a notification whose last journal call,
// new since its previous notification, is the bell. One bell for several
// models that turn ready together counts once.
//
//   ReadyBells juice(*audio, hub->GetKitchen(KitchenType::Kitchen1).DrinkMakers);
//   Seconds(6.1);
//   EXPECT_EQ(juice.Count, 1);
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/IObserver.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Support/AudioRecorder.h"

namespace game::test {

class ReadyBells : public IObserver {
 public:
  ReadyBells(const AudioRecorder& audio, std::vector<std::shared_ptr<DrinkMakerModel>> models)
      : _audio(audio), _models(std::move(models)) {
    for (const auto& model : _models) {
      _wasReady.push_back(model->IsReady);
      _seen.push_back(_audio.Calls.size());
      model->AddObserver(this);
    }
  }
  ~ReadyBells() override {
    for (const auto& model : _models) model->RemoveObserver(this);
  }
  ReadyBells(const ReadyBells&) = delete;
  ReadyBells& operator=(const ReadyBells&) = delete;

  void OnObjectChanged(Observable* observable) override {
    for (size_t i = 0; i < _models.size(); ++i) {
      if (_models[i].get() != observable) continue;
      const bool ready = _models[i]->IsReady;
      const std::vector<std::string>& calls = _audio.Calls;
      if (ready && !_wasReady[i] && calls.size() > _seen[i] && calls.size() != _claimed &&
          calls.back() == "PlaySound BellCookedPrepared") {
        ++Count;
        _claimed = calls.size();
      }
      _wasReady[i] = ready;
      _seen[i] = calls.size();
    }
  }

  int Count = 0;

 private:
  const AudioRecorder& _audio;
  std::vector<std::shared_ptr<DrinkMakerModel>> _models;
  std::vector<bool> _wasReady;
  std::vector<size_t> _seen;
  // The journal length at the bell counted last.
  size_t _claimed = 0;
};

}  // namespace game::test
