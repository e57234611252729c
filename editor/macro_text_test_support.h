// Events as plain values, so tests can compare whole event lists in one expression.
#pragma once

#include "editor/macro_text_reader.h"
#include "macros/event_list.h"
#include "platform/us_key_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tavrik::editor::testing {

// A comparable value form of one event. Time defaults to 0 and text to empty, so a three-number
// initializer such as {256, 'A', 0} is a key event with no text.
struct Ev {
    Ev(uint32_t message_, uint32_t paramL_, uint32_t paramH_, std::string text_ = {}, int32_t time_ = 0)
        : message(message_), paramL(paramL_), paramH(paramH_), text(std::move(text_)), time(time_)
    { }

    uint32_t message = 0;
    uint32_t paramL = 0;
    uint32_t paramH = 0;
    std::string text;
    int32_t time = 0;

    // Compares all five fields, time included, so a test that compares parsed events must expect
    // time 0.
    bool operator==(const Ev &) const = default;
};

// Leaves out an empty text and a zero time, so gtest failure messages show most events as just
// three numbers.
inline std::ostream &operator<<(std::ostream &out, const Ev &ev)
{
    out << "{" << ev.message << ", " << ev.paramL << ", " << ev.paramH;
    if (!ev.text.empty())
        out << ", \"" << ev.text << "\"";
    if (ev.time != 0)
        out << ", t" << ev.time;
    return out << "}";
}

using Evs = std::vector<Ev>;

// Copies each event's message, params, time and its text from macros::EventText, keeping list
// order.
inline Evs Values(const macros::EventList &list)
{
    Evs values;
    for (size_t i = 0; i < list.size(); ++i) {
        const tagEVENTMSG &event = list[i];
        values.push_back(
            {event.message, event.paramL, event.paramH, std::string(macros::EventText(event)), event.time});
    }
    return values;
}

inline macros::EventList ListOf(const Evs &values)
{
    macros::EventList list;
    for (const Ev &ev : values) {
        // An Ev with text becomes a text event built without its paramH; an Ev without text keeps
        // all three numbers.
        list.append(ev.text.empty() ? macros::MakeEvent(ev.message, ev.paramL, ev.paramH, ev.time)
                                    : macros::MakeTextEvent(ev.message, ev.paramL, ev.text, ev.time));
    }
    return list;
}

inline Evs Join(std::initializer_list<Evs> parts)
{
    Evs all;
    for (const Evs &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A key down and up, as the parser makes them.
inline Evs Press(uint32_t key)
{
    return {{256, key, 0}, {257, key, 0}};
}

inline Evs ShiftedPress(uint32_t key)
{
    // Shift goes down before the key's press and comes up after its release.
    return Join({{{256, 16, 0}}, Press(key), {{257, 16, 0}}});
}

inline const platform::KeyNames &Keys()
{
    return platform::UsEnglishKeyNames();
}

// The events of a text with the US names.
inline Evs Parse(std::string_view text)
{
    macros::EventList list;
    // A parse failure is only a non-fatal expectation, so the test goes on with whatever events
    // the list holds.
    EXPECT_TRUE(ParseMacroText(Keys(), text, list));
    return Values(list);
}

} // namespace tavrik::editor::testing
