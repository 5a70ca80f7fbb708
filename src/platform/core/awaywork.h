#pragma once

#include <QObject>
#include <QTimer>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Work that may stall on a file system that does not answer (a dead network
// share, a mount whose server is gone), done away from the window's thread,
// so that the window keeps painting and answering meanwhile. Its result
// comes from the event loop, after run has returned; where the build has no
// threads (a browser, whose files are in memory) the work runs at once, and
// its result comes from the event loop just the same.
class AwayWork final : public QObject
{
public:
    // patience: how long a piece of work may take before it is given up.
    explicit AwayWork(std::chrono::milliseconds patience);
    // What has not come by then is dropped: nothing runs after the end.
    ~AwayWork() override;

    // Runs work; done gets its result once it is done, or gaveUp runs once
    // the patience has passed without it, and a result that comes later is
    // dropped.
    template <typename Result>
    void run(std::function<Result()> work, std::function<void(Result)> done,
             std::function<void()> gaveUp)
    {
        start([work = std::move(work)]() -> std::any { return std::any(work()); },
              [done = std::move(done)](std::any result) {
                  done(std::any_cast<Result>(std::move(result)));
              },
              std::move(gaveUp));
    }

    // Whether a piece of work is under way.
    bool isBusy() const { return !m_pending.empty(); }

private:
    struct Job;
    struct Pending
    {
        std::shared_ptr<Job> job;
        std::function<void(std::any)> done;
        std::function<void()> gaveUp;
        std::chrono::steady_clock::time_point deadline;
    };

    void start(std::function<std::any()> work, std::function<void(std::any)> done,
               std::function<void()> gaveUp);
    // Hands out what has come and gives up what took too long.
    void collect();
    // Has the owner's thread collect the job's result; under the job's lock.
    static void wake(Job &job);
    // Gives up, once its patience has passed, the work that has not come.
    void waitForTheNextDeadline();

    std::chrono::milliseconds m_patience;
    std::vector<Pending> m_pending;
    QTimer m_collect;
};
