#include "platform/core/awaywork.h"

#include <algorithm>
#include <mutex>
#include <optional>

#if QT_CONFIG(thread)
#include <thread>
#endif

// What the work and the window's thread share: the work's thread leaves its
// result here and, while its owner is there, wakes the owner's thread to
// collect it; it touches nothing else, so that it may outlast everything of
// the window, stalled in the file system as long as that stalls.
struct AwayWork::Job
{
    std::mutex lock;
    std::optional<std::any> result;
    AwayWork *owner = nullptr; // none once the owner has ended
};

AwayWork::AwayWork(std::chrono::milliseconds patience) : m_patience(patience)
{
    m_collect.setSingleShot(true);
    connect(&m_collect, &QTimer::timeout, this, &AwayWork::collect);
}

AwayWork::~AwayWork()
{
    // Once this holds, no thread of work reaches this object any more: each
    // wakes its owner only under its job's lock.
    for (const Pending &pending : m_pending) {
        const std::lock_guard<std::mutex> guard(pending.job->lock);
        pending.job->owner = nullptr;
    }
}

void AwayWork::wake(Job &job)
{
    // Queued: the result is collected from the owner's event loop, after
    // the run that started it has returned, and a wake-up the owner has
    // not taken by its end is dropped with it.
    if (job.owner)
        QMetaObject::invokeMethod(job.owner, &AwayWork::collect, Qt::QueuedConnection);
}

void AwayWork::start(std::function<std::any()> work, std::function<void(std::any)> done,
                     std::function<void()> gaveUp)
{
    auto job = std::make_shared<Job>();
    job->owner = this;
    m_pending.push_back(
        {job, std::move(done), std::move(gaveUp), std::chrono::steady_clock::now() + m_patience});
#if QT_CONFIG(thread)
    std::thread([job, work = std::move(work)] {
        std::any result = work();
        const std::lock_guard<std::mutex> guard(job->lock);
        job->result = std::move(result);
        wake(*job);
    }).detach();
#else
    job->result = work();
    wake(*job);
#endif
    waitForTheNextDeadline();
}

void AwayWork::waitForTheNextDeadline()
{
    if (m_pending.empty()) {
        m_collect.stop();
        return;
    }
    auto next = m_pending.front().deadline;
    for (const Pending &pending : m_pending)
        next = std::min(next, pending.deadline);
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
    m_collect.start(std::max(left, std::chrono::milliseconds(0)));
}

void AwayWork::collect()
{
    // Each result is handed out in turn; what it runs may start more work.
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < m_pending.size();) {
        std::optional<std::any> result;
        bool due = false;
        {
            Job &job = *m_pending[i].job;
            const std::lock_guard<std::mutex> guard(job.lock);
            result = std::move(job.result);
            due = result || now >= m_pending[i].deadline;
            // Handed out or given up, the job is no longer this object's: a
            // thread that stalls until after its end must not wake it.
            if (due)
                job.owner = nullptr;
        }
        if (!due) {
            ++i;
            continue;
        }
        Pending taken = std::move(m_pending[i]);
        m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
        if (result)
            taken.done(std::move(*result));
        else if (taken.gaveUp)
            taken.gaveUp();
        // What ran may have started or finished other work: look again.
        return collect();
    }
    waitForTheNextDeadline();
}
