// The email list window on Qt's offscreen platform against a real POP3 server (dovecot).
#include "email_list_dlg.h"
#include "email_list_ids.h"
#include "mail/testing/test_servers.h"
#include "platform/testing/scripted_message_boxes.h"
#include "widgets/control_ids.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavrik::mail {
namespace {

using testing::Pop3TestServer;
using testing::ReadWholeFile;
using testing::WriteWholeFile;

// The account the test servers accept; one case changes only its password.
const testing::ServerAccount kAccount{"ann", "s3cret"};
// No mail program is registered.
const XdgFolders kNoDesktop;
// The second message has no Date line. The tests expect it to be left out of the list while the
// count line still says 3.
const std::vector<std::string> kMailbox{
    "From: Carol\nSubject: Minutes\nDate: Thu, 5 Mar 2026 09:04:07 +0100\n\nBody\n",
    "From: Dave\nSubject: Undated\n\nBody\n",
    "From: Erin\nSubject: Tickets\nDate: Fri, 6 Mar 2026 18:30:00 +0100\n\nBody\n",
};

class EmailListDlgTest : public ::testing::Test {
protected:
    // One QApplication for the whole suite, on the offscreen platform so no display is needed.
    // argc and argv are static because QApplication must keep using them.
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "email_list_dlg_test";
        static char *argv[] = {name, nullptr};
        static QApplication application(argc, argv);
    }

    static MailSettings settingsFor(std::uint16_t port)
    {
        MailSettings settings;
        settings.emailServer = "127.0.0.1";
        settings.emailPort = std::to_string(port);
        settings.emailUserId = kAccount.userId;
        settings.emailPwd = kAccount.password;
        return settings;
    }

    // Runs the event loop until `done` holds (at most 20 seconds).
    template <typename Condition>
    static bool processUntil(Condition done)
    {
        // Events are processed between polls, so the queued calls from the check thread get to
        // run.
        return testing::WaitFor(
            [&] {
                QApplication::processEvents();
                return done();
            },
            std::chrono::seconds(20));
    }

    // Joins a row's three columns with " | " so a whole list compares as one string list.
    static QStringList rowTexts(const QTreeWidget &list)
    {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = list.topLevelItem(row);
            texts << item->text(0) + " | " + item->text(1) + " | " + item->text(2);
        }
        return texts;
    }

    // Records message boxes instead of showing them; tests read the caption and text of each entry
    // in shown.
    platform::testing::ScriptedMessageBoxes boxes;
};

TEST_F(EmailListDlgTest, ChecksRightAfterOpeningAndListsTheMessagesAgainOnRequest)
{
    Pop3TestServer server(kAccount, kMailbox);
    ASSERT_TRUE(server.start()) << server.log();
    // Built but not yet shown, so no check has started and the initial texts can be checked.
    CEmailListDlg dialog(settingsFor(server.port()), boxes, kNoDesktop);
    std::vector<std::string> found;
    dialog.setMailFound([&found](const std::string &count) { found.push_back(count); });
    auto *list = widgets::FindById<QTreeWidget>(dialog, Id::EmailList::List);
    auto *countText = widgets::FindById<QLabel>(dialog, Id::EmailList::Count);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(countText, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Checking Email...");
    const QStringList headers{list->headerItem()->text(0), list->headerItem()->text(1), list->headerItem()->text(2)};
    EXPECT_EQ(headers, (QStringList{"From", "Subject", "Date & Time"}));
    EXPECT_EQ(countText->text(), "");
    EXPECT_EQ(widgets::FindById<QPushButton>(dialog, widgets::Id::Ok)->text(), "&Close");
    EXPECT_EQ(widgets::FindById<QPushButton>(dialog, Id::EmailList::MailProgram)->text(), "Do your Email");
    EXPECT_EQ(widgets::FindById<QPushButton>(dialog, Id::EmailList::CheckAgain)->text(), "&Check Email Again");

    dialog.show();
    // The title changes only when checkFinished gets a HaveMail result.
    ASSERT_TRUE(processUntil([&] { return dialog.windowTitle() == "You have mail"; })) << server.log();
    const QStringList expectedRows{
        "Carol | Minutes | Thu, 5 Mar 2026 09:04:07 +0100", "Erin | Tickets | Fri, 6 Mar 2026 18:30:00 +0100"};
    EXPECT_EQ(rowTexts(*list), expectedRows);
    EXPECT_EQ(countText->text(), "You have 3 messages");
    // The mail-found callback gets the count line once for each check that finds mail.
    EXPECT_EQ(found, std::vector<std::string>{"You have 3 messages"});
    EXPECT_GE(list->columnWidth(2), list->header()->sectionSizeHint(2));
    EXPECT_TRUE(boxes.shown.empty());

    widgets::FindById<QPushButton>(dialog, Id::EmailList::CheckAgain)->click();
    // Check Again clears the list at once; the new rows come only after the delayed second check.
    EXPECT_EQ(list->topLevelItemCount(), 0);
    ASSERT_TRUE(processUntil([&] { return list->topLevelItemCount() == 2; }));
    EXPECT_EQ(rowTexts(*list), expectedRows);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(found.size(), 2U);
}

TEST_F(EmailListDlgTest, NoMailIsSaidAndTheWindowCloses)
{
    // A mailbox holding only the undated message must count as no mail: one information box
    // appears, then the window closes.
    Pop3TestServer server(kAccount, {"From: Dave\nSubject: Undated\n\nBody\n"});
    ASSERT_TRUE(server.start()) << server.log();
    CEmailListDlg dialog(settingsFor(server.port()), boxes, kNoDesktop);
    dialog.show();
    ASSERT_TRUE(processUntil([&] { return !dialog.isVisible(); }));
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].caption, "Tavrik");
    EXPECT_EQ(boxes.shown[0].text, "You do not have mail.");
}

TEST_F(EmailListDlgTest, RetrievalFailureKeepsTheWindowOpenWithAnEmptyList)
{
    Pop3TestServer server(kAccount, kMailbox);
    ASSERT_TRUE(server.start()) << server.log();
    MailSettings settings = settingsFor(server.port());
    settings.emailPwd = "wrong";
    CEmailListDlg dialog(settings, boxes, kNoDesktop);
    dialog.show();
    ASSERT_TRUE(processUntil([&] { return !boxes.shown.empty(); }));
    // Box 0 is the generic text, so the refused login must leave the failure text empty.
    EXPECT_EQ(boxes.shown[0].text, RetrievalFailureText());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(widgets::FindById<QTreeWidget>(dialog, Id::EmailList::List)->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.windowTitle(), "Checking Email...");
}

// A server that never answers: the window keeps handling events while it waits, and the
// check ends at its limit with the reason shown.
TEST_F(EmailListDlgTest, ASilentServerNeverFreezesTheWindow)
{
    testing::SilentServer server;
    ConnectionOptions options;
    // Short limits keep the test quick but leave the ticker time to count through the wait.
    options.limits.reply = std::chrono::seconds(1);
    options.limits.dialogue = std::chrono::seconds(2);
    CEmailListDlg dialog(settingsFor(server.port()), boxes, kNoDesktop, nullptr, options);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    dialog.show();
    ASSERT_TRUE(processUntil([&] { return dialog.checking(); }));
    ASSERT_TRUE(processUntil([&] { return !boxes.shown.empty(); }));
    EXPECT_GE(ticks, 25); // the loop ran on through the wait
    // First the timed-out reason under the Error caption, then the generic retrieval failure.
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].text, DialogueEndingText(ConnectionEnding::TimedOut));
    EXPECT_EQ(boxes.shown[1].text, RetrievalFailureText());
    EXPECT_TRUE(dialog.isVisible());
}

// Closing the window while it checks ends the check at once.
TEST_F(EmailListDlgTest, ClosingTheWindowDuringACheckEndsIt)
{
    testing::SilentServer server;
    QElapsedTimer clock;
    {
        CEmailListDlg dialog(settingsFor(server.port()), boxes, kNoDesktop);
        dialog.show();
        ASSERT_TRUE(processUntil([&] { return dialog.checking(); }));
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EmailListDlgTest, DoYourEmailStartsTheRegisteredMailProgram)
{
    // A private XDG tree whose mimeapps.list makes mail.desktop the mailto handler. Its script
    // creates the file started, which proves the program ran.
    platform::testing::TemporaryFolder folder;
    std::filesystem::create_directories((folder / "data/applications").string());
    const std::string script = (folder / "mail.sh").string();
    WriteWholeFile(script, "#!/bin/sh\ntouch '" + (folder / "started").string() + "'\n");
    // The Exec script must be executable to run.
    chmod(script.c_str(), 0700);
    WriteWholeFile((folder / "data/applications/mail.desktop").string(), "[Desktop Entry]\nExec=" + script + " %u\n");
    WriteWholeFile((folder / "data/applications/mimeapps.list").string(),
        "[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n");
    XdgFolders desktop;
    desktop.configHome = (folder / "config").string();
    desktop.dataHome = (folder / "data").string();

    // A free port with no server: the window is never shown, so no check runs and the click only
    // starts the mail program.
    CEmailListDlg dialog(settingsFor(testing::FreeLoopbackPort()), boxes, desktop);
    widgets::FindById<QPushButton>(dialog, Id::EmailList::MailProgram)->click();
    EXPECT_TRUE(testing::WaitFor([&] { return std::filesystem::exists((folder / "started").string()); }));
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace tavrik::mail
