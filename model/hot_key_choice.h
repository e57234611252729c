// Choosing a hot key for a macro: the availability test with its messages and the
// suggestion of a free key.
#pragma once

#include "macros/macro_list.h"
#include "platform/hot_key_text.h"
#include "platform/key_names.h"
#include "platform/message_boxes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::model {

// Why no macro can have a hot key, whatever the other macros do, as the error message that
// tells it (engine::TriggerControl::hotKeyRefusal); nothing when the key can be had.
// Unset, every key can be had.
using HotKeyRefusal = std::function<std::optional<std::string>(const std::string &hotKeyText)>;

// Whether `hotKeyText` may be given to a macro that works with any program
// (`anyProgram`) or only with one window: no other macro blocks it and `refusal` has
// nothing against it. An empty text is never available; with `showMessages` the reason
// is shown.
bool CheckHotKeyAvailable(const macros::MacroList &list, std::string_view hotKeyText, bool showMessages,
    bool anyProgram, platform::MessageBoxes &boxes, const HotKeyRefusal &refusal);

// The first free hot key among Ctrl + Alt, Ctrl + Shift and Alt + Shift with the keys
// named "A" to "Y" and then "0" to "8", that no other macro blocks and `refusal` lets
// through; nothing when every one is taken.
std::optional<std::string> SuggestFreeHotKey(
    const macros::MacroList &list, const platform::KeyNames &keys, const HotKeyRefusal &refusal);

// The Password dialog's test: a non-empty entry equal to the secure-macro password.
bool PasswordAccepted(std::string_view typed, std::string_view securePassword);

} // namespace tavrik::model
