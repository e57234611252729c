/*
 * Checks the shape of the sample list and that its terminal filter matches common terminal titles
 * and not others. It also checks that the list survives being written to a macro file and loaded
 * back unchanged, comparing both as JSON.
 */
#include "app/sample_macros.h"

#include "macros/macro_file.h"
#include "macros/macro_json.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/mman.h>
#include <unistd.h>

namespace tavrik::app {
namespace {

TEST(SampleMacrosTest, OneOfEveryKindAndTriggerWhoseMenuFindsItsMacros)
{
    const macros::MacroList list = BuildSampleMacros(platform::UsEnglishKeyNames());
    std::set<macros::MacroKind> kinds;
    std::set<int32_t> triggers;
    for (size_t i = 0; i < list.size(); ++i) {
        const macros::MacroRow &row = list.row(i);
        kinds.insert(row.kind());
        triggers.insert(row.record->triggerType);
        // Each recorded sample must have parsed into at least one event, which catches macro text
        // that TextMacro's parser rejected and emptied.
        if (row.kind() == macros::MacroKind::Recorded) {
            EXPECT_FALSE(row.record->eventList->empty()) << row.description;
            // The notes hold the editor text of a macro: a sample keeps no prose there.
            EXPECT_EQ(row.record->notes, "") << row.description;
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(triggers, (std::set<int32_t>{1, 2, 3}));
    // The type text of a recorded macro with a filter is the filter followed by " Macro".
    EXPECT_EQ(list.row(2).typeText, std::string(kTerminalTitleFilter) + " Macro");

    const macros::MacroRow &menu = list.row(4);
    ASSERT_EQ(menu.kind(), macros::MacroKind::Menu);
    for (const macros::MENU_DATA_STRUCT &line : menu.record->menu->lines) {
        size_t found = 0;
        for (size_t i = 0; i < list.size(); ++i)
            found += list.row(i).record->trigger == line.trigger && list.row(i).description == line.description;
        EXPECT_EQ(found, 1u) << line.name;
    }

    const macros::EventList &greeting = *list.row(0).record->eventList;
    size_t dates = 0;
    for (size_t i = 0; i < greeting.size(); ++i)
        dates += greeting[i].message == macros::EventCode::Datetime;
    // The greeting's text holds two Datetime tags, the weekday and the full date.
    EXPECT_EQ(dates, 2u);
}

// Window filters match as a case-sensitive part of the foreground window's title.
TEST(SampleMacrosTest, TerminalSamplePlaysInTheTitlesOfCommonTerminalsOnly)
{
    const macros::MacroList list = BuildSampleMacros(platform::UsEnglishKeyNames());
    const std::string filter = list.row(2).record->eventList->windowFilter;
    ASSERT_FALSE(filter.empty());
    const struct {
        const char *title;
        bool plays;
    } cases[] = {
        {"ann@desk: ~", true}, // xterm, GNOME Terminal, LXTerminal with the Debian and Ubuntu shell
        {"ann@desk: ~/src/tavrik", true},
        {"ann@desk:~", true}, // the Fedora shell, oh-my-zsh
        {"~ : bash \u2014 Konsole", true},
        {"Terminal - ann@desk: ~", true}, // xfce4-terminal
        {"Sample Macros - Tavrik", false},
        {"Untitled 1 - LibreOffice Writer", false},
        {"Calculator", false},
    };
    // The same substring test the window filter uses: a title plays the macro when it contains the
    // filter.
    for (const auto &c : cases)
        EXPECT_EQ(std::string_view(c.title).find(filter) != std::string_view::npos, c.plays) << c.title;
}

TEST(SampleMacrosTest, WrittenFileReadsBackTheSame)
{
    macros::MacroList list = BuildSampleMacros(platform::UsEnglishKeyNames());
    const std::string text = macros::MacroFileText(list);
    // An anonymous in-memory file lets the loader read from a real descriptor without touching the
    // disk.
    const int fd = ::memfd_create("samples", MFD_CLOEXEC);
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // Rewound so that the loader starts reading at the first byte.
    ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
    macros::MacroList loaded;
    ASSERT_TRUE(macros::LoadMacroStream(loaded, fd).ok());
    ::close(fd);
    EXPECT_EQ(macros::MacroListJson(loaded, ""), macros::MacroListJson(list, ""));
}

} // namespace
} // namespace tavrik::app
