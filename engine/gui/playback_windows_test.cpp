/*
 * Tests the three playback windows on an offscreen Qt application. The tests check the progress
 * window's flags, texts and clamping, the pause window's placement and default message, and the
 * data dialog's growth, file appending and refusal of empty data. ScriptedMessageBoxes records
 * boxes instead of showing them, so the error box can be checked.
 */
#include "playback_windows.h"

#include "platform/testing/offscreen_application.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"
#include "playback_window_ids.h"
#include "widgets/control_ids.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tavrik::engine::gui {
namespace {

class PlaybackWindowsTest : public ::testing::Test {
protected:
    // Runs before each test body, so the offscreen application is in place before any widget is
    // made.
    PlaybackWindowsTest() { platform::testing::OffscreenApplication(); }
    platform::testing::ScriptedMessageBoxes boxes;
};

TEST_F(PlaybackWindowsTest, TheProgressWindowShowsItsTextsOnTopWithoutTakingTheFocus)
{
    CMacroProgressDlg window(nullptr, 0, 0);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Tavrik Progress");
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
    window.setRepeatText("1 of 3");
    window.setMouseText("x=10 y=20");
    // 140 is out of range and must read back as 100.
    window.setPercent(140);
    EXPECT_EQ(window.repeatText(), "1 of 3");
    EXPECT_EQ(window.mouseText(), "x=10 y=20");
    EXPECT_EQ(window.percent(), 100);
}

TEST_F(PlaybackWindowsTest, ThePauseWindowShowsItsMessageAtItsCorner)
{
    CPauseDlg pause(nullptr, 100, 200, "Check the form");
    // A zero-delay timer fires only once exec() has started its event loop, so the position is
    // checked while the dialog is showing, and accept then ends exec().
    QTimer::singleShot(0, &pause, [&pause] {
        EXPECT_EQ(pause.pos(), QPoint(100, 200));
        pause.accept();
    });
    EXPECT_EQ(pause.exec(), QDialog::Accepted);
    EXPECT_EQ(widgets::FindById<QLabel>(pause, Id::Pause::Message)->text(), "Check the form");
    EXPECT_EQ(pause.windowTitle(), "Tavrik Pause");
    // An empty message must give the default text.
    CPauseDlg plain(nullptr, 0, 0, "");
    EXPECT_EQ(widgets::FindById<QLabel>(plain, Id::Pause::Message)->text(), "Your macro is pausing.");
}

TEST_F(PlaybackWindowsTest, TheDataDialogGrowsWithItsLinesAndAppendsAFile)
{
    CEnterDataDlg dialog(nullptr, "Your name", boxes);
    dialog.show();
    auto *field = widgets::FindById<QPlainTextEdit>(dialog, Id::EnterData::Field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(widgets::FindById<QLabel>(dialog, Id::EnterData::Label)->text(), "Your name");
    const int height = field->height();
    // Three lines instead of one must grow the field, because show() has already set the line
    // step.
    field->setPlainText("one\ntwo\nthree");
    EXPECT_GT(field->height(), height);

    // The field is not empty, so accept closes the dialog with Accepted.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const platform::testing::TemporaryFolder folder("tavrik-enter-data");
    const std::string path = (folder / "data.txt").string();
    // There is no trailing newline, and appendFile adds no separator, so the file text joins
    // straight onto "three".
    std::ofstream(path) << "four\nfive";
    EXPECT_TRUE(dialog.appendFile(QString::fromStdString(path)));
    EXPECT_EQ(dialog.data(), "one\ntwo\nthreefour\nfive");
}

TEST_F(PlaybackWindowsTest, TheDataDialogAsksForDataWhenItIsEmpty)
{
    CEnterDataDlg dialog(nullptr, "Label", boxes);
    dialog.show();
    // The result is preset to Rejected, so an unchanged result shows that accept refused to close.
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The caption comes from the product error box helper, not from the dialog.
    EXPECT_EQ(boxes.shown[0].caption, "Tavrik");
    EXPECT_EQ(boxes.shown[0].text, "Please enter some data");
    EXPECT_EQ(boxes.shown[0].icon, platform::MessageIcon::Error);
}

} // namespace
} // namespace tavrik::engine::gui
