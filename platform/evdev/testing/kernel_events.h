// Kernel input event records as a device would send them, for tests that feed the reader
// through pipes and read what the writer wrote.
#pragma once

#include <linux/input.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace tavrik::platform::evdev::testing {

// Both ends of a pipe (-1 when none could be made); nothing is closed by itself.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            read = ends[0];
            write = ends[1];
        }
    }
};

inline input_event Event(uint16_t type, uint16_t code, int32_t value, uint32_t milliseconds = 0)
{
    input_event event{};
    event.input_event_sec = milliseconds / 1000;
    event.input_event_usec = (milliseconds % 1000) * 1000;
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

// A key event and the frame's end, as a keyboard reports each press, repeat or release.
inline std::vector<input_event> KeyFrame(uint16_t code, int32_t value, uint32_t milliseconds = 0)
{
    return {Event(EV_KEY, code, value, milliseconds), Event(EV_SYN, SYN_REPORT, 0, milliseconds)};
}

inline std::vector<input_event> Join(std::initializer_list<std::vector<input_event>> frames)
{
    std::vector<input_event> all;
    for (const std::vector<input_event> &frame : frames)
        all.insert(all.end(), frame.begin(), frame.end());
    return all;
}

inline std::vector<uint16_t> Codes(const std::vector<input_event> &events)
{
    std::vector<uint16_t> codes;
    for (const input_event &event : events)
        codes.push_back(event.code);
    return codes;
}

inline bool WriteEvents(int fd, const std::vector<input_event> &events)
{
    const auto size = static_cast<ssize_t>(events.size() * sizeof(input_event));
    return ::write(fd, events.data(), static_cast<size_t>(size)) == size;
}

// Everything the descriptor holds until its writer closes it, as whole records.
inline std::vector<input_event> ReadEvents(int fd)
{
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    std::vector<input_event> events(bytes.size() / sizeof(input_event));
    for (size_t i = 0; i < events.size(); ++i)
        __builtin_memcpy(&events[i], bytes.data() + i * sizeof(input_event), sizeof(input_event));
    return events;
}

} // namespace tavrik::platform::evdev::testing
