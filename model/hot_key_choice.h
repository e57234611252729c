// Choosing a hot key for a macro: the availability test with its messages and the
// suggestion of a free key.
#pragma once

#include "macros/macro_list.h"
#include "platform/hot_key_text.h"
#include "platform/key_names.h"
#include "platform/message_boxes.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrik::model {

// Whether `hotKeyText` may be given to a macro that works with any program
// (`anyProgram`) or only with one window. An empty text is never available; with
// `showMessages` the reason is shown.
bool CheckHotKeyAvailable(const macros::MacroList &list, std::string_view hotKeyText, bool showMessages,
    bool anyProgram, platform::MessageBoxes &boxes);

// The first free hot key among Ctrl, Ctrl + Alt and Ctrl + Shift with the keys named "A"
// to "Y" and then "0" to "8"; nothing when every one is taken.
std::optional<std::string> SuggestFreeHotKey(const macros::MacroList &list, const platform::KeyNames &keys);

// The Password dialog's test: a non-empty entry equal to the secure-macro password.
bool PasswordAccepted(std::string_view typed, std::string_view securePassword);

} // namespace tavrik::model
