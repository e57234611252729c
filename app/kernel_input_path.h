// The program's input through tavrik-inputd (hooks::OpenKernelInput) behind the platform's
// interfaces: the journal and keyboard hooks and the hot keys. Its own file, apart from
// Qt's headers, whose `emit` keyword is a name in the kernel path's.
#pragma once

#include "platform/hook_libraries.h"
#include "platform/hot_keys.h"
#include "platform/window_services.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace tavrik::hooks {
struct KernelInput;
}

namespace tavrik::app {

class KernelInputPath {
public:
    using Notice = std::function<void(const std::string &text)>;
    // Through the helper at `socketPath`; the screen the pointer moves on (all outputs
    // together). `notice` is called from any thread. Activate finds the windows of the
    // compositor's foreign-toplevel list where there is one. The text for the user when
    // the helper is missing or refuses.
    static std::variant<std::unique_ptr<KernelInputPath>, std::string> open(
        const std::string &socketPath, int screenWidth, int screenHeight, Notice notice);
    ~KernelInputPath();
    KernelInputPath(const KernelInputPath &) = delete;
    KernelInputPath &operator=(const KernelInputPath &) = delete;

    platform::JournalHooks &journalHooks();
    platform::KeyboardHook &keyboardHook();
    platform::HotKeys &hotKeys();
    // The owner watches it and calls processHotKeys() when it can be read.
    [[nodiscard]] int hotKeyFd() const;
    void processHotKeys();

private:
    explicit KernelInputPath(std::unique_ptr<hooks::KernelInput> input);

    std::unique_ptr<hooks::KernelInput> m_input;
};

} // namespace tavrik::app
