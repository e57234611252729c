// Every message box of the program goes through this interface, so that tests can read
// what the user would see and answer it.
#pragma once

#include <string>
#include <string_view>

namespace tavrik::platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(
        std::string_view caption, std::string_view text, MessageIcon icon, MessageButtons buttons) = 0;
};

inline constexpr std::string_view kProductName = "Tavrik";

// The message followed by " (detail)" when a detail is given.
std::string ErrorBoxText(std::string_view message, std::string_view detail = {});
// The error box: caption "Error", error icon, OK.
void ShowErrorBox(MessageBoxes &boxes, std::string_view message, std::string_view detail = {});
// The same box with the product's name as its caption, as the refusals of commands and
// dialogs show it.
void ShowProductErrorBox(MessageBoxes &boxes, std::string_view message, std::string_view detail = {});

} // namespace tavrik::platform
