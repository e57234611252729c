#include "wayland_connection.h"

#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"
#include "wlr-virtual-pointer-unstable-v1-client.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace tavrik::platform::wayland {

// An output's place and size, kept up to date by its events.
struct WaylandConnection::Output {
    wl_output *output = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t scale = 1;

    ~Output()
    {
        if (output != nullptr)
            wl_output_destroy(output);
    }
};

namespace {

void OutputGeometry(void *data, wl_output * /*output*/, int32_t x, int32_t y, int32_t /*physicalWidth*/,
    int32_t /*physicalHeight*/, int32_t /*subpixel*/, const char * /*make*/, const char * /*model*/,
    int32_t /*transform*/)
{
    auto *output = static_cast<WaylandConnection::Output *>(data);
    output->x = x;
    output->y = y;
}

void OutputMode(void *data, wl_output * /*output*/, uint32_t flags, int32_t width, int32_t height, int32_t /*refresh*/)
{
    if ((flags & WL_OUTPUT_MODE_CURRENT) == 0)
        return;
    auto *output = static_cast<WaylandConnection::Output *>(data);
    output->width = width;
    output->height = height;
}

void OutputDone(void * /*data*/, wl_output * /*output*/)
{ }

void OutputScale(void *data, wl_output * /*output*/, int32_t factor)
{
    static_cast<WaylandConnection::Output *>(data)->scale = std::max(factor, 1);
}

void OutputText(void * /*data*/, wl_output * /*output*/, const char * /*text*/)
{ }

const wl_output_listener kOutputListener = {
    OutputGeometry, OutputMode, OutputDone, OutputScale, OutputText, OutputText};

template <typename T>
T *Bind(wl_registry *registry, uint32_t name, const wl_interface &interface, uint32_t offered, uint32_t wanted)
{
    return static_cast<T *>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

} // namespace

uint32_t EventMilliseconds()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::unique_ptr<WaylandConnection> WaylandConnection::open()
{
    // A display named relative to XDG_RUNTIME_DIR cannot be reached without it, and the
    // client library would say so on standard error.
    const char *name = std::getenv("WAYLAND_DISPLAY");
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if ((name == nullptr || name[0] != '/') && (runtime == nullptr || runtime[0] == '\0'))
        return nullptr;
    wl_display *display = wl_display_connect(nullptr);
    if (display == nullptr)
        return nullptr;
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display));
    static const wl_registry_listener registryListener = {&WaylandConnection::global, &WaylandConnection::globalRemove};
    connection->m_registry = wl_display_get_registry(display);
    wl_registry_add_listener(connection->m_registry, &registryListener, connection.get());
    // The first round trip announces the globals, the second the outputs' properties.
    if (!connection->roundtrip() || !connection->roundtrip())
        return nullptr;
    return connection;
}

WaylandConnection::WaylandConnection(wl_display *display) : m_display(display)
{ }

WaylandConnection::~WaylandConnection()
{
    m_outputs.clear();
    if (m_toplevelManager != nullptr)
        zwlr_foreign_toplevel_manager_v1_stop(m_toplevelManager);
    if (m_pointerManager != nullptr)
        zwlr_virtual_pointer_manager_v1_destroy(m_pointerManager);
    if (m_keyboardManager != nullptr)
        zwp_virtual_keyboard_manager_v1_destroy(m_keyboardManager);
    if (m_seat != nullptr)
        wl_seat_destroy(m_seat);
    if (m_registry != nullptr)
        wl_registry_destroy(m_registry);
    wl_display_flush(m_display);
    wl_display_disconnect(m_display);
}

void WaylandConnection::global(
    void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *self = static_cast<WaylandConnection *>(data);
    const auto is = [interface](const wl_interface &known) { return std::strcmp(interface, known.name) == 0; };
    if (is(wl_seat_interface) && self->m_seat == nullptr) {
        self->m_seat = Bind<wl_seat>(registry, name, wl_seat_interface, version, 1);
    } else if (is(wl_output_interface)) {
        auto output = std::make_unique<Output>();
        output->output = Bind<wl_output>(registry, name, wl_output_interface, version, 2);
        wl_output_add_listener(output->output, &kOutputListener, output.get());
        self->m_outputs.push_back(std::move(output));
    } else if (is(zwp_virtual_keyboard_manager_v1_interface)) {
        self->m_keyboardManager = Bind<zwp_virtual_keyboard_manager_v1>(
            registry, name, zwp_virtual_keyboard_manager_v1_interface, version, 1);
    } else if (is(zwlr_virtual_pointer_manager_v1_interface)) {
        self->m_pointerManager = Bind<zwlr_virtual_pointer_manager_v1>(
            registry, name, zwlr_virtual_pointer_manager_v1_interface, version, 2);
    } else if (is(zwlr_foreign_toplevel_manager_v1_interface)) {
        self->m_toplevelName = name;
        self->m_toplevelVersion = version;
    }
}

void WaylandConnection::globalRemove(void * /*data*/, wl_registry * /*registry*/, uint32_t /*name*/)
{ }

zwlr_foreign_toplevel_manager_v1 *WaylandConnection::bindToplevelManager()
{
    if (m_toplevelManager == nullptr && m_toplevelName != 0) {
        m_toplevelManager = Bind<zwlr_foreign_toplevel_manager_v1>(
            m_registry, m_toplevelName, zwlr_foreign_toplevel_manager_v1_interface, m_toplevelVersion, 3);
    }
    return m_toplevelManager;
}

DesktopArea WaylandConnection::desktopArea() const
{
    if (m_outputs.empty())
        return {};
    int32_t left = INT32_MAX;
    int32_t top = INT32_MAX;
    int32_t right = INT32_MIN;
    int32_t bottom = INT32_MIN;
    for (const std::unique_ptr<Output> &output : m_outputs) {
        left = std::min(left, output->x);
        top = std::min(top, output->y);
        right = std::max(right, output->x + output->width / output->scale);
        bottom = std::max(bottom, output->y + output->height / output->scale);
    }
    return {left, top, right - left, bottom - top};
}

bool WaylandConnection::flush()
{
    for (;;) {
        if (wl_display_flush(m_display) >= 0)
            return true;
        if (errno != EAGAIN)
            return false;
        pollfd writable{wl_display_get_fd(m_display), POLLOUT, 0};
        if (::poll(&writable, 1, -1) < 0 && errno != EINTR)
            return false;
    }
}

bool WaylandConnection::roundtrip()
{
    return flush() && wl_display_roundtrip(m_display) >= 0;
}

} // namespace tavrik::platform::wayland
