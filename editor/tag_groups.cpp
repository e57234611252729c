/*
 * Sorts the text inside a tag's brackets into one of the editor's colour groups. It parses the
 * text into a token, then chooses the group from the event code that token carries.
 */
#include "tag_groups.h"

#include "macro_text_reader.h"
#include "macros/event_codes.h"

namespace tavrik::editor {

std::optional<TagGroup> TagGroupOf(std::string_view inner)
{
    // Text that does not parse is not a tag at all, so it gets no group.
    const std::optional<MacroToken> token = ParseTag(inner);
    if (!token)
        return std::nullopt;
    // These codes are named one by one, so they count as special keys wherever they fall relative
    // to Delay.
    switch (token->message) {
    case macros::EventCode::Comment:
        return TagGroup::Comment;
    case macros::EventCode::Activate:
    case macros::EventCode::GetEmail:
    case macros::EventCode::MouseClick:
        return TagGroup::SpecialKey;
    default:
        break;
    }
    // Key tags give key downs; mouse tags their mouse message.
    if (token->message < macros::EventCode::Delay)
        return TagGroup::SpecialKey;
    // Every other code from Delay upward is a command event.
    return TagGroup::Event;
}

} // namespace tavrik::editor
