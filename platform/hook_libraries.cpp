/*
 * Opens two shared libraries from a folder with dlopen and looks up their hook functions by name.
 * Each wrapper calls its function when found; otherwise it does nothing or returns false, so a
 * missing library or symbol turns into a failed call. The error of each library is kept. The pause
 * state of the keyboard hook is remembered and reapplied when that hook is installed again.
 */
#include "hook_libraries.h"

#include <dlfcn.h>
#include <unistd.h>
#include <vector>

namespace tavrik::platform {

// One pointer per export, typed by decltype of its declaration, so a changed signature fails to
// compile; null means the symbol was not found.
struct HookLibraries::Entries {
    decltype(&::FlushEventList) flushEventList = nullptr;
    decltype(&::IsKeyboardMsg) isKeyboardMsg = nullptr;
    decltype(&::IsMouseMsg) isMouseMsg = nullptr;
    decltype(&::InstallRecordHook) installRecordHook = nullptr;
    decltype(&::UnhookRecordHook) unhookRecordHook = nullptr;
    decltype(&::InstallPlaybackHook) installPlaybackHook = nullptr;
    decltype(&::SelectInputBackend) selectInputBackend = nullptr;
    decltype(&::UnhookPlaybackHook) unhookPlaybackHook = nullptr;
    decltype(&::PostVKey) postVKey = nullptr;
    decltype(&::InstallKeyboardHook) installKeyboardHook = nullptr;
    decltype(&::UnhookKeyboardHook) unhookKeyboardHook = nullptr;
    decltype(&::PauseKeyboardHook) pauseKeyboardHook = nullptr;
};

namespace {

void *OpenLibrary(const std::string &folder, const char *name, std::string &error)
{
    // With no folder the bare name goes to dlopen, which then searches the usual library paths.
    const std::string path = folder.empty() ? std::string(name) : folder + "/" + name;
    // RTLD_LOCAL keeps the libraries' symbols from standing in for the program's own.
    void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char *reason = ::dlerror();
        // Keeps the dlerror text, or the path when dlerror gives none.
        error = reason != nullptr ? reason : path;
    }
    return handle;
}

template <typename Function>
void Resolve(void *library, const char *name, Function &entry)
{
    // Without a library every entry stays null, and dlsym gives null for a missing symbol.
    entry = library != nullptr ? reinterpret_cast<Function>(::dlsym(library, name)) : nullptr;
}

} // namespace

HookLibraries::HookLibraries(const std::string &folder) : m_entries(std::make_unique<Entries>())
{
    // Each library is opened on its own, so a failed journal library still leaves the keyboard
    // hook usable.
    m_journal = OpenLibrary(folder, kJournalLibrary, m_journalError);
    m_keyboard = OpenLibrary(folder, kKeyboardLibrary, m_keyboardError);
    Entries &e = *m_entries;
    Resolve(m_journal, "FlushEventList", e.flushEventList);
    Resolve(m_journal, "IsKeyboardMsg", e.isKeyboardMsg);
    Resolve(m_journal, "IsMouseMsg", e.isMouseMsg);
    Resolve(m_journal, "InstallRecordHook", e.installRecordHook);
    Resolve(m_journal, "UnhookRecordHook", e.unhookRecordHook);
    Resolve(m_journal, "InstallPlaybackHook", e.installPlaybackHook);
    Resolve(m_journal, "UnhookPlaybackHook", e.unhookPlaybackHook);
    Resolve(m_journal, "SelectInputBackend", e.selectInputBackend);
    Resolve(m_journal, "PostVKey", e.postVKey);
    Resolve(m_keyboard, "InstallKeyboardHook", e.installKeyboardHook);
    Resolve(m_keyboard, "UnhookKeyboardHook", e.unhookKeyboardHook);
    Resolve(m_keyboard, "PauseKeyboardHook", e.pauseKeyboardHook);
}

HookLibraries::~HookLibraries()
{
    // Closes in the reverse order of opening.
    if (m_keyboard != nullptr)
        ::dlclose(m_keyboard);
    if (m_journal != nullptr)
        ::dlclose(m_journal);
}

bool HookLibraries::isKeyboardMsg(uint32_t message) const
{
    // A missing function reads as false; any nonzero result reads as true.
    return m_entries->isKeyboardMsg != nullptr && m_entries->isKeyboardMsg(message) != 0;
}

bool HookLibraries::isMouseMsg(uint32_t message) const
{
    return m_entries->isMouseMsg != nullptr && m_entries->isMouseMsg(message) != 0;
}

void HookLibraries::flushEventList(TkEventList &list)
{
    if (m_entries->flushEventList != nullptr)
        m_entries->flushEventList(&list);
}

bool HookLibraries::installRecordHook(
    const TkMessageSink &notify, TkEventList &list, bool keyboard, bool mouse, uint32_t stopKey)
{
    // Passes the addresses of `notify` and `list` and turns each bool into 1 or 0 for the C
    // interface.
    return m_entries->installRecordHook != nullptr &&
        m_entries->installRecordHook(&notify, &list, keyboard ? 1 : 0, mouse ? 1 : 0, stopKey) != 0;
}

void HookLibraries::unhookRecordHook()
{
    if (m_entries->unhookRecordHook != nullptr)
        m_entries->unhookRecordHook();
}

bool HookLibraries::selectInputBackend(int backend)
{
    return m_entries->selectInputBackend != nullptr && m_entries->selectInputBackend(backend) != 0;
}

bool HookLibraries::installPlaybackHook(
    const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start, const TkMessageSink *progress)
{
    // The third argument is always nullptr.
    return m_entries->installPlaybackHook != nullptr &&
        m_entries->installPlaybackHook(&mainWindow, &list, nullptr, start, progress) != 0;
}

void HookLibraries::unhookPlaybackHook()
{
    if (m_entries->unhookPlaybackHook != nullptr)
        m_entries->unhookPlaybackHook();
}

bool HookLibraries::installKeyboardHook(const TkMessageSink &notify)
{
    if (m_entries->installKeyboardHook == nullptr || m_entries->installKeyboardHook(&notify) == 0)
        return false;
    // A hook installed while paused starts out paused too.
    if (m_keyboardPaused && m_entries->pauseKeyboardHook != nullptr)
        m_entries->pauseKeyboardHook(1);
    return true;
}

void HookLibraries::unhookKeyboardHook()
{
    if (m_entries->unhookKeyboardHook != nullptr)
        m_entries->unhookKeyboardHook();
}

void HookLibraries::pauseKeyboardHook(bool paused)
{
    // The state is kept even when the function is missing, so a later install still applies it.
    m_keyboardPaused = paused;
    if (m_entries->pauseKeyboardHook != nullptr)
        m_entries->pauseKeyboardHook(paused ? 1 : 0);
}

std::string ProgramFolder()
{
    std::vector<char> path(4096);
    // readlink writes no terminating zero, so the string is built from the returned length; an
    // error gives ".".
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return ".";
    std::string exe(path.data(), static_cast<size_t>(length));
    const size_t slash = exe.rfind('/');
    // Keeps the directory part: "/a/b/prog" gives "/a/b".
    return slash == std::string::npos ? "." : exe.substr(0, slash);
}

} // namespace tavrik::platform
