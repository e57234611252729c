/*
 * Keeps a mutex-guarded queue of recently injected events: note appends one only while watching,
 * consume removes the first match, and both first prune entries older than two seconds or above
 * the size cap.
 */
#include "injected_events.h"

#include <algorithm>
#include <ctime>

namespace tavrik::hooks {

namespace {
// Injected events reach the recorder within milliseconds; older notes are stale.
constexpr int64_t kLifetimeNanos = 2'000'000'000;
constexpr size_t kMaxEntries = 100'000;
} // namespace

int64_t MonotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

InjectedEvents &InjectedEvents::instance()
{
    static InjectedEvents events;
    return events;
}

void InjectedEvents::setWatching(bool watching)
{
    const std::lock_guard lock(m_mutex);
    // Clearing on each switch keeps notes of one recording from being consumed in the next.
    m_watching = watching;
    m_entries.clear();
}

void InjectedEvents::forgetOld(int64_t now)
{
    // Entries are appended in monotonic time, so the front is always the oldest and pruning can
    // stop at the first young one within the cap.
    while (!m_entries.empty() && (now - m_entries.front().noted > kLifetimeNanos || m_entries.size() > kMaxEntries))
        m_entries.pop_front();
}

void InjectedEvents::note(int type, uint32_t detail)
{
    const std::lock_guard lock(m_mutex);
    if (!m_watching)
        return;
    const int64_t now = MonotonicNanos();
    forgetOld(now);
    m_entries.push_back({type, detail, now});
}

bool InjectedEvents::consume(int type, uint32_t detail)
{
    const std::lock_guard lock(m_mutex);
    forgetOld(MonotonicNanos());
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
        [&](const Entry &entry) { return entry.type == type && entry.detail == detail; });
    if (found == m_entries.end())
        return false;
    m_entries.erase(found);
    return true;
}

} // namespace tavrik::hooks
