/*
 * Tests the Preferences sheet off screen against in-memory settings and scripted message boxes.
 * Each test builds a sheet over the fixture's settings and drives its controls, found by
 * identifier. It then checks the widgets, the message boxes shown and the settings after OK, Apply
 * or Cancel. Tests switch tabs with setCurrentIndex before editing wherever the apply procedure
 * takes values only from shown pages.
 */
#include "preferences/color_sample.h"
#include "preferences/preferences_ids.h"
#include "preferences/preferences_sheet.h"

#include "engine/gui/playback_windows.h"
#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/offscreen_application.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"
#include "widgets/control_ids.h"
#include "widgets/macro_type_buttons.h"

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
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tavrik::preferences {
namespace {

using platform::testing::ScriptedMessageBoxes;

// Answers every do-not-show-again note as accepted without ticking the box, and records each text
// so a test could check it.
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

// Sends one key press per character, carrying it as text, so the edit emits textEdited as real
// typing does. setText would not emit it, and the password fields react only to textEdited.
void TypeInto(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}

// Records a non-fatal failure naming the identifier when nothing is found, and returns null;
// callers that go on to use the widget assert first where it matters.
template <typename Widget>
Widget *Find(const QObject *parent, int id)
{
    auto *found = widgets::FindById<Widget>(*parent, id);
    EXPECT_NE(found, nullptr) << id;
    return found;
}

QPushButton *SheetButton(CPreferencesSheet &sheet, QDialogButtonBox::StandardButton which)
{
    return sheet.findChild<QDialogButtonBox *>()->button(which);
}

class SheetTest : public ::testing::Test {
protected:
    SheetTest()
    {
        // A QApplication must exist before any widget is built.
        platform::testing::OffscreenApplication();
        // Non-default values that the tests later expect to survive Cancel or an unshown page.
        settings.emailServer = "mail.example.org";
        settings.stopHotKey = "Pause";
    }
    // Hands the fixture's own objects to the sheet, so a test can read boxes.shown and settings
    // after the sheet acts.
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
    // Speed 0 means recorded speed: the page is expected to open with Recorded Speed checked and
    // the slider at 6, disabled.
    settings.playbackSpeed = 0;
    settings.progressX = 10;
    settings.progressY = 20;
    settings.securePassword = "secret";
    settings.defaultMacroType = model::MacroTypeButton::Activate;
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    EXPECT_EQ(sheet.windowTitle(), "Preferences");
    QTabWidget *tabs = sheet.tabs();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Macro Type");
    EXPECT_EQ(tabs->tabText(1), "Recording");
    EXPECT_EQ(tabs->tabText(2), "Program");
    EXPECT_EQ(tabs->tabText(3), "Colors");
    EXPECT_TRUE(Find<QRadioButton>(&sheet, model::MacroTypeButton::Activate)->isChecked());
    EXPECT_EQ(Find<QSlider>(&sheet, Id::Recording::Speed)->value(), 6);
    EXPECT_FALSE(Find<QSlider>(&sheet, Id::Recording::Speed)->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(&sheet, Id::Recording::RecordedSpeed)->isChecked());
    EXPECT_EQ(Find<QLabel>(&sheet, Id::Recording::Position)->text(), "x=10, y=20");
    EXPECT_EQ(Find<QLineEdit>(&sheet, Id::Program::NewPassword)->text(), "secret");
    EXPECT_EQ(Find<QLineEdit>(&sheet, Id::Program::NewPassword)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Find<QLineEdit>(&sheet, Id::Program::PasswordAgain)->text(), "secret");
    // The old-password field opens empty and disabled; only typing a new password enables it.
    EXPECT_TRUE(Find<QLineEdit>(&sheet, Id::Program::OldPassword)->text().isEmpty());
    EXPECT_FALSE(Find<QLineEdit>(&sheet, Id::Program::OldPassword)->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(&sheet, Id::Program::MailPassword)->echoMode(), QLineEdit::Password);
    // Filling the pages at construction does not count as an edit.
    EXPECT_FALSE(SheetButton(sheet, QDialogButtonBox::Apply)->isEnabled());
}

TEST_F(SheetTest, TheMacroTypePageExplainsEachTypeAsTheWizardDoes)
{
    // The wizard's type page is made of the shared macro type buttons; the page shows
    // each of them with the same caption and explanation.
    QWidget wizardTypes;
    auto *layout = new QVBoxLayout(&wizardTypes);
    // Builds the wizard's four type buttons on a separate widget, to compare their captions and
    // explanation labels with the page's.
    const auto expected = widgets::AddMacroTypeButtons(*layout, wizardTypes);
    ASSERT_EQ(expected.size(), 4U);
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    QWidget *page = sheet.tabs()->widget(0);
    QStringList explanations;
    // Collects every label on the page, so each wizard explanation can be looked up wherever the
    // page places it.
    for (const QLabel *label : page->findChildren<QLabel *>())
        explanations << label->text();
    for (const auto &[id, wizardButton] : expected) {
        SCOPED_TRACE(wizardButton->text().toStdString());
        auto *button = Find<QRadioButton>(page, id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), wizardButton->text());
        EXPECT_TRUE(button->font().bold());
    }
    for (const QLabel *label : wizardTypes.findChildren<QLabel *>())
        EXPECT_TRUE(explanations.contains(label->text())) << label->text().toStdString();
}

TEST_F(SheetTest, CtrlTabOpensTheProgramPageWithTheFocusOnItsTabNotInAHotKeyField)
{
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // Focus starts inside the Macro Type page, so Ctrl+Tab carries it into the next page.
    Find<QRadioButton>(&sheet, model::MacroTypeButton::Recorded)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(sheet.tabs()->currentIndex(), 1);
    ASSERT_TRUE(sheet.tabs()->widget(1)->isAncestorOf(QApplication::focusWidget())) << "into the Recording page";
    // The second Ctrl+Tab reaches Program, whose first field is a hot-key edit; the sheet must
    // park the focus on the tab bar instead.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(sheet.tabs()->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), sheet.tabs()->tabBar()) << "not in the activation hot-key field";
    // Kept to prove below that no key pressed afterwards was taken as a new activation hot key.
    const std::string activation = Find<QLineEdit>(&sheet, Id::Program::ActivationHotKey)->text().toStdString();

    // Tab enters the page at its first field; Ctrl+Tab from there goes on to Colors, and
    // the mnemonic of the stop key's label reaches its field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(&sheet, Id::Program::ActivationHotKey));
    // Alt+T is the mnemonic of the "S&top" label.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(&sheet, Id::Program::StopHotKey));
    // Ctrl+Tab from inside a hot-key field must still switch tabs and must not be recorded; the
    // stop key stays Pause.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet.tabs()->currentIndex(), 3);
    EXPECT_EQ(Find<QLineEdit>(&sheet, Id::Program::ActivationHotKey)->text().toStdString(), activation);
    EXPECT_EQ(Find<QLineEdit>(&sheet, Id::Program::StopHotKey)->text(), "Pause");
}

TEST_F(SheetTest, ChangingThePasswordAsksForTheOldOneAndFailuresKeepTheSheetOpen)
{
    settings.securePassword = "secret";
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    sheet.tabs()->setCurrentIndex(2);
    auto *newPassword = Find<QLineEdit>(&sheet, Id::Program::NewPassword);
    auto *again = Find<QLineEdit>(&sheet, Id::Program::PasswordAgain);
    auto *old = Find<QLineEdit>(&sheet, Id::Program::OldPassword);
    // Clears and then types, so textEdited fires, the old-password field is enabled and Apply
    // lights up.
    newPassword->clear();
    again->clear();
    TypeInto(newPassword, "next");
    TypeInto(again, "next");
    EXPECT_TRUE(old->isEnabled());
    QPushButton *apply = SheetButton(sheet, QDialogButtonBox::Apply);
    EXPECT_TRUE(apply->isEnabled());

    // The old password is still empty, so the first apply fails: one box, the password unchanged,
    // Apply still enabled.
    apply->click();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, "The old password you typed is not the valid old password.");
    EXPECT_EQ(settings.securePassword, "secret");
    EXPECT_TRUE(apply->isEnabled());

    // Typing into the old-password field does not reach passwordTyped, so the text survives until
    // the second apply, which succeeds.
    TypeInto(old, "secret");
    apply->click();
    EXPECT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(settings.securePassword, "next");
    EXPECT_FALSE(apply->isEnabled());
}

TEST_F(SheetTest, OkStoresHotKeysOnlyFromAShownProgramPageAndTheSpeedFromTheRecordingPage)
{
    {
        // Neither Recording nor Program is ever shown in this sheet, so OK keeps the stop key at
        // Pause and the speed at 5 despite the edits.
        CPreferencesSheet sheet(nullptr, settings, services(), keys);
        Find<QLineEdit>(&sheet, Id::Program::StopHotKey)->setText(QStringLiteral("F9"));
        Find<QCheckBox>(&sheet, Id::Recording::RecordedSpeed)->setChecked(true);
        sheet.accept();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
        EXPECT_EQ(settings.stopHotKey, "Pause");
        EXPECT_EQ(settings.playbackSpeed, 5);
    }
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    // Showing Recording and then Program marks both as shown. OK then stores F9, and speed 0 for
    // Recorded Speed.
    sheet.tabs()->setCurrentIndex(1);
    sheet.tabs()->setCurrentIndex(2);
    Find<QLineEdit>(&sheet, Id::Program::StopHotKey)->setText(QStringLiteral("F9"));
    Find<QCheckBox>(&sheet, Id::Recording::RecordedSpeed)->setChecked(true);
    sheet.accept();
    EXPECT_TRUE(sheet.settingsChanged());
    EXPECT_EQ(settings.stopHotKey, "F9");
    EXPECT_EQ(settings.playbackSpeed, 0);
}

TEST_F(SheetTest, RepeatForTimeWithoutTimeKeepsTheSheetOpen)
{
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    sheet.tabs()->setCurrentIndex(1);
    // click, not setChecked, so the clicked handler enables the time fields and marks the page
    // changed.
    Find<QRadioButton>(&sheet, macros::RepeatType::ForTime)->click();
    EXPECT_FALSE(Find<QLineEdit>(&sheet, Id::Recording::RepeatCount)->isEnabled());
    EXPECT_TRUE(Find<QWidget>(&sheet, Id::Recording::RepeatHours)->isEnabled());
    EXPECT_TRUE(SheetButton(sheet, QDialogButtonBox::Apply)->isEnabled());
    // All time fields are zero, so the apply procedure shows one box and fails. The sheet stays
    // open and repeatType keeps Count.
    sheet.accept();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(settings.repeatType, macros::RepeatType::Count);
    EXPECT_FALSE(sheet.settingsChanged());
}

TEST_F(SheetTest, ColourButtonsResetAndBoldRecolourTheSample)
{
    std::vector<QColor> offered;
    // The stub chooser records the colour offered and always answers red, so no dialog opens.
    CPreferencesSheet sheet(nullptr, settings, services(), keys, [&offered](QWidget *, QColor initial) {
        offered.push_back(initial);
        return std::optional<QColor>(QColor(255, 0, 0));
    });
    sheet.tabs()->setCurrentIndex(3);
    CColorPage *page = sheet.colorPage();
    QTextEdit *sample = page->sample();
    EXPECT_EQ(sample->toPlainText(), kColorSampleText);
    // A cursor's charFormat is that of the character before it, so the cursor is placed one past
    // the position read.
    const auto formatAt = [sample](int position) {
        QTextCursor cursor(sample->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    // "<Comment...>" starts at 0, "h" is plain text, "<Sound:Beep>" an event.
    const QString text = sample->toPlainText();
    // The +1 steps over '>' so that plain points at the 'h'.
    const int plain = static_cast<int>(text.indexOf(QStringLiteral(">h<"))) + 1;
    const int shift = static_cast<int>(text.indexOf(QStringLiteral("<Shift Down>")));
    const int sound = static_cast<int>(text.indexOf(QStringLiteral("<Sound")));
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(0, 96, 40));
    EXPECT_EQ(formatAt(shift).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(formatAt(sound).foreground().color(), QColor(128, 0, 128));
    EXPECT_EQ(formatAt(plain).foreground().color(), QColor(0, 0, 0));

    // The comment button offers the current comment colour and recolours the sample at once,
    // before any apply.
    Find<QPushButton>(page, Id::Colors::Comments)->click();
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_EQ(offered[0], QColor(0, 96, 40));
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(255, 0, 0));
    Find<QCheckBox>(page, Id::Colors::BoldEvents)->click();
    EXPECT_EQ(formatAt(sound).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(0).fontWeight(), QFont::Bold);
    EXPECT_TRUE(SheetButton(sheet, QDialogButtonBox::Apply)->isEnabled());

    sheet.accept();
    // Red (255,0,0) is stored as 0x0000ff: the setting holds red in the low byte and blue in the
    // high byte.
    EXPECT_EQ(settings.commentColor, 0x0000ffU);
    EXPECT_EQ(settings.eventBold, 1);

    CPreferencesSheet again(nullptr, settings, services(), keys);
    again.tabs()->setCurrentIndex(3);
    // Reset restores the default colours and clears the bold boxes. After OK, the comment colour
    // is back to 0x286000, the stored form of (0,96,40): 40=0x28, 96=0x60, 0.
    again.findChild<QPushButton *>(QStringLiteral("reset"))->click();
    EXPECT_FALSE(Find<QCheckBox>(again.colorPage(), Id::Colors::BoldEvents)->isChecked());
    again.accept();
    EXPECT_EQ(settings.commentColor, 0x286000U);
    EXPECT_EQ(settings.eventBold, 0);
}

TEST_F(SheetTest, ProgressPositionIsPickedThenTakenFromTheMovedStandIn)
{
    CPreferencesSheet sheet(nullptr, settings, services(), keys);
    sheet.tabs()->setCurrentIndex(1);
    CRecordingPage *page = sheet.recordingPage();
    auto *button = Find<QPushButton>(page, Id::Recording::ChangePosition);
    // The first click shows the instruction box, disables the button and starts picking a point.
    button->click();
    EXPECT_FALSE(button->isEnabled());
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text,
        "Click the location on the screen where you want the Playback Progress window to "
        "appear when you are playing your macros.");
    // Calls the pick handler directly, in place of a real screen click under the mouse grab.
    page->placeProgressWindow(QPoint(100, 200));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(Find<QLabel>(page, Id::Recording::Position)->text(), "x=100, y=200");
    EXPECT_EQ(button->text(), "&I like where the Progress window is");
    EXPECT_TRUE(button->font().bold());
    ASSERT_NE(page->standIn(), nullptr);
    EXPECT_TRUE(page->standIn()->isVisible());
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[1].text,
        "Move the progress window to where you want it.  Then click 'I like where the Progress window is'.");

    page->standIn()->move(300, 310);
    button->click();
    EXPECT_EQ(page->standIn(), nullptr);
    EXPECT_EQ(Find<QLabel>(page, Id::Recording::Position)->text(), "x=300, y=310");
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
    Find<QLineEdit>(&sheet, Id::Program::IncomingServer)->setText(QStringLiteral("other.example.org"));
    // Reject drops the working copies; the settings change only through apply.
    sheet.reject();
    EXPECT_EQ(settings.emailServer, "mail.example.org");
}

} // namespace
} // namespace tavrik::preferences
