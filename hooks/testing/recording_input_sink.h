// Test doubles of the player's surroundings: a sink that records what would have gone to
// the display (with the time of the test clock), a clock that the player moves itself
// and that can stop the playback after a number of waits, and a keyboard on a layout
// compiled from names, whose keys the test holds down.
#pragma once

#include "hooks/input_sink.h"
#include "hooks/playback_loop.h"
#include "platform/x11/keyboard_access.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavrik::hooks::testing {

class SteppedClock final : public PlaybackClock {
public:
    [[nodiscard]] int64_t now() override { return nowNs; }
    bool waitUntil(int64_t deadline) override
    {
        ++waits;
        if (stopAtWait != 0 && waits >= stopAtWait)
            stop = true;
        if (stop)
            return false;
        nowNs = std::max(nowNs, deadline);
        return true;
    }
    [[nodiscard]] bool stopped() override { return stop; }

    int64_t nowNs = 1'000'000'000;
    int waits = 0;
    // The playback is stopped at this wait (0: never).
    int stopAtWait = 0;
    bool stop = false;
};

struct SentInput {
    enum Kind { Key, Button, Move } kind;
    int code; // key code, button, or x
    bool press; // for a move: false
    int64_t atMs; // the clock's time, in milliseconds from its start
    bool operator==(const SentInput &other) const
    {
        return kind == other.kind && code == other.code && press == other.press;
    }
};

class RecordingInputSink final : public InputSink {
public:
    explicit RecordingInputSink(SteppedClock &clock) : m_clock(clock) { }
    void key(uint8_t keycode, bool press) override { add(SentInput::Key, keycode, press); }
    void button(unsigned int button, bool press) override { add(SentInput::Button, static_cast<int>(button), press); }
    void move(int x, int /*y*/) override { add(SentInput::Move, x, false); }
    void sync(bool wait) override { syncs += wait ? 1 : 0; }

    std::vector<SentInput> sent;
    int syncs = 0;

private:
    void add(SentInput::Kind kind, int code, bool press)
    {
        sent.push_back({kind, code, press, (m_clock.nowNs - 1'000'000'000) / 1'000'000});
    }
    SteppedClock &m_clock;
};

class CompiledKeyboard final : public platform::x11::KeyboardAccess {
public:
    explicit CompiledKeyboard(const std::string &layout, platform::x11::LayoutState state = {})
        : m_layout(platform::x11::KeyboardLayout::fromNames(layout, {}, {}, state))
    { }
    [[nodiscard]] const platform::x11::KeyboardLayout &layout() const override { return *m_layout; }
    size_t bind(const std::vector<platform::x11::KeyMeaning> &meanings) override
    {
        size_t bound = 0;
        for (const platform::x11::KeyMeaning &meaning : meanings) {
            if (m_layout->spareKeycodes().empty())
                break;
            const auto [lower, upper] = platform::x11::KeyboardLayout::BindingKeysyms(meaning);
            m_layout->noteBinding(m_layout->spareKeycodes().front(), lower, upper);
            ++bound;
        }
        if (bound > 0)
            ++keymapChanges;
        return bound;
    }
    void refresh() override { ++refreshes; }
    [[nodiscard]] std::vector<uint8_t> keysDown() override
    {
        ++keysDownQueries;
        return keysDownQueries <= heldForQueries ? held : std::vector<uint8_t>{};
    }

    // Keys reported down for the first `heldForQueries` queries.
    std::vector<uint8_t> held;
    int heldForQueries = 0;
    int keysDownQueries = 0;
    int keymapChanges = 0;
    int refreshes = 0;

private:
    std::unique_ptr<platform::x11::KeyboardLayout> m_layout;
};

} // namespace tavrik::hooks::testing
