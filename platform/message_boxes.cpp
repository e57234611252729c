/*
 * Builds the text of an error box and shows it under the translated "Error" caption or under the
 * product name.
 */
#include "message_boxes.h"

#include "translation.h"

namespace tavrik::platform {

std::string ErrorBoxText(std::string_view message, std::string_view detail)
{
    // Without a detail the message stays as it is, with no empty parentheses.
    if (detail.empty())
        return std::string(message);
    // The pattern places message then detail: "Save failed!" with "disk full" gives "Save failed!
    // (disk full)" when the pattern is untranslated.
    return FillIn(Translate("platform", "%1 (%2)"), {message, detail});
}

void ShowErrorBox(MessageBoxes &boxes, std::string_view message, std::string_view detail)
{
    boxes.show(Translate("platform", "Error"), ErrorBoxText(message, detail), MessageIcon::Error, MessageButtons::Ok);
}

void ShowProductErrorBox(MessageBoxes &boxes, std::string_view message, std::string_view detail)
{
    boxes.show(kProductName, ErrorBoxText(message, detail), MessageIcon::Error, MessageButtons::Ok);
}

} // namespace tavrik::platform
