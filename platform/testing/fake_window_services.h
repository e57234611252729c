// Windows of a pretend desktop for unit tests: a list in the system's order (topmost
// first), their titles, the foreground window, and a log of activations.
#pragma once

#include "platform/window_services.h"

#include <algorithm>
#include <map>

namespace tavrik::platform::testing {

class FakeWindowServices final : public WindowServices {
public:
    // Adds a window below the others; returns its id.
    WindowId addWindow(std::string title, int64_t process = 0)
    {
        const WindowId id = m_nextId++;
        m_order.push_back(id);
        m_titles[id] = std::move(title);
        m_processes[id] = process;
        return id;
    }
    void removeWindow(WindowId window)
    {
        m_order.erase(std::remove(m_order.begin(), m_order.end(), window), m_order.end());
        m_titles.erase(window);
    }

    [[nodiscard]] std::vector<WindowId> topLevelWindows() override { return m_order; }
    [[nodiscard]] std::string windowTitle(WindowId window) override
    {
        const auto found = m_titles.find(window);
        return found != m_titles.end() ? found->second : std::string();
    }
    [[nodiscard]] WindowId foregroundWindow() override { return m_foreground; }
    [[nodiscard]] int64_t windowProcess(WindowId window) override
    {
        const auto found = m_processes.find(window);
        return found != m_processes.end() ? found->second : 0;
    }
    bool activate(WindowId window) override
    {
        activated.push_back(window);
        if (m_titles.count(window) == 0)
            return false;
        m_foreground = window;
        // The activated window moves to the top of the order.
        m_order.erase(std::remove(m_order.begin(), m_order.end(), window), m_order.end());
        m_order.insert(m_order.begin(), window);
        return true;
    }

    std::vector<WindowId> activated;

private:
    WindowId m_nextId = 100;
    std::vector<WindowId> m_order;
    std::map<WindowId, std::string> m_titles;
    std::map<WindowId, int64_t> m_processes;
    WindowId m_foreground = 0;
};

} // namespace tavrik::platform::testing
