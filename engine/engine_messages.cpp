/*
 * Turns the message, wParam and lParam triples that the run-time libraries post into EngineMessage
 * values. Each known message number maps to one variant alternative, and anything else yields
 * nothing.
 */
#include "engine_messages.h"

#include "contract/tavrik_hooks.h"

namespace tavrik::engine {

std::optional<EngineMessage> LibraryMessage(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case TK_WM_PLAYBACK_EVENT: {
        // (0, 0) ends the list; otherwise the code and the index of the event it stopped at.
        const auto code = static_cast<uint32_t>(wParam);
        // When the code is zero, lParam is not read.
        if (code == 0)
            return PlaybackEnded{};
        // lParam carries the index of the event within the list the player was given.
        return PlaybackStoppedAt{code, static_cast<size_t>(lParam)};
    }
    case TK_WM_PLAYBACK_PROGRESS:
        return PlaybackProgress{static_cast<int>(wParam)};
    case TK_WM_PLAYBACK_MOUSE:
        // wParam is turned back into a signed value, so negative screen coordinates survive the
        // trip.
        return PlaybackMouse{static_cast<intptr_t>(wParam), lParam};
    case TK_WM_TYPED_KEY:
        return TypedKey{static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam)};
    case TK_WM_CANCELJOURNAL:
        return JournalCancelled{};
    default:
        // Any other message is not one of the engine's.
        return std::nullopt;
    }
}

} // namespace tavrik::engine
