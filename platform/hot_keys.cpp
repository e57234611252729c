/*
 * Puts "Ctrl + ", "Alt + ", "Shift + " before the key name in that order as the bits say: Control
 * and Shift with "F5" give "Ctrl + Shift + F5".
 */
#include "hot_keys.h"

namespace tavrik::platform {

std::string HotKeyDescription(uint32_t modifiers, const std::string &keyName)
{
    std::string text;
    if ((modifiers & HotKeyModifier::Control) != 0)
        text += "Ctrl + ";
    if ((modifiers & HotKeyModifier::Alt) != 0)
        text += "Alt + ";
    if ((modifiers & HotKeyModifier::Shift) != 0)
        text += "Shift + ";
    return text + keyName;
}

} // namespace tavrik::platform
