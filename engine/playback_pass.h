// The events one pass hands to the playback library: the head groups, the macro's own
// events, and what the pass puts in after its Datetime, Include, CallMacro and EnterData
// events. The macro's events are only pointed at, never changed; everything the pass
// makes is owned here and goes when the pass is cleared.
#pragma once

#include "macros/event_list.h"

#include <cstddef>
#include <vector>

namespace tavrik::engine {

class PlaybackPass {
public:
    [[nodiscard]] size_t size() const { return m_order.size(); }
    [[nodiscard]] bool empty() const { return m_order.empty(); }
    const tagEVENTMSG &operator[](size_t index) const { return *m_order[index]; }

    // Appends an event that outlives the pass (an event of the run's macro).
    void appendKept(const tagEVENTMSG &event);
    // Appends an event made for this pass; the pass owns it from now on.
    void append(macros::EventPtr event);
    // Moves the events of `made` (made for this pass) to the end; `made` is left empty.
    void appendMade(macros::EventList &made);
    // Moves the events of `made` in right after `index`; `made` is left empty.
    void insertMadeAfter(size_t index, macros::EventList &made);
    // Sets how many events follow the special event at `index` because of it. The
    // macro's own event is not touched: the pass counts on a copy of its own.
    void setCount(size_t index, uint32_t count);

    // Forgets every event; what the pass made is freed.
    void clear();

    // What the playback library reads, valid until the pass changes.
    [[nodiscard]] TkEventList view(int32_t speed) const;

private:
    void insertMadeAt(size_t position, macros::EventList &made);

    std::vector<const tagEVENTMSG *> m_order;
    // Events made one at a time (the head groups, counted copies).
    macros::EventList m_made;
    // Lists made whole (an Include's text, a called macro), kept as they came: moving
    // them costs nothing, where copying their pointers into m_made would hold them twice.
    std::vector<macros::EventList> m_madeLists;
};

} // namespace tavrik::engine
