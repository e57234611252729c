/*
 * Tests the exported program end to end: writing an export, reading its trailer and layout, and
 * running it. Runs go through RecordingStarter, which captures the player's arguments and the
 * unpacked folder, or through a real forked child for the signal test. Each fixture test gets a
 * temporary folder holding a program folder with a 13-byte fake executable and an empty unpack
 * folder. Most tests finish by checking that the unpack folder is empty again, whether the run
 * succeeded, was refused or was ended by a signal.
 */
#include "exported/exported_program.h"
#include "exported/exported_start.h"

#include "macros/macro_file.h"
#include "platform/posix/child_process.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrik::exported {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A missing file gives an empty string, which the signal test
// relies on while it polls for the process id.
std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the text as raw bytes, replacing any earlier content.
void WriteFile(const fs::path &path, std::string_view text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A recorded-macro row with an empty event list. Only the trigger and description matter to these
// tests.
std::unique_ptr<macros::MacroRow> RecordedRow(const std::string &trigger, const std::string &description)
{
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = trigger;
    row->record->triggerType = 1;
    row->record->eventList = std::make_unique<macros::EventList>();
    row->description = description;
    row->typeText = macros::RecordedTypeText("");
    return row;
}

// Each menu line has an empty first field, then the trigger and description. These two values are
// what tie a line to the row it runs.
std::unique_ptr<macros::MacroRow> MenuRow(
    const std::string &trigger, const std::vector<std::pair<std::string, std::string>> &lines)
{
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = trigger;
    row->record->menu = std::make_unique<macros::MenuMacro>();
    row->record->menu->title = "Pick one";
    for (const auto &[lineTrigger, description] : lines)
        row->record->menu->lines.push_back({"", lineTrigger, description});
    row->description = "menu";
    row->typeText = "Menu";
    return row;
}

class ExportedProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_folder / "program");
        fs::create_directories(m_folder / "unpack");
        // The fake program is 13 bytes, so the first slot of each export starts at offset 13.
        WriteFile(m_folder / "program" / "tavrik", "PROGRAM-IMAGE");
        ::chmod((m_folder / "program" / "tavrik").c_str(), 0755);
    }
    // Exports one row with the fixture's program and folder, expects the write to succeed and
    // returns the written bytes.
    std::string exportRow(const macros::MacroList &list, size_t row, const std::string &name = "out")
    {
        const ExportWrite written = WriteExportedProgram((m_folder / name).string(),
            (m_folder / "program" / "tavrik").string(), (m_folder / "program").string(), ExportedMacroData(list, row));
        EXPECT_TRUE(written.written) << written.problem;
        return ReadFile(m_folder / name);
    }

    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-exported"};
    fs::path m_folder = m_temporaryFolder.path();
};

TEST_F(ExportedProgramTest, TrailerLocatesEveryPieceAndMissingSlotsAreEmpty)
{
    WriteFile(m_folder / "program" / "libtolk.so", "TOLK");
    // tavrik-call-library is missing; the crash report program is there.
    WriteFile(m_folder / "program" / "tavrik-crash-report", "REPORT!");
    macros::MacroList list;
    list.append(RecordedRow("Ctrl + A", "first"));
    const std::string file = exportRow(list, 0);

    const Trailer trailer = DecodeTrailer(std::string_view(file).substr(file.size() - kTrailerSize));
    // The program is 13 bytes. The 4-byte TOLK ends at 17. The missing call-library file adds
    // nothing, so slot 2 also starts at 17. The 7-byte REPORT! ends at 24, and the four unused
    // slots and the data all start at 24.
    EXPECT_EQ(trailer.slotOffsets, (std::array<uint32_t, kSlotCount>{13, 17, 17, 24, 24, 24, 24}));
    EXPECT_EQ(trailer.dataOffset, 24U);
    const LayoutCheck check = LayoutOf(trailer, file.size());
    ASSERT_TRUE(check.layout) << check.problem;
    const auto piece = [&file](const Piece &p) { return file.substr(p.begin, p.size()); };
    EXPECT_EQ(piece(check.layout->program), "PROGRAM-IMAGE");
    EXPECT_EQ(piece(check.layout->slotPieces[0]), "TOLK");
    // A slot whose file is missing is an empty piece, not a refusal.
    EXPECT_EQ(piece(check.layout->slotPieces[1]), "");
    EXPECT_EQ(piece(check.layout->slotPieces[2]), "REPORT!");
    const std::string data = piece(check.layout->data);
    EXPECT_TRUE(data.starts_with("Tavrik 5.0, Data Stream Version 1.6\nCtrl + A\n"));
    // Exported lines end with a line feed alone.
    EXPECT_EQ(data.find('\r'), std::string::npos);
    EXPECT_EQ(TriggerOfMacroData(data), "Ctrl + A");
    // Re-encoding the decoded trailer gives back the file's last 32 bytes.
    EXPECT_EQ(EncodeTrailer(trailer), file.substr(file.size() - kTrailerSize));

    struct stat info { };
    ASSERT_EQ(::stat((m_folder / "out").c_str(), &info), 0);
    // The written program carries the owner's execute bit.
    EXPECT_NE(info.st_mode & S_IXUSR, 0U);
}

TEST_F(ExportedProgramTest, MenuMacroIsFollowedByTheMacrosItRuns)
{
    macros::MacroList list;
    list.append(RecordedRow("Ctrl + B", "bee"));
    // The menu in row 1 runs rows 0 and 2. Row 3 is referenced by no line and must stay out of the
    // export.
    list.append(MenuRow("Ctrl + M", {{"Ctrl + B", "bee"}, {"Ctrl + C", "sea"}}));
    list.append(RecordedRow("Ctrl + C", "sea"));
    list.append(RecordedRow("Ctrl + D", "unrelated"));
    const std::string file = exportRow(list, 1);
    const Trailer trailer = DecodeTrailer(std::string_view(file).substr(file.size() - kTrailerSize));
    // The data runs from dataOffset to the start of the trailer.
    const std::string data = file.substr(trailer.dataOffset, file.size() - kTrailerSize - trailer.dataOffset);

    macros::MacroList read;
    // LoadMacroStream reads from a descriptor, so the data goes through a scratch file, rewound
    // before reading.
    const int fd = ::open((m_folder / "data.tvx").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
    ::lseek(fd, 0, SEEK_SET);
    const macros::LoadResult loaded = macros::LoadMacroStream(read, fd);
    ::close(fd);
    EXPECT_TRUE(loaded.ok()) << loaded.message;
    // The menu comes first, then the macros its lines run in line order; the unrelated row is left
    // out.
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(read.row(0).record->trigger, "Ctrl + M");
    EXPECT_EQ(read.row(1).record->trigger, "Ctrl + B");
    EXPECT_EQ(read.row(2).record->trigger, "Ctrl + C");
}

TEST(ExportedLayout, BadTrailersAreRefused)
{
    // Builds a trailer from seven slot offsets and a data offset.
    const auto trailer = [](std::array<uint32_t, kSlotCount> slots, uint32_t data) { return Trailer{slots, data}; };
    const struct {
        const char *name;
        Trailer trailer;
        uint64_t length;
        const char *problem;
    } cases[] = {
        {"shorter than a trailer", {}, 31, "the file is shorter than its trailer"},
        {"all zero", {}, 100, "it holds no program"},
        {"offset past the trailer", trailer({10, 10, 10, 10, 10, 10, 10}, 69), 100,
            "an offset of its trailer lies beyond the end of the file"},
        {"huge offset", trailer({10, 0xffffffffU, 10, 10, 10, 10, 10}, 20), 100,
            "an offset of its trailer lies beyond the end of the file"},
        {"slots out of order", trailer({10, 20, 15, 30, 30, 30, 30}, 40), 100,
            "the offsets of its trailer are out of order"},
        {"data before the last slot", trailer({10, 10, 10, 10, 10, 10, 50}, 40), 100,
            "the offsets of its trailer are out of order"},
    };
    for (const auto &c : cases) {
        const LayoutCheck check = LayoutOf(c.trailer, c.length);
        EXPECT_FALSE(check.layout) << c.name;
        EXPECT_EQ(check.problem, c.problem) << c.name;
    }
    // Empty macro data right before the trailer is a layout; it holds no macro.
    const LayoutCheck empty = LayoutOf(trailer({10, 10, 10, 10, 10, 10, 10}, 68), 100);
    ASSERT_TRUE(empty.layout);
    EXPECT_EQ(empty.layout->data.size(), 0U);
    // Without a second line, or with a first line that is not a known version, there is no
    // trigger.
    EXPECT_EQ(TriggerOfMacroData(""), std::nullopt);
    EXPECT_EQ(TriggerOfMacroData("not a version\nCtrl + A\n"), std::nullopt);
}

// Runs nothing; notes what it was asked to run and what the folder held meanwhile.
class RecordingStarter final : public PlayerStarter {
public:
    // Records the arguments and the folder, copies every file in the folder while the run would be
    // going on, keeps the folder's permission bits, and returns the scripted error.
    PlayerRun runAndWait(const std::vector<std::string> &arguments, const std::string &folder) override
    {
        ran = arguments;
        ranIn = folder;
        for (const auto &entry : fs::directory_iterator(folder))
            unpacked[entry.path().filename().string()] = ReadFile(entry.path());
        struct stat info { };
        ::stat(folder.c_str(), &info);
        folderMode = info.st_mode & 07777;
        // A nonzero error stands for a player that could not be started.
        return {error, 0};
    }
    int error = 0;
    std::vector<std::string> ran;
    std::string ranIn;
    std::map<std::string, std::string> unpacked;
    mode_t folderMode = 0;
};

TEST_F(ExportedProgramTest, StartUnpacksRunsThePlayerAndRemovesEverything)
{
    WriteFile(m_folder / "program" / "libtolk.so", "TOLK");
    macros::MacroList list;
    list.append(RecordedRow("Ctrl + Shift + Q", "q"));
    exportRow(list, 0, "my macro");
    RecordingStarter starter;
    platform::testing::ScriptedMessageBoxes boxes;
    const std::string unpack = (m_folder / "unpack").string();

    // A successful run returns 0 and shows no message box.
    EXPECT_EQ(RunExportedProgram((m_folder / "my macro").string(), unpack, starter, boxes), 0);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(starter.ran.size(), 3U);
    // The player gets three arguments: its own unpacked path, -r directly followed by the trigger,
    // and the unpacked data path.
    EXPECT_EQ(starter.ran[0], starter.ranIn + "/tavrikruntime");
    EXPECT_EQ(starter.ran[1], "-rCtrl + Shift + Q");
    EXPECT_EQ(starter.ran[2], starter.ranIn + "/tmp.tvx");
    // Each run unpacks into a new folder directly inside the given one, readable by its owner
    // only.
    EXPECT_EQ(fs::path(starter.ranIn).parent_path(), fs::path(unpack));
    EXPECT_EQ(starter.folderMode, 0700U);
    // Besides the program, the one slot file present and the data, the folder holds the run's lock
    // file.
    EXPECT_EQ(starter.unpacked.size(), 4U);
    EXPECT_EQ(starter.unpacked.count("run.lock"), 1U);
    EXPECT_EQ(starter.unpacked["tavrikruntime"], "PROGRAM-IMAGE");
    EXPECT_EQ(starter.unpacked["libtolk.so"], "TOLK");
    EXPECT_TRUE(starter.unpacked["tmp.tvx"].starts_with("Tavrik 5.0, Data Stream Version 1.6\n"));
    // After the run even the run's own folder is gone.
    EXPECT_TRUE(fs::is_empty(unpack));
}

TEST_F(ExportedProgramTest, DamagedProgramsStartNothing)
{
    macros::MacroList list;
    list.append(RecordedRow("Ctrl + A", "a"));
    const std::string good = exportRow(list, 0);
    const std::string unpack = (m_folder / "unpack").string();
    const struct {
        const char *name;
        std::string bytes;
    } cases[] = {
        {"not exported", "just some program without a trailer, long enough for one"},
        {"cut short", good.substr(0, good.size() - 5)},
        {"tiny", "abc"},
        {"no macro data", good.substr(0, 13) + EncodeTrailer(Trailer{{13, 13, 13, 13, 13, 13, 13}, 13})},
    };
    for (const auto &c : cases) {
        WriteFile(m_folder / "damaged", c.bytes);
        RecordingStarter starter;
        platform::testing::ScriptedMessageBoxes boxes;
        // The same unpack folder serves every case, which also checks that no case leaves anything
        // behind.
        EXPECT_EQ(RunExportedProgram((m_folder / "damaged").string(), unpack, starter, boxes), 1) << c.name;
        EXPECT_TRUE(starter.ran.empty()) << c.name;
        ASSERT_EQ(boxes.shown.size(), 1U) << c.name;
        EXPECT_EQ(boxes.shown[0].caption, "Tavrik");
        EXPECT_TRUE(boxes.shown[0].text.starts_with("This macro program cannot run")) << boxes.shown[0].text;
        EXPECT_TRUE(fs::is_empty(unpack)) << c.name;
    }
}

TEST_F(ExportedProgramTest, PlayerThatCannotStartIsReportedAndCleanedUp)
{
    macros::MacroList list;
    list.append(RecordedRow("Ctrl + A", "a"));
    exportRow(list, 0);
    RecordingStarter starter;
    starter.error = ENOEXEC;
    platform::testing::ScriptedMessageBoxes boxes;
    const std::string unpack = (m_folder / "unpack").string();
    EXPECT_EQ(RunExportedProgram((m_folder / "out").string(), unpack, starter, boxes), 1);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].caption, "Tavrik");
    // The box gives the system's reason, then the command with the trigger and data arguments
    // quoted.
    EXPECT_EQ(boxes.shown[0].text,
        std::string(std::strerror(ENOEXEC)) + " (" + starter.ran[0] + " -r\"Ctrl + A\" \"" + starter.ran[2] + "\")");
    EXPECT_TRUE(fs::is_empty(unpack));
}

TEST_F(ExportedProgramTest, HugeDataWithoutAMacroIsRefusedAtItsStart)
{
    // A sparse file of 4 GB whose trailer points at data of zeros.
    const fs::path path = m_folder / "sparse";
    // 0xffffff00 bytes, just under the 32-bit limit. Seeking past the program and writing only the
    // trailer leaves a sparse file of zeros in between.
    const uint64_t length = 0xffffff00ULL;
    {
        // The program piece is 16 bytes. Slot 6 starts at 16 and ends where the data starts at 32,
        // so bytes 16 to 31 form an empty-named slot. The data then runs of zeros from 32 to the
        // trailer.
        const std::string trailer = EncodeTrailer(Trailer{{16, 16, 16, 16, 16, 16, 16}, 32});
        std::ofstream out(path, std::ios::binary);
        out << "PROGRAM-IMAGE...";
        out.seekp(static_cast<std::streamoff>(length - kTrailerSize));
        out << trailer;
    }
    const Unpacking unpacking = Unpack(path.string(), (m_folder / "unpack").string());
    EXPECT_FALSE(unpacking.program);
    // The test expects this refusal reason and that nothing was unpacked.
    EXPECT_EQ(unpacking.problem, "it holds no macro");
    EXPECT_TRUE(fs::is_empty(m_folder / "unpack"));
}

TEST_F(ExportedProgramTest, FoldersOfKilledRunsGoWithTheNextRun)
{
    macros::MacroList list;
    list.append(RecordedRow("Ctrl + A", "a"));
    exportRow(list, 0, "exported");
    const fs::path unpack = m_folder / "unpack";
    // A run that was killed: its lock file is there, nobody holds it.
    Unpacking killed = Unpack((m_folder / "exported").string(), unpack.string());
    ASSERT_TRUE(killed.program);
    // The folder name is kept because the killed run's Unpacking no longer matters once its lock
    // is dropped.
    const std::string killedFolder = killed.program->folder;
    // A run that is still going: its lock is held.
    Unpacking running = Unpack((m_folder / "exported").string(), unpack.string());
    ASSERT_TRUE(running.program);
    // Folders that are no run's: another program's, and a run's without its lock yet.
    fs::create_directories(unpack / "tavrik-other");
    fs::create_directories(unpack / "tavrik-abcdef");
    WriteFile(unpack / "tavrik-abcdef" / "tmp.tvx", "x");
    // Releasing the lock makes this run look like one that was killed.
    killed.program->runLock.reset();

    // Only folders whose unheld lock shows an ended run are removed. The held run stays, and so do
    // a folder of another name and one that has data but no lock.
    RemoveAbandonedRuns(unpack.string());
    EXPECT_FALSE(fs::exists(killedFolder));
    EXPECT_TRUE(fs::exists(running.program->folder + "/tavrikruntime"));
    EXPECT_TRUE(fs::exists(unpack / "tavrik-other"));
    EXPECT_TRUE(fs::exists(unpack / "tavrik-abcdef" / "tmp.tvx"));
    // The running run's folder is removed here so the temporary folder is left empty.
    RemoveUnpacked(*running.program);
}

TEST_F(ExportedProgramTest, EndingSignalStopsThePlayerAndRemovesItsFolder)
{
    // The player writes its process id beside the test's files, then waits to be stopped.
    const fs::path pidFile = m_folder / "player.pid";
    // The fake program is a shell script that writes its own process id and then replaces itself
    // with sleep, so the recorded id is the player process that must be ended.
    WriteFile(m_folder / "program" / "tavrik", "#!/bin/sh\necho $$ > '" + pidFile.string() + "'\nexec sleep 60\n");
    macros::MacroList list;
    list.append(RecordedRow("Ctrl + A", "a"));
    exportRow(list, 0, "exported");
    const std::string unpack = (m_folder / "unpack").string();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        fs::remove(pidFile);
        const pid_t runner = ::fork();
        ASSERT_GE(runner, 0);
        if (runner == 0) {
            // With the ending signals blocked in the child, a signal sent early stays pending
            // instead of ending the child before the run can handle it.
            platform::posix::BlockEndingSignals();
            ProcessStarter starter;
            platform::testing::ScriptedMessageBoxes boxes;
            ::_exit(RunExportedProgram((m_folder / "exported").string(), unpack, starter, boxes));
        }
        std::string pid;
        // Waits up to 500 times 10 ms for the player to write its id.
        for (int tries = 0; tries < 500 && pid.empty(); ++tries) {
            ::usleep(10 * 1000);
            pid = ReadFile(pidFile);
        }
        ASSERT_FALSE(pid.empty());
        ASSERT_EQ(::kill(runner, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(runner, &status, 0), runner);
        ASSERT_TRUE(WIFEXITED(status)) << signal;
        // A run ended by a signal exits with 128 plus the signal's number.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        // kill with signal 0 only checks that the process exists, so failure means the player was
        // stopped.
        EXPECT_NE(::kill(std::stoi(pid), 0), 0) << "the player still runs";
        EXPECT_TRUE(fs::is_empty(unpack)) << signal;
    }
}

} // namespace
} // namespace tavrik::exported
