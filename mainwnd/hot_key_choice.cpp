/*
 * Checks hot key choices for the macro dialogs, suggests a free hot key and compares a typed
 * password. The checks rely on macros::IsHotKeyAvailable against the given macro list, and
 * messages go through the given message boxes only when asked for.
 */
#include "hot_key_choice.h"

namespace tavrik::mainwnd {

bool CheckHotKeyAvailable(const macros::MacroList &list, std::string_view hotKeyText, bool showMessages,
    bool anyProgram, platform::MessageBoxes &boxes)
{
    // An empty choice is never available.
    if (hotKeyText.empty()) {
        if (showMessages)
            platform::ShowErrorBox(boxes, "Please select a hot key");
        return false;
    }
    if (macros::IsHotKeyAvailable(list, hotKeyText, anyProgram))
        return true;
    if (showMessages)
        platform::ShowErrorBox(boxes, "Hot key is already used.  Select another.");
    return false;
}

std::optional<std::string> SuggestFreeHotKey(const macros::MacroList &list)
{
    // Prefixes are tried in this order, and for each, letters before digits.
    static constexpr std::string_view kModifiers[] = {"Ctrl + ", "Ctrl + Alt + ", "Ctrl + Shift + "};
    for (const std::string_view modifiers : kModifiers) {
        std::string candidate(modifiers);
        // The trailing space holds the place of the key, which tryKeys overwrites: "Ctrl + "
        // becomes "Ctrl + A", then "Ctrl + B", and so on.
        candidate += ' ';
        const auto tryKeys = [&](char first, char last) -> bool {
            for (char key = first; key < last; ++key) {
                candidate.back() = key;
                // The first candidate that IsHotKeyAvailable accepts with anyProgram set is kept
                // in `candidate` and returned.
                if (macros::IsHotKeyAvailable(list, candidate, true))
                    return true;
            }
            return false;
        };
        if (tryKeys('A', 'Z') || tryKeys('0', '9'))
            return candidate;
    }
    return std::nullopt;
}

bool PasswordAccepted(std::string_view typed, std::string_view securePassword)
{
    // An empty entry is refused whatever the stored password is.
    return !typed.empty() && typed == securePassword;
}

} // namespace tavrik::mainwnd
