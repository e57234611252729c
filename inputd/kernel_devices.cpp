#include "kernel_devices.h"

#include "platform/evdev/inputd_protocol.h"

#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace tavrik::inputd {

namespace {

using platform::evdev::AxisRange;
using platform::evdev::DeviceInfo;

struct EvdevDeleter {
    void operator()(libevdev *device) const { libevdev_free(device); }
};
using EvdevPtr = std::unique_ptr<libevdev, EvdevDeleter>;

bool IsEventNode(const std::string &name)
{
    return name.rfind("event", 0) == 0 && name.size() > 5;
}

std::optional<AxisRange> Range(const libevdev *device, unsigned int axis)
{
    if (libevdev_has_event_code(device, EV_ABS, axis) == 0)
        return std::nullopt;
    return AxisRange{libevdev_get_abs_minimum(device, axis), libevdev_get_abs_maximum(device, axis)};
}

std::string ErrorText(int negativeErrno)
{
    return std::strerror(-negativeErrno);
}

} // namespace

std::optional<DeviceInfo> DescribeDevice(int fd)
{
    libevdev *raw = nullptr;
    if (libevdev_new_from_fd(fd, &raw) < 0)
        return std::nullopt;
    const EvdevPtr device(raw);
    DeviceInfo info;
    info.name = libevdev_get_name(device.get()) == nullptr ? "" : libevdev_get_name(device.get());
    if (info.name == platform::evdev::kVirtualKeyboardName || info.name == platform::evdev::kVirtualPointerName)
        return std::nullopt;
    const auto has = [&](unsigned int type, unsigned int code) {
        return libevdev_has_event_code(device.get(), type, code) != 0;
    };
    info.keyboard = has(EV_KEY, KEY_A) && has(EV_KEY, KEY_Z) && has(EV_KEY, KEY_SPACE);
    const bool buttons = has(EV_KEY, BTN_LEFT);
    const bool relative = has(EV_REL, REL_X) && has(EV_REL, REL_Y);
    // A touchpad reports absolute finger positions that the compositor turns into relative
    // motion; they are no screen positions, so only its buttons count.
    const bool touchpad = has(EV_KEY, BTN_TOOL_FINGER);
    const bool absolute = has(EV_ABS, ABS_X) && has(EV_ABS, ABS_Y) && !touchpad;
    info.pointer = buttons && (relative || absolute || touchpad);
    if (absolute && info.pointer) {
        info.absoluteX = Range(device.get(), ABS_X);
        info.absoluteY = Range(device.get(), ABS_Y);
    }
    if (!info.keyboard && !info.pointer)
        return std::nullopt;
    return info;
}

KernelDeviceSource::KernelDeviceSource(std::string folder) : m_folder(std::move(folder))
{
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0 && ::inotify_add_watch(m_inotify, m_folder.c_str(), IN_CREATE | IN_ATTRIB) < 0) {
        ::close(m_inotify);
        m_inotify = -1;
    }
}

KernelDeviceSource::~KernelDeviceSource()
{
    if (m_inotify >= 0)
        ::close(m_inotify);
}

std::optional<OpenedDevice> KernelDeviceSource::open(const std::string &name)
{
    if (!IsEventNode(name))
        return std::nullopt;
    const std::string path = m_folder + "/" + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<DeviceInfo> info = DescribeDevice(fd);
    if (!info) {
        ::close(fd);
        return std::nullopt;
    }
    return OpenedDevice{fd, path, std::move(*info)};
}

std::vector<OpenedDevice> KernelDeviceSource::openPresent()
{
    std::vector<OpenedDevice> opened;
    DIR *folder = ::opendir(m_folder.c_str());
    if (folder == nullptr)
        return opened;
    while (const dirent *entry = ::readdir(folder)) {
        if (std::optional<OpenedDevice> device = open(entry->d_name))
            opened.push_back(std::move(*device));
    }
    ::closedir(folder);
    return opened;
}

std::vector<OpenedDevice> KernelDeviceSource::openArrived()
{
    std::vector<OpenedDevice> opened;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_inotify, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->len > 0) {
                if (std::optional<OpenedDevice> device = open(event->name))
                    opened.push_back(std::move(*device));
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return opened;
}

UinputDeviceMaker::~UinputDeviceMaker()
{
    destroyAll();
}

std::variant<VirtualPair, std::string> UinputDeviceMaker::create(int width, int height)
{
    const EvdevPtr keyboard(libevdev_new());
    const EvdevPtr pointer(libevdev_new());
    if (!keyboard || !pointer)
        return std::string("out of memory");
    libevdev_set_name(keyboard.get(), platform::evdev::kVirtualKeyboardName);
    libevdev_enable_event_type(keyboard.get(), EV_KEY);
    // Every key an xkb key code can stand for, the keymap's level keys included.
    for (unsigned int code = KEY_ESC; code < 248; ++code)
        libevdev_enable_event_code(keyboard.get(), EV_KEY, code, nullptr);
    libevdev_set_name(pointer.get(), platform::evdev::kVirtualPointerName);
    libevdev_enable_property(pointer.get(), INPUT_PROP_POINTER);
    libevdev_enable_event_type(pointer.get(), EV_KEY);
    for (const unsigned int button : {0U + BTN_LEFT, 0U + BTN_RIGHT, 0U + BTN_MIDDLE})
        libevdev_enable_event_code(pointer.get(), EV_KEY, button, nullptr);
    libevdev_enable_event_type(pointer.get(), EV_REL);
    libevdev_enable_event_code(pointer.get(), EV_REL, REL_WHEEL, nullptr);
    libevdev_enable_event_type(pointer.get(), EV_ABS);
    input_absinfo x{0, 0, width - 1, 0, 0, 1};
    input_absinfo y{0, 0, height - 1, 0, 0, 1};
    libevdev_enable_event_code(pointer.get(), EV_ABS, ABS_X, &x);
    libevdev_enable_event_code(pointer.get(), EV_ABS, ABS_Y, &y);

    VirtualPair pair;
    for (libevdev *description : {keyboard.get(), pointer.get()}) {
        const int node = ::open(m_node.c_str(), O_RDWR | O_CLOEXEC);
        if (node < 0) {
            const std::string reason = m_node + ": " + std::strerror(errno);
            destroyAll();
            return reason;
        }
        libevdev_uinput *device = nullptr;
        const int result = libevdev_uinput_create_from_device(description, node, &device);
        if (result < 0) {
            ::close(node);
            destroyAll();
            return "cannot make a virtual device: " + ErrorText(result);
        }
        m_devices.push_back(device);
        (description == keyboard.get() ? pair.keyboard : pair.pointer) = libevdev_uinput_get_fd(device);
    }
    return pair;
}

void UinputDeviceMaker::destroyAll()
{
    for (libevdev_uinput *device : m_devices) {
        const int node = libevdev_uinput_get_fd(device);
        libevdev_uinput_destroy(device);
        ::close(node);
    }
    m_devices.clear();
}

} // namespace tavrik::inputd
