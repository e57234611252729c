#include "wayland_window_services.h"

#include "wayland_connection.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

#include <wayland-client.h>

#include <algorithm>

namespace tavrik::platform::wayland {

namespace {

using Toplevel = WaylandWindowServices::Toplevel;

// Titles are cut to this many bytes at a character boundary, as on X11.
constexpr size_t kTitleBytes = 511;

std::string CutTitle(const char *title)
{
    std::string text(title != nullptr ? title : "");
    if (text.size() <= kTitleBytes)
        return text;
    size_t end = kTitleBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U)
        --end;
    text.resize(end);
    return text;
}

void Title(void *data, zwlr_foreign_toplevel_handle_v1 * /*handle*/, const char *title)
{
    static_cast<Toplevel *>(data)->pendingTitle = CutTitle(title);
}

void AppId(void * /*data*/, zwlr_foreign_toplevel_handle_v1 * /*handle*/, const char * /*appId*/)
{ }

void OutputEnter(void * /*data*/, zwlr_foreign_toplevel_handle_v1 * /*handle*/, wl_output * /*output*/)
{ }

void OutputLeave(void * /*data*/, zwlr_foreign_toplevel_handle_v1 * /*handle*/, wl_output * /*output*/)
{ }

void State(void *data, zwlr_foreign_toplevel_handle_v1 * /*handle*/, wl_array *states)
{
    bool activated = false;
    const auto *entry = static_cast<const uint32_t *>(states->data);
    for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i)
        activated = activated || entry[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
    static_cast<Toplevel *>(data)->pendingActivated = activated;
}

void Done(void *data, zwlr_foreign_toplevel_handle_v1 * /*handle*/)
{
    auto *window = static_cast<Toplevel *>(data);
    window->title = window->pendingTitle;
    if (window->pendingActivated && !window->activated)
        window->activatedOrder = ++*window->activations;
    window->activated = window->pendingActivated;
}

void Closed(void *data, zwlr_foreign_toplevel_handle_v1 * /*handle*/)
{
    static_cast<Toplevel *>(data)->closed = true;
}

void Parent(void * /*data*/, zwlr_foreign_toplevel_handle_v1 * /*handle*/, zwlr_foreign_toplevel_handle_v1 * /*parent*/)
{ }

const zwlr_foreign_toplevel_handle_v1_listener kHandleListener = {
    Title, AppId, OutputEnter, OutputLeave, State, Done, Closed, Parent};

void Finished(void * /*data*/, zwlr_foreign_toplevel_manager_v1 * /*manager*/)
{ }

} // namespace

std::unique_ptr<WaylandWindowServices> WaylandWindowServices::open()
{
    std::unique_ptr<WaylandConnection> connection = WaylandConnection::open();
    if (connection == nullptr || !connection->offersToplevels())
        return nullptr;
    std::unique_ptr<WaylandWindowServices> services(new WaylandWindowServices(std::move(connection)));
    static const zwlr_foreign_toplevel_manager_v1_listener listener = {&WaylandWindowServices::announce, Finished};
    zwlr_foreign_toplevel_manager_v1_add_listener(
        services->m_connection->bindToplevelManager(), &listener, services.get());
    // The windows that exist are announced at once, their properties right after.
    services->update();
    return services;
}

WaylandWindowServices::WaylandWindowServices(std::unique_ptr<WaylandConnection> connection)
    : m_connection(std::move(connection))
{ }

WaylandWindowServices::~WaylandWindowServices()
{
    for (auto &[id, window] : m_windows)
        zwlr_foreign_toplevel_handle_v1_destroy(window->handle);
}

void WaylandWindowServices::announce(
    void *data, zwlr_foreign_toplevel_manager_v1 * /*manager*/, zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *self = static_cast<WaylandWindowServices *>(data);
    auto window = std::make_unique<Toplevel>();
    window->handle = handle;
    window->activations = &self->m_activations;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kHandleListener, window.get());
    self->m_windows.emplace(self->m_nextId++, std::move(window));
}

void WaylandWindowServices::update()
{
    m_connection->roundtrip();
    // A window announced in this round has its properties in the next.
    m_connection->roundtrip();
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (it->second->closed) {
            zwlr_foreign_toplevel_handle_v1_destroy(it->second->handle);
            it = m_windows.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<WindowId> WaylandWindowServices::topLevelWindows()
{
    update();
    std::vector<WindowId> windows;
    for (const auto &[id, window] : m_windows)
        windows.push_back(id);
    // The compositor tells no stacking order: the window activated last is taken as the
    // topmost, windows never activated come after, the newest first.
    std::stable_sort(windows.begin(), windows.end(), [this](WindowId a, WindowId b) {
        const Toplevel &first = *m_windows.at(a);
        const Toplevel &second = *m_windows.at(b);
        if (first.activatedOrder != second.activatedOrder)
            return first.activatedOrder > second.activatedOrder;
        return a > b;
    });
    return windows;
}

std::string WaylandWindowServices::windowTitle(WindowId window)
{
    update();
    const auto found = m_windows.find(window);
    return found == m_windows.end() ? std::string() : found->second->title;
}

WindowId WaylandWindowServices::foregroundWindow()
{
    update();
    for (const auto &[id, window] : m_windows) {
        if (window->activated)
            return id;
    }
    return 0;
}

bool WaylandWindowServices::activate(WindowId window)
{
    const auto found = m_windows.find(window);
    if (found == m_windows.end() || m_connection->seat() == nullptr)
        return false;
    zwlr_foreign_toplevel_handle_v1_activate(found->second->handle, m_connection->seat());
    return m_connection->flush();
}

} // namespace tavrik::platform::wayland
