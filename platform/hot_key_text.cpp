#include "hot_key_text.h"

#include "ascii_case.h"
#include "contract/virtual_keys.h"

namespace tavrik::platform {

namespace vk = contract::vk;

namespace {

constexpr std::string_view kCtrlPrefix = "Ctrl + ";
constexpr std::string_view kAltPrefix = "Alt + ";
constexpr std::string_view kShiftPrefix = "Shift + ";

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The key name at the end of a hot-key text. Names may hold a "+" themselves ("Num +",
// or the plus key of layouts that call it "+"), so the last "+" is not always the
// separator.
std::string_view KeyNamePart(std::string_view text)
{
    const size_t lastPlus = text.rfind('+');
    if (lastPlus == std::string_view::npos)
        return text;
    if (const size_t numPlus = text.find("Num +"); numPlus != std::string_view::npos)
        return text.substr(numPlus);
    // "Ctrl + +": the "+" two places before the last one separates; the last is the key.
    if (lastPlus >= 2 && text[lastPlus - 2] == '+')
        return text.substr(lastPlus);
    // Past "+ " (a text cut short after the "+" leaves no name).
    return lastPlus + 2 <= text.size() ? text.substr(lastPlus + 2) : std::string_view();
}

} // namespace

std::string HotKeyToText(const KeyNames &keys, uint32_t virtualKey, uint32_t flags)
{
    std::string text;
    if ((flags & HotKeyFlag::Ctrl) != 0)
        text += kCtrlPrefix;
    if ((flags & HotKeyFlag::Alt) != 0)
        text += kAltPrefix;
    if ((flags & HotKeyFlag::Shift) != 0)
        text += kShiftPrefix;
    text += keys.platformKeyName(virtualKey);
    return text;
}

HotKey HotKeyFromText(const KeyNames &keys, std::string_view text)
{
    HotKey hotKey;
    if (Contains(text, kCtrlPrefix))
        hotKey.flags |= HotKeyFlag::Ctrl;
    if (Contains(text, kAltPrefix))
        hotKey.flags |= HotKeyFlag::Alt;
    if (Contains(text, kShiftPrefix))
        hotKey.flags |= HotKeyFlag::Shift;
    const std::string_view name = KeyNamePart(text);
    hotKey.virtualKey = EqualsIgnoringCase(name, "Pause") ? vk::Pause : keys.keyNameToCode(name);
    return hotKey;
}

} // namespace tavrik::platform
