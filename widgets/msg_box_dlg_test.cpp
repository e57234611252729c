/*
 * Checks CMsgBoxDlg's title, bold message and check box text. It then drives
 * platform::ShowUnlessSuppressed through QtMessageBoxes, queuing AnswerNextDialog before each call
 * that opens a dialog. It also checks CSampleMacroDlg's button labels and the results they give.
 */
#include "widgets/control_ids.h"
#include "widgets/msg_box_dlg.h"
#include "widgets/qt_message_boxes.h"
#include "widgets/widget_ids.h"

#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/offscreen_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tavrik::widgets {
namespace {

// Answers the next modal dialog from the event loop: ticks its check box and presses OK.
void AnswerNextDialog(bool tick)
{
    // The timer runs once the dialog's exec has started its event loop, so activeModalWidget is
    // the box just shown.
    QTimer::singleShot(0, [tick] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // When the box is absent the dialog is still accepted, so a dialog without one does not
        // leave the test waiting.
        if (auto *box = FindById<QCheckBox>(*dialog, Id::MsgBox::DoNotShow); box != nullptr && tick)
            box->setChecked(true);
        dialog->accept();
    });
}

TEST(MsgBoxDlgTest, ShowsTheMessageInBoldAndRemembersTheTickedBox)
{
    platform::testing::OffscreenApplication();
    CMsgBoxDlg dialog(nullptr, QStringLiteral("hello"));
    EXPECT_EQ(dialog.windowTitle(), "Tavrik");
    auto *message = FindById<QLabel>(dialog, Id::MsgBox::Message);
    auto *doNotShow = FindById<QCheckBox>(dialog, Id::MsgBox::DoNotShow);
    ASSERT_NE(message, nullptr);
    ASSERT_NE(doNotShow, nullptr);
    EXPECT_TRUE(message->font().bold());
    EXPECT_EQ(doNotShow->text(), "&Do not show me this message again.");

    platform::testing::MemorySettingsBackend profile;
    QtMessageBoxes box;
    AnswerNextDialog(false);
    EXPECT_TRUE(platform::ShowUnlessSuppressed(box, profile, "StopForever", "Tavrik", "note"));
    // An unticked answer leaves "StopForever" at 1 and a ticked one sets it to 0. After that the
    // third call opens no dialog and returns false, which is why no answer is queued for it.
    EXPECT_EQ(profile.values.at("StopForever").number, 1);
    AnswerNextDialog(true);
    EXPECT_TRUE(platform::ShowUnlessSuppressed(box, profile, "StopForever", "Tavrik", "note"));
    EXPECT_EQ(profile.values.at("StopForever").number, 0);
    EXPECT_FALSE(platform::ShowUnlessSuppressed(box, profile, "StopForever", "Tavrik", "note"));
}

TEST(SampleMacroDlgTest, OffersTheTwoSpecifiedAnswers)
{
    platform::testing::OffscreenApplication();
    CSampleMacroDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Sample Macros?");
    auto *yes = FindById<QPushButton>(dialog, Id::Ok);
    auto *no = FindById<QPushButton>(dialog, Id::Cancel);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(yes->text(), "&Yes, Show me the sample macros");
    EXPECT_EQ(no->text(), "&No, let me start using Tavrik now");
    // Clicking a button of a dialog that is not shown still emits accepted or rejected, setting
    // result() without an event loop.
    no->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    yes->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace tavrik::widgets
