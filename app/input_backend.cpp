/*
 * Picks the way the program reaches input and windows from facts about the session, and gathers
 * those facts from the environment, the compositor and the input helper. ReadSessionFacts runs
 * once at start and probes only when WAYLAND_DISPLAY is set. ChooseInputBackend turns the facts
 * into one InputBackend. PlaybackInputOf, ReadsKernelInput and NativeWaylandWindows then answer
 * the three questions the rest of the program asks of that choice.
 */
#include "input_backend.h"

#include "contract/tavrik_hooks.h"
#include "platform/display.h"
#include "platform/evdev/inputd_client.h"
#include "platform/wayland/wayland_connection.h"

#include <cstdlib>
#include <variant>

namespace tavrik::app {

namespace {

std::string Variable(const char *name)
{
    // An unset variable reads as empty, so callers cannot tell an unset variable from one set to
    // the empty string.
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
    // Anything platform::IsWaylandSession rejects is X11 whatever else is known, so the helper
    // alone never moves an X session off X11.
    if (!IsWaylandSession(facts))
        return InputBackend::X11;
    // The virtual keyboard decides first; the helper only adds kernel reading on top of it.
    if (facts.wlrootsInput)
        return facts.inputHelper ? InputBackend::WlrootsAndKernel : InputBackend::Wlroots;
    // The windows are native clients on this path: a compositor must be reachable.
    if (facts.inputHelper && !facts.waylandDisplay.empty())
        return InputBackend::KernelDevices;
    // Reached with no virtual keyboard and either no helper or no WAYLAND_DISPLAY, for example a
    // session type of "wayland" with an empty display.
    return InputBackend::Unavailable;
}

SessionFacts ReadSessionFacts()
{
    // Only the two strings are set here; both flags stay false unless the probes below run.
    SessionFacts facts{Variable("WAYLAND_DISPLAY"), Variable("XDG_SESSION_TYPE")};
    // Without WAYLAND_DISPLAY there is no compositor to ask, and no native window to
    // show on the helper's path either.
    if (!facts.waylandDisplay.empty()) {
        // The connection is local and closes when the block ends; only the answer is kept.
        const std::unique_ptr<platform::wayland::WaylandConnection> connection =
            platform::wayland::WaylandConnection::open();
        facts.wlrootsInput = connection != nullptr && connection->keyboardManager() != nullptr;
        // Only the kind of result counts: the client, or the error text in the other alternative,
        // is dropped at once, so the probe connection does not stay open.
        facts.inputHelper = std::holds_alternative<std::unique_ptr<platform::evdev::InputdClient>>(
            platform::evdev::InputdClient::connect(InputHelperSocket()));
    }
    return facts;
}

std::string InputHelperSocket()
{
    const std::string chosen = Variable("TAVRIK_INPUTD_SOCKET");
    return chosen.empty() ? platform::evdev::kInputdSocketPath : chosen;
}

int PlaybackInputOf(InputBackend backend)
{
    // Only the two wlroots back ends play through the wlroots library; KernelDevices and
    // Unavailable both get TK_INPUT_X11.
    return backend == InputBackend::Wlroots || backend == InputBackend::WlrootsAndKernel ? TK_INPUT_WLROOTS
                                                                                         : TK_INPUT_X11;
}

bool ReadsKernelInput(InputBackend backend)
{
    return backend == InputBackend::WlrootsAndKernel || backend == InputBackend::KernelDevices;
}

bool NativeWaylandWindows(InputBackend backend)
{
    // True for Wlroots, WlrootsAndKernel and KernelDevices.
    return backend != InputBackend::X11 && backend != InputBackend::Unavailable;
}

} // namespace tavrik::app
