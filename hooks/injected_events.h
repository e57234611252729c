// The input libtolk's playback sends, so that a recording running at the same time can
// leave it out. The recorder sees every device event of the server, the injected ones
// included; it drops a synthetic event that matches one the player noted in the last
// moments.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

namespace tavrik::hooks {

class InjectedEvents {
public:
    // X event types: 2 key press, 3 key release, 4 button press, 5 button release,
    // 6 motion. `detail` is the keycode, the button, or x << 16 | y for motion.
    void note(int type, uint32_t detail);
    // True (and forgotten) when a noted event matches.
    bool consume(int type, uint32_t detail);
    // Recording started or stopped: only then are events noted.
    void setWatching(bool watching);

    static InjectedEvents &instance();

private:
    struct Entry {
        int type;
        uint32_t detail;
        int64_t noted;
    };
    void forgetOld(int64_t now);

    std::mutex m_mutex;
    bool m_watching = false;
    std::deque<Entry> m_entries;
};

// Monotonic time in nanoseconds.
int64_t MonotonicNanos();

} // namespace tavrik::hooks
