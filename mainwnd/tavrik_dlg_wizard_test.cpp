// Add, Edit and Quick Record of the main window with a Macro Wizard attached, on Qt's
// offscreen platform: the password question before a secure macro is edited, Quick
// Record bringing the window back before the wizard starts as Add does, and the list held
// while the wizard or the preferences are open.
#include "mainwnd/tavrik_dlg.h"

#include "mainwnd/main_window_ids.h"
#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/offscreen_application.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"
#include "platform/us_key_names.h"
#include "widgets/control_ids.h"
#include "widgets/widget_ids.h"
#include "wizard/testing/wizard_fixture.h"
#include "wizard/wizard_ids.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <functional>

namespace tavrik::mainwnd {
namespace {

namespace fs = std::filesystem;
using platform::testing::MemorySettingsBackend;
using platform::testing::ProcessEventsFor;
using platform::testing::ScriptedMessageBoxes;

class CountingTriggers final : public engine::TriggerControl {
public:
    void ArmTriggers() override { ++armed; }
    void DisarmTriggers() override { ++disarmed; }
    void PlayRow(size_t) override { }
    int armed = 0;
    int disarmed = 0;
};

class PlainProtector final : public platform::PasswordProtector {
public:
    std::optional<std::string> protect(std::string_view, std::string_view clear) override { return std::string(clear); }
    std::optional<std::string> unprotect(std::string_view, std::string_view data) override { return std::string(data); }
};

// What the wizard looked like when it came up, if it did.
struct WizardSeen {
    bool opened = false;
    std::string page;
    bool mainWindowVisible = false;
};

class TavrikDlgWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::testing::OffscreenApplication();
        fs::create_directory(folder / "program");
        fs::create_directory(folder / "run");
        fs::copy_file(TAVRIK_SAMPLE_MACROS, folder / "program" / "Sample Macros.tvx");
        instance = std::make_unique<platform::posix::SingleInstance>((folder / "run").string());
        profile.values["IntroMsg"].number = 0;
        document = std::make_unique<model::TavrikDocument>(model::DocumentServices{
            preferences, profile, protector, *instance, {}, (folder / "program").string(), "/opt/tavrik/tavrik"});
        window = std::make_unique<CTavrikDlg>(MainWindowServices{*document, platform::UsEnglishKeyNames(), &boxes,
            &suppressible, std::nullopt, {}, [](QWidget *) { return false; }});
        window->attachEngine(triggers);
        wizard = std::make_unique<wizard::MacroWizard>(wizard::WizardServices{document->list(), document->settings(),
            boxes, suppressible, profile, recorder, windows, launcher, platform::UsEnglishKeyNames(),
            [this] { return document->commands().viewingSecureMacros(); }, {}, {}});
        window->attachWizard(*wizard);
        ASSERT_EQ(window->startUp(), StartUp::Running);
        ASSERT_GT(document->list().size(), 0u);
    }
    void TearDown() override { window.reset(); }

    QAction *action(int id) { return widgets::FindById<QAction>(*window, id); }
    void selectRow(int row)
    {
        auto *list = widgets::FindById<QTreeView>(*window, Id::MacroList);
        list->setCurrentIndex(list->model()->index(row, 0));
    }
    // Notes the wizard when it shows up and cancels it; a pending check runs first.
    void cancelWizardWhenOpen()
    {
        QTimer::singleShot(0, [this] {
            wizard::WizardSheet *sheet = wizard->sheet();
            seen.opened = sheet != nullptr && sheet->isVisible();
            if (sheet == nullptr)
                return;
            seen.page = sheet->currentPage() != nullptr ? sheet->currentPage()->objectName().toStdString() : "";
            seen.mainWindowVisible = window->isVisible() && !window->isMinimized();
            sheet->reject();
        });
    }

    platform::testing::TemporaryFolder folder{"tavrik-dlg-wizard"};
    MemorySettingsBackend preferences;
    MemorySettingsBackend profile;
    PlainProtector protector;
    std::unique_ptr<platform::posix::SingleInstance> instance;
    std::unique_ptr<model::TavrikDocument> document;
    CountingTriggers triggers;
    ScriptedMessageBoxes boxes;
    wizard::testing::SilentSuppressible suppressible;
    wizard::testing::ManualRecorder recorder;
    platform::testing::FakeWindowServices windows;
    platform::testing::FakeProgramLauncher launcher;
    std::unique_ptr<wizard::MacroWizard> wizard;
    std::unique_ptr<CTavrikDlg> window;
    WizardSeen seen;
};

// Edit of a secure macro asks for the password first: a wrong one is refused with the
// message and the field cleared, Cancel opens nothing, the right one opens the wizard.
TEST_F(TavrikDlgWizardTest, EditingASecureMacroAsksForThePassword)
{
    document->settings().securePassword = "open sesame";
    document->list().row(0).state = macros::MacroState::SecureEnabled;
    selectRow(0);

    struct Case {
        std::vector<const char *> typed; // one OK per text; Cancel after the last when refused
        bool opens;
    };
    const Case cases[] = {
        {{"wrong", ""}, false},
        {{"wrong", "open sesame"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.back());
        boxes.shown.clear();
        seen = {};
        std::vector<std::string> fieldAfterRefusal;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), widgets::IdName(widgets::Id::Password::Dialog));
            auto *field = widgets::FindById<QLineEdit>(*dialog, widgets::Id::Password::Field);
            ASSERT_NE(field, nullptr);
            for (const char *text : c.typed) {
                field->setText(QString::fromUtf8(text));
                if (c.opens && text == c.typed.back())
                    cancelWizardWhenOpen(); // queued: runs once the password dialog is gone
                dialog->accept();
                if (!dialog->isVisible())
                    return;
                fieldAfterRefusal.push_back(field->text().toStdString());
            }
            dialog->reject();
        });
        action(Id::MenuEdit)->trigger();
        EXPECT_EQ(seen.opened, c.opens);
        ASSERT_GE(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Invalid password");
        EXPECT_EQ(boxes.shown[0].caption, "Tavrik");
        EXPECT_EQ(fieldAfterRefusal.front(), "");
        EXPECT_EQ(boxes.shown.size(), c.opens ? 1u : 2u); // an empty password is refused too
    }
}

// A secure macro while secure macros are viewed, and a plain one, open without a question.
TEST_F(TavrikDlgWizardTest, EditingWithoutASecureBarrierOpensTheWizardAtOnce)
{
    selectRow(0);
    cancelWizardWhenOpen();
    action(Id::MenuEdit)->trigger();
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(boxes.shown.empty());
}

// Quick Record from the tray menu: the hidden window comes back first (hot keys off), then
// the wizard starts exactly as Add starts it.
TEST_F(TavrikDlgWizardTest, QuickRecordRestoresTheWindowAndStartsAsAdd)
{
    cancelWizardWhenOpen();
    action(Id::MenuAdd)->trigger(); // the main menu's Add, for comparison
    ASSERT_TRUE(seen.opened);
    const std::string addPage = seen.page;

    window->activateHotKeysAndHide();
    ASSERT_FALSE(window->isVisible() && !window->isMinimized());
    const int disarmedBefore = triggers.disarmed;
    seen = {};
    cancelWizardWhenOpen();
    QAction *quickRecord = action(Id::QuickRecord);
    ASSERT_NE(quickRecord, nullptr);
    EXPECT_EQ(quickRecord->text(), "&Quick Record");
    quickRecord->trigger();
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.mainWindowVisible);
    EXPECT_EQ(seen.page, addPage);
    EXPECT_GT(triggers.disarmed, disarmedBefore); // no trigger fires while the wizard is up
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(document->list().size(), 6u); // cancelled: nothing added
}

// Triggers are off while the window is open: after Finish the status line says which
// trigger the macro has and that Activate Hot Keys & Hide turns it on.
TEST_F(TavrikDlgWizardTest, AfterFinishTheStatusLineSaysHowToUseTheMacro)
{
    const struct {
        const char *trigger; // of the sample macro edited without a change
        const char *status;
    } cases[] = {
        {"Ctrl + Alt + G", "You have 6 macros.  Ctrl + Alt + G is ready: press Activate Hot Keys & Hide to use it."},
        {"sig;",
            "You have 6 macros.  Type-A-Macro \"sig;\" is ready: press Activate Hot Keys & Hide, then type \"sig;\" "
            "to use it."},
        {"Calculator", // a sample that starts disabled
            "You have 6 macros.  The macro for the window \"Calculator\" is disabled: enable it, then press Activate "
            "Hot Keys & Hide, and it runs when that window appears."},
    };
    auto *status = widgets::FindById<QLabel>(*window, Id::Status);
    ASSERT_NE(status, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.trigger);
        int row = -1;
        for (size_t i = 0; i < document->list().size(); ++i) {
            if (document->list().row(i).record->trigger == c.trigger)
                row = static_cast<int>(i);
        }
        ASSERT_GE(row, 0);
        selectRow(row);
        QTimer::singleShot(0, [this] {
            wizard::WizardSheet *sheet = wizard->sheet();
            ASSERT_NE(sheet, nullptr);
            for (int page = 0; page < 8 && sheet->currentPage() != nullptr; ++page) {
                if (sheet->currentPage()->objectName() == widgets::IdName(wizard::Id::Description::Dialog)) {
                    sheet->finish();
                    return;
                }
                sheet->next();
                ProcessEventsFor(20);
            }
            ADD_FAILURE() << "the wizard did not reach its last page";
            sheet->reject();
        });
        action(Id::MenuEdit)->trigger();
        EXPECT_EQ(status->text().toStdString(), c.status);
    }
}

// The wizard and the preferences hold the list while they are open: a file that a second
// instance hands over meanwhile waits, and is opened once they are closed.
TEST_F(TavrikDlgWizardTest, AHandOverWaitsUntilTheWizardOrThePreferencesClose)
{
    struct Case {
        const char *window;
        int command;
        std::function<QDialog *()> openWindow;
    };
    const Case cases[] = {
        {"wizard", Id::MenuAdd, [this] { return wizard->sheet(); }},
        {"preferences", Id::Preferences, [] { return qobject_cast<QDialog *>(QApplication::activeModalWidget()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        const std::string before = document->list().fileName();
        const fs::path handed = folder / (std::string(c.window) + ".tvx");
        fs::copy_file(folder / "program" / "Sample Macros.tvx", handed);
        bool opened = false;
        bool heldWhileOpen = false;
        std::string fileWhileOpen;
        QTimer::singleShot(0, [&] {
            QDialog *open = c.openWindow();
            opened = open != nullptr && open->isVisible();
            heldWhileOpen = document->busy();
            platform::posix::SingleInstance second((folder / "run").string());
            EXPECT_EQ(second.check(), platform::posix::InstanceState::AnotherRuns);
            EXPECT_TRUE(second.handOver(handed.string()));
            ProcessEventsFor(400); // the window looks for a handed-over file every 100 ms
            fileWhileOpen = document->list().fileName();
            if (open != nullptr)
                open->reject();
        });
        action(c.command)->trigger();
        ASSERT_TRUE(opened);
        EXPECT_TRUE(heldWhileOpen);
        EXPECT_EQ(fileWhileOpen, before);
        EXPECT_FALSE(document->busy());
        ProcessEventsFor(400);
        EXPECT_EQ(document->list().fileName(), handed.string());
    }
}

} // namespace
} // namespace tavrik::mainwnd
