// The program list, menu and activate pages, and the program dialog.
#include "testing/wizard_fixture.h"

#include "activate_page.h"
#include "menu_page.h"
#include "program_list_page.h"
#include "wizard_ids.h"

#include "widgets/control_ids.h"

#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

namespace tavrik::wizard {
namespace {

using testing::WizardFixture;
namespace fs = std::filesystem;

// Answers the next modal program dialog with the given program.
void AnswerProgramDialog(const QString &program, bool ok = true)
{
    // With a 0 ms single shot, this fills the program dialog after the click that opens it has
    // started its modal loop. Show index 2 comes back as show 3 in the entries below.
    QTimer::singleShot(0, [program, ok] {
        auto *dialog = dynamic_cast<CProgramDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        widgets::FindById<QLineEdit>(*dialog, Id::ProgramEntry::Program)->setText(program);
        widgets::FindById<QComboBox>(*dialog, Id::ProgramEntry::Show)->setCurrentIndex(2);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
}

void ToPage(WizardFixture &f, int typeButton)
{
    // This adds a new macro of the chosen type and moves three pages on to that type's own page.
    f.startAdd();
    f.click(typeButton);
    f.next();
    f.next();
    f.next();
}

TEST(ProgramListPage, AddsMovesAndDeletesEntries)
{
    WizardFixture f;
    ToPage(f, model::MacroTypeButton::ProgramList);
    ASSERT_EQ(f.current(), Id::ProgramList::Dialog);
    for (const char *program : {"/bin/one", "/bin/two", "/bin/three"}) {
        AnswerProgramDialog(QString::fromLatin1(program));
        f.click(Id::ProgramList::Add);
    }
    EXPECT_EQ(f.sheet->wizardButtons(), WizardButton::Back | WizardButton::Next);
    auto *list = f.control<QListWidget>(Id::ProgramList::Programs);
    list->setCurrentRow(0);
    // Up on row 0 and Down on row 2 change nothing. The Up that follows moves "/bin/three" from
    // row 2 to row 1.
    f.click(Id::ProgramList::MoveUp); // the first line cannot move up
    list->setCurrentRow(2);
    f.click(Id::ProgramList::MoveDown); // nor the last down
    f.click(Id::ProgramList::MoveUp);
    EXPECT_EQ(list->currentRow(), 1);
    const auto &entries = f.wizard->programListPage().entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].program, "/bin/three");
    // The page stores the Show combo index 2 as 3.
    EXPECT_EQ(entries[1].show, 3);
    EXPECT_EQ(list->item(1)->text(), "/bin/three");

    list->clearSelection();
    // With no row selected, Delete shows a message instead of removing anything.
    f.click(Id::ProgramList::Delete);
    EXPECT_EQ(f.boxes.shown.back().text, "Please select a program to delete");
    for (int i = 0; i < 3; ++i) {
        list->setCurrentRow(0);
        f.click(Id::ProgramList::Delete);
    }
    // After the move the order is one, three, two, so deleting row 0 three times asks last about
    // "/bin/two".
    EXPECT_EQ(f.boxes.shown.back().text, "Are you sure you want to delete '/bin/two'?");
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(f.sheet->wizardButtons(), WizardButton::Back);
}

TEST(ProgramListPage, CancellingTheWizardLeavesTheMacrosProgramsAlone)
{
    WizardFixture f;
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = "Ctrl + P";
    row->record->programs =
        std::make_unique<std::vector<macros::CCmd>>(std::vector<macros::CCmd>{{"/bin/true", "", 1}});
    row->typeText = "Program";
    f.list.append(std::move(row));
    f.startEdit(0);
    f.next();
    f.control<QListWidget>(Id::ProgramList::Programs)->setCurrentRow(0);
    // Editing the first entry changes only the page's copy of the programs.
    AnswerProgramDialog(QStringLiteral("/bin/false"));
    f.click(Id::ProgramList::Edit);
    EXPECT_EQ(f.wizard->programListPage().entries()[0].program, "/bin/false");
    f.sheet->reject();
    // Cancelling the wizard leaves the stored record's program as it was.
    EXPECT_EQ(f.list.row(0).record->programs->at(0).program, "/bin/true");
}

TEST(ProgramDialog, ANameOnTheSearchPathBecomesItsPath)
{
    platform::testing::OffscreenApplication();
    const platform::testing::TemporaryFolder temporaryFolder("tavrik-program-dlg");
    const fs::path &folder = temporaryFolder.path();
    fs::create_directories(folder / "tool-folder");
    // The search path passed to the dialog is this folder, which holds a file "mytool" and a
    // folder "tool-folder".
    std::ofstream(folder / "mytool") << "#!/bin/sh\n";
    platform::testing::ScriptedMessageBoxes boxes;
    CProgramDlg dialog(nullptr, boxes, folder.string(), {});
    auto *program = widgets::FindById<QLineEdit>(dialog, Id::ProgramEntry::Program);
    program->setText(QStringLiteral("mytool"));
    // A bare name found as a file on the search path is replaced by its full path.
    dialog.locateProgram();
    EXPECT_EQ(program->text().toStdString(), (folder / "mytool").string());
    program->setText(QStringLiteral("tool-folder"));
    dialog.locateProgram();
    // A folder with a matching name does not count, so the text stays as typed.
    EXPECT_EQ(program->text(), "tool-folder");
    program->setText(QStringLiteral("  "));
    // Text that is only spaces is refused with a message, and the dialog is never accepted.
    dialog.accept();
    EXPECT_EQ(boxes.shown.back().text, "Please enter a program in the command line field (or click browse).");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(MenuPage, BuildsTheMenuFromTheMacroList)
{
    WizardFixture f;
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = "Ctrl + K";
    row->description = "greeting";
    row->typeText = "Macro";
    f.list.append(std::move(row));
    std::vector<std::string> asked;
    // Stub: the "Macro Name" question returns "Say hello" and any other caption, such as the menu
    // title, returns "Greetings".
    f.wizard->menuPage().setAskLine([&](QWidget *, const QString &caption, const QString &, const QString &initial) {
        asked.push_back(caption.toStdString() + "/" + initial.toStdString());
        return std::optional<std::string>(caption == "Macro Name" ? "Say hello" : "Greetings");
    });
    int tested = 0;
    f.wizard->menuPage().setShowMenu([&](QWidget *, const macros::MenuMacro &menu) {
        ++tested;
        EXPECT_EQ(menu.lines.size(), 1u);
    });
    ToPage(f, model::MacroTypeButton::Menu);
    ASSERT_EQ(f.current(), Id::Menu::Dialog);
    EXPECT_EQ(f.sheet->wizardButtons(), WizardButton::Back);
    auto *macrosTree = f.control<QTreeWidget>(Id::Menu::Macros);
    auto *menuTree = f.control<QTreeWidget>(Id::Menu::MenuLines);
    ASSERT_EQ(macrosTree->topLevelItemCount(), 1);
    EXPECT_EQ(macrosTree->topLevelItem(0)->text(2), "greeting");
    EXPECT_EQ(menuTree->headerItem()->text(0), "Tavrik");
    // Test stays disabled while the menu has no lines.
    EXPECT_FALSE(f.control<QWidget>(Id::Menu::Test)->isEnabled());

    f.click(Id::Menu::Add); // nothing selected: nothing happens
    EXPECT_TRUE(asked.empty());
    macrosTree->setCurrentItem(macrosTree->topLevelItem(0));
    f.click(Id::Menu::Add);
    EXPECT_EQ(asked, std::vector<std::string>{"Macro Name/greeting"});
    const macros::MenuMacro &menu = f.wizard->menuPage().menu();
    ASSERT_EQ(menu.lines.size(), 1u);
    // A menu line holds the name asked for, then the macro's trigger and its description.
    EXPECT_EQ(menu.lines[0], (macros::MENU_DATA_STRUCT{"Say hello", "Ctrl + K", "greeting"}));
    EXPECT_EQ(f.sheet->wizardButtons(), WizardButton::Back | WizardButton::Next);
    f.click(Id::Menu::Title);
    EXPECT_EQ(menuTree->headerItem()->text(0), "Greetings");
    f.click(Id::Menu::Test);
    EXPECT_EQ(tested, 1);

    menuTree->clearSelection();
    f.click(Id::Menu::Remove);
    EXPECT_EQ(f.boxes.shown.back().text, "Please select a macro in your menu to delete.");
    // Clear empties the lines and puts the title back to "Tavrik". With no lines, Next is gone
    // again.
    f.click(Id::Menu::Clear);
    EXPECT_TRUE(menu.lines.empty());
    EXPECT_EQ(menu.title, "Tavrik");
    EXPECT_EQ(f.sheet->wizardButtons(), WizardButton::Back);
}

void ToActivatePage(WizardFixture &f)
{
    ToPage(f, model::MacroTypeButton::Activate);
    ASSERT_EQ(f.current(), Id::Activate::Dialog);
}

TEST(ActivatePage, ModesDecideWhatIsKeptAndChecked)
{
    WizardFixture f;
    ToActivatePage(f);
    auto *title = f.control<QLineEdit>(Id::Activate::Title);
    auto *program = f.control<QLineEdit>(Id::Activate::Program);
    auto *folder = f.control<QLineEdit>(Id::Activate::Folder);
    auto *delay = f.control<QLineEdit>(Id::Activate::Delay);
    // The delay field starts at "0" and the program field starts disabled, before any mode is
    // chosen.
    EXPECT_EQ(delay->text(), "0");
    EXPECT_FALSE(program->isEnabled());

    // Activating only throws away a typed program.
    f.click(ActivateMode::LaunchAndActivate);
    program->setText(QStringLiteral("/usr/bin/editor"));
    f.click(ActivateMode::Activate);
    title->setText(QStringLiteral("Editor"));
    f.boxes.answers = {platform::MessageAnswer::No};
    f.next();
    EXPECT_EQ(f.current(), Id::Record::Dialog);
    // In Activate mode the typed program is not kept, and answering No means nothing is launched.
    EXPECT_TRUE(f.wizard->activatePage().values().program.empty());
    EXPECT_TRUE(f.launcher.launches.empty());

    f.back();
    f.click(ActivateMode::Launch);
    program->setText(QStringLiteral("/usr/bin/editor"));
    // 40000 is above 32767, so Next shows the range message and the page stays.
    delay->setText(QStringLiteral("40000"));
    f.next();
    EXPECT_EQ(f.current(), Id::Activate::Dialog);
    EXPECT_EQ(f.boxes.shown.back().text, "Enter an integer between 0 and 32767.");
    delay->setText(QStringLiteral("3"));
    f.boxes.answers = {platform::MessageAnswer::No};
    f.next();
    EXPECT_EQ(f.current(), Id::Record::Dialog);
    EXPECT_EQ(f.boxes.shown.back().text, "Would you like to launch /usr/bin/editor now?");
    // Launch mode keeps no window title. The folder comes from the program's path and keeps its
    // trailing slash, /usr/bin/editor giving /usr/bin/.
    const ActivateValues &values = f.wizard->activatePage().values();
    EXPECT_TRUE(values.windowTitle.empty());
    EXPECT_EQ(values.folder, "/usr/bin/");
    EXPECT_EQ(values.delay, 3);
    f.back();
    // Going back shows the mode and folder that were kept.
    EXPECT_TRUE(f.control<QAbstractButton>(ActivateMode::Launch)->isChecked());
    EXPECT_EQ(folder->text(), "/usr/bin/");

    // Launch and activate needs both, and a bare name leaves the folder empty.
    f.click(ActivateMode::LaunchAndActivate);
    title->clear();
    f.next();
    EXPECT_EQ(f.boxes.shown.back().text, "Please enter the Window Title of the window to activate.");
    title->setText(QStringLiteral("Editor"));
    // A program with no folder part, such as "editor", leaves the default folder empty after Next.
    program->setText(QStringLiteral("editor"));
    folder->clear();
    f.boxes.answers = {platform::MessageAnswer::No};
    f.next();
    EXPECT_EQ(f.boxes.shown.back().text, "Would you like to launch and activate editor now?");
    EXPECT_TRUE(f.wizard->activatePage().values().folder.empty());
    f.back();
    EXPECT_TRUE(f.control<QAbstractButton>(ActivateMode::LaunchAndActivate)->isChecked());
}

TEST(ActivatePage, TryOutFailuresLetTheUserChoose)
{
    WizardFixture f;
    ToActivatePage(f);
    f.control<QLineEdit>(Id::Activate::Title)->setText(QStringLiteral("Missing Window"));
    // The answers are used in order. After the first, No to the could-not-locate question keeps
    // the page open.
    f.boxes.answers = {platform::MessageAnswer::Yes, platform::MessageAnswer::No};
    f.next();
    EXPECT_EQ(f.current(), Id::Activate::Dialog);
    EXPECT_EQ(f.boxes.shown.back().text,
        "Tavrik could not locate the window named Missing Window.  Would you like to go ahead and create the macro?");
    // A window whose title only contains "Missing Window" is found and activated on the next try.
    f.windows.addWindow("The Missing Window");
    f.boxes.answers = {platform::MessageAnswer::Yes};
    f.next();
    EXPECT_EQ(f.current(), Id::Record::Dialog);
    EXPECT_EQ(f.windows.activated.size(), 1u);
}

// Browse: the chosen file goes into the program field and its folder into the default
// folder; cancelling the file chooser changes nothing.
TEST(ActivatePage, BrowseFillsTheProgramAndItsFolder)
{
    const platform::testing::TemporaryFolder temporaryFolder("tavrik-browse");
    const std::filesystem::path &folder = temporaryFolder.path();
    const std::filesystem::path tool = folder / "tool.sh";
    std::ofstream(tool) << "#!/bin/sh\n";
    WizardFixture f;
    ToActivatePage(f);
    f.click(ActivateMode::Launch);
    auto *program = f.control<QLineEdit>(Id::Activate::Program);
    auto *defaultFolder = f.control<QLineEdit>(Id::Activate::Folder);
    program->setText(QStringLiteral("kept"));
    // Answers the file chooser the Browse button opens: picks `path`, or cancels when empty.
    const auto answerChooser = [](const QString &path) {
        QTimer::singleShot(0, [path] {
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->windowTitle(), "Browse");
            if (path.isEmpty()) {
                chooser->reject();
                return;
            }
            chooser->selectFile(path);
            static_cast<QDialog *>(chooser)->accept();
        });
    };

    answerChooser(QString());
    f.click(Id::Activate::Browse);
    EXPECT_EQ(program->text(), "kept");
    EXPECT_TRUE(defaultFolder->text().isEmpty());

    answerChooser(QString::fromStdString(tool.string()));
    f.click(Id::Activate::Browse);
    EXPECT_EQ(program->text().toStdString(), tool.string());
    // The folder is the chosen file's folder with a trailing slash.
    EXPECT_EQ(defaultFolder->text().toStdString(), folder.string() + "/");
}

TEST(ActivatePage, TryOutWaitsForTheLaunchedProgramsWindow)
{
    WizardFixture f;
    // The ready timeout is 5 s and there is no settle pause. The window appears after 100 ms.
    f.wizard->services().readyTimeoutMilliseconds = 5000;
    f.wizard->services().settleMilliseconds = 0;
    ToActivatePage(f);
    f.click(ActivateMode::Launch);
    f.control<QLineEdit>(Id::Activate::Program)->setText(QStringLiteral("/usr/bin/editor"));
    QTimer::singleShot(100, [&] { f.windows.addWindow("Editor - untitled", 4000); });
    f.boxes.answers = {platform::MessageAnswer::Yes};
    QElapsedTimer elapsed;
    elapsed.start();
    f.next();
    EXPECT_EQ(f.current(), Id::Record::Dialog);
    ASSERT_EQ(f.launcher.launches.size(), 1u);
    // Next returns well before the 4000 ms limit but no earlier than about the 100 ms window
    // delay. That shows the page waits for the window to appear rather than sleeping for a fixed
    // time.
    EXPECT_LT(elapsed.elapsed(), 4000);
    EXPECT_GE(elapsed.elapsed(), 90);
}

} // namespace
} // namespace tavrik::wizard
