/*
 * Checks HookLibraries against three folders: one with no libraries, a test folder whose journal
 * library exports only part of the interface, and the program's own folder with the built
 * libraries. Each test loads its own copy.
 */
#include "platform/hook_libraries.h"

#include "contract/event_memory.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace tavrik::platform {
namespace {

TEST(HookLibrariesTest, MissingLibrariesAreNeverCalled)
{
    // The folder does not exist, so neither library loads and each call below must report failure
    // or do nothing.
    HookLibraries libraries("/nonexistent-folder");
    EXPECT_FALSE(libraries.journalLoaded());
    EXPECT_FALSE(libraries.keyboardLoaded());
    // The loader's reason names the library it could not find.
    EXPECT_NE(libraries.journalError().find("libtolk.so"), std::string::npos);
    TkEventList list{};
    const TkMessageSink sink{[](void *, uint32_t, uintptr_t, intptr_t) {}, nullptr};
    EXPECT_FALSE(libraries.installRecordHook(sink, list, true, true, 19));
    EXPECT_FALSE(libraries.installPlaybackHook(sink, list, 0, nullptr));
    EXPECT_FALSE(libraries.installKeyboardHook(sink));
    EXPECT_FALSE(libraries.isKeyboardMsg(TK_WM_KEYDOWN));
    // With nothing loaded, the unhooks and the flush must simply return.
    libraries.unhookRecordHook();
    libraries.unhookPlaybackHook();
    libraries.unhookKeyboardHook();
    libraries.flushEventList(list);
}

TEST(HookLibrariesTest, OnlyTheEntriesALibraryExportsAreUsed)
{
    // The library in this folder exports only some entries, so the answers below differ from the
    // built library's: playback and backend selection report false.
    HookLibraries libraries(std::string(TAVRIK_TESTLIBS_DIR) + "/partial");
    ASSERT_TRUE(libraries.journalLoaded()) << libraries.journalError();
    EXPECT_TRUE(libraries.isKeyboardMsg(TK_WM_KEYDOWN));
    EXPECT_FALSE(libraries.isKeyboardMsg(TK_WM_KEYUP));
    EXPECT_FALSE(libraries.isMouseMsg(TK_WM_MOUSEMOVE));
    TkEventList list{};
    const TkMessageSink sink{[](void *, uint32_t, uintptr_t, intptr_t) {}, nullptr};
    EXPECT_FALSE(libraries.installPlaybackHook(sink, list, 0, nullptr));
    EXPECT_FALSE(libraries.selectInputBackend(TK_INPUT_X11));
}

TEST(HookLibrariesTest, BuiltLibraryKnowsItsInputBackends)
{
    HookLibraries libraries(TAVRIK_PROGRAM_DIR);
    ASSERT_TRUE(libraries.journalLoaded()) << libraries.journalError();
    EXPECT_TRUE(libraries.selectInputBackend(TK_INPUT_WLROOTS));
    // -1 is no backend, so it is refused; a valid backend is still accepted afterwards.
    EXPECT_FALSE(libraries.selectInputBackend(-1));
    EXPECT_TRUE(libraries.selectInputBackend(TK_INPUT_X11));
}

TEST(HookLibrariesTest, BuiltLibraryFreesWhatTheProgramAllocates)
{
    HookLibraries libraries(TAVRIK_PROGRAM_DIR);
    ASSERT_TRUE(libraries.journalLoaded()) << libraries.journalError();
    EXPECT_TRUE(libraries.isKeyboardMsg(TK_WM_SYSKEYUP));
    EXPECT_TRUE(libraries.isMouseMsg(TK_WM_RBUTTONDOWN));
    EXPECT_FALSE(libraries.isMouseMsg(TK_WM_KEYDOWN));
    TkEventList list{};
    // Twenty events, each with a text, all allocated on the program's side through the contract
    // helpers.
    for (int i = 0; i < 20; ++i) {
        tagEVENTMSG *event = contract::allocEvent();
        event->text = contract::duplicateText("owned by the event");
        ASSERT_TRUE(contract::appendToEventList(list, event));
    }
    // The library must free the events and their texts and leave the list empty, with no array
    // left behind.
    libraries.flushEventList(list);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.events, nullptr);
}

} // namespace
} // namespace tavrik::platform
