#include "us_key_translation.h"

#include "contract/key_messages.h"
#include "contract/virtual_keys.h"

namespace tavrik::platform::x11 {

namespace {
namespace vk = contract::vk;
}

void UsKeyTranslator::emit(bool press, uint32_t paramL, std::vector<UsKeyEvent> &out)
{
    const uint32_t key = paramL & 0xFFU;
    if (key == vk::Menu)
        m_altDown = press;
    if (key == vk::Control)
        m_ctrlDown = press;
    out.push_back({contract::KeyMessageFor(press, key, m_altDown, m_ctrlDown), paramL});
}

void UsKeyTranslator::setShift(bool down, std::vector<UsKeyEvent> &out)
{
    if (down == m_shiftRecorded)
        return;
    m_shiftRecorded = down;
    emit(down, vk::Shift, out);
}

std::vector<UsKeyEvent> UsKeyTranslator::key(uint8_t keycode, uint32_t keysym, bool press)
{
    std::vector<UsKeyEvent> out;
    if (!press) {
        const uint32_t recorded = m_recordedAs[keycode];
        m_recordedAs[keycode] = 0;
        if (recorded == vk::Shift) {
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
        setShift(m_shiftHeld, out);
        m_recordedAs[keycode] = us->virtualKey;
        emit(true, us->virtualKey, out);
        return out;
    }
    if (us->virtualKey == kPacketKey) {
        // The character itself says what it is; Shift stays as recorded.
    } else if (us->shiftMatters) {
        setShift(us->shift, out);
    } else {
        setShift(m_shiftHeld, out);
    }
    const uint32_t paramL = KeyParamOf(*us);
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
