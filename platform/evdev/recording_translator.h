// Turns the kernel's input events into the events Tavrik records, as the X11 recorder
// makes them: keys by meaning as US key messages (a repeat is a key-down with its previous
// state set), mouse moves and left, right and middle buttons at the pointer's screen
// position. The stop key is never recorded, and neither is the release of a key that was
// not down (pressed before the recording began).
#pragma once

#include "device_streams.h"
#include "key_follower.h"
#include "pointer_follower.h"

#include <cstdint>
#include <vector>

namespace tavrik::platform::evdev {

struct RecordedEvent {
    uint32_t message = 0;
    uint32_t paramL = 0;
    uint32_t paramH = 0;
    uint32_t time = 0;
    bool operator==(const RecordedEvent &) const = default;
};

struct RecordingChoice {
    bool keyboard = true;
    bool mouse = true;
    // The virtual key of the stop key.
    uint32_t stopKey = 0;
};

class RecordingTranslator {
public:
    // `keymap` must outlive the translator.
    RecordingTranslator(const Keymap &keymap, ScreenSize screen, RecordingChoice choice);
    std::vector<RecordedEvent> feed(const DeviceInfo &device, const input_event &event);

private:
    void key(const FollowedKey &key, uint32_t time, std::vector<RecordedEvent> &out) const;
    void button(uint16_t code, bool press, uint32_t time, std::vector<RecordedEvent> &out);
    void move(uint32_t time, std::vector<RecordedEvent> &out);

    KeyFollower m_keys;
    PointerFollower m_pointer;
    RecordingChoice m_choice;
};

} // namespace tavrik::platform::evdev
