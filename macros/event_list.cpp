/*
 * Implements EventList, which keeps each event pointer in m_events together with its Ownership at
 * the same index in m_ownership, and changes both arrays together. Events come from
 * contract::allocEvent. release frees an Owned event along with its text, and frees a SharedText
 * event while keeping its text. copyFrom builds deep or shallow copies, adopt takes over the
 * events of a recording, and playbackView hands the pointer array to playback without copying it.
 */
#include "event_list.h"

#include "contract/event_memory.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <utility>

namespace tavrik::macros {

void EventDeleter::operator()(tagEVENTMSG *event) const noexcept
{
    // EventPtr frees through this deleter, so an event that never reached a list is freed together
    // with its text, as Owned events are.
    contract::freeEvent(event);
}

EventPtr MakeEvent(uint32_t message, uint32_t paramL, uint32_t paramH, int32_t time)
{
    EventPtr event(contract::allocEvent());
    // allocEvent can fail; the fields are set only on success, and the null pointer is returned
    // for callers to test.
    if (event) {
        event->message = message;
        event->paramL = paramL;
        event->paramH = paramH;
        event->time = time;
    }
    return event;
}

EventPtr MakeTextEvent(uint32_t message, uint32_t paramL, std::string_view text, int32_t time)
{
    EventPtr event = MakeEvent(message, paramL, 0, time);
    if (event) {
        event->text = contract::duplicateText(text);
        // If the text cannot be copied, the event is freed as well, so a text event never exists
        // without its text.
        if (event->text == nullptr)
            event.reset();
    }
    return event;
}

std::string_view EventText(const tagEVENTMSG &event)
{
    // A null text gives an empty view instead of a view built from a null pointer.
    return event.text != nullptr ? std::string_view(event.text) : std::string_view();
}

EventList::~EventList()
{
    clear();
}

EventList::EventList(EventList &&other) noexcept
    : speed(other.speed), windowFilter(std::move(other.windowFilter)), activateTitle(std::move(other.activateTitle)),
      program(std::move(other.program)), parameters(std::move(other.parameters)), folder(std::move(other.folder)),
      delaySeconds(other.delaySeconds), reserved(other.reserved), showProgress(other.showProgress),
      repeatCount(other.repeatCount), repeatType(other.repeatType), repeatHours(other.repeatHours),
      repeatMinutes(other.repeatMinutes), repeatSeconds(other.repeatSeconds), m_events(std::move(other.m_events)),
      m_ownership(std::move(other.m_ownership))
{
    // Emptying both arrays of the source stops its destructor from freeing events this list now
    // holds.
    other.m_events.clear();
    other.m_ownership.clear();
}

EventList &EventList::operator=(EventList &&other) noexcept
{
    if (this != &other) {
        // This list frees its own events before taking the other's; the settings are copied, not
        // moved.
        clear();
        copySettingsFrom(other);
        m_events = std::move(other.m_events);
        m_ownership = std::move(other.m_ownership);
        other.m_events.clear();
        other.m_ownership.clear();
    }
    return *this;
}

void EventList::release(tagEVENTMSG *event, Ownership ownership) noexcept
{
    switch (ownership) {
    case Ownership::Owned:
        contract::freeEvent(event);
        break;
    case Ownership::SharedText:
        contract::freeEventKeepText(event);
        break;
    }
}

void EventList::reserve(size_t count)
{
    m_events.reserve(count);
    m_ownership.reserve(count);
}

void EventList::insertSlot(size_t index, tagEVENTMSG *event, Ownership ownership)
{
    // Fast path: appending into spare capacity in both arrays cannot reallocate, so neither
    // push_back can fail.
    if (index == m_events.size() && m_events.size() < m_events.capacity() &&
        m_ownership.size() < m_ownership.capacity()) {
        m_events.push_back(event);
        m_ownership.push_back(ownership);
        return;
    }
    // Grow both arrays before changing either, so an allocation failure leaves them in step.
    reserve(m_events.size() + 1 > m_events.capacity() ? m_events.size() * 2 + 1 : m_events.capacity());
    m_events.insert(m_events.begin() + static_cast<std::ptrdiff_t>(index), event);
    m_ownership.insert(m_ownership.begin() + static_cast<std::ptrdiff_t>(index), ownership);
}

void EventList::append(EventPtr event)
{
    insert(m_events.size(), std::move(event));
}

void EventList::insert(size_t index, EventPtr event)
{
    // A null EventPtr, such as one from a failed MakeEvent, is ignored.
    if (!event)
        return;
    insertSlot(index, event.get(), Ownership::Owned);
    // Ownership is released only after insertSlot returns; if insertSlot throws, the EventPtr
    // still frees the event.
    static_cast<void>(event.release()); // the slot owns it now
}

void EventList::appendMoved(EventList &other)
{
    // Appending a list to itself would duplicate its pointers and then clear them, so it is
    // skipped.
    if (this == &other)
        return;
    // Both arrays grow before either changes, so a failed allocation moves nothing.
    reserve(m_events.size() + other.m_events.size());
    m_events.insert(m_events.end(), other.m_events.begin(), other.m_events.end());
    m_ownership.insert(m_ownership.end(), other.m_ownership.begin(), other.m_ownership.end());
    // The moved pointers are dropped without release because this list now frees them.
    other.m_events.clear();
    other.m_ownership.clear();
}

void EventList::erase(size_t index, size_t count)
{
    if (index >= m_events.size())
        return;
    // Clamps the range to the end: with size 5, index 3 and count 10, two events are removed.
    count = std::min(count, m_events.size() - index);
    for (size_t i = index; i < index + count; ++i)
        release(m_events[i], m_ownership[i]);
    const auto first = static_cast<std::ptrdiff_t>(index);
    const auto last = static_cast<std::ptrdiff_t>(index + count);
    m_events.erase(m_events.begin() + first, m_events.begin() + last);
    m_ownership.erase(m_ownership.begin() + first, m_ownership.begin() + last);
}

bool EventList::setText(size_t index, std::string_view text)
{
    // The copy is made before the event is touched, so a failed allocation leaves the old text and
    // ownership as they were.
    char *copy = contract::duplicateText(text);
    if (copy == nullptr)
        return false;
    tagEVENTMSG *event = m_events[index];
    // Only an Owned text is freed here; a SharedText text belongs to the source list and stays.
    if (m_ownership[index] == Ownership::Owned)
        std::free(event->text);
    event->text = copy;
    m_ownership[index] = Ownership::Owned;
    return true;
}

void EventList::clear()
{
    for (size_t i = 0; i < m_events.size(); ++i)
        release(m_events[i], m_ownership[i]);
    m_events.clear();
    m_ownership.clear();
}

void EventList::copySettingsFrom(const EventList &source)
{
    windowFilter = source.windowFilter;
    speed = source.speed;
    program = source.program;
    activateTitle = source.activateTitle;
    reserved = source.reserved;
    showProgress = source.showProgress;
    parameters = source.parameters;
    folder = source.folder;
    delaySeconds = source.delaySeconds;
    repeatCount = source.repeatCount;
    repeatType = source.repeatType;
    repeatHours = source.repeatHours;
    repeatMinutes = source.repeatMinutes;
    repeatSeconds = source.repeatSeconds;
}

bool EventList::copyFrom(const EventList &source, CopyMode mode)
{
    if (this == &source)
        return true;
    clear();
    reserve(source.size());
    for (const tagEVENTMSG *from : source.m_events) {
        EventPtr copy(contract::allocEvent());
        // An allocation failure returns false, leaving the events copied so far and the settings
        // not yet copied.
        if (!copy)
            return false;
        *copy = *from;
        // Clears the text pointer taken by the struct copy, so that if this copy is freed on a
        // later failure it cannot free the source's text.
        copy->text = nullptr;
        if (from->text != nullptr && mode == CopyMode::Shallow) {
            copy->text = from->text;
            // No reallocation happens here because of the earlier reserve, so the two arrays stay
            // in step.
            m_events.push_back(copy.release());
            m_ownership.push_back(Ownership::SharedText);
            continue;
        }
        if (from->text != nullptr && (copy->text = contract::duplicateText(from->text)) == nullptr)
            return false;
        m_events.push_back(copy.release());
        m_ownership.push_back(Ownership::Owned);
    }
    // Settings are copied only after every event has been copied.
    copySettingsFrom(source);
    return true;
}

void EventList::adopt(TkEventList &recorded)
{
    // Each recorded event is added as Owned, after the events already in the list.
    reserve(m_events.size() + recorded.count);
    for (uint32_t i = 0; i < recorded.count; ++i) {
        m_events.push_back(recorded.events[i]);
        m_ownership.push_back(Ownership::Owned);
    }
    // The count is zeroed before the flush so the recording no longer lists the events this list
    // now holds; afterwards the recording's array is null, as the test checks.
    recorded.count = 0;
    contract::flushEventList(recorded);
}

TkEventList EventList::playbackView() const
{
    // The count is clamped to the largest uint32_t, and the view reports that count as its
    // capacity too. The pointer loses const only to fit TkEventList; the view is meant for
    // reading.
    const auto count = static_cast<uint32_t>(std::min<size_t>(m_events.size(), std::numeric_limits<uint32_t>::max()));
    return TkEventList{const_cast<tagEVENTMSG **>(m_events.data()), count, count, speed};
}

} // namespace tavrik::macros
