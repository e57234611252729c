// tavrik-type-text FILE [SPEED]: types the macro text in FILE (UTF-8) into the window that
// has the focus through libtolk.so, loaded from this program's folder the way Tavrik loads
// it, and exits when the playback has ended. The input benchmark times it beside xdotool.
#include "contract/tavrik_hooks.h"
#include "editor/macro_text_reader.h"
#include "macros/event_list.h"
#include "platform/hook_libraries.h"
#include "platform/us_key_names.h"

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace {

struct End {
    std::mutex mutex;
    std::condition_variable arrived;
    bool ended = false;
};

void Post(void *context, uint32_t message, uintptr_t wParam, intptr_t /*lParam*/)
{
    auto *end = static_cast<End *>(context);
    if (message != TK_WM_PLAYBACK_EVENT || wParam != 0)
        return;
    {
        const std::lock_guard lock(end->mutex);
        end->ended = true;
    }
    end->arrived.notify_all();
}

} // namespace

int main(int argc, char **argv)
{
    using namespace tavrik;
    if (argc < 2 || argc > 3) {
        (void)std::fprintf(stderr, "usage: tavrik-type-text FILE [SPEED]\n");
        return 64;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        (void)std::fprintf(stderr, "tavrik-type-text: cannot read %s\n", argv[1]);
        return 66;
    }
    std::stringstream text;
    text << file.rdbuf();
    macros::EventList events;
    if (!editor::ParseMacroText(platform::UsEnglishKeyNames(), text.str(), events))
        return 70;
    events.speed = argc == 3 ? std::atoi(argv[2]) : 11;
    platform::HookLibraries libraries(platform::ProgramFolder());
    if (!libraries.journalLoaded()) {
        (void)std::fprintf(stderr, "tavrik-type-text: %s\n", libraries.journalError().c_str());
        return 69;
    }
    End end;
    const TkMessageSink sink{&Post, &end};
    TkEventList view = events.playbackView();
    if (!libraries.installPlaybackHook(sink, view, 0, nullptr))
        return 69;
    std::unique_lock lock(end.mutex);
    end.arrived.wait(lock, [&] { return end.ended; });
    return 0;
}
