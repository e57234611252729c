// Each insert-command dialog's checks and the text it gives, one table row per case:
// what the user enters, then the command text or the message and the field it focuses.
#include "choice_dlgs.h"
#include "file_command_dlgs.h"
#include "macro_pick_dlgs.h"

#include "editor/editor_ids.h"
#include "platform/testing/offscreen_application.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"
#include "widgets/control_ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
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
using widgets::FindById;

// Looks a control up by its id and records a test failure naming the id when it is absent; the
// pointer is returned either way, so the caller gets null in that case.
template <typename Widget>
Widget *Find(QWidget &dialog, int id)
{
    auto *widget = FindById<Widget>(dialog, id);
    EXPECT_NE(widget, nullptr) << "no control " << id;
    return widget;
}

// Sets the text directly, without key events, so no input rule of the field sees it. It tries a
// one-line field first and then a multi-line one, because the email body is a QPlainTextEdit.
void Type(QWidget &dialog, int id, const QString &text)
{
    if (auto *edit = FindById<QLineEdit>(dialog, id))
        edit->setText(text);
    else if (auto *body = FindById<QPlainTextEdit>(dialog, id))
        body->setPlainText(text);
    else
        ADD_FAILURE() << "no text field " << id;
}

// click() emits the button's signals as a user click would, so radio buttons toggle and the
// dialogs' enable logic runs.
void Click(QWidget &dialog, int id)
{
    Find<QAbstractButton>(dialog, id)->click();
}

// Types `text` into the line field as keys, as the user does: a field that refuses a
// key keeps what it had.
void KeyIn(QWidget &dialog, int id, const QString &text)
{
    auto *field = Find<QLineEdit>(dialog, id);
    // Selecting all first makes the first key replace the field's preset text, so "999" yields
    // exactly 999 rather than being added to what was there.
    field->selectAll();
    for (const QChar ch : text) {
        // Digits carry their Qt key code (Key_0 plus the digit, so '7' is Key_7). Any other
        // character goes with key code 0 and only its text, relying on the field to insert the
        // event's text.
        QKeyEvent press(QEvent::KeyPress, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(field, &press);
    }
    // A failure here means the field's own input rules dropped a key. The "1000" case needs this
    // to pass, so the refusal it expects comes from the dialog's check at OK rather than from the
    // field.
    EXPECT_EQ(field->text(), text) << "the field took every key";
}

// setValue clamps the value to the box's minimum and maximum, so the dialog sees the clamped
// number.
void SetNumber(QWidget &dialog, int id, int value)
{
    Find<QSpinBox>(dialog, id)->setValue(value);
}

using Make = std::function<std::unique_ptr<CommandDialog>(DialogServices &)>;

// One row of the table: a name for the trace, a factory, the steps that fill the fields, and the
// expected outcome. An empty message means OK must succeed with the given text; otherwise the
// dialog must refuse with exactly one box.
struct DialogCase {
    const char *name;
    Make make;
    std::function<void(QWidget &)> enter;
    std::string text; // the command text when OK is accepted
    std::string message = {}; // else the message shown
    // Most refusals use this caption; some use "Error" instead, so those cases state it.
    std::string caption = "Tavrik";
    int focus = 0; // and the control that gets the focus
    // Refusals default to the error icon; in this table only the two pause-range cases expect a
    // warning.
    MessageIcon icon = MessageIcon::Error; // with this icon
};

// Factory for dialogs whose constructor takes just a parent and the services; the others are built
// by hand in Cases.
template <typename Dialog>
Make Plain()
{
    return [](DialogServices &services) { return std::make_unique<Dialog>(nullptr, services); };
}

// Two macro rows as (hot key, typed) pairs for the pick and reboot dialogs. Choosing row 1 yields
// "CallMacro:(qzx)(typed)", and row 0's hot key ends up quoted in the reboot run command.
const std::vector<PickRow> kRows = {{"Ctrl + Alt + K", "hot key"}, {"qzx", "typed"}};

// `wav` names a sound file that exists.
std::vector<DialogCase> Cases(const std::string &wav)
{
    // Copied once into a std::string so it can serve as the expected message of every "holding a
    // bracket" case.
    const std::string bracketed = std::string(kAngleBracketMessage);
    const auto activate = Plain<CActivateDlg>();
    const auto sound = Plain<CSoundDlg>();
    const auto include = Plain<CIncludeDlg>();
    const auto delay = Plain<CTimeDelayDlg>();
    const auto pause = Plain<CPauseDataDlg>();
    const auto library = Plain<CDLLDlg>();
    const auto files = Plain<CFileIODlg>();
    const auto clicks = Plain<CMouseClicksDlg>();
    // The email dialog gets a server name here; with "" instead it accepts with a notice, as a
    // later test shows.
    const Make email = [](DialogServices &s) { return std::make_unique<CEmailDlg>(nullptr, s, "mail.example.org"); };
    const Make pick = [](DialogServices &s) { return std::make_unique<CPickMacroDlg>(nullptr, s, kRows); };
    // The last argument is the macro file that the reboot run command places after the chosen hot
    // key.
    const Make reboot = [](DialogServices &s) { return std::make_unique<CRebootDlg>(nullptr, s, kRows, "/m/a.tvx"); };
    return {
        {"activate a window", activate, [](QWidget &d) { Type(d, Id::Activate::Title, "Mail  "); },
            "<Activate:A(Mail)>"},
        {"activate without a title", activate, [](QWidget &) {}, "",
            "Please enter a window title to look for when the macro executes.", "Error", Id::Activate::Title},
        {"launch takes the folder of the program", activate,
            [](QWidget &d) {
                // With Launch only, no title is needed and the folder comes from the program path:
                // "/usr/bin/xterm" gives "/usr/bin/", keeping the trailing slash, with empty
                // parameters and a delay of 0.
                Click(d, Id::Activate::Launch);
                Type(d, Id::Activate::Program, "/usr/bin/xterm");
            },
            "<Activate:L(/usr/bin/xterm)()(/usr/bin/)(0)>"},
        {"launch and activate with every field", activate,
            [](QWidget &d) {
                // Both actions together use the X form, which lists title, program, parameters,
                // folder and delay in that order; "-e top" keeps its inner space.
                Click(d, Id::Activate::LaunchAndActivate);
                Type(d, Id::Activate::Title, "Term");
                Type(d, Id::Activate::Program, "/usr/bin/xterm");
                Type(d, Id::Activate::Parameters, "-e top");
                Type(d, Id::Activate::Folder, "/tmp");
                SetNumber(d, Id::Activate::Delay, 3);
            },
            "<Activate:X(Term)(/usr/bin/xterm)(-e top)(/tmp)(3)>"},
        {"launch without a program", activate,
            [](QWidget &d) {
                // The title passes here, but the empty program is refused and focus goes to the
                // program field.
                Click(d, Id::Activate::LaunchAndActivate);
                Type(d, Id::Activate::Title, "Term");
            },
            "", "Please enter a program to launch.", "Error", Id::Activate::Program},
        {"activate a title holding a bracket", activate, [](QWidget &d) { Type(d, Id::Activate::Title, "a>b"); }, "",
            bracketed, "Tavrik", Id::Activate::Title},
        {"beep", sound, [](QWidget &) {}, "<Sound:Beep>"},
        {"a sound file, waiting", sound,
            [wav](QWidget &d) {
                // Wait puts W before the path. Without it the text is "<Sound:(path)>", as the
                // PATH test shows.
                Click(d, Id::Sound::File);
                Type(d, Id::Sound::Name, QString::fromStdString(wav));
                Click(d, Id::Sound::Wait);
            },
            "<Sound:W(" + wav + ")>"},
        {"a sound file that is nowhere", sound,
            [](QWidget &d) {
                // The file's existence is checked at OK, which is why the test writes a real
                // ding.wav for the earlier case.
                Click(d, Id::Sound::File);
                Type(d, Id::Sound::Name, "/nonexistent/ding.wav");
            },
            "", "The .wav file is not found on the disk.  Please choose again.", "Tavrik", Id::Sound::Name},
        {"include a file", include, [](QWidget &d) { Type(d, Id::Include::Name, "macro.txt  "); },
            "<Include:macro.txt>"},
        {"include nothing", include, [](QWidget &d) { Type(d, Id::Include::Name, "   "); }, "",
            "Please enter a filename.", "Error", Id::Include::Name},
        {"two seconds", delay, [](QWidget &d) { SetNumber(d, Id::TimeDelay::Amount, 2); }, "Delay (2000)"},
        {"two milliseconds", delay,
            [](QWidget &d) {
                // Milliseconds are taken as given, while the default unit multiplies by 1000, so 2
                // seconds gives 2000.
                Click(d, Id::TimeDelay::Milliseconds);
                SetNumber(d, Id::TimeDelay::Amount, 2);
            },
            "Delay (2)"},
        {"zero seconds", delay, [](QWidget &d) { SetNumber(d, Id::TimeDelay::Amount, 0); }, "",
            "This is an invalid time delay.", "Error", Id::TimeDelay::Amount},
        {"seconds beyond what a delay holds", delay, [](QWidget &d) { SetNumber(d, Id::TimeDelay::Amount, 9999999); },
            "", "This is an invalid time delay.", "Error", Id::TimeDelay::Amount},
        {"random defaults", delay, [](QWidget &d) { Click(d, Id::TimeDelay::Random); }, "Delay (1000-5000)"},
        {"random: a smaller upper end lowers the lower one", delay,
            [](QWidget &d) {
                // Random starts from 1000-5000. Lowering the upper end to 500 drags the lower end
                // down with it, so the pair stays ordered.
                Click(d, Id::TimeDelay::Random);
                SetNumber(d, Id::TimeDelay::UpTo, 500);
            },
            "Delay (500-500)"},
        {"random: a larger lower end raises the upper one", delay,
            [](QWidget &d) {
                // The mirror case: a lower end of 7000, above the default 5000, pushes the upper
                // end up to 7000.
                Click(d, Id::TimeDelay::Random);
                SetNumber(d, Id::TimeDelay::Between, 7000);
            },
            "Delay (7000-7000)"},
        {"pause", pause,
            [](QWidget &d) {
                // Type bypasses key handling, so these values skip the field's input rules; the
                // KeyIn cases below test the typed path.
                Type(d, Id::Pause::X, "10");
                Type(d, Id::Pause::Y, "20");
                Type(d, Id::Pause::Message, "Check the form");
            },
            "<Pause:(10)(20)(Check the form)>"},
        {"pause at the far corner", pause,
            [](QWidget &d) {
                // Both coordinates at the top of the 0 to 999 range are accepted; the empty
                // message shows as ().
                KeyIn(d, Id::Pause::X, "999");
                KeyIn(d, Id::Pause::Y, "999");
            },
            "<Pause:(999)(999)()>"},
        {"pause beyond the range is typed and refused", pause, [](QWidget &d) { KeyIn(d, Id::Pause::X, "1000"); }, "",
            "Enter an integer between 0 and 999.", "Tavrik", Id::Pause::X, MessageIcon::Warning},
        {"pause with no y", pause, [](QWidget &d) { Type(d, Id::Pause::Y, ""); }, "",
            "Enter an integer between 0 and 999.", "Tavrik", Id::Pause::Y, MessageIcon::Warning},
        {"pause message holding a bracket", pause, [](QWidget &d) { Type(d, Id::Pause::Message, "<Tab>"); }, "",
            bracketed, "Tavrik", Id::Pause::Message},
        {"pick a macro", pick,
            [](QWidget &d) { Find<QTreeWidget>(d, Id::PickMacro::List)->topLevelItem(1)->setSelected(true); },
            "CallMacro:(qzx)(typed)"},
        {"a library in lower case", library,
            [](QWidget &d) {
                // The extension check ignores case and also accepts .so: "tools.dll" and
                // "tools.DLL" pass while "tools.exe" does not. The function name " Run " is
                // trimmed.
                Type(d, Id::CallDll::File, "tools.dll");
                Type(d, Id::CallDll::Function, " Run ");
            },
            "CallDLL:(tools.dll)(Run)"},
        {"a shared library", library,
            [](QWidget &d) {
                Type(d, Id::CallDll::File, "/opt/libtools.so");
                Type(d, Id::CallDll::Function, "run");
            },
            "CallDLL:(/opt/libtools.so)(run)"},
        {"a program is no library", library,
            [](QWidget &d) {
                // The refusal quotes the file name back and focuses the file field, not the
                // function.
                Type(d, Id::CallDll::File, "tools.exe");
                Type(d, Id::CallDll::Function, "run");
            },
            "", "'tools.exe' is not a DLL.  Please enter a DLL filename.", "Tavrik", Id::CallDll::File},
        {"a library without a function", library, [](QWidget &d) { Type(d, Id::CallDll::File, "tools.DLL"); }, "",
            "Please provide a function name", "Tavrik", Id::CallDll::Function},
        {"restart without a macro", reboot, [](QWidget &d) { Click(d, Id::Reboot::Restart); }, "Reboot:(Restart)()"},
        {"run a macro without choosing it", reboot,
            [](QWidget &d) {
                // Choosing Log Off and ticking Run Macro without picking a macro is refused at OK,
                // with focus on the Choose Macro button.
                Click(d, Id::Reboot::LogOff);
                Click(d, Id::Reboot::RunMacro);
            },
            "", "You have elected to run a macro when the computer restarts.  Please choose that macro.", "Tavrik",
            Id::Reboot::ChooseMacro},
        {"copy", files,
            [](QWidget &d) {
                Click(d, Id::FileIO::Copy);
                Type(d, Id::FileIO::Source, "/tmp/a");
                Type(d, Id::FileIO::Target, "/tmp/b");
            },
            "FileIO:(Copy)(/tmp/a)(/tmp/b)"},
        {"copy to nowhere", files,
            [](QWidget &d) {
                // With a source but no target, the copy is refused on the target field. With
                // neither (next case), the source is reported first.
                Click(d, Id::FileIO::Copy);
                Type(d, Id::FileIO::Source, "/tmp/a");
            },
            "", "Please provide a filename to copy to", "Tavrik", Id::FileIO::Target},
        {"copy nothing", files, [](QWidget &d) { Click(d, Id::FileIO::Copy); }, "", "Please provide a file to copy",
            "Tavrik", Id::FileIO::Source},
        {"rename", files,
            [](QWidget &d) {
                Click(d, Id::FileIO::Rename);
                Type(d, Id::FileIO::Source, "/tmp/a");
                Type(d, Id::FileIO::Target, "/tmp/c");
            },
            "FileIO:(Rename)(/tmp/a)(/tmp/c)"},
        {"rename nothing", files, [](QWidget &d) { Click(d, Id::FileIO::Rename); }, "",
            "Please provide a file to rename", "Tavrik", Id::FileIO::Source},
        {"rename to no name", files,
            [](QWidget &d) {
                Click(d, Id::FileIO::Rename);
                Type(d, Id::FileIO::Source, "/tmp/a");
            },
            "", "Please provide the new filename", "Tavrik", Id::FileIO::Target},
        {"delete drops the target", files,
            [](QWidget &d) {
                // The target typed under Copy is dropped once Delete is chosen, so the text has
                // only the source and no second bracket.
                Click(d, Id::FileIO::Copy);
                Type(d, Id::FileIO::Target, "/tmp/b");
                Click(d, Id::FileIO::Delete);
                Type(d, Id::FileIO::Source, "/tmp/a");
            },
            "FileIO:(Delete)(/tmp/a)"},
        {"delete nothing", files, [](QWidget &d) { Click(d, Id::FileIO::Delete); }, "",
            "Please provide a file to delete", "Tavrik", Id::FileIO::Source},
        {"send an email", email,
            [](QWidget &d) {
                // The To address is trimmed and the body's final newline removed, while its inner
                // newline stays.
                Type(d, Id::Email::To, " ann@example.org ");
                Type(d, Id::Email::From, "bob@example.org");
                Type(d, Id::Email::Subject, "Report");
                Type(d, Id::Email::Body, "Line one\nLine two\n");
            },
            "Email:(ann@example.org)(bob@example.org)(Report)(Line one\nLine two)"},
        {"an email to nobody", email, [](QWidget &) {}, "", "Please provide an email address to send this email to.",
            "Tavrik", Id::Email::To},
        {"an email from nobody", email, [](QWidget &d) { Type(d, Id::Email::To, "a@b"); }, "",
            "Please provide a return to (From) email address.", "Tavrik", Id::Email::From},
        {"an email without a subject", email,
            [](QWidget &d) {
                Type(d, Id::Email::To, "a@b");
                Type(d, Id::Email::From, "c@d");
            },
            "", "Please provide a subject.", "Tavrik", Id::Email::Subject},
        {"an email without a body", email,
            [](QWidget &d) {
                Type(d, Id::Email::To, "a@b");
                Type(d, Id::Email::From, "c@d");
                Type(d, Id::Email::Subject, "s");
            },
            "", "You did not type your email yet.", "Tavrik", Id::Email::Body},
        {"the mail program needs only the address", email,
            [](QWidget &d) {
                // The mail program needs only To. It yields an Activate launch of a mailto: link,
                // written without the angle brackets that the Activate dialog's own text has.
                Click(d, Id::Email::MailProgram);
                Type(d, Id::Email::To, "ann@example.org");
            },
            "Activate:L(mailto:ann@example.org)()()(0)"},
        {"a subject holding a bracket", email,
            [](QWidget &d) {
                // Every other field is filled, so the bracket in the subject is the only reason
                // left to refuse.
                Type(d, Id::Email::To, "a@b");
                Type(d, Id::Email::From, "c@d");
                Type(d, Id::Email::Subject, "<b>");
                Type(d, Id::Email::Body, "x");
            },
            "", bracketed, "Tavrik", Id::Email::Subject},
        {"a double click by default", clicks, [](QWidget &) {}, "MouseClick:(1)"},
        {"a right click", clicks, [](QWidget &d) { Find<QListWidget>(d, Id::MouseClicks::List)->setCurrentRow(2); },
            "MouseClick:(3)"},
    };
}

// Shared by every test: message boxes are scripted so nothing blocks, and browsing is answered
// from chosenFile.
class InsertDialogsTest : public ::testing::Test {
protected:
    // Makes sure an application object exists before any test builds a widget.
    InsertDialogsTest() { platform::testing::OffscreenApplication(); }

    // Records each box a dialog shows, with its text, caption and icon.
    platform::testing::ScriptedMessageBoxes boxes;
    // The browse callback logs each request, so tests can check its filter, and returns
    // chosenFile; an empty chosenFile acts as a cancelled browse.
    DialogServices services{boxes, [this](QWidget *, const BrowseRequest &request) {
                                requests.push_back(request);
                                return chosenFile;
                            }};
    std::vector<BrowseRequest> requests;
    QString chosenFile;
};

TEST_F(InsertDialogsTest, EachDialogChecksItsFieldsAndGivesItsText)
{
    // A real file is needed because the sound dialog checks that its file exists.
    const platform::testing::TemporaryFolder folder("tavrik-ding");
    const std::string wav = (folder / "ding.wav").string();
    // One byte is enough; only the file's existence matters to the case.
    std::ofstream(wav) << "x";
    for (const DialogCase &c : Cases(wav)) {
        SCOPED_TRACE(c.name);
        // The box log is shared by all rows, so it is cleared before each one.
        boxes.shown.clear();
        std::unique_ptr<CommandDialog> dialog = c.make(services);
        // Shown so that focus and visibility reflect what accept() does.
        dialog->show();
        c.enter(*dialog);
        // accept() runs the dialog's check(). On refusal the dialog shows a box, moves focus and
        // stays open instead of closing.
        dialog->accept();
        if (c.message.empty()) {
            // The streamed text is evaluated only when the expectation fails, that is when a box
            // was shown, so front() then has an element.
            EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->commandText(), c.text);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1U);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(boxes.shown[0].caption, c.caption);
            EXPECT_EQ(boxes.shown[0].icon, c.icon);
            EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
            EXPECT_TRUE(dialog->commandText().empty());
            ASSERT_NE(dialog->focusWidget(), nullptr);
            // Controls carry object names made from their ids, so the focused control is matched
            // by name.
            EXPECT_EQ(dialog->focusWidget()->objectName(), widgets::IdName(c.focus));
        }
    }
}

TEST_F(InsertDialogsTest, EachDialogIsWideEnoughForItsCaption)
{
    // The window manager draws the caption beside the frame's buttons; a dialog narrower
    // than both cuts its caption ("Copy, Rename, or Delete a File" did).
    std::vector<std::unique_ptr<CommandDialog>> dialogs;
    dialogs.push_back(std::make_unique<CActivateDlg>(nullptr, services));
    dialogs.push_back(std::make_unique<CSoundDlg>(nullptr, services));
    dialogs.push_back(std::make_unique<CIncludeDlg>(nullptr, services));
    dialogs.push_back(std::make_unique<CTimeDelayDlg>(nullptr, services));
    dialogs.push_back(std::make_unique<CPauseDataDlg>(nullptr, services));
    dialogs.push_back(std::make_unique<CDLLDlg>(nullptr, services));
    dialogs.push_back(std::make_unique<CFileIODlg>(nullptr, services));
    dialogs.push_back(std::make_unique<CMouseClicksDlg>(nullptr, services));
    dialogs.push_back(std::make_unique<CEmailDlg>(nullptr, services, "mail.example.org"));
    dialogs.push_back(std::make_unique<CPickMacroDlg>(nullptr, services, kRows));
    dialogs.push_back(std::make_unique<CRebootDlg>(nullptr, services, kRows, "/m/a.tvx"));
    for (const auto &dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->show();
        QFont bold = dialog->font();
        bold.setBold(true);
        // The estimate measures the caption in the bold variant of the dialog's own font.
        const QFontMetrics metrics(bold);
        // The caption and three buttons a line high, the least any frame needs.
        const int least = metrics.horizontalAdvance(dialog->windowTitle()) + 3 * metrics.height();
        // Checked after show(), once the layout has set the actual width.
        EXPECT_GE(dialog->width(), least);
        EXPECT_GE(dialog->minimumSizeHint().width(), least) << "nor can it be made narrower";
    }
}

TEST_F(InsertDialogsTest, ASoundNamedWithoutAFolderIsLookedUpAlongThePath)
{
    const platform::testing::TemporaryFolder temporaryFolder("tavrik-sounds");
    const std::filesystem::path &folder = temporaryFolder.path();
    std::ofstream(folder / "chime.wav") << "x";
    platform::testing::ScopedEnvironment environment;
    // With PATH holding only the temporary folder, the bare name can resolve only there.
    environment.set("PATH", folder.string());
    CSoundDlg dialog(nullptr, services);
    dialog.show();
    Click(dialog, Id::Sound::File);
    // A name without a folder is searched along PATH at OK. The full path found goes both into the
    // command text and back into the field.
    Type(dialog, Id::Sound::Name, "chime.wav");
    dialog.accept();
    EXPECT_EQ(dialog.commandText(), "<Sound:(" + (folder / "chime.wav").string() + ")>");
    EXPECT_EQ(Find<QLineEdit>(dialog, Id::Sound::Name)->text().toStdString(), (folder / "chime.wav").string());
}

TEST_F(InsertDialogsTest, ControlsFollowTheChoices)
{
    CActivateDlg activate(nullptr, services);
    EXPECT_TRUE(Find<QLineEdit>(activate, Id::Activate::Title)->isEnabled());
    // Program starts disabled because Activate alone is the initial choice.
    EXPECT_FALSE(Find<QLineEdit>(activate, Id::Activate::Program)->isEnabled());
    Click(activate, Id::Activate::Launch);
    EXPECT_FALSE(Find<QLineEdit>(activate, Id::Activate::Title)->isEnabled());
    // Browse serves the program field, so it follows the Launch choice.
    EXPECT_TRUE(Find<QPushButton>(activate, Id::Browse)->isEnabled());

    CFileIODlg files(nullptr, services);
    EXPECT_FALSE(Find<QPushButton>(files, widgets::Id::Ok)->isEnabled()) << "OK waits for an operation";
    // The source stays disabled along with OK until an operation radio is clicked.
    EXPECT_FALSE(Find<QLineEdit>(files, Id::FileIO::Source)->isEnabled());
    Click(files, Id::FileIO::Rename);
    // The source label's wording follows the chosen operation.
    EXPECT_EQ(Find<QLabel>(files, Id::FileIO::SourceLabel)->text(), "What file would you like to rename?");
    EXPECT_TRUE(Find<QLineEdit>(files, Id::FileIO::Target)->isEnabled());
    // Under Rename the target is a new name typed in, so its Browse stays disabled.
    EXPECT_FALSE(Find<QPushButton>(files, Id::FileIO::TargetBrowse)->isEnabled());
    Click(files, Id::FileIO::Delete);
    EXPECT_EQ(Find<QLabel>(files, Id::FileIO::SourceLabel)->text(), "What file would you like to delete?");
    // Delete has no target, and choosing it enables OK.
    EXPECT_FALSE(Find<QLineEdit>(files, Id::FileIO::Target)->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(files, widgets::Id::Ok)->isEnabled());

    CEmailDlg email(nullptr, services, "");
    Click(email, Id::Email::MailProgram);
    // The mail program takes only the address, so From and Body are disabled.
    EXPECT_FALSE(Find<QLineEdit>(email, Id::Email::From)->isEnabled());
    EXPECT_FALSE(Find<QPlainTextEdit>(email, Id::Email::Body)->isEnabled());

    CTimeDelayDlg delay(nullptr, services);
    // The range boxes are enabled only while Random is chosen.
    EXPECT_FALSE(Find<QSpinBox>(delay, Id::TimeDelay::Between)->isEnabled());
    Click(delay, Id::TimeDelay::Random);
    EXPECT_TRUE(Find<QSpinBox>(delay, Id::TimeDelay::UpTo)->isEnabled());

    CRebootDlg reboot(nullptr, services, kRows, "/m/a.tvx");
    EXPECT_FALSE(Find<QPushButton>(reboot, widgets::Id::Ok)->isEnabled()) << "OK waits for a choice";
    // Choose Macro is enabled only while Run Macro is ticked.
    EXPECT_FALSE(Find<QPushButton>(reboot, Id::Reboot::ChooseMacro)->isEnabled());
    Click(reboot, Id::Reboot::RunMacro);
    EXPECT_TRUE(Find<QPushButton>(reboot, Id::Reboot::ChooseMacro)->isEnabled());
}

TEST_F(InsertDialogsTest, BrowseAsksWithTheDialogsFilterAndFillsTheField)
{
    chosenFile = QStringLiteral("/usr/bin/xterm");
    CActivateDlg activate(nullptr, services);
    Click(activate, Id::Activate::Launch);
    // Browsing for the program fills the program field and, as in the launch case, the folder with
    // its trailing slash.
    Click(activate, Id::Browse);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(Find<QLineEdit>(activate, Id::Activate::Program)->text(), "/usr/bin/xterm");
    EXPECT_EQ(Find<QLineEdit>(activate, Id::Activate::Folder)->text(), "/usr/bin/");

    chosenFile = QStringLiteral("/opt/libtools.so");
    CDLLDlg library(nullptr, services);
    Click(library, Id::Browse);
    // The filter passed to the browse callback names both extensions that the file check accepts.
    EXPECT_EQ(requests.back().filter, "DLL Files (*.dll *.so)");
    EXPECT_EQ(Find<QLineEdit>(library, Id::CallDll::File)->text(), "/opt/libtools.so");

    chosenFile.clear(); // cancelled: the field keeps its text
    CIncludeDlg include(nullptr, services);
    Type(include, Id::Include::Name, "kept.txt");
    Click(include, Id::Browse);
    EXPECT_EQ(Find<QLineEdit>(include, Id::Include::Name)->text(), "kept.txt");
}

TEST_F(InsertDialogsTest, PickingAMacroNeedsASelectionAndRebootBuildsTheRunCommand)
{
    CPickMacroDlg pick(nullptr, services, kRows);
    pick.show();
    pick.accept();
    // With no row selected, OK neither closes the picker nor shows a box.
    EXPECT_TRUE(pick.isVisible()) << "OK with no row does nothing";
    EXPECT_TRUE(boxes.shown.empty());

    CRebootDlg reboot(nullptr, services, kRows, "/m/a.tvx");
    reboot.show();
    Click(reboot, Id::Reboot::LogOff);
    Click(reboot, Id::Reboot::RunMacro);
    // The timer is queued before the click because Choose Macro opens the picker modally, and the
    // click does not return until the picker closes. The zero-delay timer fires inside the
    // picker's own event loop, selects a row and accepts it.
    QTimer::singleShot(0, [] {
        auto *picker = dynamic_cast<CPickMacroDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        FindById<QTreeWidget>(*picker, Id::PickMacro::List)->topLevelItem(0)->setSelected(true);
        picker->accept();
    });
    Click(reboot, Id::Reboot::ChooseMacro);
    // The run command puts row 0's hot key in quotes after -r, then the macro file given at
    // construction in quotes.
    EXPECT_EQ(Find<QLabel>(reboot, Id::Reboot::RunCommand)->text(), "-r\"Ctrl + Alt + K\" \"/m/a.tvx\"");
    reboot.accept();
    // In the command text this choice is spelled Logoff.
    EXPECT_EQ(reboot.commandText(), "Reboot:(Logoff)(-r\"Ctrl + Alt + K\" \"/m/a.tvx\")");

    CRebootDlg cleared(nullptr, services, kRows, "/m/a.tvx");
    Click(cleared, Id::Reboot::Shutdown);
    Click(cleared, Id::Reboot::RunMacro);
    QTimer::singleShot(0, [] {
        auto *picker = dynamic_cast<CPickMacroDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        FindById<QTreeWidget>(*picker, Id::PickMacro::List)->topLevelItem(1)->setSelected(true);
        picker->accept();
    });
    Click(cleared, Id::Reboot::ChooseMacro);
    Click(cleared, Id::Reboot::RunMacro); // unchecking drops the command
    // The label empties as well, so the command's second bracket stays empty.
    EXPECT_TRUE(Find<QLabel>(cleared, Id::Reboot::RunCommand)->text().isEmpty());
    cleared.accept();
    EXPECT_EQ(cleared.commandText(), "Reboot:(Shutdown)()");
}

TEST_F(InsertDialogsTest, AnEmailWithoutAServerIsAcceptedWithANotice)
{
    CEmailDlg dialog(nullptr, services, "");
    dialog.show();
    Click(dialog, Id::Email::MailProgram);
    Type(dialog, Id::Email::To, "ann@example.org");
    dialog.accept();
    // A missing server does not refuse: the dialog accepts and shows the notice once, as
    // information.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, kNoEmailServerNotice);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
}

TEST_F(InsertDialogsTest, TheDateTimeDialogListsEveryFormatWithItsExample)
{
    // A fixed time makes every example in the list predictable; fields not set here stay zero.
    std::tm now{};
    now.tm_year = 126;
    // tm_mon counts from zero, so 2 shows as 03 in row 0's example.
    now.tm_mon = 2;
    now.tm_mday = 4;
    now.tm_wday = 3;
    // Hour 15 on a 24-hour clock shows as 03 PM in row 43.
    now.tm_hour = 15;
    now.tm_min = 7;
    now.tm_sec = 9;
    // This dialog takes the message boxes directly, with the time to show, rather than the
    // services.
    CDateTimeDlg dialog(nullptr, boxes, now);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Date/Time");
    auto *list = Find<QTreeWidget>(dialog, Id::DateTime::List);
    ASSERT_EQ(list->topLevelItemCount(), 55);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "03/04/26");
    EXPECT_EQ(list->topLevelItem(52)->text(0), "DDst");
    // Day 4 gets the th suffix and keeps its leading zero under DDst.
    EXPECT_EQ(list->topLevelItem(52)->text(1), "04th");
    EXPECT_EQ(list->topLevelItem(43)->text(1), "03:07 PM");

    // With no row selected, OK is refused with an "Error" caption and the dialog stays open.
    dialog.accept();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, "Please select a format.");
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_TRUE(dialog.isVisible());

    // Row 16 is the YYYY-MM-DD format; the dialog returns the format's name, not its example.
    list->topLevelItem(16)->setSelected(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.formatName(), "YYYY-MM-DD");
}

} // namespace
} // namespace tavrik::editor::gui
