/*
 * Tests the desktop integration through the files it writes. Each fixture test gets a temporary
 * home, named through HOME and the XDG variables, so that ShellFoldersFromEnvironment and every
 * write land inside it. Escaping, shortcut names and Exec lines are checked as text. Shortcuts go
 * through CreateDesktopShortcut with a folder query that answers the test's own desktop folder.
 * MakeProgramFolder builds program folders of each ProgramTree kind, and RegisterFileType is run
 * against them to check what it writes, keeps and removes. Parts that need gio, xdg-user-dir or
 * update-mime-database run only when that tool is found on the search path.
 */
#include "desktop_shortcut.h"
#include "platform/posix/desktop_entry.h"
#include "shell_integration.h"

#include "platform/posix/child_process.h"
#include "platform/posix/program_files.h"

#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tavrik::macros {

using platform::posix::DesktopEntryText;
using platform::posix::DesktopEntryValue;
using platform::posix::EscapeDesktopValue;
using platform::posix::QuoteExecArgument;
namespace {

namespace fs = std::filesystem;
using platform::testing::ReadFileText;
using platform::testing::WriteFileText;

// The tool's path as the search path finds it, empty when it is not there; the tests use the empty
// result to skip or leave out the parts that need the tool.
std::string OnPath(std::string_view tool)
{
    return platform::posix::SearchPath(tool, platform::posix::SearchPathVariable(), true);
}

// A home folder of its own for each test, named by HOME and the XDG variables.
class TemporaryHome : public ::testing::Test {
protected:
    // The variables must be set before ShellFoldersFromEnvironment reads them. The data and config
    // folders lie under the temporary home but are not made here, so a test sees exactly which
    // folders the code creates.
    void SetUp() override
    {
        m_environment.set("HOME", m_home.string());
        m_environment.set("XDG_DATA_HOME", (m_home / "data").string());
        m_environment.set("XDG_CONFIG_HOME", (m_home / "config").string());
        m_folders = ShellFoldersFromEnvironment();
    }

    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-home"};
    // Initialised from m_temporaryFolder, which is declared before it and is therefore constructed
    // first; swapping the two declarations would read the path of a folder not yet made.
    fs::path m_home = m_temporaryFolder.path();
    platform::testing::ScopedEnvironment m_environment;
    ShellFolders m_folders;
};

// Two layers of escaping are checked. QuoteExecArgument applies the Exec rules: it quotes the
// argument, puts a backslash before each quote, dollar, backtick and backslash, and doubles each
// percent sign. EscapeDesktopValue then doubles every backslash for the file. For example, "Ctrl +
// \" is quoted as "Ctrl + \\" and written as "Ctrl + \\\\", while "100% done" only gets "%%".
// Shell characters such as ; ( ) < > & | pass through unchanged inside the quotes.
TEST(DesktopEntryTest, ExecArgumentsAreQuotedAndEscapedTwice)
{
    const struct {
        const char *argument;
        const char *quoted; // as the Exec line means it
        const char *written; // as it stands in the file
    } cases[] = {
        {"Ctrl + Alt + M", R"("Ctrl + Alt + M")", R"("Ctrl + Alt + M")"},
        {R"(Say "Hi" now)", R"("Say \"Hi\" now")", R"("Say \\"Hi\\" now")"},
        {"/home/u/My $HOME `x`.tvx", R"("/home/u/My \$HOME \`x\`.tvx")", R"("/home/u/My \\$HOME \\`x\\`.tvx")"},
        {R"(Ctrl + \)", R"("Ctrl + \\")", R"("Ctrl + \\\\")"},
        {"100% done", R"("100%% done")", R"("100%% done")"},
        {"it's; (a) <b> & c | d", R"("it's; (a) <b> & c | d")", R"("it's; (a) <b> & c | d")"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(QuoteExecArgument(c.argument), c.quoted) << c.argument;
        EXPECT_EQ(EscapeDesktopValue(QuoteExecArgument(c.argument)), c.written) << c.argument;
    }
    // A leading space becomes \s and the newline and tab become \n and \t, so blanks at either end
    // of a value survive being read back.
    EXPECT_EQ(EscapeDesktopValue(" two\nlines\t"), R"(\stwo\nlines\t)");
    // A round trip through text and back gives the leading space, the backslash and the newline
    // back unchanged.
    const std::string text = DesktopEntryText({{"Name", " a\\b\nc"}, {"Exec", R"("x \"y\"")"}});
    EXPECT_EQ(DesktopEntryValue(text, "Name"), " a\\b\nc");
    EXPECT_EQ(DesktopEntryValue(text, "Exec"), R"("x \"y\"")");
    // Blanks around the key and the equals sign do not count; those ending the value do.
    EXPECT_EQ(DesktopEntryValue("[Other]\nExec=no\n[Desktop Entry]\n Exec = yes \r\n", "Exec"), "yes ");
    EXPECT_EQ(DesktopEntryValue(DesktopEntryText({{"Comment", "ends in a space "}}), "Comment"), "ends in a space ");
}

// The file name keeps the trigger's quotes unescaped. In the Exec line each of the three arguments
// is quoted, so the spaces inside the paths stay within one argument.
TEST(DesktopEntryTest, ShortcutExecLineRunsTheMacroByTriggerAndFile)
{
    const ShortcutFile shortcut{"Open mail", R"(Say "Hi" now)", "/home/u/My macros.tvx", "/opt/Tavrik 5/tavrik"};
    EXPECT_EQ(ShortcutFileName(shortcut), R"(Open mail(Say "Hi" now).desktop)");
    EXPECT_EQ(ShortcutExecLine(shortcut), R"("/opt/Tavrik 5/tavrik" -r "Say \"Hi\" now" "/home/u/My macros.tvx")");
}

// Starts with one row, "Open mail" with "Ctrl + Alt + M", in a list whose file name is an absolute
// path. The desktop folder is only named here; each test decides whether it exists.
class DesktopShortcutTest : public TemporaryHome {
protected:
    void SetUp() override
    {
        TemporaryHome::SetUp();
        m_desktop = m_home / "Desktop";
        m_list.setFileName("/home/u/Work macros.tvx");
        addRow("Open mail", "Ctrl + Alt + M");
    }

    void addRow(std::string description, std::string trigger)
    {
        auto row = std::make_unique<MacroRow>();
        row->description = std::move(description);
        row->record->trigger = std::move(trigger);
        m_list.append(std::move(row));
    }

    // The query returns m_desktop whatever folders it is given, so the shortcut is written to the
    // test's desktop folder; the program path contains a space so that quoting is exercised.
    ShortcutWrite create(size_t row)
    {
        const DesktopShortcutServices services{m_folders, "/opt/Tavrik 5/tavrik",
            [this](const ShellFolders &) -> std::optional<std::string> { return m_desktop.string(); }};
        return CreateDesktopShortcut(m_list, row, services);
    }

    fs::path m_desktop;
    MacroList m_list;
};

TEST_F(DesktopShortcutTest, WritesAnExecutableEntryNamedByDescriptionAndTrigger)
{
    fs::create_directories(m_desktop);
    const ShortcutWrite written = create(0);
    ASSERT_TRUE(written.written()) << written.problem;
    EXPECT_EQ(written.path, m_desktop / "Open mail(Ctrl + Alt + M).desktop");
    // The whole file is compared, so any extra or reordered key fails the test.
    EXPECT_EQ(ReadFileText(written.path),
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Open mail(Ctrl + Alt + M)\n"
        "Comment=Open mail\n"
        "Exec=\"/opt/Tavrik 5/tavrik\" -r \"Ctrl + Alt + M\" \"/home/u/Work macros.tvx\"\n"
        "Terminal=false\n");
    // Desktops only start entries that are executable, so the owner's execute bit must be set.
    EXPECT_NE(fs::status(written.path).permissions() & fs::perms::owner_exec, fs::perms::none);
}

// Both rows give the same file name, so the second write replaces the first. The list's file name
// changes between the writes, so the text of the one remaining file shows which write won.
TEST_F(DesktopShortcutTest, TheSameDescriptionAndTriggerShareOneFile)
{
    addRow("Open mail", "Ctrl + Alt + M");
    m_list.row(1).description = "Open mail";
    ASSERT_TRUE(create(0).written());
    m_list.setFileName("/home/u/Other.tvx");
    ASSERT_TRUE(create(1).written());
    size_t files = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(m_desktop))
        ++files;
    EXPECT_EQ(files, 1U);
    EXPECT_NE(
        ReadFileText(m_desktop / "Open mail(Ctrl + Alt + M).desktop").find("\"/home/u/Other.tvx\""), std::string::npos);
}
// A slash in either the description or the trigger is refused with a message of its own. A
// 300-character name exceeds the file system's name limit, and the system's error text comes back
// as the problem.
TEST_F(DesktopShortcutTest, NamesThatCannotBeAFileNameAreRefusedWithTheReason)
{
    fs::create_directories(m_desktop / "..");
    const struct {
        std::string description;
        std::string trigger;
        const char *problem;
    } cases[] = {
        {"../../escaped", "Ctrl + Alt + M", "a file name cannot hold \"/\""},
        {"a/b", "Ctrl + Alt + M", "a file name cannot hold \"/\""},
        {"Open mail", "Ctrl + /", "a file name cannot hold \"/\""},
        {std::string(300, 'x'), "Ctrl + Alt + M", "File name too long"},
    };
    for (const auto &c : cases) {
        m_list.row(0).description = c.description;
        m_list.row(0).record->trigger = c.trigger;
        const ShortcutWrite written = create(0);
        EXPECT_FALSE(written.written()) << c.description;
        EXPECT_EQ(written.problem, c.problem) << c.description;
        // The intended path is reported even when the write is refused, made from the description
        // and trigger unchanged.
        EXPECT_EQ(written.path, m_desktop / (c.description + "(" + c.trigger + ").desktop"));
    }
    // Nothing may be written outside the desktop folder, nor under the part of the name before the
    // trigger's slash, which is where a slash taken as a folder separator would lead.
    EXPECT_FALSE(fs::exists(m_home / "escaped(Ctrl + Alt + M).desktop"));
    EXPECT_FALSE(fs::exists(m_desktop / "Open mail(Ctrl + "));
}

// The desktop's own parser reads the Exec line back into the arguments it was made from.
TEST_F(DesktopShortcutTest, TheDesktopStartsTheProgramWithTheSameArguments)
{
    const std::string gio = OnPath("gio");
    if (gio.empty())
        GTEST_SKIP() << "gio is not installed";
    // The program's folder has a space and its name has a dollar sign, so the program path itself
    // needs quoting. The script writes each argument it gets on a line of its own into
    // $HOME/args.txt.
    const fs::path recorder = m_home / "bin dir" / "record $args";
    WriteFileText(recorder, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$HOME/args.txt\"\n");
    fs::permissions(recorder, fs::perms::owner_all);
    fs::create_directories(m_desktop);
    const ShortcutFile shortcut{
        "Greeting", R"(Say "Hi" \ 100% `now` $HOME)", "/home/u/My macros.tvx", recorder.string()};
    ASSERT_TRUE(WriteShortcutFile(m_desktop, shortcut).written());
    ASSERT_EQ(platform::posix::RunProgram({gio, "launch", (m_desktop / ShortcutFileName(shortcut)).string()}), 0);
    // gio may return before the started program has written anything, so the test polls up to 200
    // times, 10 ms apart, for up to 2 seconds.
    for (int i = 0; i < 200 && ReadFileText(m_home / "args.txt").empty(); ++i)
        usleep(10000);
    // The desktop's parser must give back -r, the trigger unchanged and the macro file, each as
    // one argument.
    EXPECT_EQ(ReadFileText(m_home / "args.txt"), "-r\n" + shortcut.trigger + "\n/home/u/My macros.tvx\n");
}

TEST_F(TemporaryHome, DesktopFolderComesFromTheUserDirsOrFallsBackToDesktop)
{
    // user-dirs.dirs names $HOME/Schreibtisch, which does not exist yet; the empty query means the
    // desktop gives no answer.
    WriteFileText(
        m_folders.configHome / "user-dirs.dirs", "# written by test\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    // Not there yet: the fallback is made.
    EXPECT_EQ(DesktopFolder(m_folders, {}), m_home / "Desktop");
    EXPECT_TRUE(fs::is_directory(m_home / "Desktop"));

    // Once the folder exists, the user-dirs value wins over the ~/Desktop fallback.
    fs::create_directories(m_home / "Schreibtisch");
    EXPECT_EQ(DesktopFolder(m_folders, {}), m_home / "Schreibtisch");
    if (!OnPath("xdg-user-dir").empty()) {
        EXPECT_EQ(DesktopFolder(m_folders, AskXdgUserDir), m_home / "Schreibtisch");
        // The tool is asked about the folders given, not about the environment's.
        unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", "/nonexistent", 1);
        EXPECT_EQ(AskXdgUserDir(m_folders), (m_home / "Schreibtisch").string());
    }
    // The answer names a folder that does not exist, so it counts as none and the user-dirs folder
    // is used instead.
    EXPECT_EQ(
        DesktopFolder(m_folders, [](const ShellFolders &) { return std::optional<std::string>("/nonexistent/desk"); }),
        m_home / "Schreibtisch");
}

TEST_F(TemporaryHome, AutoStartEntryRunsTheLauncherWithTheQuotedProgram)
{
    EXPECT_FALSE(IsAutoStartSet(m_folders));
    // Refreshing only rewrites an entry that already exists; without one, nothing is created.
    RefreshAutoStart(m_folders, "/opt/Tavrik 5", "/opt/Tavrik 5/tavrik");
    EXPECT_FALSE(fs::exists(AutoStartEntryPath(m_folders)));

    ASSERT_TRUE(SetAutoStart(m_folders, "/opt/Tavrik 5", "/opt/Tavrik 5/tavrik"));
    EXPECT_EQ(AutoStartEntryPath(m_folders), m_home / "config/autostart/tavrik.desktop");
    EXPECT_TRUE(IsAutoStartSet(m_folders));
    const std::string first = ReadFileText(AutoStartEntryPath(m_folders));
    // The launcher is the one in the given program folder. The launcher and the program path are
    // each quoted, since the folder name contains a space.
    EXPECT_NE(first.find("\nExec=\"/opt/Tavrik 5/welkin\" \"/opt/Tavrik 5/tavrik\"\n"), std::string::npos) << first;

    // Started from its new place, the program rewrites the entry.
    RefreshAutoStart(m_folders, "/usr/local/lib/tavrik", "/usr/local/lib/tavrik/tavrik");
    EXPECT_NE(ReadFileText(AutoStartEntryPath(m_folders))
                  .find("\nExec=\"/usr/local/lib/tavrik/welkin\" \"/usr/local/lib/tavrik/tavrik\"\n"),
        std::string::npos);

    ASSERT_TRUE(RemoveAutoStart(m_folders));
    EXPECT_FALSE(IsAutoStartSet(m_folders));
    // Removing an entry that is already gone still succeeds.
    EXPECT_TRUE(RemoveAutoStart(m_folders));

    // The menu item switches it on and off.
    EXPECT_TRUE(ToggleAutoStart(m_folders, "/opt/Tavrik 5", "/opt/Tavrik 5/tavrik"));
    EXPECT_TRUE(fs::exists(AutoStartEntryPath(m_folders)));
    EXPECT_FALSE(ToggleAutoStart(m_folders, "/opt/Tavrik 5", "/opt/Tavrik 5/tavrik"));
    EXPECT_FALSE(fs::exists(AutoStartEntryPath(m_folders)));

    // Switched off in the desktop's settings, or emptied: not set.
    WriteFileText(AutoStartEntryPath(m_folders), first + "Hidden=true\n");
    EXPECT_FALSE(IsAutoStartSet(m_folders));
    WriteFileText(AutoStartEntryPath(m_folders), "[Desktop Entry]\nExec=\n");
    EXPECT_FALSE(IsAutoStartSet(m_folders));
}

// A program folder of the given kind under the home folder: a build folder with the model
// entry, the program and its icon, or an installed tree with its system entry.
fs::path MakeProgramFolder(const fs::path &root, ProgramTree tree)
{
    // The installed layout mirrors <prefix>/lib/tavrik with <prefix>/share/applications beside it.
    // The build and other layouts put the program in root/bin.
    fs::path folder = tree == ProgramTree::Installed ? root / "lib/tavrik" : root / "bin";
    fs::create_directories(folder);
    WriteFileText(folder / "tavrik", "#!/bin/sh\n");
    // The program is a runnable script, so it exists as an executable file for the checks that
    // look for it.
    fs::permissions(folder / "tavrik", fs::perms::owner_all);
    if (tree == ProgramTree::Build) {
        // Only a build folder gets the model entry and the icon beside the program; the Other
        // layout has neither.
        fs::copy_file(TAVRIK_DESKTOP_ENTRY, folder / "tavrik.desktop");
        WriteFileText(folder / "tavrik.svg", "<svg/>");
    }
    if (tree == ProgramTree::Installed) {
        fs::create_directories(root / "share/applications");
        fs::copy_file(TAVRIK_DESKTOP_ENTRY, root / "share/applications/tavrik.desktop");
    }
    return folder;
}

std::string Program(const fs::path &folder)
{
    return (folder / "tavrik").string();
}

TEST(ProgramTreeTest, TheTreeIsToldByTheEntriesBesideThePrograms)
{
    const platform::testing::TemporaryFolder temporary("tavrik-tree");
    EXPECT_EQ(ProgramTreeOf(MakeProgramFolder(temporary.path() / "usr", ProgramTree::Installed).string()),
        ProgramTree::Installed);
    EXPECT_EQ(
        ProgramTreeOf(MakeProgramFolder(temporary.path() / "build", ProgramTree::Build).string()), ProgramTree::Build);
    EXPECT_EQ(
        ProgramTreeOf(MakeProgramFolder(temporary.path() / "copy", ProgramTree::Other).string()), ProgramTree::Other);
    // A folder that does not exist has no entries beside it, so it counts as Other.
    EXPECT_EQ(ProgramTreeOf("/nonexistent/lib/tavrik"), ProgramTree::Other);
}

TEST(ProgramTreeTest, TheBuildEntryIsTheInstalledOneWithTheBuildsProgramAndIcon)
{
    const std::string model = ReadFileText(TAVRIK_DESKTOP_ENTRY);
    // The program folder has a space, which shows that Exec is quoted while TryExec and Icon hold
    // plain paths.
    const std::string entry = BuildEntryText(model, "/src/build/My bin", "/src/build/My bin/tavrik");
    EXPECT_EQ(DesktopEntryValue(entry, "Name"), "Tavrik (build)");
    EXPECT_EQ(DesktopEntryValue(entry, "Exec"), "\"/src/build/My bin/tavrik\" %f");
    EXPECT_EQ(DesktopEntryValue(entry, "TryExec"), "/src/build/My bin/tavrik");
    EXPECT_EQ(DesktopEntryValue(entry, "Icon"), "/src/build/My bin/tavrik.svg");
    // Apart from Name, Exec, TryExec and Icon, every key must be copied unchanged from the model
    // and be non-empty there.
    for (const char *key : {"Type", "GenericName", "Comment", "MimeType", "Terminal", "Categories", "Keywords"}) {
        EXPECT_FALSE(DesktopEntryValue(entry, key).empty()) << key;
        EXPECT_EQ(DesktopEntryValue(entry, key), DesktopEntryValue(model, key)) << key;
    }
    // Made again from its own text, the entry stays as it is: one TryExec, no other change.
    EXPECT_EQ(BuildEntryText(entry, "/src/build/My bin", "/src/build/My bin/tavrik"), entry);
}

TEST_F(TemporaryHome, BuildFolderRegistersAnEntryOfItsOwnAndReplacesIt)
{
    const fs::path first = MakeProgramFolder(m_home / "first", ProgramTree::Build);
    // A build registers under its own ids only. The entry equals BuildEntryText of the model
    // beside the program, and nothing is written under tavrik.desktop or tavrik.xml.
    ASSERT_TRUE(RegisterFileType(m_folders, first.string(), Program(first)));
    const fs::path entryPath = m_home / "data/applications" / kBuildEntryName;
    const std::string entry = ReadFileText(entryPath);
    EXPECT_EQ(entry, BuildEntryText(ReadFileText(first / "tavrik.desktop"), first.string(), Program(first)));
    EXPECT_FALSE(fs::exists(m_home / "data/applications/tavrik.desktop"));
    EXPECT_FALSE(fs::exists(m_home / "data/mime/packages/tavrik.xml"));
    const std::string package = ReadFileText(m_home / "data/mime/packages" / kBuildMimePackageName);
    EXPECT_NE(package.find("<glob pattern=\"*.tvx\"/>"), std::string::npos);
    // globs2 is written by update-mime-database, so it is checked only when that tool is
    // installed.
    if (!OnPath("update-mime-database").empty()) {
        EXPECT_NE(
            ReadFileText(m_home / "data/mime/globs2").find("application/x-tavrik-macros:*.tvx"), std::string::npos);
        // Unchanged files are left alone, and the cache is not rebuilt.
        const auto built = fs::last_write_time(m_home / "data/mime/globs2");
        ASSERT_TRUE(RegisterFileType(m_folders, first.string(), Program(first)));
        EXPECT_EQ(fs::last_write_time(m_home / "data/mime/globs2"), built);
    }

    // Another build folder replaces the entry.
    const fs::path second = MakeProgramFolder(m_home / "second", ProgramTree::Build);
    ASSERT_TRUE(RegisterFileType(m_folders, second.string(), Program(second)));
    // The entry's id stays the same, so the second build's registration replaces the first;
    // TryExec now names the second program.
    EXPECT_EQ(DesktopEntryValue(ReadFileText(entryPath), "TryExec"), Program(second));
}

TEST_F(TemporaryHome, InstalledTreeWritesNothingAndRemovesWhatIsStale)
{
    // What an older version wrote under the installed ids, a copy of the installed entry
    // that the user made, and the entries of a build folder that is gone.
    const std::string oldEntry = DesktopEntryText({{"Type", "Application"}, {"Name", "Tavrik"},
        {"Exec", "\"/opt/tavrik/tavrik\" %f"}, {"MimeType", "application/x-tavrik-macros;"}});
    const fs::path build = MakeProgramFolder(m_home / "build", ProgramTree::Build);
    ASSERT_TRUE(RegisterFileType(m_folders, build.string(), Program(build)));
    // The build folder is removed after its registration, which leaves its entry and package
    // stale.
    fs::remove_all(build);
    const fs::path applications = m_home / "data/applications";
    const fs::path packages = m_home / "data/mime/packages";
    WriteFileText(applications / "tavrik.desktop", oldEntry);
    // The old package is a copy of the build's package, so it has the same content under the
    // installed id.
    WriteFileText(packages / "tavrik.xml", ReadFileText(packages / kBuildMimePackageName));

    const fs::path installed = MakeProgramFolder(m_home / "usr", ProgramTree::Installed);
    // Registering from an installed tree removes all four stale files and writes nothing in their
    // place.
    ASSERT_TRUE(RegisterFileType(m_folders, installed.string(), Program(installed)));
    EXPECT_FALSE(fs::exists(applications / "tavrik.desktop"));
    EXPECT_FALSE(fs::exists(packages / "tavrik.xml"));
    EXPECT_FALSE(fs::exists(applications / kBuildEntryName));
    EXPECT_FALSE(fs::exists(packages / kBuildMimePackageName));

    // The user's own entry of that id, and the entry of a build folder that is still
    // there, are theirs to keep.
    const std::string ownEntry = ReadFileText(m_home / "usr/share/applications/tavrik.desktop");
    WriteFileText(applications / "tavrik.desktop", ownEntry);
    const fs::path kept = MakeProgramFolder(m_home / "kept", ProgramTree::Build);
    // A build that still exists is registered first, then the installed tree. Its entries must
    // survive, as must the user's own copy of the system entry.
    ASSERT_TRUE(RegisterFileType(m_folders, kept.string(), Program(kept)));
    ASSERT_TRUE(RegisterFileType(m_folders, installed.string(), Program(installed)));
    EXPECT_EQ(ReadFileText(applications / "tavrik.desktop"), ownEntry);
    EXPECT_TRUE(fs::exists(applications / kBuildEntryName));
    EXPECT_TRUE(fs::exists(packages / kBuildMimePackageName));
}

TEST_F(TemporaryHome, ProgramOutsideAnyTreeRegistersNothing)
{
    const fs::path copy = MakeProgramFolder(m_home / "copy", ProgramTree::Other);
    ASSERT_TRUE(RegisterFileType(m_folders, copy.string(), Program(copy)));
    // Not even the folders are created for a program outside any tree.
    EXPECT_FALSE(fs::exists(m_home / "data/applications"));
    EXPECT_FALSE(fs::exists(m_home / "data/mime"));
}

TEST_F(TemporaryHome, StartUpRegistersTheTypeAndMovesAnExistingLogonEntry)
{
    const fs::path folder = MakeProgramFolder(m_home / "new/place", ProgramTree::Build);
    // The first call registers the build's entry, but there is no logon entry yet, so none is
    // made.
    RegisterWithDesktop(m_folders, folder.string(), Program(folder));
    EXPECT_TRUE(fs::exists(m_home / "data/applications" / kBuildEntryName));
    EXPECT_FALSE(IsAutoStartSet(m_folders));
    ASSERT_TRUE(SetAutoStart(m_folders, "/old/place", "/old/place/tavrik"));
    RegisterWithDesktop(m_folders, folder.string(), Program(folder));
    // After an entry has been written for the old place, start-up rewrites it with the new
    // folder's launcher and program, escaped the same way the entry writer escapes them.
    EXPECT_NE(ReadFileText(AutoStartEntryPath(m_folders))
                  .find("\nExec=" + EscapeDesktopValue(QuoteExecArgument((folder / "welkin").string())) + " " +
                      EscapeDesktopValue(QuoteExecArgument(Program(folder))) + "\n"),
        std::string::npos);
}

TEST_F(TemporaryHome, FolderThatCannotBeWrittenLeavesTheLinksAbsent)
{
    const fs::path build = MakeProgramFolder(m_home / "build", ProgramTree::Build);
    // A regular file where the data folder should be makes creating the folders fail, so
    // registration reports false.
    WriteFileText(m_home / "data", "a file where the folder should be");
    EXPECT_FALSE(RegisterFileType(m_folders, build.string(), Program(build)));
    WriteFileText(m_home / "config", "a file where the folder should be");
    EXPECT_FALSE(SetAutoStart(m_folders, "/opt", "/opt/tavrik"));
    // The failed write leaves no logon entry behind, so the entry is not reported as set.
    EXPECT_FALSE(IsAutoStartSet(m_folders));
}

} // namespace
} // namespace tavrik::macros
