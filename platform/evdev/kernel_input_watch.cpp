#include "kernel_input_watch.h"

#include <sys/epoll.h>
#include <unistd.h>

namespace tavrik::platform::evdev {

namespace {

void Watch(int epoll, int fd)
{
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    ::epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event);
}

} // namespace

std::variant<std::unique_ptr<KernelInputWatch>, std::string> KernelInputWatch::start(
    std::unique_ptr<InputdClient> client, bool mouse)
{
    if (const std::optional<std::string> error = client->request(WatchRequest{mouse}))
        return *error;
    const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
    if (epoll < 0)
        return std::string("cannot watch the input devices");
    Watch(epoll, client->socket());
    std::unique_ptr<KernelInputWatch> watch(new KernelInputWatch(std::move(client), epoll));
    watch->adopt();
    return watch;
}

KernelInputWatch::KernelInputWatch(std::unique_ptr<InputdClient> client, int epoll)
    : m_client(std::move(client)), m_epoll(epoll)
{ }

KernelInputWatch::~KernelInputWatch()
{
    ::close(m_epoll);
}

void KernelInputWatch::adopt()
{
    for (const InputdClient::AnnouncedDevice &device : m_client->takeDevices()) {
        m_streams.add(device.fd, device.info);
        Watch(m_epoll, device.fd);
    }
}

void KernelInputWatch::process(const EventHandler &handler)
{
    if (m_ended)
        return;
    if (!m_client->pump())
        m_ended = "the input helper has gone";
    else if (std::optional<std::string> denial = m_client->takeDenial())
        m_ended = std::move(*denial);
    // The socket of a helper that went stays readable; it is no longer watched.
    if (m_ended)
        ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, m_client->socket(), nullptr);
    adopt();
    for (const int device : m_streams.devices()) {
        const DeviceInfo info = *m_streams.info(device);
        // A device whose pipe ended is forgotten (closing its descriptor drops it from the
        // epoll set).
        for (const input_event &event : m_streams.read(device).events)
            handler(info, event);
    }
}

} // namespace tavrik::platform::evdev
