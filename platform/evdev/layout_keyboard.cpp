/*
 * Is the keyboard that playback through the kernel's devices uses: it reports the compiled layout,
 * binds no key, and gathers each character asked for so that RefusalText can name them all.
 */
#include "layout_keyboard.h"

#include "platform/utf8.h"

namespace tavrik::platform::evdev {

LayoutKeyboard::LayoutKeyboard(const Keymap &keymap) : m_layout(keymap.get(), x11::LayoutState{})
{ }

size_t LayoutKeyboard::bind(const std::vector<x11::KeyMeaning> &meanings)
{
    // A zero character is skipped; the set keeps each character once, in code point order.
    for (const x11::KeyMeaning &meaning : meanings) {
        if (meaning.character != 0)
            m_refused.insert(meaning.character);
    }
    // Always reports that no key was bound.
    return 0;
}

std::string RefusalText(const std::set<char32_t> &refused, const std::string &layoutNames)
{
    if (refused.empty())
        return {};
    std::string list;
    for (const char32_t character : refused) {
        if (!list.empty())
            list += ", ";
        AppendUtf8(list, character);
    }
    // Chooses singular or plural: one refused "é" gives "The character é is not on the keyboard
    // layout …".
    const bool one = refused.size() == 1;
    return std::string(one ? "The character " : "The characters ") + list + (one ? " is" : " are") +
        " not on the keyboard layout " + layoutNames +
        ", so the macro was not played: through the kernel's input devices Tavrik types only what the layout has "
        "keys for.";
}

} // namespace tavrik::platform::evdev
