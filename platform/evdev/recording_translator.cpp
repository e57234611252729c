#include "recording_translator.h"

#include "contract/tavrik_hooks.h"

namespace tavrik::platform::evdev {

RecordingTranslator::RecordingTranslator(const Keymap &keymap, ScreenSize screen, RecordingChoice choice)
    : m_keys(keymap), m_pointer(screen), m_choice(choice)
{ }

std::vector<RecordedEvent> RecordingTranslator::feed(const DeviceInfo &device, const input_event &event)
{
    std::vector<RecordedEvent> out;
    const uint32_t time = EventMilliseconds(event);
    switch (event.type) {
    case EV_KEY:
        if (IsKeyboardKey(event.code)) {
            // Keys are always followed, even for a mouse-only recording: the Alt and Ctrl
            // states decide the messages of later events.
            if (const std::optional<FollowedKey> followed = m_keys.key(event.code, event.value))
                key(*followed, time, out);
        } else if (m_choice.mouse && event.value != 2) {
            button(event.code, event.value != 0, time, out);
        }
        break;
    case EV_REL:
    case EV_ABS:
        if (m_choice.mouse)
            m_pointer.motion(device, event);
        break;
    case EV_SYN:
        if (m_choice.mouse && event.code == SYN_REPORT)
            move(time, out);
        break;
    default:
        break;
    }
    return out;
}

void RecordingTranslator::key(const FollowedKey &key, uint32_t time, std::vector<RecordedEvent> &out) const
{
    if (!m_choice.keyboard)
        return;
    for (const x11::UsKeyEvent &event : key.meaning) {
        if ((event.paramL & 0xFFU) == m_choice.stopKey)
            continue;
        // The key itself keeps its extended flag and previous state; a Shift the US key
        // needs is pressed and released around it.
        const bool own = (event.paramL & 0xFFU) == key.ownKey;
        const x11::RecordedKey recorded =
            x11::RecordedKeyOf(event, own && key.extended, key.press ? own && key.repeat : true);
        out.push_back({recorded.message, recorded.paramL, recorded.paramH, time});
    }
}

void RecordingTranslator::button(uint16_t code, bool press, uint32_t time, std::vector<RecordedEvent> &out)
{
    uint32_t message = 0;
    if (code == BTN_LEFT)
        message = press ? TK_WM_LBUTTONDOWN : TK_WM_LBUTTONUP;
    else if (code == BTN_MIDDLE)
        message = press ? TK_WM_MBUTTONDOWN : TK_WM_MBUTTONUP;
    else if (code == BTN_RIGHT)
        message = press ? TK_WM_RBUTTONDOWN : TK_WM_RBUTTONUP;
    if (message == 0)
        return;
    // A move of the same frame goes first, so the button has its position; a Shift held
    // goes with the button.
    move(time, out);
    if (m_choice.keyboard) {
        for (const x11::UsKeyEvent &event : m_keys.beforePointer()) {
            const x11::RecordedKey recorded = x11::RecordedKeyOf(event, false, event.message == TK_WM_KEYUP);
            out.push_back({recorded.message, recorded.paramL, recorded.paramH, time});
        }
    }
    const PointerPosition at = m_pointer.position();
    out.push_back({message, static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y), time});
}

void RecordingTranslator::move(uint32_t time, std::vector<RecordedEvent> &out)
{
    if (const std::optional<PointerPosition> at = m_pointer.endOfFrame())
        out.push_back({TK_WM_MOUSEMOVE, static_cast<uint32_t>(at->x), static_cast<uint32_t>(at->y), time});
}

} // namespace tavrik::platform::evdev
