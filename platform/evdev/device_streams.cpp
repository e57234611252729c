#include "device_streams.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tavrik::platform::evdev {

DeviceStreams::~DeviceStreams()
{
    for (auto &[number, device] : m_devices)
        ::close(device.fd);
}

int DeviceStreams::add(int fd, DeviceInfo info)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const int number = m_next++;
    m_devices[number] = Device{fd, std::move(info), {}};
    return number;
}

void DeviceStreams::remove(int device)
{
    const auto found = m_devices.find(device);
    if (found == m_devices.end())
        return;
    ::close(found->second.fd);
    m_devices.erase(found);
}

const DeviceInfo *DeviceStreams::info(int device) const
{
    const auto found = m_devices.find(device);
    return found == m_devices.end() ? nullptr : &found->second.info;
}

std::vector<int> DeviceStreams::devices() const
{
    std::vector<int> numbers;
    for (const auto &[number, device] : m_devices)
        numbers.push_back(number);
    return numbers;
}

std::vector<pollfd> DeviceStreams::pollList() const
{
    std::vector<pollfd> list;
    for (const auto &[number, device] : m_devices)
        list.push_back({device.fd, POLLIN, 0});
    return list;
}

std::vector<DeviceInput> DeviceStreams::readReady(const std::vector<pollfd> &polled)
{
    std::vector<DeviceInput> inputs;
    const std::vector<int> numbers = devices();
    for (size_t i = 0; i < polled.size() && i < numbers.size(); ++i) {
        if (polled[i].revents != 0)
            inputs.push_back(read(numbers[i]));
    }
    return inputs;
}

DeviceInput DeviceStreams::read(int number)
{
    DeviceInput input{number, {}, {}};
    const auto found = m_devices.find(number);
    if (found == m_devices.end()) {
        input.gone = "no such device";
        return input;
    }
    Device &device = found->second;
    unsigned char buffer[64 * sizeof(input_event)];
    for (;;) {
        const ssize_t got = ::read(device.fd, buffer, sizeof buffer);
        if (got > 0) {
            device.partial.insert(device.partial.end(), buffer, buffer + got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The kernel answers ENODEV once a device is unplugged; a pipe or socket ends.
        input.gone = got == 0 ? std::string("the device's stream ended") : std::string(std::strerror(errno));
        break;
    }
    const size_t whole = device.partial.size() / sizeof(input_event);
    input.events.resize(whole);
    if (whole > 0) {
        std::memcpy(input.events.data(), device.partial.data(), whole * sizeof(input_event));
        device.partial.erase(
            device.partial.begin(), device.partial.begin() + static_cast<std::ptrdiff_t>(whole * sizeof(input_event)));
    }
    if (input.gone)
        remove(number);
    return input;
}

uint32_t EventMilliseconds(const input_event &event)
{
    const auto milliseconds =
        static_cast<uint64_t>(event.input_event_sec) * 1000U + static_cast<uint64_t>(event.input_event_usec) / 1000U;
    return static_cast<uint32_t>(milliseconds);
}

} // namespace tavrik::platform::evdev
