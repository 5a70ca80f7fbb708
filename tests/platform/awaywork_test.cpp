// Work done away from the window's thread: its result comes from the event
// loop; work that stalls (a file system that does not answer) is given up
// after the patience, and what it brings later is dropped.
#include "platform/core/awaywork.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <memory>

using namespace std::chrono_literals;

TEST(AwayWork, TheResultComesFromTheEventLoopOnceRunHasReturned)
{
    AwayWork work(5s);
    int result = 0;
    bool gaveUp = false;
    work.run<int>([] { return 42; }, [&result](int r) { result = r; },
                  [&gaveUp] { gaveUp = true; });
    EXPECT_EQ(result, 0) << "not before run returns";
    EXPECT_TRUE(work.isBusy());
    ASSERT_TRUE(QTest::qWaitFor([&result] { return result != 0; }, 5000));
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(gaveUp);
    EXPECT_FALSE(work.isBusy());
}

TEST(AwayWork, WorkThatStallsIsGivenUpAndWhatItBringsLaterIsDropped)
{
    AwayWork work(100ms);
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    int results = 0;
    int givenUp = 0;
    work.run<int>(
        [released] {
            released.wait();
            return 1;
        },
        [&results](int) { ++results; }, [&givenUp] { ++givenUp; });
    // Meanwhile the loop goes on: other work comes and goes.
    int quick = 0;
    work.run<int>([] { return 7; }, [&quick](int r) { quick = r; }, {});
    ASSERT_TRUE(QTest::qWaitFor([&quick] { return quick == 7; }, 5000));
    EXPECT_EQ(givenUp, 0);
    ASSERT_TRUE(QTest::qWaitFor([&givenUp] { return givenUp == 1; }, 5000));
    release->set_value();
    QTest::qWait(100);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(givenUp, 1);
    EXPECT_FALSE(work.isBusy());
}

// Work still pending at the end, and work given up before it: what either
// brings after the end reaches nothing (the sanitizers' run tells a touch of
// what has gone).
TEST(AwayWork, NothingRunsAfterTheEnd)
{
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    int calls = 0;
    {
        AwayWork work(100ms);
        const auto stalled = [released] {
            released.wait();
            return 1;
        };
        int givenUp = 0;
        work.run<int>(
            stalled, [&calls](int) { ++calls; }, [&givenUp] { ++givenUp; });
        ASSERT_TRUE(QTest::qWaitFor([&givenUp] { return givenUp == 1; }, 5000));
        work.run<int>(
            stalled, [&calls](int) { ++calls; }, [&calls] { ++calls; });
    }
    release->set_value();
    QTest::qWait(200);
    EXPECT_EQ(calls, 0);
}
