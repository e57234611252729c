// Kernel input events read from file descriptors, one per device: an evdev device node, or
// anything that carries the same `struct input_event` records (the helper's stream, a
// pipe in tests). Devices come and go while the streams are read: a device that is
// unplugged ends its own stream, reported as a value, and the others go on.
#pragma once

#include <linux/input.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct pollfd;

namespace tavrik::platform::evdev {

// The range of an absolute axis as the device reports it.
struct AxisRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
    bool operator==(const AxisRange &) const = default;
};

// What a device is, as far as recording needs to know.
struct DeviceInfo {
    std::string name;
    bool keyboard = false;
    // Relative motion (a mouse) or absolute positions (a tablet, a virtual machine's
    // pointer) with buttons.
    bool pointer = false;
    std::optional<AxisRange> absoluteX;
    std::optional<AxisRange> absoluteY;
    bool operator==(const DeviceInfo &) const = default;
};

// What one read of a device gave: its whole records, and why it ended when it did.
struct DeviceInput {
    int device = 0;
    std::vector<input_event> events;
    std::optional<std::string> gone;
};

class DeviceStreams {
public:
    DeviceStreams() = default;
    ~DeviceStreams();
    DeviceStreams(const DeviceStreams &) = delete;
    DeviceStreams &operator=(const DeviceStreams &) = delete;

    // Takes the descriptor (made non-blocking here) and returns the device's number.
    int add(int fd, DeviceInfo info);
    // Closes the device's descriptor; an unknown number is ignored.
    void remove(int device);
    [[nodiscard]] const DeviceInfo *info(int device) const;
    [[nodiscard]] std::vector<int> devices() const;

    // One entry per device, in the order of devices(), for poll().
    [[nodiscard]] std::vector<pollfd> pollList() const;
    // Reads every device whose entry poll() marked. A device that ended (end of stream,
    // the kernel's ENODEV after an unplug, a read error) is removed and reported with the
    // reason; a record cut short at the end of a read waits for its rest.
    std::vector<DeviceInput> readReady(const std::vector<pollfd> &polled);
    // Reads one device until nothing more is there.
    DeviceInput read(int device);

private:
    struct Device {
        int fd = -1;
        DeviceInfo info;
        std::vector<unsigned char> partial;
    };
    std::map<int, Device> m_devices;
    int m_next = 1;
};

// The time of a kernel event in milliseconds, as recorded events carry it.
uint32_t EventMilliseconds(const input_event &event);

} // namespace tavrik::platform::evdev
