/*
 * Checks whether a hot key text may be given to a macro and suggests a free one. Both go through
 * macros::IsHotKeyAvailable for clashes with other macros and then through the optional refusal
 * callback for keys no macro can have. The check can show the reason in an error box; the
 * suggestion shows nothing and just returns the first candidate that passes.
 */
#include "hot_key_choice.h"
#include "platform/translation.h"

namespace tavrik::model {

bool CheckHotKeyAvailable(const macros::MacroList &list, std::string_view hotKeyText, bool showMessages,
    bool anyProgram, platform::MessageBoxes &boxes, const HotKeyRefusal &refusal)
{
    if (hotKeyText.empty()) {
        if (showMessages)
            platform::ShowErrorBox(boxes, platform::Translate("model", "Please select a hot key"));
        return false;
    }
    // Clashes with other macros are tested before the refusal, so a taken key reports the "already
    // used" message even if it would also be refused.
    if (!macros::IsHotKeyAvailable(list, hotKeyText, anyProgram)) {
        if (showMessages)
            platform::ShowErrorBox(boxes, platform::Translate("macros", macros::kHotKeyUsedMessage));
        return false;
    }
    // An unset refusal lets every key through.
    if (!refusal)
        return true;
    // The refusal's text is itself the error message, shown as is.
    const std::optional<std::string> refused = refusal(std::string(hotKeyText));
    if (refused && showMessages)
        platform::ShowErrorBox(boxes, *refused);
    return !refused;
}

std::optional<std::string> SuggestFreeHotKey(
    const macros::MacroList &list, const platform::KeyNames &keys, const HotKeyRefusal &refusal)
{
    using platform::HotKeyFlag::Alt;
    using platform::HotKeyFlag::Ctrl;
    using platform::HotKeyFlag::Shift;
    // Two modifiers at least: applications keep Ctrl with a letter or digit for their own
    // commands (Ctrl + A selects all), and a global hot key would take it from them.
    for (const uint32_t modifiers : {Ctrl | Alt, Ctrl | Shift, Alt | Shift}) {
        std::optional<std::string> found;
        const auto tryKeys = [&](char first, char last) {
            // The upper bound is exclusive, so 'Z' and '9' are never tried: tryKeys('A','Z')
            // covers A to Y.
            for (char key = first; key < last && !found; ++key) {
                // A key name the layout does not know gives code 0, and that candidate is skipped.
                const uint32_t virtualKey = keys.keyNameToCode(std::string_view(&key, 1));
                std::string candidate = platform::HotKeyToText(keys, virtualKey, modifiers);
                // Candidates are tested as if for a macro that works with any program, so a
                // suggestion clashes with no other macro at all.
                if (virtualKey != 0 && macros::IsHotKeyAvailable(list, candidate, true) &&
                    (!refusal || !refusal(candidate)))
                    found = std::move(candidate);
            }
        };
        tryKeys('A', 'Z');
        tryKeys('0', '9');
        // Letters come before digits within one modifier pair, and the next pair is tried only
        // when both ranges are exhausted.
        if (found)
            return found;
    }
    return std::nullopt;
}

bool PasswordAccepted(std::string_view typed, std::string_view securePassword)
{
    return !typed.empty() && typed == securePassword;
}

} // namespace tavrik::model
