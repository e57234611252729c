// The protocol between Tavrik and tavrik-inputd, the helper that hands out the kernel's
// input devices to the user of the active local session. Requests and replies are lines
// of text ending in LF; a request may be at most kMaxRequestLength bytes with its LF.
// Descriptors travel beside a reply line (SCM_RIGHTS on the same sendmsg).
//
//   HELLO 1                 -> OK tavrik-inputd 1
//   WATCH keys | WATCH keys mouse
//                           -> OK watching, then one line per device, now and whenever
//                              one is plugged in:
//                              DEVICE <kinds> <x-min> <x-max> <y-min> <y-max> <name>
//                              with the read end of a pipe that carries the device's
//                              struct input_event records; the pipe ends when the
//                              device goes or the watch ends. <kinds> is "k", "p" or
//                              "kp" (keyboard, pointer); the ranges are those of the
//                              absolute axes, "-" for none.
//   UNWATCH                 -> OK unwatched (every pipe ends)
//   UINPUT <width> <height> -> OK uinput, with the write ends of two pipes: what is
//                              written to them as struct input_event records goes to a
//                              virtual keyboard and to an absolute pointer over a screen
//                              of that size
//   anything else           -> ERR <reason>; the connection stays open, except after a
//                              request longer than the limit, which ends it.
// A refused request gets "ERR denied: <reason>". While events are watched the helper
// checks the session again every second; when access ends it ends the watch with
// "ERR denied: <reason>".
#pragma once

#include "device_streams.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrik::platform::evdev {

inline constexpr size_t kMaxRequestLength = 128;
// The names the helper's virtual devices carry; it never reads them, so that a recording
// leaves Tavrik's own playback out.
inline constexpr const char *kVirtualKeyboardName = "Tavrik virtual keyboard";
inline constexpr const char *kVirtualPointerName = "Tavrik virtual pointer";
inline constexpr int kProtocolVersion = 1;
// The socket systemd listens on for the helper.
inline constexpr const char *kInputdSocketPath = "/run/tavrik-inputd.sock";

struct HelloRequest {
    int version = 0;
};
struct WatchRequest {
    bool mouse = false;
};
struct UnwatchRequest { };
struct UinputRequest {
    int width = 0;
    int height = 0;
};
using Request = std::variant<HelloRequest, WatchRequest, UnwatchRequest, UinputRequest>;

struct MalformedRequest {
    std::string reason;
};

// A request line without its LF.
std::variant<Request, MalformedRequest> ParseRequest(std::string_view line);
std::string FormatRequest(const Request &request);

// The DEVICE line of a watched device, and back; nothing for a line that is none.
std::string FormatDeviceLine(const DeviceInfo &info);
std::optional<DeviceInfo> ParseDeviceLine(std::string_view line);

// Collects the lines that arrive on a stream in pieces. A line counts with its LF.
class LineReader {
public:
    explicit LineReader(size_t limit) : m_limit(limit) { }
    void add(std::string_view bytes) { m_buffer.append(bytes); }
    // The next whole line without its LF; nothing while none is whole, and at a line
    // longer than the limit.
    std::optional<std::string> next();
    // The next line is longer than the limit (whether or not its LF came).
    [[nodiscard]] bool overflowed() const;

private:
    size_t m_limit;
    std::string m_buffer;
};

// Sends a line (the LF is added) with descriptors beside it; false when the peer is gone.
bool SendLine(int socket, const std::string &line, const std::vector<int> &fds = {});
// Receives what is there (blocking when `block`), with the descriptors beside it (taken by
// the caller); without `block`, nothing there is an empty result. Nothing at the end of
// the stream or on an error.
struct Received {
    std::string bytes;
    std::vector<int> fds;
};
std::optional<Received> ReceiveSome(int socket, bool block);

} // namespace tavrik::platform::evdev
