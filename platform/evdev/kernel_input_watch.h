// The keyboards (and, when asked, the mice) the input helper passes on, as one stream of
// kernel events: the helper's announcements of devices, hot-plugged ones included, and
// their pipes are read together behind one descriptor that a socket notifier or poll()
// can watch.
#pragma once

#include "device_streams.h"
#include "inputd_client.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tavrik::platform::evdev {

class KernelInputWatch {
public:
    using EventHandler = std::function<void(const DeviceInfo &device, const input_event &event)>;

    // Asks the helper for the events; its error text when it refuses.
    static std::variant<std::unique_ptr<KernelInputWatch>, std::string> start(
        std::unique_ptr<InputdClient> client, bool mouse);
    ~KernelInputWatch();
    KernelInputWatch(const KernelInputWatch &) = delete;
    KernelInputWatch &operator=(const KernelInputWatch &) = delete;

    // Readable when anything arrived.
    [[nodiscard]] int fd() const { return m_epoll; }
    // Hands every event that arrived to `handler`, in each device's order.
    void process(const EventHandler &handler);
    // Why the watch ended (the helper went, or took access back); nothing while it runs.
    [[nodiscard]] const std::optional<std::string> &ended() const { return m_ended; }

private:
    KernelInputWatch(std::unique_ptr<InputdClient> client, int epoll);
    void adopt();

    std::unique_ptr<InputdClient> m_client;
    int m_epoll;
    DeviceStreams m_streams;
    std::optional<std::string> m_ended;
};

} // namespace tavrik::platform::evdev
