#include "key_typist.h"

#include "contract/event_memory.h"
#include "contract/virtual_keys.h"

#include <set>
#include <vector>

namespace tavrik::hooks {

namespace {

namespace vk = contract::vk;
using platform::x11::KeyMeaning;
using platform::x11::KeyStroke;

bool IsShiftKey(uint32_t key)
{
    return key == vk::Shift || key == vk::LShift || key == vk::RShift;
}

bool IsPress(uint32_t message)
{
    return message == TK_WM_KEYDOWN || message == TK_WM_SYSKEYDOWN;
}

bool IsRelease(uint32_t message)
{
    return message == TK_WM_KEYUP || message == TK_WM_SYSKEYUP;
}

// The key of a key event as the macro names it: the packet key with its character.
uint32_t KeyIdentity(uint32_t paramL)
{
    return (paramL & 0xFFU) == platform::x11::kPacketKey ? paramL : (paramL & 0xFFU);
}

} // namespace

KeyTypist::KeyTypist(InputSink &sink, platform::x11::KeyboardAccess &keyboard) : m_sink(sink), m_keyboard(keyboard)
{ }

void KeyTypist::prepare(const TkEventList &list, uint32_t begin)
{
    bool shift = false;
    std::vector<KeyMeaning> missing;
    std::set<std::pair<uint32_t, char32_t>> seen;
    for (uint32_t index = begin; index < list.count; ++index) {
        const tagEVENTMSG *event = list.events[index];
        if (event == nullptr || !contract::IsKeyboardMessage(event->message))
            continue;
        if (IsShiftKey(event->paramL & 0xFFU)) {
            shift = IsPress(event->message);
            continue;
        }
        if (!IsPress(event->message))
            continue;
        const std::optional<KeyMeaning> meaning = platform::x11::MeaningOfKeyParam(event->paramL, shift);
        if (!meaning || !platform::x11::KeyboardLayout::Bindable(*meaning) || m_keyboard.layout().strokeFor(*meaning))
            continue;
        if (seen.insert({meaning->keysym, meaning->character}).second)
            missing.push_back(*meaning);
    }
    m_keyboard.bind(missing);
}

std::optional<KeyStroke> KeyTypist::strokeFor(const KeyMeaning &meaning)
{
    if (std::optional<KeyStroke> stroke = m_keyboard.layout().strokeFor(meaning))
        return stroke;
    if (!platform::x11::KeyboardLayout::Bindable(meaning) || m_keyboard.bind({meaning}) == 0)
        return std::nullopt;
    return m_keyboard.layout().strokeFor(meaning);
}

void KeyTypist::keyEvent(const tagEVENTMSG &event)
{
    const bool press = IsPress(event.message);
    if (!press && !IsRelease(event.message))
        return;
    const uint32_t key = event.paramL & 0xFFU;
    if (IsShiftKey(key)) {
        m_macroShift = press;
        return;
    }
    const uint32_t identity = KeyIdentity(event.paramL);
    if (!press) {
        const auto found = m_pressed.find(identity);
        if (found == m_pressed.end())
            return;
        const uint8_t keycode = found->second;
        m_pressed.erase(found);
        m_sink.key(keycode, false);
        if (key == vk::Capital || key == vk::NumLock || key == vk::Scroll) {
            // The macro switched a lock: the levels that give each character changed.
            m_sink.sync(true);
            m_keyboard.refresh();
        }
        return;
    }
    const std::optional<KeyMeaning> meaning = platform::x11::MeaningOfKeyParam(event.paramL, m_macroShift);
    if (!meaning)
        return;
    const std::optional<KeyStroke> stroke = strokeFor(*meaning);
    if (!stroke)
        return;
    // A character carries its own levels (the macro's Shift is part of it); any other key
    // goes with the Shift the macro holds.
    uint8_t levels = stroke->levels;
    if (meaning->character == 0 || meaning->keypad)
        levels |= m_macroShift ? platform::x11::kLevelShift : 0;
    setLevels(levels);
    m_sink.key(stroke->keycode, true);
    m_pressed[identity] = stroke->keycode;
}

void KeyTypist::setLevels(uint8_t levels)
{
    // Releases first: no combination of the old and new levels is ever held.
    for (const bool press : {false, true}) {
        for (const platform::x11::LevelModifier modifier :
            {platform::x11::kLevelShift, platform::x11::kLevelThree, platform::x11::kLevelFive}) {
            const bool want = (levels & modifier) != 0;
            if (want != press || want == ((m_levels & modifier) != 0))
                continue;
            const uint8_t keycode = m_keyboard.layout().levelKey(modifier);
            if (keycode != 0)
                m_sink.key(keycode, want);
            m_levels = static_cast<uint8_t>(want ? m_levels | modifier : m_levels & ~modifier);
        }
    }
}

void KeyTypist::settleLevels()
{
    setLevels(m_macroShift ? platform::x11::kLevelShift : 0);
}

void KeyTypist::releaseAll()
{
    for (const auto &[identity, keycode] : m_pressed)
        m_sink.key(keycode, false);
    m_pressed.clear();
    setLevels(0);
    m_macroShift = false;
}

} // namespace tavrik::hooks
