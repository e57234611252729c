// Runs one blocking mail dialogue on a thread of its own, so that the windows
// and the hot keys keep working meanwhile, and hands the end back to the thread of a Qt
// object as a queued call.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace tavrik::mail {

class BackgroundTask {
public:
    // `done` calls run on `context`'s thread; none runs once `context` is gone.
    explicit BackgroundTask(QObject *context) : m_context(context) { }
    // Cancels the job and waits for its thread (a cancelled job ends within a fraction
    // of a second).
    ~BackgroundTask() { cancelAndWait(); }
    BackgroundTask(const BackgroundTask &) = delete;
    BackgroundTask &operator=(const BackgroundTask &) = delete;

    // Runs `work` with a cancel flag it should watch, then `done` on the context's thread.
    // A job still running is cancelled and waited for first; its `done` never runs.
    void start(std::function<void(const std::atomic<bool> &cancel)> work, std::function<void()> done)
    {
        cancelAndWait();
        m_cancel = std::make_shared<std::atomic<bool>>(false);
        m_running = true;
        const unsigned job = ++m_job;
        // The task lives as long as its context (a member of it), and queued calls to a
        // context that is gone are dropped, so `this` is valid whenever `ended` runs.
        auto ended = [this, job, done = std::move(done)] {
            if (job != m_job)
                return;
            m_running = false;
            if (m_thread.joinable())
                m_thread.join();
            done();
        };
        m_thread = std::thread(
            [context = m_context, cancel = m_cancel, work = std::move(work), ended = std::move(ended)]() mutable {
                work(*cancel);
                QMetaObject::invokeMethod(context, std::move(ended), Qt::QueuedConnection);
            });
    }

    // Asks the job to end early; its `done` still comes.
    void cancel()
    {
        if (m_cancel)
            m_cancel->store(true);
    }

    [[nodiscard]] bool running() const { return m_running; }

private:
    void cancelAndWait()
    {
        cancel();
        if (m_thread.joinable())
            m_thread.join();
        m_running = false;
        ++m_job; // a `done` still queued for the old job is dropped
    }

    QObject *m_context;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::thread m_thread;
    bool m_running = false;
    unsigned m_job = 0;
};

} // namespace tavrik::mail
