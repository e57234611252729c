// The events of a recorded or typed macro with its playback settings.
//
// Ownership is kept per event, so that emptying or destroying a list is always right:
//  - Owned: the list allocated the event and its text and frees both;
//  - SharedText: the list owns the event but its text belongs to another list (a
//    shallow copy for a short-lived working copy).
#pragma once

#include "contract/tavrik_hooks.h"
#include "event_codes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::macros {

namespace RepeatType {
inline constexpr int32_t Count = 1205;
inline constexpr int32_t UntilStopped = 1206;
inline constexpr int32_t ForTime = 1207;
} // namespace RepeatType

struct EventDeleter {
    void operator()(tagEVENTMSG *event) const noexcept;
};
using EventPtr = std::unique_ptr<tagEVENTMSG, EventDeleter>;

// A new event with integer data; nullptr when memory is exhausted.
EventPtr MakeEvent(uint32_t message, uint32_t paramL, uint32_t paramH, int32_t time = 0);
// A new event whose data is a copy of `text`; nullptr when memory is exhausted.
EventPtr MakeTextEvent(uint32_t message, uint32_t paramL, std::string_view text, int32_t time = 0);

// The string of a string-carrying event; empty when it has none.
std::string_view EventText(const tagEVENTMSG &event);

enum class CopyMode { Deep, Shallow };

class EventList {
public:
    enum class Ownership : uint8_t { Owned, SharedText };

    EventList() = default;
    ~EventList();
    EventList(const EventList &) = delete;
    EventList &operator=(const EventList &) = delete;
    EventList(EventList &&other) noexcept;
    EventList &operator=(EventList &&other) noexcept;

    [[nodiscard]] size_t size() const { return m_events.size(); }
    [[nodiscard]] bool empty() const { return m_events.empty(); }
    const tagEVENTMSG &operator[](size_t index) const { return *m_events[index]; }
    // Integer fields may be changed in place; use setText for the text.
    tagEVENTMSG &at(size_t index) { return *m_events[index]; }
    [[nodiscard]] Ownership ownership(size_t index) const { return m_ownership[index]; }

    void reserve(size_t count);
    void append(EventPtr event);
    void insert(size_t index, EventPtr event);
    // Moves every event of `other`, with what it owns of them, to the end of this list;
    // `other` is left empty. Its settings stay where they are.
    void appendMoved(EventList &other);
    // Removes `count` events from `index`, freeing what this list owns of them.
    void erase(size_t index, size_t count = 1);
    // Replaces the text of an event; the list then owns the new text.
    [[nodiscard]] bool setText(size_t index, std::string_view text);
    // Frees what the list owns and empties it; the settings stay.
    void clear();
    // Empties this list, then copies every event (all five fields) and every setting.
    // Shallow shares the texts of `source`, which must then outlive this list.
    [[nodiscard]] bool copyFrom(const EventList &source, CopyMode mode);
    // Takes over the events of a recording; `recorded` is left empty.
    void adopt(TkEventList &recorded);
    // A read-only view for the playback library, valid until this list changes.
    [[nodiscard]] TkEventList playbackView() const;

    int32_t speed = 0;
    std::string windowFilter;
    std::string activateTitle;
    std::string program;
    std::string parameters;
    std::string folder;
    int32_t delaySeconds = 0;
    std::array<int32_t, 4> reserved{};
    int32_t showProgress = 0;
    int32_t repeatCount = 1;
    int32_t repeatType = RepeatType::Count;
    int32_t repeatHours = 0;
    int32_t repeatMinutes = 0;
    int32_t repeatSeconds = 0;

private:
    static void release(tagEVENTMSG *event, Ownership ownership) noexcept;
    void insertSlot(size_t index, tagEVENTMSG *event, Ownership ownership);
    void copySettingsFrom(const EventList &source);

    // Parallel arrays: m_events doubles as the playback view.
    std::vector<tagEVENTMSG *> m_events;
    std::vector<Ownership> m_ownership;
};

} // namespace tavrik::macros
