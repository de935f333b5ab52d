/*
 * Checks an awaiter that sends an HTTP request and runs a continuation once it completes. The
 * fixture supplies a server, a client and a pump, and the tests pump until the answer has arrived.
 * Cancelling the awaiter or dropping it must keep its continuation from running.
 */
#include "Main/Utils/WebRequestAwaiter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Config/StartupNetTestSupport.h"

namespace webrequestawaitertest {

using game::WebRequestAwaiter;
using startuptest::Answer;

class WebRequestAwaiterTest : public startuptest::StartupFixture {};

TEST_F(WebRequestAwaiterTest, ContinuationRunsOnceWhenTheRequestCompletes) {
  Server().Set("/a", Answer{200, "hello", "text/plain"});
  auto awaiter = WebRequestAwaiter::Send(&Client(), engine::HttpRequest::Get(Server().Url("/a")));
  EXPECT_FALSE(awaiter->IsCompleted());
  int runs = 0;
  awaiter->OnCompleted([&] { ++runs; });
  ASSERT_TRUE(PumpUntil([&] { return awaiter->IsCompleted(); }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(awaiter->Response().Text(), "hello");
  awaiter->GetResult();
  awaiter->OnCompleted([&] { ++runs; });
  EXPECT_EQ(runs, 2) << "a continuation given after the end runs at once";
}

TEST_F(WebRequestAwaiterTest, NoContinuationAndCancelRunNothing) {
  Server().Set("/a", Answer{200, "hello", "text/plain"});
  // This request has no continuation and must complete all the same. Waiting for it also shows
  // that the server answers, so the silence of the cancelled one is not due to a failed
  // connection.
  auto plain = WebRequestAwaiter::Send(&Client(), engine::HttpRequest::Get(Server().Url("/a")));
  auto cancelled = WebRequestAwaiter::Send(&Client(), engine::HttpRequest::Get(Server().Url("/a")));
  bool ran = false;
  cancelled->OnCompleted([&] { ran = true; });
  cancelled->Cancel();
  ASSERT_TRUE(PumpUntil([&] { return plain->IsCompleted(); }));
  Drain();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(cancelled->IsCompleted());
  // Declared outside the block, so the flag outlives the awaiter and can still be read after it is
  // gone.
  bool dropped = false;
  {
    auto gone = WebRequestAwaiter::Send(&Client(), engine::HttpRequest::Get(Server().Url("/a")));
    gone->OnCompleted([&] { dropped = true; });
  }
  Drain();
  EXPECT_FALSE(dropped) << "a dropped awaiter never runs its continuation";
}

}  // namespace webrequestawaitertest
