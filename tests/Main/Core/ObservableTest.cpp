/*
 * Checks that an Observable keeps one entry per observer, reports its count only when that
 * changes, and honours removals made while it is notifying.
 */
#include "Main/Core/Observable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace game {
namespace {

class CountingModel : public Observable {
 public:
  std::vector<int> counts;

 protected:
  void OnObserversChanged(int count) override { counts.push_back(count); }
};

struct Watcher : IObserver {
  int calls = 0;
  Observable* last = nullptr;
  std::function<void()> during;
  void OnObjectChanged(Observable* observable) override {
    ++calls;
    last = observable;
    if (during) during();
  }
};

TEST(CoreObservable, AddRemoveReportCountsOnlyWhenTheyChange) {
  CountingModel model;
  Watcher a, b;
  model.AddObserver(&a);
  model.AddObserver(&b);
  model.AddObserver(&a);  // moves, count unchanged
  model.RemoveObserver(&a);
  model.RemoveObserver(&a);  // missing: ignored
  // Adding a and b gives 1 and 2, adding a again reports nothing, removing a gives 1, and the
  // second removal reports nothing.
  EXPECT_EQ(model.counts, (std::vector<int>{1, 2, 1}));
  model.SetChanged();
  EXPECT_EQ(a.calls, 0);
  EXPECT_EQ(b.calls, 1);
  EXPECT_EQ(b.last, &model);
}

TEST(CoreObservable, RemovalDuringNotificationSkipsTheLaterObserver) {
  CountingModel model;
  Watcher a, b;
  model.AddObserver(&a);
  model.AddObserver(&b);
  // Runs inside a's notification, before b's turn, so b must not be called any more.
  a.during = [&] { model.RemoveObserver(&b); };
  model.SetChanged();
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 0);
  EXPECT_EQ(model.ObserverCount(), 1);
}

}  // namespace
}  // namespace game
