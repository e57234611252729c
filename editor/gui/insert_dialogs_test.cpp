// Each insert-command dialog's checks and the text it gives, one table row per case:
// what the user enters, then the command text or the message and the field it focuses.
#include "choice_dlgs.h"
#include "file_command_dlgs.h"
#include "macro_pick_dlgs.h"

#include "platform/testing/offscreen_application.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace tavrik::editor::gui {
namespace {

using platform::MessageIcon;

template <typename Widget>
Widget *Find(QWidget &dialog, const char *id)
{
    auto *widget = dialog.findChild<Widget *>(QLatin1String(id));
    EXPECT_NE(widget, nullptr) << "no control " << id;
    return widget;
}

void Type(QWidget &dialog, const char *id, const QString &text)
{
    if (auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(id)))
        edit->setText(text);
    else if (auto *body = dialog.findChild<QPlainTextEdit *>(QLatin1String(id)))
        body->setPlainText(text);
    else
        ADD_FAILURE() << "no text field " << id;
}

void Click(QWidget &dialog, const char *id)
{
    Find<QAbstractButton>(dialog, id)->click();
}

void SetNumber(QWidget &dialog, const char *id, int value)
{
    Find<QSpinBox>(dialog, id)->setValue(value);
}

using Make = std::function<std::unique_ptr<CommandDialog>(DialogServices &)>;

struct DialogCase {
    const char *name;
    Make make;
    std::function<void(QWidget &)> enter;
    std::string text; // the command text when OK is accepted
    std::string message = {}; // else the message shown
    std::string caption = "Tavrik";
    const char *focus = nullptr; // and the control that gets the focus
};

template <typename Dialog>
Make Plain()
{
    return [](DialogServices &services) { return std::make_unique<Dialog>(nullptr, services); };
}

const std::vector<PickRow> kRows = {{"Ctrl + Alt + K", "hot key"}, {"qzx", "typed"}};

// `wav` names a sound file that exists.
std::vector<DialogCase> Cases(const std::string &wav)
{
    const std::string bracketed = std::string(kAngleBracketMessage);
    const auto activate = Plain<CActivateDlg>();
    const auto sound = Plain<CSoundDlg>();
    const auto include = Plain<CIncludeDlg>();
    const auto delay = Plain<CTimeDelayDlg>();
    const auto pause = Plain<CPauseDataDlg>();
    const auto library = Plain<CDLLDlg>();
    const auto files = Plain<CFileIODlg>();
    const auto clicks = Plain<CMouseClicksDlg>();
    const Make email = [](DialogServices &s) { return std::make_unique<CEmailDlg>(nullptr, s, "mail.example.org"); };
    const Make pick = [](DialogServices &s) { return std::make_unique<CPickMacroDlg>(nullptr, s, kRows); };
    const Make reboot = [](DialogServices &s) { return std::make_unique<CRebootDlg>(nullptr, s, kRows, "/m/a.tvx"); };
    return {
        {"activate a window", activate, [](QWidget &d) { Type(d, "1159", "Mail  "); }, "<Activate:A(Mail)>"},
        {"activate without a title", activate, [](QWidget &) {}, "",
            "Please enter a window title to look for when the macro executes.", "Error", "1159"},
        {"launch takes the folder of the program", activate,
            [](QWidget &d) {
                Click(d, "1158");
                Type(d, "1164", "/usr/bin/xterm");
            },
            "<Activate:L(/usr/bin/xterm)()(/usr/bin/)(0)>"},
        {"launch and activate with every field", activate,
            [](QWidget &d) {
                Click(d, "1157");
                Type(d, "1159", "Term");
                Type(d, "1164", "/usr/bin/xterm");
                Type(d, "1165", "-e top");
                Type(d, "1166", "/tmp");
                SetNumber(d, "1084", 3);
            },
            "<Activate:X(Term)(/usr/bin/xterm)(-e top)(/tmp)(3)>"},
        {"launch without a program", activate,
            [](QWidget &d) {
                Click(d, "1157");
                Type(d, "1159", "Term");
            },
            "", "Please enter a program to launch.", "Error", "1164"},
        {"activate a title holding a bracket", activate, [](QWidget &d) { Type(d, "1159", "a>b"); }, "", bracketed,
            "Tavrik", "1159"},
        {"beep", sound, [](QWidget &) {}, "<Sound:Beep>"},
        {"a sound file, waiting", sound,
            [wav](QWidget &d) {
                Click(d, "1139");
                Type(d, "1140", QString::fromStdString(wav));
                Click(d, "1142");
            },
            "<Sound:W(" + wav + ")>"},
        {"a sound file that is nowhere", sound,
            [](QWidget &d) {
                Click(d, "1139");
                Type(d, "1140", "/nonexistent/ding.wav");
            },
            "", "The .wav file is not found on the disk.  Please choose again.", "Tavrik", "1140"},
        {"include a file", include, [](QWidget &d) { Type(d, "1171", "macro.txt  "); }, "<Include:macro.txt>"},
        {"include nothing", include, [](QWidget &d) { Type(d, "1171", "   "); }, "", "Please enter a filename.",
            "Error", "1171"},
        {"two seconds", delay, [](QWidget &d) { SetNumber(d, "1100", 2); }, "Delay (2000)"},
        {"two milliseconds", delay,
            [](QWidget &d) {
                Click(d, "1099");
                SetNumber(d, "1100", 2);
            },
            "Delay (2)"},
        {"zero seconds", delay, [](QWidget &d) { SetNumber(d, "1100", 0); }, "", "This is an invalid time delay.",
            "Error", "1100"},
        {"seconds beyond what a delay holds", delay, [](QWidget &d) { SetNumber(d, "1100", 9999999); }, "",
            "This is an invalid time delay.", "Error", "1100"},
        {"random defaults", delay, [](QWidget &d) { Click(d, "1101"); }, "Delay (1000-5000)"},
        {"random: a smaller upper end lowers the lower one", delay,
            [](QWidget &d) {
                Click(d, "1101");
                SetNumber(d, "1278", 500);
            },
            "Delay (500-500)"},
        {"random: a larger lower end raises the upper one", delay,
            [](QWidget &d) {
                Click(d, "1101");
                SetNumber(d, "1277", 7000);
            },
            "Delay (7000-7000)"},
        {"pause", pause,
            [](QWidget &d) {
                SetNumber(d, "1172", 10);
                SetNumber(d, "1173", 20);
                Type(d, "1174", "Check the form");
            },
            "<Pause:(10)(20)(Check the form)>"},
        {"pause message holding a bracket", pause, [](QWidget &d) { Type(d, "1174", "<Tab>"); }, "", bracketed,
            "Tavrik", "1174"},
        {"pick a macro", pick, [](QWidget &d) { Find<QTreeWidget>(d, "1059")->topLevelItem(1)->setSelected(true); },
            "CallMacro:(qzx)(typed)"},
        {"a library in lower case", library,
            [](QWidget &d) {
                Type(d, "1171", "tools.dll");
                Type(d, "1213", " Run ");
            },
            "CallDLL:(tools.dll)(Run)"},
        {"a shared library", library,
            [](QWidget &d) {
                Type(d, "1171", "/opt/libtools.so");
                Type(d, "1213", "run");
            },
            "CallDLL:(/opt/libtools.so)(run)"},
        {"a program is no library", library,
            [](QWidget &d) {
                Type(d, "1171", "tools.exe");
                Type(d, "1213", "run");
            },
            "", "'tools.exe' is not a DLL.  Please enter a DLL filename.", "Tavrik", "1171"},
        {"a library without a function", library, [](QWidget &d) { Type(d, "1171", "tools.DLL"); }, "",
            "Please provide a function name", "Tavrik", "1213"},
        {"restart without a macro", reboot, [](QWidget &d) { Click(d, "1224"); }, "Reboot:(Restart)()"},
        {"run a macro without choosing it", reboot,
            [](QWidget &d) {
                Click(d, "1222");
                Click(d, "1225");
            },
            "", "You have elected to run a macro when the computer restarts.  Please choose that macro.", "Tavrik",
            "1084"},
        {"copy", files,
            [](QWidget &d) {
                Click(d, "1227");
                Type(d, "1230", "/tmp/a");
                Type(d, "1232", "/tmp/b");
            },
            "FileIO:(Copy)(/tmp/a)(/tmp/b)"},
        {"copy to nowhere", files,
            [](QWidget &d) {
                Click(d, "1227");
                Type(d, "1230", "/tmp/a");
            },
            "", "Please provide a filename to copy to", "Tavrik", "1232"},
        {"copy nothing", files, [](QWidget &d) { Click(d, "1227"); }, "", "Please provide a file to copy", "Tavrik",
            "1230"},
        {"rename", files,
            [](QWidget &d) {
                Click(d, "1228");
                Type(d, "1230", "/tmp/a");
                Type(d, "1232", "/tmp/c");
            },
            "FileIO:(Rename)(/tmp/a)(/tmp/c)"},
        {"rename nothing", files, [](QWidget &d) { Click(d, "1228"); }, "", "Please provide a file to rename", "Tavrik",
            "1230"},
        {"rename to no name", files,
            [](QWidget &d) {
                Click(d, "1228");
                Type(d, "1230", "/tmp/a");
            },
            "", "Please provide the new filename", "Tavrik", "1232"},
        {"delete drops the target", files,
            [](QWidget &d) {
                Click(d, "1227");
                Type(d, "1232", "/tmp/b");
                Click(d, "1003");
                Type(d, "1230", "/tmp/a");
            },
            "FileIO:(Delete)(/tmp/a)"},
        {"delete nothing", files, [](QWidget &d) { Click(d, "1003"); }, "", "Please provide a file to delete", "Tavrik",
            "1230"},
        {"send an email", email,
            [](QWidget &d) {
                Type(d, "1233", " ann@example.org ");
                Type(d, "1234", "bob@example.org");
                Type(d, "1235", "Report");
                Type(d, "1236", "Line one\nLine two\n");
            },
            "Email:(ann@example.org)(bob@example.org)(Report)(Line one\nLine two)"},
        {"an email to nobody", email, [](QWidget &) {}, "", "Please provide an email address to send this email to.",
            "Tavrik", "1233"},
        {"an email from nobody", email, [](QWidget &d) { Type(d, "1233", "a@b"); }, "",
            "Please provide a return to (From) email address.", "Tavrik", "1234"},
        {"an email without a subject", email,
            [](QWidget &d) {
                Type(d, "1233", "a@b");
                Type(d, "1234", "c@d");
            },
            "", "Please provide a subject.", "Tavrik", "1235"},
        {"an email without a body", email,
            [](QWidget &d) {
                Type(d, "1233", "a@b");
                Type(d, "1234", "c@d");
                Type(d, "1235", "s");
            },
            "", "You did not type your email yet.", "Tavrik", "1236"},
        {"the mail program needs only the address", email,
            [](QWidget &d) {
                Click(d, "1240");
                Type(d, "1233", "ann@example.org");
            },
            "Activate:L(mailto:ann@example.org)()()(0)"},
        {"a subject holding a bracket", email,
            [](QWidget &d) {
                Type(d, "1233", "a@b");
                Type(d, "1234", "c@d");
                Type(d, "1235", "<b>");
                Type(d, "1236", "x");
            },
            "", bracketed, "Tavrik", "1235"},
        {"a double click by default", clicks, [](QWidget &) {}, "MouseClick:(1)"},
        {"a right click", clicks, [](QWidget &d) { Find<QListWidget>(d, "1059")->setCurrentRow(2); }, "MouseClick:(3)"},
    };
}

class InsertDialogsTest : public ::testing::Test {
protected:
    InsertDialogsTest() { platform::testing::OffscreenApplication(); }

    platform::testing::ScriptedMessageBoxes boxes;
    DialogServices services{boxes, [this](QWidget *, const BrowseRequest &request) {
                                requests.push_back(request);
                                return chosenFile;
                            }};
    std::vector<BrowseRequest> requests;
    QString chosenFile;
};

TEST_F(InsertDialogsTest, EachDialogChecksItsFieldsAndGivesItsText)
{
    const platform::testing::TemporaryFolder folder("tavrik-ding");
    const std::string wav = (folder / "ding.wav").string();
    std::ofstream(wav) << "x";
    for (const DialogCase &c : Cases(wav)) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        std::unique_ptr<CommandDialog> dialog = c.make(services);
        dialog->show();
        c.enter(*dialog);
        dialog->accept();
        if (c.message.empty()) {
            EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->commandText(), c.text);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1U);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(boxes.shown[0].caption, c.caption);
            EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
            EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
            EXPECT_TRUE(dialog->commandText().empty());
            ASSERT_NE(dialog->focusWidget(), nullptr);
            EXPECT_EQ(dialog->focusWidget()->objectName(), QLatin1String(c.focus));
        }
    }
}

TEST_F(InsertDialogsTest, ASoundNamedWithoutAFolderIsLookedUpAlongThePath)
{
    const platform::testing::TemporaryFolder temporaryFolder("tavrik-sounds");
    const std::filesystem::path &folder = temporaryFolder.path();
    std::ofstream(folder / "chime.wav") << "x";
    platform::testing::ScopedEnvironment environment;
    environment.set("PATH", folder.string());
    CSoundDlg dialog(nullptr, services);
    dialog.show();
    Click(dialog, "1139");
    Type(dialog, "1140", "chime.wav");
    dialog.accept();
    EXPECT_EQ(dialog.commandText(), "<Sound:(" + (folder / "chime.wav").string() + ")>");
    EXPECT_EQ(Find<QLineEdit>(dialog, "1140")->text().toStdString(), (folder / "chime.wav").string());
}

TEST_F(InsertDialogsTest, ControlsFollowTheChoices)
{
    CActivateDlg activate(nullptr, services);
    EXPECT_TRUE(Find<QLineEdit>(activate, "1159")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(activate, "1164")->isEnabled());
    Click(activate, "1158");
    EXPECT_FALSE(Find<QLineEdit>(activate, "1159")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(activate, "1068")->isEnabled());

    CFileIODlg files(nullptr, services);
    EXPECT_FALSE(Find<QPushButton>(files, "1")->isEnabled()) << "OK waits for an operation";
    EXPECT_FALSE(Find<QLineEdit>(files, "1230")->isEnabled());
    Click(files, "1228");
    EXPECT_EQ(Find<QLabel>(files, "1229")->text(), "What file would you like to rename?");
    EXPECT_TRUE(Find<QLineEdit>(files, "1232")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(files, "1069")->isEnabled());
    Click(files, "1003");
    EXPECT_EQ(Find<QLabel>(files, "1229")->text(), "What file would you like to delete?");
    EXPECT_FALSE(Find<QLineEdit>(files, "1232")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(files, "1")->isEnabled());

    CEmailDlg email(nullptr, services, "");
    Click(email, "1240");
    EXPECT_FALSE(Find<QLineEdit>(email, "1234")->isEnabled());
    EXPECT_FALSE(Find<QPlainTextEdit>(email, "1236")->isEnabled());

    CTimeDelayDlg delay(nullptr, services);
    EXPECT_FALSE(Find<QSpinBox>(delay, "1277")->isEnabled());
    Click(delay, "1101");
    EXPECT_TRUE(Find<QSpinBox>(delay, "1278")->isEnabled());

    CRebootDlg reboot(nullptr, services, kRows, "/m/a.tvx");
    EXPECT_FALSE(Find<QPushButton>(reboot, "1")->isEnabled()) << "OK waits for a choice";
    EXPECT_FALSE(Find<QPushButton>(reboot, "1084")->isEnabled());
    Click(reboot, "1225");
    EXPECT_TRUE(Find<QPushButton>(reboot, "1084")->isEnabled());
}

TEST_F(InsertDialogsTest, BrowseAsksWithTheDialogsFilterAndFillsTheField)
{
    chosenFile = QStringLiteral("/usr/bin/xterm");
    CActivateDlg activate(nullptr, services);
    Click(activate, "1158");
    Click(activate, "1068");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(Find<QLineEdit>(activate, "1164")->text(), "/usr/bin/xterm");
    EXPECT_EQ(Find<QLineEdit>(activate, "1166")->text(), "/usr/bin/");

    chosenFile = QStringLiteral("/opt/libtools.so");
    CDLLDlg library(nullptr, services);
    Click(library, "1068");
    EXPECT_EQ(requests.back().filter, "DLL Files (*.dll *.so)");
    EXPECT_EQ(Find<QLineEdit>(library, "1171")->text(), "/opt/libtools.so");

    chosenFile.clear(); // cancelled: the field keeps its text
    CIncludeDlg include(nullptr, services);
    Type(include, "1171", "kept.txt");
    Click(include, "1068");
    EXPECT_EQ(Find<QLineEdit>(include, "1171")->text(), "kept.txt");
}

TEST_F(InsertDialogsTest, PickingAMacroNeedsASelectionAndRebootBuildsTheRunCommand)
{
    CPickMacroDlg pick(nullptr, services, kRows);
    pick.show();
    pick.accept();
    EXPECT_TRUE(pick.isVisible()) << "OK with no row does nothing";
    EXPECT_TRUE(boxes.shown.empty());

    CRebootDlg reboot(nullptr, services, kRows, "/m/a.tvx");
    reboot.show();
    Click(reboot, "1222");
    Click(reboot, "1225");
    QTimer::singleShot(0, [] {
        auto *picker = dynamic_cast<CPickMacroDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        picker->findChild<QTreeWidget *>(QStringLiteral("1059"))->topLevelItem(0)->setSelected(true);
        picker->accept();
    });
    Click(reboot, "1084");
    EXPECT_EQ(Find<QLabel>(reboot, "1226")->text(), "-r\"Ctrl + Alt + K\" \"/m/a.tvx\"");
    reboot.accept();
    EXPECT_EQ(reboot.commandText(), "Reboot:(Logoff)(-r\"Ctrl + Alt + K\" \"/m/a.tvx\")");

    CRebootDlg cleared(nullptr, services, kRows, "/m/a.tvx");
    Click(cleared, "1223");
    Click(cleared, "1225");
    QTimer::singleShot(0, [] {
        auto *picker = dynamic_cast<CPickMacroDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        picker->findChild<QTreeWidget *>(QStringLiteral("1059"))->topLevelItem(1)->setSelected(true);
        picker->accept();
    });
    Click(cleared, "1084");
    Click(cleared, "1225"); // unchecking drops the command
    EXPECT_TRUE(Find<QLabel>(cleared, "1226")->text().isEmpty());
    cleared.accept();
    EXPECT_EQ(cleared.commandText(), "Reboot:(Shutdown)()");
}

TEST_F(InsertDialogsTest, AnEmailWithoutAServerIsAcceptedWithANotice)
{
    CEmailDlg dialog(nullptr, services, "");
    dialog.show();
    Click(dialog, "1240");
    Type(dialog, "1233", "ann@example.org");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, kNoEmailServerNotice);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
}

TEST_F(InsertDialogsTest, TheDateTimeDialogListsEveryFormatWithItsExample)
{
    std::tm now{};
    now.tm_year = 126;
    now.tm_mon = 2;
    now.tm_mday = 4;
    now.tm_wday = 3;
    now.tm_hour = 15;
    now.tm_min = 7;
    now.tm_sec = 9;
    CDateTimeDlg dialog(nullptr, boxes, now);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Date/Time");
    auto *list = Find<QTreeWidget>(dialog, "1154");
    ASSERT_EQ(list->topLevelItemCount(), 55);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "03/04/26");
    EXPECT_EQ(list->topLevelItem(52)->text(0), "DDst");
    EXPECT_EQ(list->topLevelItem(52)->text(1), "04th");
    EXPECT_EQ(list->topLevelItem(43)->text(1), "03:07 PM");

    dialog.accept();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, "Please select a format.");
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_TRUE(dialog.isVisible());

    list->topLevelItem(16)->setSelected(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.formatName(), "YYYY-MM-DD");
}

} // namespace
} // namespace tavrik::editor::gui
