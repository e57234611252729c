/*
 * Builds the ordered pointer array that one playback pass hands to the playback library. It mixes
 * pointers to events it does not own with events it owns, kept in m_made for single events and in
 * m_madeLists for whole lists. Every append or insert adds pointers to m_order, and the owned
 * storage keeps what they point at until clear. view exposes m_order's own buffer, so a later
 * append or insert may reallocate it and leave an earlier view dangling.
 */
#include "playback_pass.h"

#include <algorithm>
#include <utility>

namespace tavrik::engine {

namespace {

// A copy of an event that the copying list owns.
macros::EventPtr CopyEvent(const tagEVENTMSG &event)
{
    // Events that carry text are copied through MakeTextEvent with their text, so the copy has the
    // string as well as the message fields.
    if (macros::CarriesString(event.message) || event.text != nullptr)
        return macros::MakeTextEvent(event.message, event.paramL, macros::EventText(event), event.time);
    return macros::MakeEvent(event.message, event.paramL, event.paramH, event.time);
}

} // namespace

void PlaybackPass::appendKept(const tagEVENTMSG &event)
{
    m_order.push_back(&event);
}

void PlaybackPass::append(macros::EventPtr event)
{
    // A null pointer is dropped, so no null is added to m_order here.
    if (!event)
        return;
    m_order.push_back(event.get());
    // The pointer is taken before the move, because event is empty afterwards.
    m_made.append(std::move(event));
}

void PlaybackPass::appendMade(macros::EventList &made)
{
    insertMadeAt(m_order.size(), made);
}

void PlaybackPass::insertMadeAfter(size_t index, macros::EventList &made)
{
    // The slot is clamped to the size, so an index at or past the last event appends.
    insertMadeAt(std::min(index + 1, m_order.size()), made);
}

void PlaybackPass::insertMadeAt(size_t position, macros::EventList &made)
{
    const auto at = m_order.begin() + static_cast<std::ptrdiff_t>(position);
    // Null placeholders are inserted and then filled. For example, at position 2 with three made
    // events, slots 2 to 4 get them and the old slot 2 moves to 5.
    const auto first = m_order.insert(at, made.size(), nullptr);
    for (size_t i = 0; i < made.size(); ++i)
        first[static_cast<std::ptrdiff_t>(i)] = &made[i];
    // The caller's list is left empty: its events now belong to the pass.
    m_madeLists.push_back(std::exchange(made, macros::EventList{}));
}

void PlaybackPass::setCount(size_t index, uint32_t count)
{
    // An index out of range, or a count already set, returns without making a copy.
    if (index >= m_order.size() || m_order[index]->paramL == count)
        return;
    // The slot is repointed at an owned copy, so the pointed-at event keeps its count. A later
    // call on the same index copies that copy.
    macros::EventPtr copy = CopyEvent(*m_order[index]);
    if (!copy)
        return;
    copy->paramL = count;
    m_order[index] = copy.get();
    m_made.append(std::move(copy));
}

void PlaybackPass::clear()
{
    m_order.clear();
    // Also releases the array's capacity, not just its elements.
    m_order.shrink_to_fit();
    m_made.clear();
    m_madeLists.clear();
}

TkEventList PlaybackPass::view(int32_t speed) const
{
    TkEventList view{};
    // The library only reads the events; the contract's array type is not const.
    view.events = const_cast<tagEVENTMSG **>(m_order.data());
    // The count and capacity are the same, so the library sees a full array.
    view.count = static_cast<uint32_t>(m_order.size());
    view.capacity = view.count;
    view.speed = speed;
    return view;
}

} // namespace tavrik::engine
