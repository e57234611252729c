// The real devices: event nodes under /dev/input, told apart with libevdev and watched for
// new ones with inotify (udev creates a node, then sets its access, so both count), and
// virtual devices made through /dev/uinput.
#pragma once

#include "input_devices.h"

#include <memory>
#include <string>
#include <vector>

struct libevdev_uinput;

namespace tavrik::inputd {

class KernelDeviceSource final : public DeviceSource {
public:
    explicit KernelDeviceSource(std::string folder = "/dev/input");
    ~KernelDeviceSource() override;
    KernelDeviceSource(const KernelDeviceSource &) = delete;
    KernelDeviceSource &operator=(const KernelDeviceSource &) = delete;

    std::vector<OpenedDevice> openPresent() override;
    [[nodiscard]] int arrivals() const override { return m_inotify; }
    std::vector<OpenedDevice> openArrived() override;

private:
    std::optional<OpenedDevice> open(const std::string &name);

    std::string m_folder;
    int m_inotify = -1;
};

// What recording needs to know of a device, from its capabilities; nothing for devices
// that are neither a keyboard nor a pointer, and for Tavrik's own virtual devices.
std::optional<platform::evdev::DeviceInfo> DescribeDevice(int fd);

class UinputDeviceMaker final : public VirtualDeviceMaker {
public:
    explicit UinputDeviceMaker(std::string node = "/dev/uinput") : m_node(std::move(node)) { }
    ~UinputDeviceMaker() override;
    UinputDeviceMaker(const UinputDeviceMaker &) = delete;
    UinputDeviceMaker &operator=(const UinputDeviceMaker &) = delete;

    std::variant<VirtualPair, std::string> create(int width, int height) override;
    void destroyAll() override;

private:
    std::string m_node;
    std::vector<libevdev_uinput *> m_devices;
};

} // namespace tavrik::inputd
