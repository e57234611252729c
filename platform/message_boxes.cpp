#include "message_boxes.h"

namespace tavrik::platform {

std::string ErrorBoxText(std::string_view message, std::string_view detail)
{
    std::string text(message);
    if (!detail.empty()) {
        text += " (";
        text += detail;
        text += ')';
    }
    return text;
}

void ShowErrorBox(MessageBoxes &boxes, std::string_view message, std::string_view detail)
{
    boxes.show("Error", ErrorBoxText(message, detail), MessageIcon::Error, MessageButtons::Ok);
}

void ShowProductErrorBox(MessageBoxes &boxes, std::string_view message, std::string_view detail)
{
    boxes.show(kProductName, ErrorBoxText(message, detail), MessageIcon::Error, MessageButtons::Ok);
}

} // namespace tavrik::platform
