// Which colour group a tag of the macro text belongs to, as the editor colours it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrik::editor {

enum class TagGroup : uint8_t {
    Comment = 1, // Comment tags
    SpecialKey = 2, // key tags, mouse tags, Activate, GetEmail and MouseClick
    Event = 3, // the other commands: Delay, Sound, Datetime, Include, Pause, CallDLL ...
};

// The group of the tag whose text between the brackets is `inner`; nothing when the
// language does not recognise it (it is then typed as characters).
std::optional<TagGroup> TagGroupOf(std::string_view inner);

} // namespace tavrik::editor
