// The recording and playback exports of libtolk.so. One recording and one playback at a
// time; every export is safe to call in any order and never throws.
#include "contract/tavrik_hooks.h"
#include "tolk_player.h"
#include "tolk_recorder.h"
#include "wayland_playback_backend.h"

#include <atomic>
#include <mutex>

namespace {

std::mutex g_recordingMutex;
std::unique_ptr<tavrik::hooks::Recorder> g_recorder;
std::mutex g_playbackMutex;
std::unique_ptr<tavrik::hooks::Player> g_player;
std::atomic<int> g_inputBackend{TK_INPUT_X11};

// Null when the input back end's devices cannot be reached.
std::unique_ptr<tavrik::hooks::Player> CreatePlayer(
    const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start, const TkMessageSink *progress)
{
    if (g_inputBackend.load() != TK_INPUT_WLROOTS)
        return tavrik::hooks::Player::create(mainWindow, list, start, progress);
    std::unique_ptr<tavrik::hooks::WaylandPlaybackBackend> backend = tavrik::hooks::WaylandPlaybackBackend::open();
    if (backend == nullptr)
        return nullptr;
    return tavrik::hooks::Player::create(std::move(backend), mainWindow, list, start, progress);
}

} // namespace

extern "C" {

TK_EXPORT int InstallRecordHook(
    const TkMessageSink *notify, TkEventList *list, int keyboard, int mouse, uint32_t stopKey)
{
    try {
        const std::lock_guard lock(g_recordingMutex);
        if (list == nullptr || g_recorder != nullptr)
            return 0;
        const TkMessageSink sink = notify != nullptr ? *notify : TkMessageSink{nullptr, nullptr};
        g_recorder = tavrik::hooks::Recorder::create(sink, *list, keyboard != 0, mouse != 0, stopKey);
        return g_recorder != nullptr ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

TK_EXPORT void UnhookRecordHook(void)
{
    try {
        const std::lock_guard lock(g_recordingMutex);
        g_recorder.reset();
    } catch (...) { }
}

TK_EXPORT int InstallPlaybackHook(const TkMessageSink *mainWindow, const TkEventList *list, void * /*target*/,
    uint32_t start, const TkMessageSink *progress)
{
    try {
        const std::lock_guard lock(g_playbackMutex);
        if (mainWindow == nullptr || list == nullptr)
            return 0;
        if (g_player != nullptr) {
            if (!g_player->finished())
                return 0;
            g_player.reset();
        }
        g_player = CreatePlayer(*mainWindow, *list, start, progress);
        if (g_player == nullptr)
            return 0;
        g_player->start();
        return 1;
    } catch (...) {
        return 0;
    }
}

TK_EXPORT void UnhookPlaybackHook(void)
{
    try {
        const std::lock_guard lock(g_playbackMutex);
        g_player.reset();
    } catch (...) { }
}

TK_EXPORT int SelectInputBackend(int backend)
{
    if (backend != TK_INPUT_X11 && backend != TK_INPUT_WLROOTS)
        return 0;
    g_inputBackend = backend;
    return 1;
}

TK_EXPORT void PostVKey(uint32_t /*virtualKey*/)
{ }

} // extern "C"
