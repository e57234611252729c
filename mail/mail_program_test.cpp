/*
 * Tests the launcher of the user's mail program. It checks how a desktop entry's Exec text is
 * split into arguments, which text each shell result gives, and how the mailto: handler is found
 * in the user's and the system's folders and in the mime cache. It also checks what
 * OpenMailProgram starts or shows. MailDesktop builds a private folder layout and points
 * XdgFolders at it, so every lookup reads only that layout. Each test adds entries and a
 * mimeapps.list before it calls the code under test.
 */
#include "mail/testing/server_process.h"
#include "mail_program.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavrik::mail {

namespace {

using testing::ReadWholeFile;
using testing::WaitFor;
using testing::WriteWholeFile;

// A desktop of its own under a temporary folder: the config and data folders that say
// which program handles mailto: links.
class MailDesktop {
public:
    // The three folders must exist before any entry or list is written into them. configHome,
    // dataHome and the single dataDirs entry then lead into them, so the desktop outside the
    // temporary folder is never consulted.
    MailDesktop()
    {
        std::filesystem::create_directories((m_folder / "config").string());
        std::filesystem::create_directories((m_folder / "data/applications").string());
        std::filesystem::create_directories((m_folder / "system/applications").string());
        folders.configHome = (m_folder / "config").string();
        folders.dataHome = (m_folder / "data").string();
        folders.dataDirs = {(m_folder / "system").string()};
    }

    // `folder` is "data" for the user's entries or "system" for the system's. Writing the same id
    // again replaces the entry, which the failure test relies on when it swaps the command.
    void addEntry(const std::string &folder, const std::string &id, const std::string &exec)
    {
        WriteWholeFile((m_folder / (folder + "/applications/" + id)).string(),
            "[Desktop Entry]\nType=Application\nName=Mail\nExec=" + exec + "\n");
    }
    // Besides the mailto: default list `ids` (semicolon-separated), the file always holds an added
    // association to other.desktop and an unrelated text/html default. The fallback test depends
    // on that added association.
    void setDefault(const std::string &ids)
    {
        WriteWholeFile((m_folder / "config/mimeapps.list").string(),
            "[Added Associations]\nx-scheme-handler/mailto=other.desktop;\n"
            "[Default Applications]\ntext/html=browser.desktop\nx-scheme-handler/mailto=" +
                ids + "\n");
    }
    std::string file(const std::string &name) const { return (m_folder / name).string(); }

    XdgFolders folders;

private:
    platform::testing::TemporaryFolder m_folder;
};

// A quoted first word keeps only the program, so "-compose" is dropped with %u. An unquoted
// command keeps every word except the %u, %U and %f field codes, and quotes group "two words" into
// one argument.
TEST(MailProgramArguments, QuotedProgramKeepsJustTheProgramAndFieldCodesAreDropped)
{
    EXPECT_EQ(MailProgramArguments("\"/opt/Mail Client/mail\" -compose %u"),
        std::vector<std::string>{"/opt/Mail Client/mail"});
    EXPECT_EQ(MailProgramArguments("thunderbird %u"), std::vector<std::string>{"thunderbird"});
    EXPECT_EQ(MailProgramArguments("flatpak run org.example.Mail --new %U"),
        (std::vector<std::string>{"flatpak", "run", "org.example.Mail", "--new"}));
    EXPECT_EQ(
        MailProgramArguments("mail --arg \"two words\" %f"), (std::vector<std::string>{"mail", "--arg", "two words"}));
}

// Results 2 and 3 share the not-found text, with the path after a blank line. 5, 0, 31 and 32 give
// fixed texts, two of them ending in a space. 1 gives an empty text.
TEST(MailProgramFailureText, TextsFollowTheShellResult)
{
    EXPECT_EQ(MailProgramFailureText(2, "/usr/bin/nomail"),
        "The path to your email program is not found.\r\n\r\n/usr/bin/nomail");
    EXPECT_EQ(MailProgramFailureText(3, "x"), MailProgramFailureText(2, "x"));
    EXPECT_EQ(MailProgramFailureText(5, "x"), "The operating system denied access to the specified file. ");
    EXPECT_EQ(MailProgramFailureText(0, "x"), "The operating system is out of memory or resources.");
    EXPECT_EQ(MailProgramFailureText(31, "x"), "There is no application associated with the given filename extension.");
    EXPECT_EQ(MailProgramFailureText(32, "x"), "The specified dynamic-link library was not found. ");
    EXPECT_EQ(MailProgramFailureText(1, "x"), "");
}

// Traced: with nothing installed the result is nullopt, and installing other.desktop alone changes
// nothing. A default list whose ids are not installed falls back to the added association. An
// installed system mail.desktop then wins, and a user copy with the same id hides it.
TEST(RegisteredMailCommand, DefaultEntryWinsAndOnlyInstalledEntriesCount)
{
    MailDesktop desktop;
    EXPECT_FALSE(RegisteredMailCommand(desktop.folders));

    desktop.addEntry("system", "other.desktop", "othermail %u");
    EXPECT_EQ(RegisteredMailCommand(desktop.folders), std::nullopt) << "not associated with mailto: yet";
    desktop.setDefault("missing.desktop;mail.desktop;");
    EXPECT_EQ(RegisteredMailCommand(desktop.folders), "othermail %u") << "falls back to an added association";

    desktop.addEntry("system", "mail.desktop", "systemmail %u");
    EXPECT_EQ(RegisteredMailCommand(desktop.folders), "systemmail %u");
    desktop.addEntry("data", "mail.desktop", "usermail %u");
    EXPECT_EQ(RegisteredMailCommand(desktop.folders), "usermail %u") << "the user's entry hides the system's";
}

// No mimeapps.list is written here, so only the mimeinfo.cache in the system applications folder
// names the handler.
TEST(RegisteredMailCommand, InstalledHandlersAreFoundThroughTheMimeCache)
{
    MailDesktop desktop;
    desktop.addEntry("system", "cached.desktop", "cachedmail");
    WriteWholeFile(
        desktop.file("system/applications/mimeinfo.cache"), "[MIME Cache]\nx-scheme-handler/mailto=cached.desktop;\n");
    EXPECT_EQ(RegisteredMailCommand(desktop.folders), "cachedmail");
}

// The script records its argument count and arguments. "0:\n" shows it ran with none, because the
// quoted program drops -compose and %u. The marker is polled, since it can appear after
// OpenMailProgram returns.
TEST(OpenMailProgram, StartsTheRegisteredProgramWithoutAMailtoLink)
{
    MailDesktop desktop;
    const std::string script = desktop.file("mail.sh");
    const std::string marker = desktop.file("started");
    WriteWholeFile(script, "#!/bin/sh\necho \"$#:$*\" > '" + marker + "'\n");
    // Without execute permission the start would fail with the access-denied text, as in the next
    // test.
    chmod(script.c_str(), 0700);
    desktop.addEntry("data", "mail.desktop", "\"" + script + "\" -compose %u");
    desktop.setDefault("mail.desktop");

    platform::testing::ScriptedMessageBoxes boxes;
    OpenMailProgram(desktop.folders, boxes);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(WaitFor([&] { return !ReadWholeFile(marker).empty(); }));
    EXPECT_EQ(ReadWholeFile(marker), "0:\n");
}

// One `boxes` gathers all three calls. With no handler nothing is shown. A missing program adds
// the not-found box, and a readable but non-executable file (0600) adds the access-denied box.
TEST(OpenMailProgram, FailuresShowTheirTextAndNoHandlerShowsNothing)
{
    MailDesktop desktop;
    platform::testing::ScriptedMessageBoxes boxes;
    OpenMailProgram(desktop.folders, boxes);
    EXPECT_TRUE(boxes.shown.empty());

    desktop.addEntry("data", "mail.desktop", "\"/nonexistent/tavrik-mail\" %u");
    desktop.setDefault("mail.desktop");
    OpenMailProgram(desktop.folders, boxes);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].text, "The path to your email program is not found.\r\n\r\n/nonexistent/tavrik-mail");

    const std::string notExecutable = desktop.file("mail.txt");
    WriteWholeFile(notExecutable, "not a program\n");
    chmod(notExecutable.c_str(), 0600);
    // This replaces the user's mail.desktop; the mimeapps.list default written above still names
    // it.
    desktop.addEntry("data", "mail.desktop", "\"" + notExecutable + "\"");
    OpenMailProgram(desktop.folders, boxes);
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[1].text, "The operating system denied access to the specified file. ");
}

} // namespace
} // namespace tavrik::mail
