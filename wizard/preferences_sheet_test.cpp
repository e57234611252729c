/*
 * Drives the preferences sheet and two small dialogs under an offscreen Qt application, finding
 * each control through the numeric id stored as its object name. Every SheetTest builds a fresh
 * sheet over a model::Settings it owns, together with in-memory services: scripted message boxes
 * that record what they show, a note box that always returns true, and an in-memory settings
 * backend. Tests switch tabs before editing, because some values reach the settings only from
 * pages that were shown. They then call accept, reject or the Apply button and check what was
 * stored and which messages appeared.
 */
#include "wizard/color_sample.h"
#include "wizard/preferences_sheet.h"

#include "engine/gui/playback_windows.h"
#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/offscreen_application.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"
#include "widgets/msg_box_dlg.h"
#include "widgets/qt_message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace tavrik::wizard {
namespace {

using platform::testing::ScriptedMessageBoxes;

// Records the text of each note and returns true with the do-not-show-again flag cleared, so notes
// never wait for input.
class NoNotes final : public platform::DoNotShowAgainBox {
public:
    bool show(std::string_view, std::string_view text, bool &doNotShowAgain) override
    {
        shown.emplace_back(text);
        doNotShowAgain = false;
        return true;
    }
    std::vector<std::string> shown;
};

// Sends one key press per character with no key code, so only the text is delivered. Unlike
// setText, this goes through the widget's key handling, the way typing would. No release events
// are sent.
void TypeInto(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}

template <typename Widget>
Widget *Find(QWidget *parent, int id)
{
    // Looks up the id's decimal string. A miss records a failure that names the id, and the
    // function returns null.
    auto *found = parent->findChild<Widget *>(QString::number(id));
    EXPECT_NE(found, nullptr) << id;
    return found;
}

QPushButton *SheetButton(CPreferencesSheet &sheet, QDialogButtonBox::StandardButton which)
{
    // Takes the first QDialogButtonBox found under the sheet.
    return sheet.findChild<QDialogButtonBox *>()->button(which);
}

class SheetTest : public ::testing::Test {
protected:
    SheetTest()
    {
        // The offscreen application has to exist before any widget is built. The email server and
        // stop hot key get known values that later tests compare against.
        platform::testing::OffscreenApplication();
        settings.emailServer = "mail.example.org";
        settings.stopHotKey = "Pause";
    }
    // Passes references to the fixture's members, so anything the sheet shows or saves can be
    // inspected afterwards.
    model::ApplyServices services() { return {list, boxes, notes, profile}; }
    const platform::KeyNames &keys = platform::UsEnglishKeyNames();

    macros::MacroList list;
    ScriptedMessageBoxes boxes;
    NoNotes notes;
    platform::testing::MemorySettingsBackend profile;
    model::Settings settings;
};

TEST_F(SheetTest, OpensOnTheFourPagesFilledFromTheSettings)
{
    // With a playback speed of 0, the test expects slider 1093 at 6 and disabled, with check box
    // 1094 ticked.
    settings.playbackSpeed = 0;
    settings.progressX = 10;
    settings.progressY = 20;
    settings.securePassword = "secret";
    settings.defaultMacroType = 1176;
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    EXPECT_EQ(sheet.windowTitle(), "Preferences");
    QTabWidget *tabs = sheet.tabs();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Macro Type");
    EXPECT_EQ(tabs->tabText(1), "Recording");
    EXPECT_EQ(tabs->tabText(2), "Program");
    EXPECT_EQ(tabs->tabText(3), "Colors");
    EXPECT_TRUE(Find<QRadioButton>(&sheet, 1176)->isChecked());
    EXPECT_EQ(Find<QSlider>(&sheet, 1093)->value(), 6);
    EXPECT_FALSE(Find<QSlider>(&sheet, 1093)->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(&sheet, 1094)->isChecked());
    EXPECT_EQ(Find<QLabel>(&sheet, 1202)->text(), "x=10, y=20");
    EXPECT_EQ(Find<QLineEdit>(&sheet, 1181)->text(), "secret");
    EXPECT_EQ(Find<QLineEdit>(&sheet, 1181)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Find<QLineEdit>(&sheet, 1182)->text(), "secret");
    // The stored password fills both 1181 and 1182. Field 1183 starts empty and disabled, and
    // Apply starts disabled because nothing has changed yet.
    EXPECT_TRUE(Find<QLineEdit>(&sheet, 1183)->text().isEmpty());
    EXPECT_FALSE(Find<QLineEdit>(&sheet, 1183)->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(&sheet, 1255)->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(SheetButton(sheet, QDialogButtonBox::Apply)->isEnabled());
}

TEST_F(SheetTest, ChangingThePasswordAsksForTheOldOneAndFailuresKeepTheSheetOpen)
{
    settings.securePassword = "secret";
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    sheet.tabs()->setCurrentIndex(2);
    auto *newPassword = Find<QLineEdit>(&sheet, 1181);
    auto *again = Find<QLineEdit>(&sheet, 1182);
    auto *old = Find<QLineEdit>(&sheet, 1183);
    newPassword->clear();
    again->clear();
    TypeInto(newPassword, "next");
    TypeInto(again, "next");
    // Typing the same text into both new-password fields enables the old-password field and Apply.
    EXPECT_TRUE(old->isEnabled());
    QPushButton *apply = SheetButton(sheet, QDialogButtonBox::Apply);
    EXPECT_TRUE(apply->isEnabled());

    // With the old field left empty, Apply shows one error, leaves the stored password alone and
    // stays enabled.
    apply->click();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, "The old password you typed is not the valid old password.");
    EXPECT_EQ(settings.securePassword, "secret");
    EXPECT_TRUE(apply->isEnabled());

    // With the right old password typed, Apply stores the new password without another message and
    // disables itself.
    TypeInto(old, "secret");
    apply->click();
    EXPECT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(settings.securePassword, "next");
    EXPECT_FALSE(apply->isEnabled());
}

TEST_F(SheetTest, OkStoresHotKeysOnlyFromAShownProgramPageAndTheSpeedFromTheRecordingPage)
{
    {
        // This sheet is accepted without switching tabs: the typed F9 is dropped, and the speed
        // stays at 5 even though box 1094 was ticked.
        CPreferencesSheet sheet(nullptr, settings, services(), keys);
        Find<QLineEdit>(&sheet, 1006)->setText(QStringLiteral("F9"));
        Find<QCheckBox>(&sheet, 1094)->setChecked(true);
        sheet.accept();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
        EXPECT_EQ(settings.stopHotKey, "Pause");
        EXPECT_EQ(settings.playbackSpeed, 5);
    }
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    // Showing tabs 1 and 2 first lets the same edits be stored, as hot key F9 and speed 0.
    sheet.tabs()->setCurrentIndex(1);
    sheet.tabs()->setCurrentIndex(2);
    Find<QLineEdit>(&sheet, 1006)->setText(QStringLiteral("F9"));
    Find<QCheckBox>(&sheet, 1094)->setChecked(true);
    sheet.accept();
    EXPECT_TRUE(sheet.settingsChanged());
    EXPECT_EQ(settings.stopHotKey, "F9");
    EXPECT_EQ(settings.playbackSpeed, 0);
}

TEST_F(SheetTest, RepeatForTimeWithoutTimeKeepsTheSheetOpen)
{
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    sheet.tabs()->setCurrentIndex(1);
    // Clicking radio 1207 disables 1058 and enables 1208. Accepting with nothing entered shows one
    // message, leaves the dialog unaccepted and keeps repeatType at Count.
    Find<QRadioButton>(&sheet, 1207)->click();
    EXPECT_FALSE(Find<QLineEdit>(&sheet, 1058)->isEnabled());
    EXPECT_TRUE(Find<QWidget>(&sheet, 1208)->isEnabled());
    EXPECT_TRUE(SheetButton(sheet, QDialogButtonBox::Apply)->isEnabled());
    sheet.accept();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(settings.repeatType, macros::RepeatType::Count);
    EXPECT_FALSE(sheet.settingsChanged());
}

TEST_F(SheetTest, ColourButtonsResetAndBoldRecolourTheSample)
{
    std::vector<QColor> offered;
    CPreferencesSheet sheet(nullptr, settings, services(), keys, [&offered](QWidget *, QColor initial) {
        offered.push_back(initial);
        return std::optional<QColor>(QColor(255, 0, 0));
    });
    sheet.tabs()->setCurrentIndex(3);
    CColorPage *page = sheet.colorPage();
    QTextEdit *sample = page->sample();
    EXPECT_EQ(sample->toPlainText(), kColorSampleText);
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // goes one position past the character being checked.
    const auto formatAt = [sample](int position) {
        QTextCursor cursor(sample->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    // "<Comment...>" starts at 0, "h" is plain text, "<Sound:Beep>" an event.
    const QString text = sample->toPlainText();
    // Adding 1 moves from the '>' onto the 'h' that sits between two tags.
    const int plain = static_cast<int>(text.indexOf(QStringLiteral(">h<"))) + 1;
    const int shift = static_cast<int>(text.indexOf(QStringLiteral("<Shift Down>")));
    const int sound = static_cast<int>(text.indexOf(QStringLiteral("<Sound")));
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(0, 96, 40));
    EXPECT_EQ(formatAt(shift).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(formatAt(sound).foreground().color(), QColor(128, 0, 128));
    EXPECT_EQ(formatAt(plain).foreground().color(), QColor(0, 0, 0));

    // Button 1247 hands the current comment colour, (0, 96, 40), to the injected picker, which
    // answers red.
    Find<QPushButton>(page, 1247)->click();
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_EQ(offered[0], QColor(0, 96, 40));
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(255, 0, 0));
    Find<QCheckBox>(page, 1250)->click();
    EXPECT_EQ(formatAt(sound).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(0).fontWeight(), QFont::Bold);
    EXPECT_TRUE(SheetButton(sheet, QDialogButtonBox::Apply)->isEnabled());

    sheet.accept();
    // Colours are stored with red in the low byte: red (255, 0, 0) becomes 0x0000ff, and the reset
    // colour (0, 96, 40) becomes 0x286000, since 40 is 0x28 and 96 is 0x60.
    EXPECT_EQ(settings.commentColor, 0x0000ffU);
    EXPECT_EQ(settings.eventBold, 1);

    // A second sheet starts from the stored red and bold settings. Its reset button restores the
    // default colour and clears bold.
    CPreferencesSheet again(nullptr, settings, services(), keys);
    again.tabs()->setCurrentIndex(3);
    again.findChild<QPushButton *>(QStringLiteral("reset"))->click();
    EXPECT_FALSE(Find<QCheckBox>(again.colorPage(), 1250)->isChecked());
    again.accept();
    EXPECT_EQ(settings.commentColor, 0x286000U);
    EXPECT_EQ(settings.eventBold, 0);
}

TEST_F(SheetTest, ProgressPositionIsPickedThenTakenFromTheMovedStandIn)
{
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    sheet.tabs()->setCurrentIndex(1);
    CRecordingPage *page = sheet.recordingPage();
    auto *button = Find<QPushButton>(page, 1084);
    // The first click disables the button and shows one instruction. placeProgressWindow then
    // takes (100, 200) as the picked point and brings up the window returned by standIn().
    button->click();
    EXPECT_FALSE(button->isEnabled());
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text,
        "Click the location on the screen where you want the Playback Progress window to "
        "appear when you are playing your macros.");
    page->placeProgressWindow(QPoint(100, 200));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(Find<QLabel>(page, 1202)->text(), "x=100, y=200");
    EXPECT_EQ(button->text(), "&I like where the Progress window is");
    EXPECT_TRUE(button->font().bold());
    ASSERT_NE(page->standIn(), nullptr);
    EXPECT_TRUE(page->standIn()->isVisible());
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[1].text,
        "Move the progress window to where you want it.  Then click 'I like where the Progress window is'.");

    // After the window is moved to (300, 310), the second click takes its position, removes the
    // window and restores the button's text and plain font.
    page->standIn()->move(300, 310);
    button->click();
    EXPECT_EQ(page->standIn(), nullptr);
    EXPECT_EQ(Find<QLabel>(page, 1202)->text(), "x=300, y=310");
    EXPECT_EQ(button->text(), "&Change Progress Window Position");
    EXPECT_FALSE(button->font().bold());
    sheet.accept();
    EXPECT_EQ(settings.progressX, 300);
    EXPECT_EQ(settings.progressY, 310);
}

TEST_F(SheetTest, CancelLeavesTheSettingsAsTheyWere)
{
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    sheet.tabs()->setCurrentIndex(2);
    Find<QLineEdit>(&sheet, 1240)->setText(QStringLiteral("other.example.org"));
    // reject drops the typed server, so the fixture keeps its own value.
    sheet.reject();
    EXPECT_EQ(settings.emailServer, "mail.example.org");
}

// Answers the next modal dialog from the event loop: ticks its check box and presses OK.
void AnswerNextDialog(bool tick)
{
    // A zero-delay timer fires once the dialog's own event loop is running, so the call made after
    // this one can block in exec while the lambda answers it.
    QTimer::singleShot(0, [tick] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The box is found by object name "1104" and is ticked only when tick is true.
        if (auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("1104")); box != nullptr && tick)
            box->setChecked(true);
        dialog->accept();
    });
}

TEST(MsgBoxDlgTest, ShowsTheMessageInBoldAndRemembersTheTickedBox)
{
    platform::testing::OffscreenApplication();
    widgets::CMsgBoxDlg dialog(nullptr, QStringLiteral("hello"));
    EXPECT_EQ(dialog.windowTitle(), "Tavrik");
    EXPECT_TRUE(Find<QLabel>(&dialog, 1105)->font().bold());
    EXPECT_EQ(Find<QCheckBox>(&dialog, 1104)->text(), "&Do not show me this message again.");

    platform::testing::MemorySettingsBackend profile;
    widgets::QtMessageBoxes box;
    // Left unticked, the call stores 1 under the key. Ticked, it stores 0, and the third call is
    // expected to return false with no dialog to answer, since none is queued.
    AnswerNextDialog(false);
    EXPECT_TRUE(platform::ShowUnlessSuppressed(box, profile, "StopForever", "Tavrik", "note"));
    EXPECT_EQ(profile.values.at("StopForever").number, 1);
    AnswerNextDialog(true);
    EXPECT_TRUE(platform::ShowUnlessSuppressed(box, profile, "StopForever", "Tavrik", "note"));
    EXPECT_EQ(profile.values.at("StopForever").number, 0);
    EXPECT_FALSE(platform::ShowUnlessSuppressed(box, profile, "StopForever", "Tavrik", "note"));
}

TEST(SampleMacroDlgTest, OffersTheTwoSpecifiedAnswers)
{
    platform::testing::OffscreenApplication();
    widgets::CSampleMacroDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Sample Macros?");
    // The two answers are found by the object names "1" and "2". No rejects the dialog, and Yes
    // accepts it, each checked through result().
    auto *yes = dialog.findChild<QPushButton *>(QStringLiteral("1"));
    auto *no = dialog.findChild<QPushButton *>(QStringLiteral("2"));
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(yes->text(), "&Yes, Show me the sample macros");
    EXPECT_EQ(no->text(), "&No, let me start using Tavrik now");
    no->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    yes->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace tavrik::wizard
