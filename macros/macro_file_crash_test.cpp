// Saving is safe against the program being killed at any moment: the macro file is then
// the old file or the new one, whole, and the temporary file the killed save left is
// removed by the next save.
#include "macros/macro_file.h"

#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrik::macros {
namespace {

namespace fs = std::filesystem;
using platform::testing::ReadFileText;
using platform::testing::TemporaryFolder;

// Enough typed keys that one save takes a while: a kill often lands in the middle.
MacroList ListOfVersion(char version)
{
    MacroList list;
    for (int macro = 0; macro < 20; ++macro) {
        auto row = std::make_unique<MacroRow>();
        row->description = std::string("Macro ") + version + std::to_string(macro);
        row->typeText = RecordedTypeText("");
        row->record->trigger = "Ctrl + Alt + " + std::string(1, static_cast<char>('A' + macro));
        auto &events = *(row->record->eventList = std::make_unique<EventList>());
        for (uint32_t key = 0; key < 2000; ++key)
            events.append(MakeEvent(TK_WM_KEYDOWN, 0x41 + key % 26, static_cast<uint32_t>(version), 10));
        list.append(std::move(row));
    }
    return list;
}

// Saves the two versions by turns until it is killed.
[[noreturn]] void SaveForever(const std::string &path, MacroList &older, MacroList &newer)
{
    for (;;) {
        if (!SaveMacroFile(newer, path) || !SaveMacroFile(older, path))
            ::_exit(2);
    }
}

TEST(MacroFileCrashTest, AKilledSaveLeavesTheOldOrTheNewFileNeverAMix)
{
    TemporaryFolder folder("tavrik-kill-save");
    const std::string path = (folder / "Macros.tvx").string();
    MacroList older = ListOfVersion('o');
    MacroList newer = ListOfVersion('n');
    ASSERT_TRUE(SaveMacroFile(newer, path));
    const std::string newText = ReadFileText(path);
    ASSERT_TRUE(SaveMacroFile(older, path));
    const std::string oldText = ReadFileText(path);
    ASSERT_GT(oldText.size(), 100000U);
    ASSERT_NE(oldText, newText);

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> wait(0, 30000); // microseconds
    int sawOld = 0;
    int sawNew = 0;
    for (int round = 0; round < 50; ++round) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            SaveForever(path, older, newer);
        ::usleep(static_cast<useconds_t>(wait(random)));
        ASSERT_EQ(::kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver failed on its own, status " << status;

        const std::string text = ReadFileText(path);
        ASSERT_TRUE(text == oldText || text == newText) << "round " << round << ": " << text.size() << " bytes";
        (text == oldText ? sawOld : sawNew)++;
    }
    EXPECT_GT(sawOld + sawNew, 0);

    // The next save cleans up after the killed ones: only the macro file stays.
    ASSERT_TRUE(SaveMacroFile(newer, path));
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Macros.tvx"});
    EXPECT_EQ(ReadFileText(path), newText);
}

} // namespace
} // namespace tavrik::macros
