/*
 * Checks DropStopKey against a table of recordings written as short scripts. Events turns a script
 * into an event list, DropStopKey runs with the case's stop key, and Script turns the result back
 * into words, so both converters share the names in KeysByName.
 */
#include "model/macro_recording.h"

#include "contract/key_messages.h"
#include "contract/virtual_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace tavrik::model {
namespace {

namespace vk = contract::vk;

const std::map<std::string, uint32_t> &KeysByName()
{
    // Each name is a script word without its sign; F9 is F1 + 8.
    static const std::map<std::string, uint32_t> keys{{"Shift", vk::Shift}, {"Ctrl", vk::Control}, {"Alt", vk::Menu},
        {"LCtrl", vk::LControl}, {"Pause", vk::Pause}, {"F9", vk::F1 + 8}, {"A", 'A'}, {"C", 'C'}, {"K", 'K'},
        {"S", 'S'}, {"9", '9'}};
    return keys;
}

// "+Ctrl" a press, "-Ctrl" a release (with the system messages while Alt is held, as
// recorded), "Move" a mouse move.
macros::EventList Events(const std::string &script)
{
    macros::EventList events;
    std::istringstream words(script);
    std::string word;
    bool alt = false;
    bool ctrl = false;
    while (words >> word) {
        if (word == "Move") {
            events.append(macros::MakeEvent(TK_WM_MOUSEMOVE, 10, 20));
            continue;
        }
        // Any first character other than '+' makes a release, and at() throws on a name missing
        // from the table.
        const bool press = word[0] == '+';
        const uint32_t key = KeysByName().at(word.substr(1));
        // The held Alt and Ctrl flags change before the event is built, so an Alt press already
        // carries alt set and its release carries it cleared; Shift changes neither flag.
        if (key == vk::Menu)
            alt = press;
        if (key == vk::Control || key == vk::LControl)
            ctrl = press;
        events.append(macros::MakeEvent(contract::KeyMessageFor(press, key, alt, ctrl), key, 0));
    }
    return events;
}

std::string Script(const macros::EventList &events)
{
    std::string script;
    for (size_t i = 0; i < events.size(); ++i) {
        const tagEVENTMSG &event = events[i];
        // A key event whose key is not in the table also prints as "Move". Down and system-down
        // messages print "+", and every other message prints "-".
        std::string word = "Move";
        for (const auto &[name, key] : KeysByName()) {
            if (event.message != TK_WM_MOUSEMOVE && key == event.paramL)
                word = (event.message == TK_WM_KEYDOWN || event.message == TK_WM_SYSKEYDOWN ? "+" : "-") + name;
        }
        script += (script.empty() ? "" : " ") + word;
    }
    return script;
}

TEST(DropStopKey, TakesTheStopKeyAndItsModifiersOutOfTheEndOnly)
{
    const uint32_t f9 = vk::F1 + 8;
    struct Case {
        const char *name;
        uint32_t stopKey;
        const char *recorded;
        const char *kept;
    };
    const Case cases[] = {
        {"F9 pressed", f9, "+K -K +9 -9 +F9", "+K -K +9 -9"},
        {"F9 pressed and released", f9, "+K -K +9 -9 +F9 -F9", "+K -K +9 -9"},
        {"F9 with its repeats", f9, "+K -K +F9 +F9 +F9 -F9", "+K -K"},
        {"F9 with Ctrl held for it", f9, "+K -K +Ctrl +F9 -F9 -Ctrl", "+K -K"},
        {"F9 with a Shift held from before", f9, "+Shift +A -A +F9 -F9 -Shift", "+Shift +A -A -Shift"},
        {"F9 between mouse moves", f9, "+K -K Move +Ctrl Move +F9 Move -F9 -Ctrl", "+K -K Move Move Move"},
        {"Ctrl+Alt+S whole", 'S', "+A -A +Ctrl +Alt +S -S -Alt -Ctrl", "+A -A"},
        {"Ctrl+Alt+S pressed only", 'S', "+A -A +Ctrl +Alt +S", "+A -A"},
        {"Ctrl+Alt+S with a left Ctrl", 'S', "+A -A +LCtrl +Alt +S -S", "+A -A"},
        {"Ctrl+Alt+S after an S and a Ctrl+C", 'S', "+S -S +Ctrl +C -C -Ctrl +Ctrl +Alt +S -S -Ctrl",
            "+S -S +Ctrl +C -C -Ctrl"},
        {"Pause, which the library left out", vk::Pause, "+K -K +9 -9", "+K -K +9 -9"},
        {"Ctrl+Pause, Pause left out", vk::Pause, "+K -K +Ctrl", "+K -K"},
        {"Ctrl+Pause released, Pause left out", vk::Pause, "+K -K +Ctrl -Ctrl", "+K -K"},
        {"Pause after a whole Ctrl+C, Pause left out", vk::Pause, "+Ctrl +C -C -Ctrl", "+Ctrl +C -C -Ctrl"},
        {"Pause recorded", vk::Pause, "+K -K +Pause -Pause", "+K -K"},
        {"nothing recorded", f9, "", ""},
        {"only the stop key", f9, "+Ctrl +F9", ""},
    };
    // Each case gets a fresh list, and its name goes into the failure message. For "Ctrl+Alt+S
    // after an S and a Ctrl+C", the last +S is the press, and the walk back takes +Alt and +Ctrl
    // and stops at -Ctrl. From that +Ctrl on, the Ctrl, Alt and S events go.
    for (const Case &c : cases) {
        macros::EventList events = Events(c.recorded);
        DropStopKey(events, c.stopKey);
        EXPECT_EQ(Script(events), c.kept) << c.name;
    }
}

} // namespace
} // namespace tavrik::model
