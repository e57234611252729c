// The messages of the main window's queue that the playback engine handles, as typed
// values. The run-time libraries post Windows-style (message, wParam, lParam) triples
// through a TkMessageSink; LibraryMessage reads them into these values where they
// arrive, and nothing past it sees a triple.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

namespace tavrik::engine {

// A hot key went down: a row index, or one of FixedHotKey.
struct HotKeyPressed {
    int id = 0;
};

// Play a row (the dispatcher asks for it after loading the row).
struct RunMacroRequest {
    size_t row = 0;
};

// The player reached the end of its list, or was unhooked.
struct PlaybackEnded { };

// The player stopped at a special event the program carries out: the event's code and
// its index in the list the player was given.
struct PlaybackStoppedAt {
    uint32_t code = 0;
    size_t index = 0;
};

// Percent of the pass played, 0 to 100.
struct PlaybackProgress {
    int percent = 0;
};

// Where the player put the mouse, in screen coordinates.
struct PlaybackMouse {
    intptr_t x = 0;
    intptr_t y = 0;
};

// A key typed anywhere on the desktop: its keyboard message and virtual-key code.
struct TypedKey {
    uint32_t keyboardMessage = 0;
    uint32_t virtualKey = 0;
};

// The journal hook was taken away from its player or recorder.
struct JournalCancelled { };

// A mail dialogue started by EngineHost::startEmail has ended.
struct MailDone {
    unsigned number = 0;
};

using EngineMessage = std::variant<HotKeyPressed, RunMacroRequest, PlaybackEnded, PlaybackStoppedAt, PlaybackProgress,
    PlaybackMouse, TypedKey, JournalCancelled, MailDone>;

// A message as a run-time library posts it, with Windows numbering; nothing for a message
// no library sends. Safe on any thread.
std::optional<EngineMessage> LibraryMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

} // namespace tavrik::engine
