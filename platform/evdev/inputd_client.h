// Tavrik's side of the input helper (inputd_protocol.h): one connection, its requests and
// replies, and the devices and refusals it announces by itself.
#pragma once

#include "device_streams.h"
#include "inputd_protocol.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tavrik::platform::evdev {

// What the user is told when the helper cannot be reached: what is missing and how to
// enable it. (Never to run Tavrik as root or to join the input group.)
std::string HelperMissingText(const std::string &reason);

class InputdClient {
public:
    // Connects to the helper's socket and greets it; the text for the user when that fails.
    static std::variant<std::unique_ptr<InputdClient>, std::string> connect(
        const std::string &path = kInputdSocketPath);
    // Over a connected socket (taken), greeted already or not.
    explicit InputdClient(int socket);
    ~InputdClient();
    InputdClient(const InputdClient &) = delete;
    InputdClient &operator=(const InputdClient &) = delete;

    // Sends the request and waits for its OK or ERR; the error text, or nothing on OK. The
    // descriptors that came with the OK (the pipes of UINPUT) go to `fds`.
    std::optional<std::string> request(const Request &request, std::vector<int> *fds = nullptr);
    // Reads what arrived without waiting; false once the helper has gone.
    bool pump();

    struct AnnouncedDevice {
        DeviceInfo info;
        int fd = -1;
    };
    // Devices announced since the last call (their pipes are the caller's).
    std::vector<AnnouncedDevice> takeDevices();
    // The helper's word that access ended, once.
    std::optional<std::string> takeDenial();
    [[nodiscard]] int socket() const { return m_socket; }

private:
    // Handles one line; true for the reply (OK or ERR) to a request.
    bool handleLine(const std::string &line, std::string *reply);
    bool receive(bool block);

    int m_socket;
    LineReader m_reader{1 << 16};
    std::deque<int> m_fds;
    std::vector<AnnouncedDevice> m_devices;
    std::optional<std::string> m_denial;
};

} // namespace tavrik::platform::evdev
