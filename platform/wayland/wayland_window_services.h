// The top-level windows of a wlroots compositor (the foreign-toplevel protocol): their
// titles, the active one, and activation. Each call first takes in what the compositor
// announced since the last.
#pragma once

#include "platform/window_services.h"

#include <map>
#include <memory>
#include <string>

struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

namespace tavrik::platform::wayland {

class WaylandConnection;

class WaylandWindowServices final : public WindowServices {
public:
    // Null when no compositor answers or it offers no foreign-toplevel list.
    static std::unique_ptr<WaylandWindowServices> open();
    ~WaylandWindowServices() override;
    WaylandWindowServices(const WaylandWindowServices &) = delete;
    WaylandWindowServices &operator=(const WaylandWindowServices &) = delete;

    [[nodiscard]] std::vector<WindowId> topLevelWindows() override;
    [[nodiscard]] std::string windowTitle(WindowId window) override;
    [[nodiscard]] WindowId foregroundWindow() override;
    bool activate(WindowId window) override;

    // A window as the compositor last described it.
    struct Toplevel {
        zwlr_foreign_toplevel_handle_v1 *handle = nullptr;
        std::string title;
        std::string pendingTitle;
        bool activated = false;
        bool pendingActivated = false;
        bool closed = false;
        // The order in which windows were last activated: the highest is on top.
        uint64_t activatedOrder = 0;
        // The count of activations the window services keep.
        uint64_t *activations = nullptr;
    };

private:
    explicit WaylandWindowServices(std::unique_ptr<WaylandConnection> connection);
    void update();
    static void announce(
        void *data, zwlr_foreign_toplevel_manager_v1 *manager, zwlr_foreign_toplevel_handle_v1 *handle);

    std::unique_ptr<WaylandConnection> m_connection;
    std::map<WindowId, std::unique_ptr<Toplevel>> m_windows;
    WindowId m_nextId = 1;
    uint64_t m_activations = 0;
};

} // namespace tavrik::platform::wayland
