/*
 * Wraps what hooks::OpenKernelInput returns in an object that hands out its hooks and hot keys by
 * reference. open passes the screen size, the notice callback, the socket path and a way to open
 * Wayland window services; an error string comes back to the caller unchanged. On success the
 * KernelInput is moved into heap ownership for the object's lifetime.
 */
#include "kernel_input_path.h"

#include "hooks/kernel_hooks.h"
#include "platform/wayland/wayland_window_services.h"

namespace tavrik::app {

std::variant<std::unique_ptr<KernelInputPath>, std::string> KernelInputPath::open(
    const std::string &socketPath, int screenWidth, int screenHeight, Notice notice)
{
    // The opener is handed over rather than called here, so the kernel hooks decide when the
    // Wayland window services are opened; the result is turned into the base-class pointer.
    hooks::KernelHooks::WindowsOpener windows = [] {
        return std::unique_ptr<platform::WindowServices>(platform::wayland::WaylandWindowServices::open());
    };
    // The layout is the desktop's (platform/evdev/desktop_keymap.h).
    std::variant<hooks::KernelInput, std::string> opened =
        hooks::OpenKernelInput({}, {screenWidth, screenHeight}, std::move(notice), std::move(windows), socketPath);
    if (std::string *problem = std::get_if<std::string>(&opened))
        return std::move(*problem);
    // The constructor is private, so `new` is used here; make_unique could not reach it.
    return std::unique_ptr<KernelInputPath>(
        new KernelInputPath(std::make_unique<hooks::KernelInput>(std::move(std::get<hooks::KernelInput>(opened)))));
}

KernelInputPath::KernelInputPath(std::unique_ptr<hooks::KernelInput> input) : m_input(std::move(input))
{ }

KernelInputPath::~KernelInputPath() = default;

platform::JournalHooks &KernelInputPath::journalHooks()
{
    // The journal and keyboard hooks are the same hooks object, seen through two interfaces.
    return *m_input->hooks;
}

platform::KeyboardHook &KernelInputPath::keyboardHook()
{
    return *m_input->hooks;
}

platform::HotKeys &KernelInputPath::hotKeys()
{
    return *m_input->hotKeys;
}

int KernelInputPath::hotKeyFd() const
{
    return m_input->hotKeys->fd();
}

void KernelInputPath::processHotKeys()
{
    // Meant to be called when hotKeyFd() is readable; this drains the pending events and runs the
    // hot-key handler.
    m_input->hotKeys->processEvents();
}

} // namespace tavrik::app
