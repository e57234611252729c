// Ending the desktop session through systemd-logind on the system bus, and the run-once
// autostart entry of a Reboot event.
#pragma once

#include "engine/engine_host.h"

namespace tavrik::engine::gui {

class LogindSession final : public SessionControl {
public:
    explicit LogindSession(std::string programPath) : m_programPath(std::move(programPath)) { }
    bool writeRunOnce(const std::string &arguments) override;
    // Log off terminates this session (XDG_SESSION_ID, else logind's "auto"); reboot and
    // power off ask the manager without interactive authorisation.
    std::optional<std::string> endSession(SessionEnd how) override;

private:
    std::string m_programPath;
};

} // namespace tavrik::engine::gui
