// Small helpers shared by the playback engine's source files.
#pragma once

#include "macros/event_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrik::engine::detail {

// The field at `index` of a special event's fields, empty when there is none.
inline std::string Field(const std::vector<std::string> &fields, size_t index)
{
    return index < fields.size() ? fields[index] : std::string();
}

// A copy of an event that the copying list owns.
inline macros::EventPtr CopyEvent(const tagEVENTMSG &event)
{
    if (macros::CarriesString(event.message) || event.text != nullptr)
        return macros::MakeTextEvent(event.message, event.paramL, macros::EventText(event), event.time);
    return macros::MakeEvent(event.message, event.paramL, event.paramH, event.time);
}

} // namespace tavrik::engine::detail
