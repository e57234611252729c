/*
 * Tests the desktop shortcut command against a temporary home folder. A scripted message box
 * records every box shown and answers from a queue. The fixture holds one named row with a hot
 * key, and create() runs the command with a Desktop lookup that always returns the fixture's
 * Desktop folder. The tests cover no selection, the save-first question for an Untitled list, and
 * unwritable shortcut names.
 */
#include "model/desktop_shortcut_command.h"

#include "platform/testing/file_text.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

namespace tavrik::model {
namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::testing::ReadFileText;

class DesktopShortcutCommandTest : public ::testing::Test {
protected:
    // The Desktop folder must exist before any shortcut is written into it.
    DesktopShortcutCommandTest()
    {
        fs::create_directories(m_desktop);
        m_list.setFileName("/home/u/Work macros.tvx");
        auto row = std::make_unique<macros::MacroRow>();
        row->description = "Open mail";
        row->record->trigger = "Ctrl + Alt + M";
        m_list.append(std::move(row));
    }

    // The desktop lookup ignores the folders it is given and always answers m_desktop, so every
    // shortcut lands there.
    std::optional<fs::path> create(std::optional<size_t> selected, std::function<void()> saveAs = {})
    {
        const macros::ShellFolders folders{m_home.path(), m_home / "data", m_home / "config"};
        return CreateDesktopShortcutForRow(selected,
            {m_list, m_boxes, std::move(saveAs),
                {folders, "/opt/Tavrik 5/tavrik", [this](const macros::ShellFolders &) -> std::optional<std::string> {
                     return m_desktop.string();
                 }}});
    }

    platform::testing::TemporaryFolder m_home{"tavrik-shortcut"};
    fs::path m_desktop = m_home / "Desktop";
    macros::MacroList m_list;
    platform::testing::ScriptedMessageBoxes m_boxes;
};

TEST_F(DesktopShortcutCommandTest, NothingSelectedGivesTheErrorBox)
{
    EXPECT_FALSE(create(std::nullopt));
    // With one row, index 1 is past the end and gets the same error as no selection.
    EXPECT_FALSE(create(1));
    ASSERT_EQ(m_boxes.shown.size(), 2U);
    for (const auto &box : m_boxes.shown) {
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.text, "Please select a macro to create a shortcut for.");
    }
}

TEST_F(DesktopShortcutCommandTest, AnUntitledListIsSavedFirstAndOnlyYesGoesOn)
{
    m_list.setFileName("Untitled");
    const char *question =
        "Before you create a Desktop Shortcut, you must first save your macro.  Would you like to save it now?";

    int saves = 0;
    // No and Cancel both stop before Save As is called, so the save counter stays at 0.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        m_boxes.answers = {answer};
        EXPECT_FALSE(create(0, [&saves] { ++saves; }));
    }
    EXPECT_EQ(saves, 0);

    m_boxes.answers = {MessageAnswer::Yes};
    // The callback leaves the name Untitled, which stands for a cancelled Save As: Save As runs
    // once and still nothing is written.
    EXPECT_FALSE(create(0, [&saves] { ++saves; })); // Save As was cancelled: still Untitled
    EXPECT_EQ(saves, 1);

    m_boxes.answers = {MessageAnswer::Yes};
    // Here Save As names the file, so the shortcut is written and refers to the saved list's path.
    const std::optional<fs::path> written = create(0, [this] { m_list.setFileName("/home/u/Saved.tvx"); });
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, m_desktop / "Open mail(Ctrl + Alt + M).desktop");
    EXPECT_NE(ReadFileText(*written).find("\"/home/u/Saved.tvx\""), std::string::npos);

    // Four boxes: one for each of the No, Cancel, Yes-without-name and Yes-with-name runs, all the
    // same save question.
    ASSERT_EQ(m_boxes.shown.size(), 4U);
    for (const auto &box : m_boxes.shown) {
        EXPECT_EQ(box.caption, "Tavrik");
        EXPECT_EQ(box.text, question);
        EXPECT_EQ(box.icon, MessageIcon::Question);
        EXPECT_EQ(box.buttons, MessageButtons::YesNoCancel);
    }
}

// The message names the file that could not be written and why.
TEST_F(DesktopShortcutCommandTest, AShortcutThatCannotBeWrittenGivesSaveFailedWithThePathAndTheReason)
{
    const struct {
        std::string description;
        std::string reason;
    } cases[] = {
        {"a/b", "a file name cannot hold \"/\""},
        {std::string(300, 'x'), "File name too long"},
    };
    for (const auto &c : cases) {
        m_list.row(0).description = c.description;
        m_boxes.shown.clear();
        EXPECT_FALSE(create(0));
        ASSERT_EQ(m_boxes.shown.size(), 1U);
        // The expected name is the description followed by the trigger in parentheses plus
        // ".desktop", for example "a/b(Ctrl + Alt + M).desktop".
        const fs::path path = m_desktop / (c.description + "(Ctrl + Alt + M).desktop");
        // The error box shows its detail in parentheses after the main text, which yields "Save
        // failed! (path: reason)".
        EXPECT_EQ(m_boxes.shown[0].text, "Save failed! (" + path.string() + ": " + c.reason + ")");
        EXPECT_EQ(m_boxes.shown[0].caption, "Error");
        EXPECT_EQ(m_boxes.shown[0].icon, MessageIcon::Error);
    }
}

} // namespace
} // namespace tavrik::model
