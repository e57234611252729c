// The devices the helper hands out: the keyboards and pointers of the kernel (read), and
// virtual ones made through uinput (written). Behind interfaces, so that the connection's
// tests give pipes instead.
#pragma once

#include "platform/evdev/device_streams.h"

#include <string>
#include <variant>
#include <vector>

namespace tavrik::inputd {

struct OpenedDevice {
    int fd = -1;
    // Where it was opened; one device is opened once.
    std::string path;
    platform::evdev::DeviceInfo info;
};

class DeviceSource {
public:
    virtual ~DeviceSource() = default;
    // The keyboards and pointers there now, each opened for reading.
    virtual std::vector<OpenedDevice> openPresent() = 0;
    // A descriptor that turns readable when devices may have appeared; -1 for none.
    [[nodiscard]] virtual int arrivals() const = 0;
    // After arrivals() turned readable: the devices that may have appeared, opened (a
    // device already open may be among them).
    virtual std::vector<OpenedDevice> openArrived() = 0;
};

// The descriptors of a virtual keyboard and an absolute pointer. They stay the maker's
// (until destroyAll()) and are never handed out: a peer holding a uinput descriptor could
// make devices of its own with it, even after its access ended. The peer gets pipes, and
// the helper writes what comes through them to the devices.
struct VirtualPair {
    int keyboard = -1;
    int pointer = -1;
};

class VirtualDeviceMaker {
public:
    virtual ~VirtualDeviceMaker() = default;
    // A pair over a screen of that size, or why none could be made.
    virtual std::variant<VirtualPair, std::string> create(int width, int height) = 0;
    // Takes every device made away.
    virtual void destroyAll() = 0;
};

} // namespace tavrik::inputd
