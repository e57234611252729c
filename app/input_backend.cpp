#include "input_backend.h"

#include "contract/tavrik_hooks.h"
#include "platform/display.h"
#include "platform/wayland/wayland_connection.h"

#include <cstdlib>

namespace tavrik::app {

namespace {

std::string Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool IsWaylandSession(const SessionFacts &facts)
{
    return platform::IsWaylandSession(facts.waylandDisplay.c_str(), facts.sessionType.c_str());
}

} // namespace

InputBackend ChooseInputBackend(const SessionFacts &facts)
{
    if (!IsWaylandSession(facts))
        return InputBackend::X11;
    if (facts.wlrootsInput)
        return InputBackend::Wlroots;
    return InputBackend::Unavailable;
}

SessionFacts ReadSessionFacts()
{
    SessionFacts facts{Variable("WAYLAND_DISPLAY"), Variable("XDG_SESSION_TYPE")};
    // Without WAYLAND_DISPLAY there is no compositor to ask.
    if (!facts.waylandDisplay.empty()) {
        const std::unique_ptr<platform::wayland::WaylandConnection> connection =
            platform::wayland::WaylandConnection::open();
        facts.wlrootsInput = connection != nullptr && connection->keyboardManager() != nullptr;
    }
    return facts;
}

int PlaybackInputOf(InputBackend backend)
{
    return backend == InputBackend::Wlroots ? TK_INPUT_WLROOTS : TK_INPUT_X11;
}

} // namespace tavrik::app
