#pragma once
// An observer that counts the notifications of the model it watches and can
// write a mark into a shared journal at each one.
#include <string>
#include <vector>

#include "Main/Core/IObserver.h"
#include "Main/Core/Observable.h"

namespace game::test {

class ChangeCounter : public IObserver {
 public:
  explicit ChangeCounter(Observable& model, std::vector<std::string>* journal = nullptr,
                         std::string mark = "")
      : _model(model), _journal(journal), _mark(std::move(mark)) {
    _model.AddObserver(this);
  }
  ~ChangeCounter() override { _model.RemoveObserver(this); }
  ChangeCounter(const ChangeCounter&) = delete;
  ChangeCounter& operator=(const ChangeCounter&) = delete;

  void OnObjectChanged(Observable* observable) override {
    (void)observable;
    ++Count;
    if (_journal != nullptr) _journal->push_back(_mark);
  }

  int Count = 0;

 private:
  Observable& _model;
  std::vector<std::string>* _journal;
  std::string _mark;
};

}  // namespace game::test
