/*
 * Writes playback's input as kernel event records. Each public call builds one frame, adds its
 * SYN_REPORT, and writes it in full to the keyboard or the pointer descriptor. The first failed
 * write is kept and stops every later one.
 */
#include "uinput_writer.h"

#include <linux/input.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace tavrik::platform::evdev {

UinputWriter::UinputWriter(int keyboardFd, int pointerFd) : m_keyboard(keyboardFd), m_pointer(pointerFd)
{ }

UinputWriter::~UinputWriter()
{
    ::close(m_keyboard);
    // When one descriptor was passed for both devices it is closed once.
    if (m_pointer != m_keyboard)
        ::close(m_pointer);
}

void UinputWriter::key(uint16_t code, bool press)
{
    // Writes 1 for a press and 0 for a release; no repeat (2) is written.
    frame(m_keyboard, {{EV_KEY, {code, press ? 1 : 0}}});
}

void UinputWriter::button(uint16_t code, bool press)
{
    frame(m_pointer, {{EV_KEY, {code, press ? 1 : 0}}});
}

void UinputWriter::wheel(int steps)
{
    frame(m_pointer, {{EV_REL, {REL_WHEEL, steps}}});
}

void UinputWriter::moveTo(int x, int y)
{
    // X and Y go in one frame, so the move is a single one.
    frame(m_pointer, {{EV_ABS, {ABS_X, x}}, {EV_ABS, {ABS_Y, y}}});
}

void UinputWriter::frame(int fd, std::initializer_list<std::pair<uint16_t, std::pair<uint16_t, int32_t>>> events)
{
    // Once a write has failed, nothing more is sent.
    if (m_failure)
        return;
    std::vector<input_event> records;
    for (const auto &[type, codeAndValue] : events) {
        input_event event{};
        event.type = type;
        event.code = codeAndValue.first;
        event.value = codeAndValue.second;
        records.push_back(event);
    }
    // The closing SYN_REPORT is zeroed, so its time and value are 0.
    input_event report{};
    report.type = EV_SYN;
    report.code = SYN_REPORT;
    records.push_back(report);
    const size_t size = records.size() * sizeof(input_event);
    const auto *bytes = reinterpret_cast<const char *>(records.data());
    size_t done = 0;
    // Loops over short writes until the frame is written in full.
    while (done < size) {
        const ssize_t wrote = ::write(fd, bytes + done, size - done);
        // A write interrupted by a signal is simply retried.
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write of zero bytes also counts as failure, which keeps the loop from spinning
        // forever.
        if (wrote <= 0) {
            m_failure = std::string("the virtual input device refused input: ") +
                (wrote < 0 ? std::strerror(errno) : "nothing was written");
            return;
        }
        done += static_cast<size_t>(wrote);
    }
}

} // namespace tavrik::platform::evdev
