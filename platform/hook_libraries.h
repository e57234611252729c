// The two run-time libraries as the program sees them: the journal hooks (recording,
// playback, event memory) and the keyboard hook (typed keys). The real implementation
// resolves libtolk.so and librunel.so by name; tests use an in-process double.
#pragma once

#include "contract/tavrik_hooks.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tavrik::platform {

class JournalHooks {
public:
    virtual ~JournalHooks() = default;
    [[nodiscard]] virtual bool isKeyboardMsg(uint32_t message) const = 0;
    [[nodiscard]] virtual bool isMouseMsg(uint32_t message) const = 0;
    virtual void flushEventList(TkEventList &list) = 0;
    // `list` is appended to until unhookRecordHook() returns.
    [[nodiscard]] virtual bool installRecordHook(
        const TkMessageSink &notify, TkEventList &list, bool keyboard, bool mouse, uint32_t stopKey) = 0;
    virtual void unhookRecordHook() = 0;
    // `list` must stay unchanged until the end notification arrives.
    [[nodiscard]] virtual bool installPlaybackHook(
        const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start, const TkMessageSink *progress) = 0;
    virtual void unhookPlaybackHook() = 0;
};

class KeyboardHook {
public:
    virtual ~KeyboardHook() = default;
    [[nodiscard]] virtual bool installKeyboardHook(const TkMessageSink &notify) = 0;
    virtual void unhookKeyboardHook() = 0;
    // While paused no key is reported and, where the hook can, none even reaches it; it
    // stays installed. A hook that cannot pause goes on reporting: its caller drops what
    // it does not want.
    virtual void pauseKeyboardHook(bool /*paused*/) { }
};

// The libraries resolved from a folder. A library or entry that is missing is never
// called: the operation then reports failure (or does nothing).
class HookLibraries final : public JournalHooks, public KeyboardHook {
public:
    static constexpr const char *kJournalLibrary = "libtolk.so";
    static constexpr const char *kKeyboardLibrary = "librunel.so";

    explicit HookLibraries(const std::string &folder);
    ~HookLibraries() override;
    HookLibraries(const HookLibraries &) = delete;
    HookLibraries &operator=(const HookLibraries &) = delete;

    [[nodiscard]] bool journalLoaded() const { return m_journal != nullptr; }
    [[nodiscard]] bool keyboardLoaded() const { return m_keyboard != nullptr; }
    // The loader's reason when a library could not be loaded (empty when it was).
    [[nodiscard]] const std::string &journalError() const { return m_journalError; }
    [[nodiscard]] const std::string &keyboardError() const { return m_keyboardError; }

    [[nodiscard]] bool isKeyboardMsg(uint32_t message) const override;
    [[nodiscard]] bool isMouseMsg(uint32_t message) const override;
    void flushEventList(TkEventList &list) override;
    [[nodiscard]] bool installRecordHook(
        const TkMessageSink &notify, TkEventList &list, bool keyboard, bool mouse, uint32_t stopKey) override;
    void unhookRecordHook() override;
    [[nodiscard]] bool installPlaybackHook(const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start,
        const TkMessageSink *progress) override;
    void unhookPlaybackHook() override;
    // Where playback sends its input (TK_INPUT_...); false when the library cannot.
    bool selectInputBackend(int backend);
    // A hook installed while paused starts paused.
    [[nodiscard]] bool installKeyboardHook(const TkMessageSink &notify) override;
    void unhookKeyboardHook() override;
    void pauseKeyboardHook(bool paused) override;

private:
    struct Entries;
    void *m_journal = nullptr;
    void *m_keyboard = nullptr;
    std::string m_journalError;
    std::string m_keyboardError;
    std::unique_ptr<Entries> m_entries;
    bool m_keyboardPaused = false;
};

// The folder of the running program, from /proc/self/exe (ends without a slash).
std::string ProgramFolder();

} // namespace tavrik::platform
