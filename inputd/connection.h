// One connection to tavrik-inputd (systemd starts one helper per connection). Each request
// is checked against the peer's session when it comes (access_check.h), and again every
// second while the peer holds anything: when the session stops being the active local
// one, the watch ends and the virtual devices are taken away. Every grant and refusal is
// logged. A malformed request is answered with an error; one longer than the limit ends
// the connection. Nothing a peer sends can end the helper otherwise.
#pragma once

#include "access_check.h"
#include "input_devices.h"
#include "platform/evdev/device_streams.h"
#include "platform/evdev/inputd_protocol.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace tavrik::inputd {

class Connection {
public:
    using Log = std::function<void(const std::string &line)>;

    // Takes the socket. `peer` is the kernel's word on who is at the other end.
    Connection(int socket, PeerCredentials peer, SessionLookup &sessions, DeviceSource &devices,
        VirtualDeviceMaker &virtualDevices, Log log);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Serves until the peer goes or breaks the protocol's limit.
    void run();

private:
    struct Watched {
        std::string path;
        int pipe = -1;
    };

    bool readRequests();
    void handle(const std::string &line);
    // Checks the session now; logs and answers a refusal of `what`.
    bool allowed(const std::string &what);
    // False when access ended (and what was held is taken away).
    bool recheck();
    void watch(bool mouse);
    void unwatch();
    void offer(const OpenedDevice &device);
    void forward(const platform::evdev::DeviceInput &input);
    void uinput(int width, int height);
    void play(const platform::evdev::DeviceInput &input);
    void dropVirtualDevices();
    [[nodiscard]] std::string who() const;

    int m_socket;
    PeerCredentials m_peer;
    SessionLookup &m_sessions;
    DeviceSource &m_devices;
    VirtualDeviceMaker &m_virtualDevices;
    Log m_log;
    platform::evdev::LineReader m_reader{platform::evdev::kMaxRequestLength};
    std::string m_sessionId;

    bool m_watching = false;
    bool m_watchMouse = false;
    platform::evdev::DeviceStreams m_streams;
    std::map<int, Watched> m_watched;
    // The pipes the peer plays through, and the virtual device each one feeds.
    platform::evdev::DeviceStreams m_playback;
    std::map<int, int> m_virtualDeviceOf;
    int64_t m_lastCheck = 0;
};

} // namespace tavrik::inputd
