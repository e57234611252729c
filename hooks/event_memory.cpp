/*
 * Allocates zeroed event records, frees them with or without their text, copies text into malloc'd
 * strings, and grows a list of event pointers by doubling; the list owns the events it holds until
 * flushEventList frees them.
 */
#include "event_memory.h"

#include <cstdlib>
#include <cstring>

namespace tavrik::hooks {

tagEVENTMSG *allocEvent() noexcept
{
    return static_cast<tagEVENTMSG *>(std::calloc(1, sizeof(tagEVENTMSG)));
}

void freeEvent(tagEVENTMSG *event) noexcept
{
    if (event == nullptr)
        return;
    std::free(event->text);
    std::free(event);
}

// Frees only the record: its text stays alive for whoever took the pointer.
void freeEventKeepText(tagEVENTMSG *event) noexcept
{
    std::free(event);
}

char *duplicateText(std::string_view text) noexcept
{
    auto *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (copy == nullptr)
        return nullptr;
    if (!text.empty())
        std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

bool appendToEventList(TkEventList &list, tagEVENTMSG *event) noexcept
{
    if (list.count == list.capacity) {
        // Capacity goes 0 to 16, then 16 to 32, 64 and so on; at 2^31 the doubling wraps to 0,
        // which the check below refuses.
        const uint32_t grown = list.capacity < 16 ? 16 : list.capacity * 2;
        if (grown <= list.capacity)
            return false;
        auto *events = static_cast<tagEVENTMSG **>(std::realloc(list.events, grown * sizeof(tagEVENTMSG *)));
        if (events == nullptr)
            return false;
        list.events = events;
        list.capacity = grown;
    }
    list.events[list.count++] = event;
    return true;
}

void flushEventList(TkEventList &list) noexcept
{
    for (uint32_t i = 0; i < list.count; ++i)
        freeEvent(list.events[i]);
    std::free(list.events);
    list.events = nullptr;
    list.count = 0;
    list.capacity = 0;
}

} // namespace tavrik::hooks
