// A playback engine over fakes of everything around it, for unit tests: a macro list the
// test fills from macro text, the scripted host, fake hook libraries, hot keys, windows
// and launcher, and the helpers that play the part of the hook library.
#pragma once

#include "engine/playback_engine.h"
#include "engine/testing/scripted_engine_host.h"
#include "platform/testing/fake_hot_keys.h"
#include "platform/testing/fake_journal_hooks.h"
#include "platform/testing/fake_program_launcher.h"
#include "platform/testing/fake_window_services.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"

#include "editor/macro_text_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tavrik::engine::testing {

// An event as the tests compare it.
struct Ev {
    uint32_t message;
    uint32_t paramL;
    uint32_t paramH;
    bool operator==(const Ev &) const = default;
};

inline std::vector<Ev> Events(const macros::EventList &list)
{
    std::vector<Ev> events;
    for (size_t i = 0; i < list.size(); ++i)
        events.push_back({list[i].message, list[i].paramL, list[i].paramH});
    return events;
}

// An event stored as a macro file may hold it, whatever its text.
inline macros::EventPtr MakeStoredEvent(const playback::StoredSpecialEvent &stored)
{
    if (macros::CarriesString(stored.code))
        return macros::MakeTextEvent(stored.code, stored.paramL, stored.text);
    return macros::MakeEvent(stored.code, stored.paramL, stored.paramH);
}

// A stored special event made from its typed value.
inline macros::EventPtr MakeSpecialEvent(const playback::SpecialEvent &event)
{
    return MakeStoredEvent(playback::StoredForm(event));
}

class EngineBench {
public:
    EngineBench()
    {
        host.engineSettings.activationHotKey = "Ctrl + Alt + T";
        hotKeys.setHandler([this](int id) { host.post(HotKeyPressed{id}); });
    }

    // A recorded macro row whose events are the macro text `text`.
    macros::MacroRow &addRow(const std::string &trigger, const std::string &text, const std::string &description = "d",
        int32_t triggerType = macros::TriggerType::HotKey)
    {
        auto row = std::make_unique<macros::MacroRow>();
        row->record->trigger = trigger;
        row->record->triggerType = triggerType;
        row->record->eventList = std::make_unique<macros::EventList>();
        EXPECT_TRUE(editor::ParseMacroText(keys, text, *row->record->eventList));
        row->description = description;
        row->typeText = "Macro";
        return list.append(std::move(row));
    }
    macros::EventList &events(size_t row) { return *list.row(row).record->eventList; }

    void pump()
    {
        for (int guard = 0; guard < 1000 && !host.queue.empty(); ++guard) {
            const EngineMessage message = host.queue.front();
            host.queue.pop_front();
            engine.handleMessage(message);
        }
    }
    // A run as the user starts one: hidden in the tray with the triggers armed (Run arms
    // them first, and a hot key only fires while they are).
    void run(size_t row)
    {
        engine.ArmTriggers();
        engine.PlayRow(row);
        pump();
    }
    // What the library posts when it reached the end of the list.
    void endPass()
    {
        ASSERT_FALSE(hooks.playbacks.empty());
        platform::testing::FakeJournalHooks::post(hooks.playbacks.back().mainWindow, TK_WM_PLAYBACK_EVENT, 0, 0);
        pump();
    }
    // What the library posts when it stopped at a special event of the playing list.
    void reachSpecial(uint32_t code)
    {
        const PlaybackPass &playing = engine.pass();
        size_t index = hooks.playbacks.back().start;
        while (index < playing.size() && playing[index].message != code)
            ++index;
        ASSERT_LT(index, playing.size());
        platform::testing::FakeJournalHooks::post(
            hooks.playbacks.back().mainWindow, TK_WM_PLAYBACK_EVENT, code, static_cast<intptr_t>(index));
        pump();
    }

    platform::UsKeyNames keys;
    macros::MacroList list;
    platform::testing::FakeJournalHooks hooks;
    platform::testing::FakeHotKeys hotKeys;
    platform::testing::FakeWindowServices windows;
    platform::testing::FakeProgramLauncher launcher;
    platform::testing::ScriptedMessageBoxes boxes;
    ScriptedEngineHost host;
    FakeSession session;
    PlaybackEngine engine{{list, hooks, hotKeys, windows, launcher, boxes, keys, host, session, {}, nullptr, &hooks}};
};

} // namespace tavrik::engine::testing
