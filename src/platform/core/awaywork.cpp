#include "platform/core/awaywork.h"

#include <mutex>
#include <optional>

#if QT_CONFIG(thread)
#include <thread>
#endif

// What the work and the window's thread share: the work's thread leaves its
// result here and touches nothing else, so that it may outlast everything
// of the window, stalled in the file system as long as that stalls.
struct AwayWork::Job
{
    std::mutex lock;
    std::optional<std::any> result;
};

namespace {
// How often the window's thread looks for results while work is under way:
// quicker than a player notices, rarely enough to cost nothing.
constexpr std::chrono::milliseconds kLookEvery{10};
} // namespace

AwayWork::AwayWork(std::chrono::milliseconds patience) : m_patience(patience)
{
    m_collect.setInterval(kLookEvery);
    connect(&m_collect, &QTimer::timeout, this, &AwayWork::collect);
}

AwayWork::~AwayWork() = default;

void AwayWork::start(std::function<std::any()> work, std::function<void(std::any)> done,
                     std::function<void()> gaveUp)
{
    auto job = std::make_shared<Job>();
    m_pending.push_back(
        {job, std::move(done), std::move(gaveUp), std::chrono::steady_clock::now() + m_patience});
#if QT_CONFIG(thread)
    std::thread([job, work = std::move(work)] {
        std::any result = work();
        const std::lock_guard<std::mutex> guard(job->lock);
        job->result = std::move(result);
    }).detach();
#else
    job->result = work();
#endif
    m_collect.start();
}

void AwayWork::collect()
{
    // Each result is handed out in turn; what it runs may start more work.
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < m_pending.size();) {
        std::optional<std::any> result;
        {
            const std::lock_guard<std::mutex> guard(m_pending[i].job->lock);
            result = std::move(m_pending[i].job->result);
        }
        if (!result && now < m_pending[i].deadline) {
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
    if (m_pending.empty())
        m_collect.stop();
}
