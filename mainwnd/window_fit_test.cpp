// Every window of the program on a small screen, on Qt's offscreen platform: the test runs
// once per screen and language (a configured screen size and scale factor, and LANGUAGE,
// given by its CMake entry), with the translations the program loads. Each window opens no
// larger than the screen leaves room for beside a title bar, can be made that small, shows
// its dialog buttons whole and on the screen, and gives every text the room it needs;
// pages that switch (the Preferences' tabs, the wizard's pages) are looked at one by one.
// With TAVRIK_SCREENSHOT_DIR set, each window is also left there as a picture
// (<language>-<screen>-<window>.png).
#include "mainwnd/schedule_dialogs.h"
#include "mainwnd/tavrik_dlg.h"

#include "mainwnd/main_window_ids.h"

#include "editor/gui/choice_dlgs.h"
#include "editor/gui/edit_macro_dlg.h"
#include "editor/gui/file_command_dlgs.h"
#include "editor/gui/macro_pick_dlgs.h"
#include "engine/gui/playback_windows.h"
#include "mail/gui/email_list_dlg.h"
#include "platform/posix/qt_translations.h"
#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/offscreen_application.h"
#include "platform/testing/temporary_folder.h"
#include "platform/us_key_names.h"
#include "preferences/preferences_sheet.h"
#include "widgets/control_ids.h"
#include "widgets/input_line_dlg.h"
#include "widgets/load_progress_dlg.h"
#include "widgets/msg_box_dlg.h"
#include "widgets/screen_fit.h"
#include "widgets/small_dialogs.h"
#include "widgets/testing/text_fit_check.h"
#include "wizard/program_list_page.h"
#include "wizard/repeat_dlg.h"
#include "wizard/testing/wizard_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace tavrik::mainwnd {
namespace {

namespace fs = std::filesystem;
using platform::testing::MemorySettingsBackend;

class NoTriggers final : public engine::TriggerControl {
public:
    void ArmTriggers() override { }
    void DisarmTriggers() override { }
    void PlayRow(size_t) override { }
};

class ClearProtector final : public platform::PasswordProtector {
public:
    std::optional<std::string> protect(std::string_view, std::string_view clear) override { return std::string(clear); }
    std::optional<std::string> unprotect(std::string_view, std::string_view data) override { return std::string(data); }
};

QString Describe(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// The buttons a window cannot be used without: those of its dialog button boxes, and the
// ones named by `extra`.
QList<QAbstractButton *> EssentialButtons(const QWidget &window, const QList<QAbstractButton *> &extra)
{
    QList<QAbstractButton *> buttons = extra;
    for (const QDialogButtonBox *box : window.findChildren<QDialogButtonBox *>())
        for (QAbstractButton *button : box->buttons())
            buttons.push_back(button);
    return buttons;
}

// What keeps the shown `window` from being used on its screen; empty when nothing does.
std::string Misfits(const QWidget &window, const QList<QAbstractButton *> &extra = {})
{
    QStringList found;
    const QRect available = window.screen()->availableGeometry();
    const QSize room = available.size() - widgets::kWindowFrameAllowance;
    if (window.width() > room.width() || window.height() > room.height())
        found << QStringLiteral("opens %1 on a screen of %2").arg(Describe(window.geometry()), Describe(available));
    const QSize smallest = window.minimumSize().expandedTo(window.minimumSizeHint());
    if (smallest.width() > room.width() || smallest.height() > room.height())
        found << QStringLiteral("cannot be made smaller than %1x%2").arg(smallest.width()).arg(smallest.height());
    if (!available.contains(window.geometry()))
        found << QStringLiteral("lies outside the screen: %1").arg(Describe(window.geometry()));
    for (const QAbstractButton *button : EssentialButtons(window, extra)) {
        if (!button->isVisibleTo(&window))
            continue;
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!available.contains(onScreen))
            found << QStringLiteral("button %1 off the screen: %2").arg(button->text(), Describe(onScreen));
        else if (button->visibleRegion() != QRegion(button->rect()))
            found << QStringLiteral("button %1 cut off").arg(button->text());
    }
    return found.join(QStringLiteral("; ")).toStdString();
}

// The language of this run, as its CMake entry gives it in LANGUAGE.
QString RunLanguage()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
}

// The program's text `source` of `context` in this run's language; a text that has no
// translation (its source changed since this test copied it) fails in German and French.
QString Translated(const char *context, const char *source)
{
    QString text = QCoreApplication::translate(context, source);
    if (RunLanguage() != QLatin1String("en")) {
        EXPECT_NE(text, QString::fromUtf8(source)) << "no translation: " << source;
    }
    return text;
}

// What of the shown `window` is cut off or overlaps (empty when nothing is), leaving a
// picture of it named `name` in TAVRIK_SCREENSHOT_DIR when that is set.
std::string CutTexts(QWidget &window, const QString &name)
{
    const QString folder = QProcessEnvironment::systemEnvironment().value(QStringLiteral("TAVRIK_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        QString file = QStringLiteral("%1-%2-%3.png")
                           .arg(RunLanguage(), QString::fromUtf8(std::getenv("TAVRIK_TEST_SCREEN")), name);
        file.replace(QLatin1Char(' '), QLatin1Char('-'));
        window.grab().save(QDir(folder).filePath(file));
    }
    return widgets::testing::CutTexts(window).join(QStringLiteral("\n")).toStdString();
}

void ShowAndSettle(QWidget &window)
{
    window.show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class WindowFitTest : public ::testing::Test, protected wizard::testing::WizardFixture {
protected:
    static void SetUpTestSuite()
    {
        platform::testing::OffscreenApplication();
        loadedLanguage = platform::posix::LoadTranslations(
            QStringLiteral(TAVRIK_TRANSLATIONS), QProcessEnvironment::systemEnvironment());
    }

    // The screen this run is for, as its CMake entry configured it (logical pixels).
    static void expectConfiguredScreen()
    {
        const char *expected = std::getenv("TAVRIK_TEST_SCREEN");
        ASSERT_NE(expected, nullptr) << "run through ctest, which configures the screen";
        const QSize size = QGuiApplication::primaryScreen()->size();
        EXPECT_EQ(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), QString::fromUtf8(expected));
        EXPECT_EQ(loadedLanguage.isEmpty() ? QStringLiteral("en") : loadedLanguage, RunLanguage());
    }

    void openMainWindow()
    {
        fs::create_directory(folder / "program");
        fs::create_directory(folder / "run");
        fs::copy_file(TAVRIK_SAMPLE_MACROS, folder / "program" / "Sample Macros.tvx");
        instance = std::make_unique<platform::posix::SingleInstance>((folder / "run").string());
        userProfile.values["IntroMsg"].number = 0;
        document = std::make_unique<model::TavrikDocument>(model::DocumentServices{preferencesStore, userProfile,
            protector, *instance, {}, (folder / "program").string(), "/opt/tavrik/tavrik"});
        window = std::make_unique<CTavrikDlg>(MainWindowServices{*document, platform::UsEnglishKeyNames(), &boxes,
            &suppressible, std::nullopt, {}, [](QWidget *) { return false; }});
        window->attachEngine(triggers);
        ASSERT_EQ(window->startUp(), StartUp::Running);
        ShowAndSettle(*window);
    }

    platform::testing::TemporaryFolder folder{"tavrik-window-fit"};
    MemorySettingsBackend preferencesStore;
    MemorySettingsBackend userProfile;
    ClearProtector protector;
    NoTriggers triggers;
    std::unique_ptr<platform::posix::SingleInstance> instance;
    std::unique_ptr<model::TavrikDocument> document;
    std::unique_ptr<CTavrikDlg> window;
    static inline QString loadedLanguage;
};

TEST_F(WindowFitTest, TheMainWindowFitsWithItsButtonRow)
{
    expectConfiguredScreen();
    openMainWindow();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(Misfits(*window, window->findChildren<QAbstractButton *>()), "");
    EXPECT_EQ(CutTexts(*window, QStringLiteral("main")), "");

    // The status line's longest text wraps onto more lines.
    auto *status = widgets::FindById<QLabel>(*window, Id::Status);
    ASSERT_NE(status, nullptr);
    status->setText(Translated("mainwnd",
        "There is no system tray: Tavrik is minimised with its hot keys active. Bring it back from the task bar or "
        "the window list."));
    window->resize(window->minimumSizeHint().width(), window->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(CutTexts(*window, QStringLiteral("main-narrow")), "");
}

// The menus of the menu bar, the rows' menu and the tray's menu, each shown as a pop-up.
TEST_F(WindowFitTest, EveryMenuOfTheMainWindowFits)
{
    expectConfiguredScreen();
    openMainWindow();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    QList<QMenu *> menus;
    for (QAction *title : window->menuBar()->actions())
        menus.push_back(title->menu());
    for (QMenu *menu : window->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        menus.push_back(menu);
    ASSERT_EQ(menus.size(), 6);
    const QRect available = window->screen()->availableGeometry();
    for (QMenu *menu : menus) {
        const QString name =
            widgets::WithoutMnemonic(menu->title().isEmpty() ? menu->actions().value(0)->text() : menu->title());
        menu->popup(available.topLeft());
        QCoreApplication::processEvents();
        EXPECT_TRUE(available.contains(menu->geometry())) << name.toStdString();
        EXPECT_EQ(CutTexts(*menu, QStringLiteral("menu-") + name), "") << name.toStdString();
        menu->hide();
    }
}

TEST_F(WindowFitTest, TheLoadProgressFitsWithItsCancel)
{
    expectConfiguredScreen();
    openMainWindow();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    widgets::LoadProgressDialog progress(window.get(), QStringLiteral("Sample Macros.tvx"), document->hold(), 0);
    progress.keepLoading(1, 4);
    ASSERT_NE(progress.dialog(), nullptr);
    ShowAndSettle(*progress.dialog());
    EXPECT_EQ(Misfits(*progress.dialog()), "");
    EXPECT_EQ(CutTexts(*progress.dialog(), QStringLiteral("load-progress")), "");
}

TEST_F(WindowFitTest, EveryPreferencesPageFitsWithOkCancelAndApply)
{
    expectConfiguredScreen();
    openMainWindow();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    preferences::CPreferencesSheet preferences(window.get(), document->settings(),
        {document->list(), boxes, suppressible, document->profile()}, platform::UsEnglishKeyNames());
    ShowAndSettle(preferences);
    auto *tabs = preferences.findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        EXPECT_EQ(Misfits(preferences), "") << tabs->tabText(page).toStdString();
        EXPECT_EQ(CutTexts(preferences, QStringLiteral("preferences-%1").arg(page)), "")
            << tabs->tabText(page).toStdString();
    }
}

TEST_F(WindowFitTest, EveryWizardPageFitsWithItsButtons)
{
    expectConfiguredScreen();
    startAdd();
    ShowAndSettle(*sheet);
    const QList<QAbstractButton *> buttons =
        sheet->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(buttons.empty());
    for (wizard::WizardPage *page : sheet->pages()) {
        sheet->setActivePage(page);
        settle();
        EXPECT_EQ(Misfits(*sheet, buttons), "") << page->objectName().toStdString();
        EXPECT_EQ(CutTexts(*sheet, QStringLiteral("wizard-") + page->objectName()), "")
            << page->objectName().toStdString();
    }
}

// The other windows, each as its opener makes it.
TEST_F(WindowFitTest, EveryOtherWindowFitsWithItsButtons)
{
    expectConfiguredScreen();
    platform::testing::ScriptedMessageBoxes quiet;
    editor::gui::DialogServices services{quiet, editor::gui::ChooseFileToOpen};
    const editor::gui::EditorEnvironment environment{
        platform::UsEnglishKeyNames(), services, settings, list, nullptr, {}, {}};
    macros::EventList events;
    const std::vector<editor::gui::PickRow> rows{{"Ctrl + Alt + K", "Greets the team"}, {"qzx", "Signature"}};
    std::tm now{};
    now.tm_year = 126;
    now.tm_mday = 1;

    const std::vector<std::pair<const char *, std::function<std::unique_ptr<QWidget>()>>> others{
        {"macro editor",
            [&] { return std::make_unique<editor::gui::CEditMacroDlg>(nullptr, events, environment, true, true, ""); }},
        {"time delay", [&] { return std::make_unique<editor::gui::CTimeDelayDlg>(nullptr, services); }},
        {"pause", [&] { return std::make_unique<editor::gui::CPauseDataDlg>(nullptr, services); }},
        {"mouse clicks", [&] { return std::make_unique<editor::gui::CMouseClicksDlg>(nullptr, services); }},
        {"date and time", [&] { return std::make_unique<editor::gui::CDateTimeDlg>(nullptr, quiet, now); }},
        {"activate", [&] { return std::make_unique<editor::gui::CActivateDlg>(nullptr, services); }},
        {"sound", [&] { return std::make_unique<editor::gui::CSoundDlg>(nullptr, services); }},
        {"include", [&] { return std::make_unique<editor::gui::CIncludeDlg>(nullptr, services); }},
        {"call library", [&] { return std::make_unique<editor::gui::CDLLDlg>(nullptr, services); }},
        {"file operation", [&] { return std::make_unique<editor::gui::CFileIODlg>(nullptr, services); }},
        {"call macro", [&] { return std::make_unique<editor::gui::CPickMacroDlg>(nullptr, services, rows); }},
        {"reboot",
            [&] { return std::make_unique<editor::gui::CRebootDlg>(nullptr, services, rows, "/home/ann/Macros.tvx"); }},
        {"send email", [&] { return std::make_unique<editor::gui::CEmailDlg>(nullptr, services, ""); }},
        {"repeat",
            [&] {
                return std::make_unique<wizard::CRepeatDlg>(nullptr,
                    wizard::CRepeatDlg::Services{quiet, suppressible, profile, "Pause"}, wizard::RepeatValues{});
            }},
        {"program", [&] { return std::make_unique<wizard::CProgramDlg>(nullptr, quiet, "", macros::CCmd{}); }},
        {"progress", [&] { return std::make_unique<engine::gui::CMacroProgressDlg>(nullptr, 0, 0); }},
        {"pause window",
            [&] { return std::make_unique<engine::gui::CPauseDlg>(nullptr, 0, 0, "Check the form, then go on"); }},
        {"enter data", [&] { return std::make_unique<engine::gui::CEnterDataDlg>(nullptr, "Your name", quiet); }},
        {"email list",
            [&] {
                mail::MailSettings unreachable;
                unreachable.emailServer = "127.0.0.1";
                unreachable.emailPort = "1";
                return std::make_unique<mail::CEmailListDlg>(unreachable, quiet, mail::XdgFolders{});
            }},
        {"schedule",
            [&] {
                return std::make_unique<CScheduleDlg>(nullptr, schedule::TaskSchedule{}, QStringLiteral("Backup"));
            }},
        {"input line",
            [&] {
                return std::make_unique<widgets::CInputLineDlg>(nullptr,
                    Translated("editor", "What kind of data will be typed at this point in the macro?"),
                    Translated("editor", "Enter a label that reminds you of what will be typed at this point"),
                    QString());
            }},
        {"message",
            [&] {
                return std::make_unique<widgets::CMsgBoxDlg>(nullptr,
                    Translated("mainwnd",
                        "%1 is perfect for all of the reptitive tasks you find yourself doing everyday, such as "
                        "playing games, word processing, data and text editing, etc.\n\nJust click the <Add> button "
                        "to begin.\n\nWe hope you enjoy %1.  Please visit our web site at %2")
                        .arg(QStringLiteral("Tavrik"), QStringLiteral("https://tavrik.example")),
                    QStringLiteral("Tavrik"));
            }},
        {"message box",
            [&] {
                // As the program's message boxes make it, with Qt's translated buttons.
                return std::make_unique<QMessageBox>(QMessageBox::Question, Translated("model", "Start Recording"),
                    Translated("model",
                        "Press <Ok> to begin recording.  When you are finished recording your macro press the <%1> "
                        "key on your keyboard.  If you do not want to record a macro now press <Cancel>.")
                        .arg(QStringLiteral("Pause")),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            }},
        {"sample offer", [&] { return std::make_unique<widgets::CSampleMacroDlg>(nullptr); }},
        {"password", [&] { return std::make_unique<widgets::CPasswordDlg>(nullptr, "secret", quiet); }},
        {"new hot key",
            [&] {
                return std::make_unique<widgets::CNewHotKeyDlg>(
                    nullptr, list, quiet, platform::UsEnglishKeyNames(), model::HotKeyRefusal{});
            }},
        {"about", [&] { return std::make_unique<widgets::CAboutDlg>(nullptr); }},
    };
    for (const auto &[name, make] : others) {
        const std::unique_ptr<QWidget> shown = make();
        ShowAndSettle(*shown);
        EXPECT_EQ(Misfits(*shown), "") << name;
        EXPECT_EQ(CutTexts(*shown, QString::fromUtf8(name)), "") << name;
    }
}

// The "Schedule a Macro" question, which its function makes and runs: all four choices
// are buttons the user cannot do without.
TEST_F(WindowFitTest, TheScheduleQuestionFitsWithItsChoices)
{
    expectConfiguredScreen();
    std::string misfits = "not shown";
    QTimer::singleShot(0, [&misfits] {
        for (QWidget *question : QApplication::topLevelWidgets()) {
            if (question->objectName() != widgets::IdName(Id::ScheduleQuestion) || !question->isVisible())
                continue;
            misfits = Misfits(*question, question->findChildren<QAbstractButton *>()) +
                CutTexts(*question, QStringLiteral("schedule-question"));
            question->close();
        }
    });
    const model::ScheduleAction answer = AskScheduleAction(nullptr);
    EXPECT_EQ(misfits, "") << static_cast<int>(answer);
}

// The window's rectangle is kept in device-independent pixels: a rectangle too large for
// this screen opens within it, and is written back as it was read while the user leaves
// the size alone (it fits again at another scale or on a larger screen); a size the user
// gives the window is written back as it is. Last of the tests: Exit ends the event
// loops of the application, and every later one at once.
TEST_F(WindowFitTest, ASavedRectangleOpensWithinTheScreenAndIsKeptUntilTheUserResizes)
{
    expectConfiguredScreen();
    struct Case {
        const char *name = nullptr;
        QSize resizedTo; // empty: left alone
        QSize stored;
    };
    const Case cases[] = {
        {"left alone", {}, {1200, 760}},
        {"resized by the user", {500, 300}, {500, 300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        document.reset();
        instance.reset();
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        preferencesStore.values.clear();
        preferencesStore.values["Playback Speed"] = platform::StoredValue::Number(5);
        for (const auto &[name, value] : std::initializer_list<std::pair<const char *, int32_t>>{
                 {"Left", 10}, {"Top", 10}, {"Right", 1210}, {"Bottom", 770}})
            preferencesStore.values[name] = platform::StoredValue::Number(value);
        openMainWindow();
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        EXPECT_EQ(Misfits(*window), "");
        if (!c.resizedTo.isEmpty()) {
            window->resize(c.resizedTo);
            QCoreApplication::processEvents();
        }
        window->exitProgram();
        const auto stored = [this](const char *name) { return preferencesStore.values.at(name).number; };
        EXPECT_EQ(QSize(stored("Right") - stored("Left"), stored("Bottom") - stored("Top")), c.stored);
    }
}

} // namespace
} // namespace tavrik::mainwnd
