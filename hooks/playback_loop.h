// The order and pace of one playback, apart from the display: which events go out when,
// the head groups of a pass, the keys and buttons held when it stops. Input goes to an
// InputSink, keys through a KeyTypist; time comes from a PlaybackClock; special events go
// to PlaybackActions. The player runs it on its thread against XTEST; tests run it against
// a recording sink and a clock they move.
//
// The program puts two groups at the head of a fresh pass: one Backspace stroke per key of
// a typed trigger (the erase group) and the modifier-reset group, a press and release of
// Ctrl, Alt and Shift meant to free the modifiers the user still holds. Played as keys,
// the reset group would itself toggle the layout where Alt+Shift switches groups, so it is
// carried out as what it is for: the player waits (a short while) for the keys that are
// down to come up, and releases those still down after that. A hot key still held keeps
// the keyboard grabbed by the program that took it (its key events go there, not to the
// window in front), and a key held by the device the player types on would swallow the
// macro's own press of it; so after a hot key every key is waited for. After a typed
// trigger (an erase group) only the modifiers are: no grab is involved, and the
// expansion does not wait for the last typed key to come up; a key still down then is
// released at once. Both groups go out at once, whatever the speed; the macro's own
// events keep their pace.
#pragma once

#include "contract/tavrik_hooks.h"
#include "input_sink.h"
#include "key_typist.h"
#include "playback/special_event.h"

#include <cstdint>
#include <set>

namespace tavrik::hooks {

class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;
    // Monotonic nanoseconds.
    [[nodiscard]] virtual int64_t now() = 0;
    // Waits until the deadline; false when playback was stopped meanwhile.
    virtual bool waitUntil(int64_t deadline) = 0;
    [[nodiscard]] virtual bool stopped() = 0;
};

class PlaybackActions {
public:
    virtual ~PlaybackActions() = default;
    // A special event the library carries out itself (delay, sound, activate ...), as read
    // from the list; also the ones it has nothing to do for (comments, expanded events).
    virtual void carryOut(const playback::SpecialEvent &event) = 0;
    // An event that is no input and could not be read as a command: it is skipped.
    virtual void skip(const playback::SpecialEventError &error) = 0;
    virtual void progress(uint32_t percent) = 0;
    virtual void pointerAt(int x, int y) = 0;
    // An event went out (for the trace).
    virtual void sent(const tagEVENTMSG &event) = 0;
};

// The head groups of a pass that starts at `start`.
struct PassPrefix {
    uint32_t eraseEvents = 0;
    bool modifierReset = false;
    // Events of both groups together.
    uint32_t length = 0;
};
PassPrefix FindPassPrefix(const TkEventList &list, uint32_t start);

struct PlaybackOutcome {
    // A special event the program carries out stopped the playback at `index`.
    bool posted = false;
    uint32_t code = 0;
    uint32_t index = 0;
};

// How long the player waits for keys held at the start of a pass to come up.
inline constexpr int64_t kHeldKeysWaitMs = 1000;
// At the fastest speed the player makes sure the display keeps up after this many events.
inline constexpr unsigned kEventsPerSync = 4096;

class PlaybackLoop {
public:
    PlaybackLoop(const TkEventList &list, uint32_t start, InputSink &sink, platform::x11::KeyboardAccess &keyboard,
        PlaybackClock &clock, PlaybackActions &actions);
    PlaybackOutcome run();
    // Keys and buttons the playback holds go up (also called by run at every end).
    void releaseHeld();

private:
    // Waits for the keys down at the start of a fresh pass to come up (after a typed
    // trigger only the modifiers), then releases those still down.
    void settleHeldKeys(bool typedTrigger);
    void sendInput(const tagEVENTMSG &event);
    void sendButton(unsigned int button, bool press);

    const TkEventList &m_list;
    uint32_t m_start;
    InputSink &m_sink;
    platform::x11::KeyboardAccess &m_keyboard;
    PlaybackClock &m_clock;
    PlaybackActions &m_actions;
    KeyTypist m_typist;
    std::set<unsigned int> m_heldButtons;
};

} // namespace tavrik::hooks
