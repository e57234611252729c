/*
 * Turns presses on any layout into recorded US key events. UsKeyTranslator::key maps each press's
 * keysym to a US key through UsKeyForKeysym and sends Shift presses or releases so the recorded
 * Shift matches what that key needs. It also remembers, per keycode, what the press went out as,
 * so the release sends the same key. emit follows Alt and Ctrl for KeyMessageFor, and
 * RecordedKeyOf turns each event into the recorded paramL/paramH form with the US scan code.
 */
#include "us_key_translation.h"

#include "contract/key_messages.h"
#include "contract/virtual_keys.h"
#include "platform/us_key_names.h"

namespace tavrik::platform::x11 {

namespace {
namespace vk = contract::vk;

// Windows' lParam of a key message: repeat count 1, scan code in bits 16-23, the extended
// flag in bit 24, Alt held in bit 29, the previous state in bit 30, the transition in 31.
uint32_t KeyMessageFlags(uint32_t scanCode, bool extended, bool altHeld, bool wasDown, bool release)
{
    uint32_t flags = 1U | ((scanCode & 0xFFU) << 16);
    if (extended)
        flags |= 1U << 24;
    if (altHeld)
        flags |= 1U << 29;
    if (wasDown)
        flags |= 1U << 30;
    if (release)
        flags |= 1U << 31;
    return flags;
}
} // namespace

RecordedKey RecordedKeyOf(const UsKeyEvent &event, bool extended, bool wasDown)
{
    const uint32_t key = event.paramL & 0xFFU;
    const bool press = event.message == TK_WM_KEYDOWN || event.message == TK_WM_SYSKEYDOWN;
    // Bit 29: Alt is held (after this event) without Ctrl, as the system messages say.
    const bool altHeld =
        (event.message == TK_WM_SYSKEYDOWN || event.message == TK_WM_SYSKEYUP) && !(key == vk::Menu && !press);
    uint32_t paramL = event.paramL;
    uint32_t scanCode = 0;
    // Only non-packet keys get a scan code, placed in the second byte of paramL; 0 when the name
    // table has none. The packet key keeps its code point there instead.
    if (key != vk::Packet) {
        const std::optional<ScanCode> scan = UsEnglishKeyNames().scanCodeOf(key);
        scanCode = scan ? scan->code & 0xFFU : 0U;
        paramL = key | (scanCode << 8);
    }
    return {event.message, paramL, KeyMessageFlags(scanCode, extended, altHeld, wasDown, !press)};
}

void UsKeyTranslator::emit(bool press, uint32_t paramL, std::vector<UsKeyEvent> &out)
{
    const uint32_t key = paramL & 0xFFU;
    // Alt and Ctrl are updated before KeyMessageFor runs, so it sees the state after this event.
    if (key == vk::Menu)
        m_altDown = press;
    if (key == vk::Control)
        m_ctrlDown = press;
    out.push_back({contract::KeyMessageFor(press, key, m_altDown, m_ctrlDown), paramL});
}

void UsKeyTranslator::setShift(bool down, std::vector<UsKeyEvent> &out)
{
    // Nothing goes out when the recorded Shift already matches, so repeated calls add no duplicate
    // Shift events.
    if (down == m_shiftRecorded)
        return;
    m_shiftRecorded = down;
    emit(down, vk::Shift, out);
}

std::vector<UsKeyEvent> UsKeyTranslator::key(uint8_t keycode, uint32_t keysym, bool press)
{
    std::vector<UsKeyEvent> out;
    if (!press) {
        // A release sends whatever its press recorded and clears the slot. Keys whose press
        // recorded nothing (dead keys, AltGr) and releases without a press send nothing.
        const uint32_t recorded = m_recordedAs[keycode];
        m_recordedAs[keycode] = 0;
        if (recorded == vk::Shift) {
            // Shift is counted per physical key. Its release goes out only when the last Shift key
            // goes up, and only if Shift had been recorded down.
            if (m_shiftKeysDown > 0)
                --m_shiftKeysDown;
            m_shiftHeld = m_shiftKeysDown > 0;
            if (!m_shiftHeld)
                setShift(false, out);
        } else if (recorded != 0) {
            emit(false, recorded, out);
        }
        return out;
    }
    const std::optional<UsKey> us = UsKeyForKeysym(keysym);
    if (!us)
        return out;
    if (us->virtualKey == vk::Shift) {
        // A repeat of a Shift already down adds nothing.
        if (m_recordedAs[keycode] != vk::Shift)
            ++m_shiftKeysDown;
        m_recordedAs[keycode] = vk::Shift;
        m_shiftHeld = true;
        return out;
    }
    if (us->virtualKey == vk::Control || us->virtualKey == vk::Menu) {
        // The held Shift is brought out before Ctrl or Alt, so Shift+Ctrl keeps its order.
        setShift(m_shiftHeld, out);
        m_recordedAs[keycode] = us->virtualKey;
        emit(true, us->virtualKey, out);
        return out;
    }
    if (us->virtualKey == kPacketKey) {
        // The character itself says what it is; Shift stays as recorded.
    } else if (us->shiftMatters) {
        // For example, '@' typed with AltGr maps to Key0 + 2 with Shift, so Shift goes down though
        // none is held. A German ';' typed with Shift maps to Oem1 without Shift, so no Shift goes
        // out.
        setShift(us->shift, out);
    } else {
        // Keys that Shift does not change follow the Shift the user holds, e.g. Shift+Left.
        setShift(m_shiftHeld, out);
    }
    const uint32_t paramL = KeyParamOf(*us);
    // The whole paramL is stored, so a packet key's release repeats its code point.
    m_recordedAs[keycode] = paramL;
    emit(true, paramL, out);
    return out;
}

std::vector<UsKeyEvent> UsKeyTranslator::beforePointer()
{
    std::vector<UsKeyEvent> out;
    setShift(m_shiftHeld, out);
    return out;
}

} // namespace tavrik::platform::x11
