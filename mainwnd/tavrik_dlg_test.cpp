#include "mainwnd/tavrik_dlg.h"

#include "macros/macro_file.h"
#include "mainwnd/main_window_ids.h"
#include "platform/testing/fake_program_launcher.h"
#include "platform/testing/fake_window_services.h"
#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"
#include "platform/us_key_names.h"
#include "schedule/testing/fake_scheduler.h"

#include "platform/testing/offscreen_application.h"
#include "widgets/control_ids.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <filesystem>

namespace tavrik::mainwnd {
namespace {

namespace fs = std::filesystem;
using platform::testing::MemorySettingsBackend;
using platform::testing::ProcessEventsFor;
using platform::testing::ProcessEventsUntil;
using platform::testing::ScriptedMessageBoxes;

class CountingTriggers final : public engine::TriggerControl {
public:
    void ArmTriggers() override
    {
        ++armed;
        if (onArm)
            onArm();
    }
    void DisarmTriggers() override { ++disarmed; }
    void PlayRow(size_t row) override { played.push_back(row); }
    int armed = 0;
    int disarmed = 0;
    std::vector<size_t> played;
    // What the engine does while it arms (tell a refused hot key, say).
    std::function<void()> onArm;
};

class SilentIntro final : public platform::DoNotShowAgainBox {
public:
    bool show(std::string_view, std::string_view text, bool &doNotShowAgain) override
    {
        shown.emplace_back(text);
        doNotShowAgain = true;
        return true;
    }
    std::vector<std::string> shown;
};

class NoProtection final : public platform::PasswordProtector {
public:
    std::optional<std::string> protect(std::string_view, std::string_view clear) override
    {
        return "sealed:" + std::string(clear);
    }
    std::optional<std::string> unprotect(std::string_view, std::string_view data) override
    {
        return std::string(data.substr(7));
    }
};

// Notes each notification; `answers` false stands for a desktop without the service.
class RecordedNotifications final : public platform::DesktopNotifications {
public:
    bool notify(const std::string &summary, const std::string &body) override
    {
        EXPECT_EQ(summary, "Tavrik");
        shown.push_back(body);
        return answers;
    }
    std::vector<std::string> shown;
    bool answers = true;
};

class TavrikDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::testing::OffscreenApplication();
        fs::create_directory(folder / "program");
        fs::create_directory(folder / "run");
        fs::copy_file(TAVRIK_SAMPLE_MACROS, folder / "program" / "Sample Macros.tvx");
        instance = std::make_unique<platform::posix::SingleInstance>((folder / "run").string());
    }

    std::unique_ptr<CTavrikDlg> makeWindow(model::CommandLine commandLine = {})
    {
        documents.push_back(std::make_unique<model::TavrikDocument>(model::DocumentServices{preferences, profile,
            protector, *instance, std::move(commandLine), (folder / "program").string(), "/opt/tavrik/tavrik"}));
        auto window = std::make_unique<CTavrikDlg>(MainWindowServices{*documents.back(), platform::UsEnglishKeyNames(),
            &boxes, &intro, macros::ShellFolders{folder / "home", folder / "home/data", folder / "home/config"}, {},
            [this](QWidget *) {
                ++samplesOffered;
                return runSamples;
            },
            &notifications, sessionNotice});
        window->attachEngine(triggers);
        window->attachSampleDemo(demo);
        return window;
    }
    QTreeView *tree(CTavrikDlg &window) { return widgets::FindById<QTreeView>(window, Id::MacroList); }
    static QAction *action(CTavrikDlg &window, int id) { return widgets::FindById<QAction>(window, id); }

    platform::testing::TemporaryFolder temporaryFolder{"tavrik-dlg"};
    fs::path folder = temporaryFolder.path();
    MemorySettingsBackend preferences;
    MemorySettingsBackend profile;
    NoProtection protector;
    std::unique_ptr<platform::posix::SingleInstance> instance;
    std::vector<std::unique_ptr<model::TavrikDocument>> documents;
    CountingTriggers triggers;
    ScriptedMessageBoxes boxes;
    RecordedNotifications notifications;
    SilentIntro intro;
    std::string sessionNotice;
    int samplesOffered = 0;
    bool runSamples = false;
    platform::testing::FakeProgramLauncher launcher;
    platform::testing::FakeWindowServices windows;
    model::SampleDemo demo{{launcher, windows, folder / "home/data/Quorvane/Tavrik"}};
};

TEST_F(TavrikDlgTest, FirstStartShowsTheSampleMacrosTheIntroductionAndTheOffer)
{
    auto window = makeWindow();
    ASSERT_EQ(window->startUp(), StartUp::Running);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Sample Macros - Tavrik");
    QTreeView *list = tree(*window);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->columnCount(), 5);
    EXPECT_EQ(list->model()->headerData(4, Qt::Horizontal), "Date");
    EXPECT_EQ(list->model()->rowCount(), 6);
    EXPECT_EQ(list->model()->index(3, 3).data(), "Program");
    EXPECT_EQ(preferences.values.at("Playback Speed").number, 5); // the first run wrote everything

    ProcessEventsFor(500);
    ASSERT_EQ(intro.shown.size(), 1u);
    EXPECT_EQ(intro.shown[0].substr(0, 35), "Tavrik is perfect for all of the re");
    EXPECT_EQ(profile.values.at("IntroMsg").number, 0);
    EXPECT_EQ(samplesOffered, 1);
    EXPECT_TRUE(triggers.played.empty()); // the offer was declined

    // Columns widen to their texts and never narrow.
    const int wide = list->columnWidth(2);
    EXPECT_GT(wide, QFontMetrics(list->font()).horizontalAdvance("Description"));
    window->document().commands().newList();
    window->document().commands().list().clear();
    EXPECT_EQ(list->columnWidth(2), wide);
}

// Yes plays the first sample into a text window of its own once that is in front, and
// never into the window that had the focus before.
TEST_F(TavrikDlgTest, YesToTheSampleOfferRunsTheFirstSampleInItsOwnTextWindow)
{
    auto window = makeWindow();
    runSamples = true;
    ASSERT_EQ(window->startUp(), StartUp::Running);
    ProcessEventsFor(500);
    EXPECT_EQ(samplesOffered, 1);
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_TRUE(triggers.played.empty()); // its window is not there yet
    EXPECT_TRUE(window->document().holds().held());
    const platform::WindowId target = windows.addWindow("Tavrik demo.txt - Editor");
    ProcessEventsFor(300);
    EXPECT_EQ(windows.foregroundWindow(), target);
    EXPECT_EQ(triggers.played, std::vector<size_t>{0});
    EXPECT_FALSE(window->document().holds().held());
}

TEST_F(TavrikDlgTest, WithoutAProgramForTextTheSampleOfferSaysSoAndPlaysNothing)
{
    launcher.defaultProgramResult = platform::LaunchCode::NoAssociation;
    auto window = makeWindow();
    runSamples = true;
    ASSERT_EQ(window->startUp(), StartUp::Running);
    ProcessEventsFor(500);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.starts_with("Your desktop has no program for plain-text files"));
    EXPECT_TRUE(triggers.played.empty());
}

// What a keyboard user sees as the chosen row is the one the commands act on.
TEST_F(TavrikDlgTest, TheRowTheListFocusesIsSelectedAndEnterRunsIt)
{
    auto window = makeWindow();
    ASSERT_EQ(window->startUp(), StartUp::Running);
    QTreeView *list = tree(*window);
    window->activateWindow();
    ProcessEventsFor(300);
    ASSERT_TRUE(list->hasFocus());
    ASSERT_TRUE(list->currentIndex().isValid());
    const QModelIndexList chosen = list->selectionModel()->selectedRows();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.front().row(), list->currentIndex().row());
    auto *run = widgets::FindById<QPushButton>(*window, Id::Run);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isEnabled());

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &down);
    EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(triggers.played, (std::vector<size_t>{1}));

    // Enter on a button that has the focus presses it.
    window->show();
    window->activateWindow();
    ProcessEventsFor(100);
    run->setFocus(Qt::TabFocusReason);
    ProcessEventsFor(100);
    ASSERT_TRUE(run->hasFocus());
    ASSERT_TRUE(run->isEnabled());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(run, &press);
    EXPECT_EQ(triggers.played, (std::vector<size_t>{1, 1}));
}

// The list asks the document for what it draws: a huge file makes no object per row, and
// the last row can be chosen and run from the keyboard at once.
TEST_F(TavrikDlgTest, AHundredThousandRowsAreShownWithoutAnItemPerRow)
{
    constexpr int kRows = 100000;
    macros::MacroList many;
    for (int index = 0; index < kRows; ++index) {
        auto row = std::make_unique<macros::MacroRow>();
        row->record->trigger = "Ctrl + Alt + " + std::to_string(index);
        row->record->programs = std::make_unique<std::vector<macros::CCmd>>(1, macros::CCmd{"xterm", "", 1});
        row->description = "Program " + std::to_string(index);
        row->typeText = "Program";
        row->date = "May 05, 2026";
        many.append(std::move(row));
    }
    const fs::path huge = folder / "huge.tvx";
    ASSERT_TRUE(macros::SaveMacroFile(many, huge.string()));
    model::CommandLine line;
    line.fileName = huge.string();
    auto window = makeWindow(line);
    ASSERT_EQ(window->startUp(), StartUp::Running);
    QTreeView *list = tree(*window);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(qobject_cast<QTreeWidget *>(list), nullptr);
    ASSERT_EQ(list->model()->rowCount(), kRows);
    EXPECT_EQ(list->model()->index(kRows - 1, 2).data(), "Program 99999");
    window->activateWindow();
    list->setFocus();
    ProcessEventsFor(100);

    QElapsedTimer clock;
    clock.start();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(list, &end);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    ProcessEventsFor(50);
    EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), kRows - 1);
    EXPECT_EQ(triggers.played, std::vector<size_t>{kRows - 1});
    EXPECT_LT(clock.elapsed(), 2000);

    // Only the first rows are measured for the column widths, and the row a command
    // changed: a long trigger far down widens its column once that row is disabled.
    const std::string longTrigger(120, 'W');
    window->document().list().row(kRows - 1).record->trigger = longTrigger;
    window->show();
    ProcessEventsFor(50);
    list->setFocus();
    ProcessEventsFor(50);
    auto *disable = widgets::FindById<QPushButton>(*window, Id::Disable);
    ASSERT_NE(disable, nullptr);
    ASSERT_TRUE(disable->isEnabled());
    disable->click();
    EXPECT_TRUE(macros::IsDisabled(window->document().list().row(kRows - 1).state));
    EXPECT_GE(list->columnWidth(0), QFontMetrics(list->font()).horizontalAdvance(QString::fromStdString(longTrigger)));
}

TEST_F(TavrikDlgTest, SecondInstanceHandsItsFileOverAndEnds)
{
    platform::posix::SingleInstance first((folder / "run").string());
    ASSERT_EQ(first.check(), platform::posix::InstanceState::First);
    const fs::path other = folder / "other.tvx";
    fs::copy_file(folder / "program" / "Sample Macros.tvx", other);
    model::CommandLine line;
    line.fileName = other.string();
    auto window = makeWindow(line);
    EXPECT_EQ(window->startUp(), StartUp::HandedOver);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(first.takeHandOver(), other.string());
}

TEST_F(TavrikDlgTest, CloseBoxHidesIntoHotKeyModeAndExitSavesEverything)
{
    const fs::path mine = folder / "mine.tvx";
    fs::copy_file(folder / "program" / "Sample Macros.tvx", mine);
    model::CommandLine line;
    line.fileName = mine.string();
    auto window = makeWindow(line);
    ASSERT_EQ(window->startUp(), StartUp::Running);
    ProcessEventsFor(50);
    window->close();
    ProcessEventsFor(50);
    // Without a system tray (as here) the window is minimised instead of hidden.
    EXPECT_TRUE(!window->isVisible() || window->isMinimized());
    EXPECT_TRUE(window->document().commands().inHotKeyMode());
    EXPECT_EQ(triggers.armed, 1);

    window->document().settings().securePassword = "kept safe";
    window->document().commands().toggleMacro(0);
    window->exitProgram();
    EXPECT_EQ(triggers.disarmed, 1);
    EXPECT_EQ(preferences.values.at("Last File Name").bytes, mine.string());
    EXPECT_EQ(preferences.values.at("Path").bytes, "/opt/tavrik/tavrik");
    EXPECT_EQ(preferences.values.at("Secure Password").bytes, "sealed:kept safe");
    macros::MacroList back;
    ASSERT_TRUE(macros::LoadMacroFile(back, mine.string(), "").ok());
    ASSERT_EQ(back.size(), 6u);
    EXPECT_EQ(back.row(0).state, macros::MacroState::Disabled); // the change made before Exit
}

TEST_F(TavrikDlgTest, CommandLineRunFindsTheMacroOrSaysItCannot)
{
    model::CommandLine line;
    line.runTrigger = "Ctrl + Alt + X";
    auto window = makeWindow(line);
    ASSERT_EQ(window->startUp(), StartUp::Running);
    ProcessEventsFor(400);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(triggers.played, std::vector<size_t>{3});
    EXPECT_TRUE(window->document().commands().closeAfterRun());
    EXPECT_TRUE(intro.shown.empty());
    EXPECT_FALSE(fs::exists(folder / "run" / "Tavrik is Running")); // no single-instance check

    // Nothing to play is told by a notification (a run has no window, and its user is
    // busy elsewhere), or without the service in an error box; a file that could not be
    // read is named.
    const std::string gone = (folder / "gone.tvx").string();
    const struct {
        std::optional<std::string> file;
        bool service;
        std::string text;
    } cases[] = {
        {std::nullopt, true, "Unable to locate the hotkey (Ctrl + F12)"},
        {std::nullopt, false, "Unable to locate the hotkey (Ctrl + F12)"},
        {gone, true,
            "Tavrik could not play the macro \"Ctrl + F12\": its macro file \"" + gone + "\" could not be read."},
        {gone, false,
            "Tavrik could not play the macro \"Ctrl + F12\": its macro file \"" + gone + "\" could not be read."},
    };
    for (const auto &c : cases) {
        boxes.shown.clear();
        notifications.shown.clear();
        notifications.answers = c.service;
        line.runTrigger = "Ctrl + F12";
        line.fileName = c.file;
        auto missing = makeWindow(line);
        ASSERT_EQ(missing->startUp(), StartUp::Running);
        ProcessEventsFor(400);
        EXPECT_EQ(notifications.shown, std::vector<std::string>{c.text}) << c.service;
        if (c.service) {
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.text);
    }
}

TEST_F(TavrikDlgTest, ATaskWhoseMacroIsGoneRemovesItselfAndSaysSo)
{
    schedule::testing::FakeScheduler scheduler;
    const std::string gone = (folder / "gone.tvx").string();
    for (const bool serviceAnswers : {true, false}) {
        scheduler.tasks[77] = "tavrik";
        boxes.shown.clear();
        notifications.shown.clear();
        notifications.answers = serviceAnswers;
        model::CommandLine line;
        line.runTrigger = "Ctrl + F12";
        line.fileName = gone;
        line.scheduledTask = 77;
        auto window = makeWindow(line);
        documents.back()->setScheduler(&scheduler);
        ASSERT_EQ(window->startUp(), StartUp::Running);
        ProcessEventsFor(400);
        EXPECT_FALSE(scheduler.taskExists(77));
        const std::string text =
            "The scheduled macro \"Ctrl + F12\" is no longer in \"" + gone + "\".  Its schedule has been removed.";
        EXPECT_EQ(notifications.shown, std::vector<std::string>{text});
        // Without a notification service the error box says it.
        EXPECT_EQ(boxes.shown.size(), serviceAnswers ? 0U : 1U);
        if (!serviceAnswers) {
            EXPECT_EQ(boxes.shown.at(0).text, text);
        }
    }
}

// A hot key refused while the triggers are armed is told without a box, which would take
// the focus from the window a macro is about to play into: by the desktop's notification,
// or without that service in the status line, which keeps it while the window is away
// and counts the macros again once the list changes in the window shown.
TEST_F(TavrikDlgTest, AHotKeyRefusedAtArmingIsToldWithoutABox)
{
    const std::string refused = "Another program already uses this key as its shortcut. (Ctrl + Alt + A)";
    auto window = makeWindow();
    ASSERT_EQ(window->startUp(), StartUp::Running);
    ProcessEventsFor(500);
    auto *status = widgets::FindById<QLabel>(*window, Id::Status);
    ASSERT_NE(status, nullptr);
    boxes.shown.clear();
    triggers.onArm = [&] { window->tellWithoutFocus(refused); };

    notifications.answers = false;
    window->close();
    ProcessEventsFor(50);
    EXPECT_EQ(status->text().toStdString(), refused);
    window->restore();
    ProcessEventsFor(50);
    EXPECT_EQ(status->text().toStdString(), refused);
    triggers.onArm = nullptr;
    window->onDisableAll();
    EXPECT_EQ(status->text().toStdString(), "You have 6 macros");

    notifications.answers = true;
    notifications.shown.clear();
    triggers.onArm = [&] { window->tellWithoutFocus(refused); };
    window->close();
    ProcessEventsFor(50);
    EXPECT_EQ(notifications.shown, std::vector<std::string>{refused});
    EXPECT_NE(status->text().toStdString(), refused);
    EXPECT_TRUE(boxes.shown.empty());
}

// What works on the session is said once after the introduction, and no more once the
// user has asked not to see it again.
TEST_F(TavrikDlgTest, TheSessionNoticeIsShownUntilTheUserDeclinesIt)
{
    sessionNotice = "This is a Wayland session.";
    auto window = makeWindow();
    ASSERT_EQ(window->startUp(), StartUp::Running);
    ProcessEventsFor(300);
    ASSERT_EQ(intro.shown.size(), 2u);
    EXPECT_EQ(intro.shown[1], sessionNotice);
    EXPECT_EQ(profile.values.at("SessionMsg").number, 0);
    window.reset();
    documents.clear();
    instance = std::make_unique<platform::posix::SingleInstance>((folder / "run").string());

    auto again = makeWindow();
    ASSERT_EQ(again->startUp(), StartUp::Running);
    ProcessEventsFor(300);
    EXPECT_EQ(intro.shown.size(), 2u);
}

// Hidden without a tray the window is minimised: the user is told how to bring it back,
// once ever by a notification, or without the service in the status line at each start,
// which keeps the text until the window is back; never twice in one run.
TEST_F(TavrikDlgTest, MinimisedForWantOfATraySaysHowToComeBack)
{
    const std::string hint = "There is no system tray: Tavrik is minimised with its hot keys active. Bring it back "
                             "from the task bar or the window list.";
    const struct {
        bool service;
        bool notified;
        bool inStatusLine;
    } starts[] = {
        {false, false, true}, {true, true, false}, {true, false, false}, // told before
    };
    for (const auto &start : starts) {
        notifications.answers = start.service;
        notifications.shown.clear();
        auto window = makeWindow();
        ASSERT_EQ(window->startUp(), StartUp::Running);
        ProcessEventsFor(300);
        auto *status = widgets::FindById<QLabel>(*window, Id::Status);
        ASSERT_NE(status, nullptr);
        window->close();
        ProcessEventsFor(50);
        const bool notified = start.service && notifications.shown == std::vector<std::string>{hint};
        EXPECT_EQ(notified, start.notified) << start.service;
        EXPECT_EQ(status->text().toStdString() == hint, start.inStatusLine);
        window->restore();
        ProcessEventsFor(50);
        EXPECT_EQ(status->text().toStdString() == hint, start.inStatusLine);
        const size_t before = notifications.shown.size();
        window->close();
        ProcessEventsFor(50);
        EXPECT_EQ(notifications.shown.size(), before) << "told again in the same run";
        EXPECT_TRUE(boxes.shown.empty());
        window.reset();
        documents.clear();
        instance = std::make_unique<platform::posix::SingleInstance>((folder / "run").string());
    }
}

// News that the window would show itself (mail found) is a notification only while the
// window is away.
TEST_F(TavrikDlgTest, NewsForAHiddenWindowIsANotification)
{
    auto window = makeWindow();
    ASSERT_EQ(window->startUp(), StartUp::Running);
    ProcessEventsFor(300);
    notifications.shown.clear();
    window->tellWhileHidden("You have 3 messages");
    EXPECT_TRUE(notifications.shown.empty());
    window->activateHotKeysAndHide();
    ProcessEventsFor(50);
    notifications.shown.clear();
    window->tellWhileHidden("You have 3 messages");
    EXPECT_EQ(notifications.shown, std::vector<std::string>{"You have 3 messages"});
}

QAction *FindAction(QWidget &window, int id)
{
    for (QAction *action : window.findChildren<QAction *>(widgets::IdName(id)))
        return action;
    return nullptr;
}

TEST_F(TavrikDlgTest, TrayMenuOffersEnableAllWhenNoMacroIsEnabled)
{
    const fs::path mine = folder / "mine.tvx";
    fs::copy_file(folder / "program" / "Sample Macros.tvx", mine);
    model::CommandLine line;
    line.fileName = mine.string();
    auto window = makeWindow(line);
    ASSERT_EQ(window->startUp(), StartUp::Running);
    QAction *disableAll = FindAction(*window, Id::DisableAll);
    QAction *restore = FindAction(*window, Id::Restore);
    ASSERT_NE(disableAll, nullptr);
    ASSERT_NE(restore, nullptr);
    auto *trayMenu = qobject_cast<QMenu *>(disableAll->parent());
    ASSERT_NE(trayMenu, nullptr);

    emit trayMenu->aboutToShow();
    EXPECT_EQ(disableAll->text(), "&Disable all macros");
    EXPECT_FALSE(restore->isEnabled()); // the window is shown: hot keys are off

    disableAll->trigger();
    EXPECT_FALSE(window->document().commands().anyMacroEnabled());
    emit trayMenu->aboutToShow();
    EXPECT_EQ(disableAll->text(), "&Enable all macros");
    EXPECT_TRUE(restore->isEnabled()); // disabling all left hot-key mode and entered it again

    // Hiding with every macro disabled enables them all first.
    window->activateHotKeysAndHide();
    EXPECT_TRUE(window->document().commands().anyMacroEnabled());
}

TEST_F(TavrikDlgTest, DesktopCommandsRegisterTheTypeSwitchAutoStartAndMakeShortcuts)
{
    // A build folder: the user gets an entry and a mime package of its own ids.
    fs::copy_file(fs::path(TAVRIK_SAMPLE_MACROS).parent_path() / "tavrik.desktop", folder / "program/tavrik.desktop");
    auto window = makeWindow();
    boxes.answers = {platform::MessageAnswer::Cancel};
    ASSERT_EQ(window->startUp(), StartUp::Running);
    EXPECT_TRUE(fs::exists(folder / "home/data/applications/tavrik-build.desktop"));
    EXPECT_TRUE(fs::exists(folder / "home/data/mime/packages/tavrik-build.xml"));
    EXPECT_FALSE(fs::exists(folder / "home/data/applications/tavrik.desktop"));

    QAction *autoStart = action(*window, Id::AutoStart);
    ASSERT_NE(autoStart, nullptr);
    EXPECT_FALSE(autoStart->isChecked());
    autoStart->trigger();
    EXPECT_TRUE(autoStart->isChecked());
    EXPECT_TRUE(fs::exists(folder / "home/config/autostart/tavrik.desktop"));
    autoStart->trigger();
    EXPECT_FALSE(autoStart->isChecked());
    EXPECT_FALSE(fs::exists(folder / "home/config/autostart/tavrik.desktop"));

    QAction *print = action(*window, Id::Print);
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());

    QAction *shortcut = action(*window, Id::Shortcut);
    ASSERT_NE(shortcut, nullptr);
    tree(*window)->setCurrentIndex(tree(*window)->model()->index(0, 0));
    const macros::MacroRow &row = window->document().commands().list().row(0);
    const fs::path expected = folder / "home/Desktop" / (row.description + "(" + row.record->trigger + ").desktop");
    shortcut->trigger();
    EXPECT_TRUE(fs::exists(expected)) << expected;
}

// A window too narrow for the buttons' names shows their pictures only: Alt and each
// button's letter still presses it (or, for a letter two buttons share, goes to one of
// them, as with the names), the names are in the tool tips and the accessible names.
TEST_F(TavrikDlgTest, ButtonsShowingTheirPicturesOnlyKeepTheirLetters)
{
    auto window = makeWindow();
    ASSERT_EQ(window->startUp(), StartUp::Running);
    window->show();
    window->activateWindow();
    ProcessEventsFor(200);
    QTreeView *list = tree(*window);
    ASSERT_TRUE(list->hasFocus());
    std::map<int, QPushButton *> buttons;
    std::map<int, QString> pressedBy;
    for (const int id : {Id::Add, Id::Edit, Id::Delete, Id::Disable, Id::Run, Id::Schedule, Id::ActivateAndHide}) {
        buttons[id] = widgets::FindById<QPushButton>(*window, id);
        ASSERT_NE(buttons[id], nullptr);
        // Only which button a key presses counts here; the commands are tested above.
        QObject::disconnect(buttons[id], &QPushButton::clicked, window.get(), nullptr);
    }
    struct Case {
        Qt::Key letter;
        int pressed; // 0: none, the focus goes to `focused`
        int focused;
    };
    const Case cases[] = {
        {Qt::Key_D, Id::Add, 0}, {Qt::Key_E, Id::Edit, 0}, {Qt::Key_L, Id::Delete, 0}, {Qt::Key_R, Id::Run, 0},
        {Qt::Key_A, Id::ActivateAndHide, 0}, {Qt::Key_S, 0, Id::Disable}, // "Di&sable" and "&Schedule"
    };
    // Which button the key pressed, or which one it gave the focus to.
    const auto outcome = [&](Qt::Key letter) {
        list->setFocus(Qt::OtherFocusReason);
        ProcessEventsFor(20);
        int clicked = 0;
        std::vector<QMetaObject::Connection> watches;
        for (const auto &[id, button] : buttons)
            watches.push_back(QObject::connect(button, &QPushButton::clicked, [&clicked, id = id] { clicked = id; }));
        QTest::keyClick(window.get(), letter, Qt::AltModifier);
        ProcessEventsUntil([&] { return clicked != 0; }, 400);
        for (const QMetaObject::Connection &watch : watches)
            QObject::disconnect(watch);
        int focused = 0;
        for (const auto &[id, button] : buttons)
            if (button->hasFocus())
                focused = id;
        return std::pair{clicked, clicked != 0 ? 0 : focused};
    };

    window->resize(900, 440);
    ProcessEventsFor(50);
    ASSERT_EQ(buttons[Id::Add]->text(), "A&dd");
    std::map<Qt::Key, std::pair<int, int>> withNames;
    for (const Case &c : cases)
        withNames[c.letter] = outcome(c.letter);

    window->resize(300, 440);
    ProcessEventsFor(50);
    for (const auto &[id, button] : buttons) {
        ASSERT_TRUE(button->text().isEmpty()) << id;
        EXPECT_FALSE(button->accessibleName().isEmpty()) << id;
        EXPECT_TRUE(button->toolTip().startsWith(button->accessibleName())) << button->toolTip().toStdString();
    }
    EXPECT_EQ(buttons[Id::ActivateAndHide]->accessibleName(), "Activate Hot Keys & Hide");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.letter);
        const std::pair<int, int> pictureOnly = outcome(c.letter);
        EXPECT_EQ(pictureOnly, (std::pair{c.pressed, c.focused}));
        EXPECT_EQ(pictureOnly, withNames[c.letter]);
    }
}

} // namespace
} // namespace tavrik::mainwnd
