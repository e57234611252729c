/*
 * Tests the progress dialog against a real load of a 5000-macro file that SetUp writes. One test
 * uses a zero show-after delay and cancels from a queued timer. The other keeps the default delay
 * and expects the load to finish before any dialog appears.
 */
#include "widgets/load_progress_dlg.h"

#include "platform/testing/offscreen_application.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QTimer>

namespace tavrik::widgets {
namespace {

class LoadProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::testing::OffscreenApplication();
        macros::MacroList list;
        // Each macro gets a distinct hot-key trigger and one program command, so the saved file
        // reloads as kMacros rows.
        for (size_t i = 0; i < kMacros; ++i) {
            auto row = std::make_unique<macros::MacroRow>();
            row->record->trigger = "Ctrl + Alt + " + std::to_string(i);
            row->record->triggerType = macros::TriggerType::HotKey;
            row->typeText = "Program";
            row->record->programs =
                std::make_unique<std::vector<macros::CCmd>>(std::vector<macros::CCmd>{{"x-terminal-emulator", "", 1}});
            list.insert(list.size(), std::move(row));
        }
        ASSERT_TRUE(macros::SaveMacroFile(list, file));
    }

    static constexpr size_t kMacros = 5000;
    platform::testing::TemporaryFolder folder{"tavrik-load-progress"};
    std::string file = (folder / "Many.tvx").string();
    model::DocumentHolds holds;
};

TEST_F(LoadProgressDialogTest, CancelStopsTheLoadAndTheHoldEndsWithIt)
{
    macros::MacroList list;
    int steps = 0;
    {
        LoadProgressDialog progress(nullptr, QStringLiteral("Many.tvx"), holds.hold(), 0);
        // The user presses Cancel as soon as the dialog takes events.
        QTimer::singleShot(0, [&progress, &steps] {
            ASSERT_NE(progress.dialog(), nullptr);
            EXPECT_TRUE(progress.dialog()->isVisible());
            EXPECT_EQ(progress.dialog()->windowTitle(), "Tavrik");
            // The value is read before cancelling; the test later expects it above zero, showing
            // that progress was drawn before Cancel.
            steps = progress.dialog()->value();
            progress.dialog()->cancel();
        });
        EXPECT_TRUE(holds.held());
        const macros::LoadResult loaded = macros::LoadMacroFile(list, file, "", {nullptr, &progress});
        EXPECT_EQ(loaded.status, macros::LoadStatus::Cancelled);
        EXPECT_TRUE(macros::LoadFailureText(loaded).empty()); // nothing to tell
        // Fewer than kMacros rows arrive because the load stopped at the cancel, and the rows read
        // before it stay in the list.
        EXPECT_LT(loaded.macrosAdded, kMacros);
        EXPECT_EQ(list.size(), loaded.macrosAdded);
    }
    EXPECT_GT(steps, 0);
    EXPECT_FALSE(holds.held());
}

TEST_F(LoadProgressDialogTest, AShortLoadShowsNothing)
{
    macros::MacroList list;
    LoadProgressDialog progress(nullptr, QStringLiteral("Many.tvx"), holds.hold());
    const macros::LoadResult loaded = macros::LoadMacroFile(list, file, "", {nullptr, &progress});
    EXPECT_TRUE(loaded.ok());
    EXPECT_EQ(list.size(), kMacros);
    // With the default one-second delay the whole load finishes before keepLoading ever creates
    // the dialog.
    EXPECT_EQ(progress.dialog(), nullptr);
}

} // namespace
} // namespace tavrik::widgets
