#include "exported_start.h"

#include "platform/posix/child_process.h"
#include "platform/posix/file_io.h"
#include "platform/translation.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::exported {

namespace {

constexpr const char *kDamagedMessage = TAVRIK_TRANSLATABLE(
    "exported", "This macro program cannot run: it is damaged or was not made by Tavrik's Export command");

bool IsWritableFolder(const char *path)
{
    struct stat info { };
    return path != nullptr && path[0] == '/' && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode) &&
        ::access(path, W_OK | X_OK) == 0;
}

// Reads `size` bytes at `offset` of `fd`; false on an error or an early end.
bool ReadAt(int fd, uint64_t offset, char *buffer, size_t size)
{
    while (size > 0) {
        const ssize_t count = ::pread(fd, buffer, size, static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        buffer += count;
        size -= static_cast<size_t>(count);
        offset += static_cast<uint64_t>(count);
    }
    return true;
}

// Copies `piece` of `fd` into a new file `path` with `mode`.
bool CopyPiece(int fd, const Piece &piece, const std::string &path, mode_t mode)
{
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (out < 0)
        return false;
    const platform::posix::FileDescriptor file(out);
    char buffer[64 * 1024];
    for (uint64_t at = piece.begin; at < piece.end;) {
        const size_t chunk = static_cast<size_t>(std::min<uint64_t>(sizeof buffer, piece.end - at));
        if (!ReadAt(fd, at, buffer, chunk) || !platform::posix::WriteAll(out, buffer, chunk))
            return false;
        at += chunk;
    }
    return true;
}

// The macro data up to its second line feed: the version line and the trigger. Data that
// has no line feed in the first bytes a version line may take is no macro data, and is
// refused without reading the rest of it, however large the file says it is.
std::string MacroDataHead(int fd, const Piece &data)
{
    constexpr size_t kLongestVersionLine = 256;
    std::string head;
    char buffer[64 * 1024];
    int lineFeeds = 0;
    for (uint64_t at = data.begin; at < data.end && lineFeeds < 2;) {
        const size_t limit = lineFeeds == 0 ? kLongestVersionLine : sizeof buffer;
        const size_t chunk = static_cast<size_t>(std::min<uint64_t>(limit, data.end - at));
        if (!ReadAt(fd, at, buffer, chunk))
            return {};
        size_t used = chunk;
        for (size_t i = 0; i < chunk; ++i) {
            if (buffer[i] == '\n' && ++lineFeeds == 2) {
                used = i + 1;
                break;
            }
        }
        head.append(buffer, used);
        if (lineFeeds == 0)
            return {};
        at += chunk;
    }
    return head;
}

// The lock a run holds on its folder for as long as it runs; a folder whose lock nobody
// holds is left from a run that was killed.
constexpr std::string_view kRunLockFile = "run.lock";

// Takes the run lock of a new folder. The lock file gets its name only once it is locked,
// so that another run never finds it unlocked.
std::shared_ptr<const platform::posix::FileDescriptor> LockRun(const std::string &folder)
{
    const std::string locking = folder + "/" + std::string(kRunLockFile) + ".new";
    const int fd = ::open(locking.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return nullptr;
    auto lock = std::make_shared<const platform::posix::FileDescriptor>(fd);
    if (::flock(fd, LOCK_EX) != 0 ||
        ::rename(locking.c_str(), (folder + "/" + std::string(kRunLockFile)).c_str()) != 0) {
        ::unlink(locking.c_str());
        return nullptr;
    }
    return lock;
}

// The folder's files as unpacked: the run lock, the player, the slot files, the macro data.
std::vector<std::string> UnpackedNames()
{
    std::vector<std::string> names{std::string(kRunLockFile), std::string(kPlayerFile), std::string(kMacroDataFile)};
    for (const std::string_view slot : kSlotFiles) {
        if (!slot.empty())
            names.emplace_back(slot);
    }
    return names;
}

Unpacking Refuse(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

} // namespace

std::string UnpackParentFolder()
{
    for (const char *variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char *folder = std::getenv(variable);
        if (IsWritableFolder(folder))
            return folder;
    }
    return "/tmp";
}

Unpacking Unpack(const std::string &exportedFile, const std::string &parentFolder)
{
    const int fd = ::open(exportedFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Refuse(exportedFile + ": " + std::strerror(errno));
    const platform::posix::FileDescriptor file(fd);
    struct stat info { };
    if (::fstat(fd, &info) != 0)
        return Refuse(std::strerror(errno));
    const auto length = static_cast<uint64_t>(info.st_size);
    Trailer trailer;
    if (length >= kTrailerSize) {
        char bytes[kTrailerSize];
        if (!ReadAt(fd, length - kTrailerSize, bytes, sizeof bytes))
            return Refuse(std::strerror(errno));
        trailer = DecodeTrailer(std::string_view(bytes, sizeof bytes));
    }
    const LayoutCheck check = LayoutOf(trailer, length);
    if (!check.layout)
        return Refuse(check.problem);
    const Layout &layout = *check.layout;
    const std::optional<std::string> trigger = TriggerOfMacroData(MacroDataHead(fd, layout.data));
    if (!trigger)
        return Refuse(platform::Translate("exported", "it holds no macro"));

    std::string folder = parentFolder + "/" + std::string(kRunFolderPrefix) + "XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr)
        return Refuse(parentFolder + ": " + std::strerror(errno));
    UnpackedProgram program{folder, folder + "/" + std::string(kPlayerFile), folder + "/" + std::string(kMacroDataFile),
        *trigger, LockRun(folder)};
    bool written = program.runLock != nullptr && CopyPiece(fd, layout.program, program.player, 0700);
    for (size_t slot = 0; written && slot < kSlotCount; ++slot) {
        if (!kSlotFiles[slot].empty() && layout.slotPieces[slot].size() > 0)
            written = CopyPiece(fd, layout.slotPieces[slot], folder + "/" + std::string(kSlotFiles[slot]), 0700);
    }
    written = written && CopyPiece(fd, layout.data, program.macroFile, 0600);
    if (!written) {
        const int error = errno;
        RemoveUnpacked(program);
        return Refuse(folder + ": " + std::strerror(error));
    }
    return {program, {}};
}

void RemoveUnpacked(const UnpackedProgram &program)
{
    for (const std::string &name : UnpackedNames())
        ::unlink((program.folder + "/" + name).c_str());
    ::rmdir(program.folder.c_str());
}

void RemoveAbandonedRuns(const std::string &parentFolder)
{
    DIR *dir = ::opendir(parentFolder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(kRunFolderPrefix) || name.size() != kRunFolderPrefix.size() + 6)
            continue;
        const std::string folder = parentFolder + "/" + std::string(name);
        struct stat info { };
        if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        const int fd = ::open((folder + "/" + std::string(kRunLockFile)).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue; // not a run's folder, or one that is still being made
        const platform::posix::FileDescriptor lock(fd);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            RemoveUnpacked(UnpackedProgram{folder, {}, {}, {}, nullptr});
    }
    ::closedir(dir);
}

std::vector<std::string> PlayerArguments(const UnpackedProgram &program)
{
    return {program.player, "-r" + program.trigger, program.macroFile};
}

PlayerRun ProcessStarter::runAndWait(const std::vector<std::string> &arguments, const std::string &folder)
{
    const platform::posix::ProgramRun run = platform::posix::RunProgramInFolder(arguments, folder);
    return {run.startError, run.endingSignal};
}

int RunExportedProgram(const std::string &exportedFile, const std::string &parentFolder, PlayerStarter &starter,
    platform::MessageBoxes &boxes)
{
    RemoveAbandonedRuns(parentFolder);
    const Unpacking unpacking = Unpack(exportedFile, parentFolder);
    if (!unpacking.program) {
        platform::ShowProductErrorBox(boxes, platform::Translate("exported", kDamagedMessage), unpacking.problem);
        return 1;
    }
    const UnpackedProgram &program = *unpacking.program;
    const std::vector<std::string> arguments = PlayerArguments(program);
    const PlayerRun run = starter.runAndWait(arguments, program.folder);
    RemoveUnpacked(program);
    if (run.endingSignal != 0)
        return 128 + run.endingSignal; // as a shell reports a program ended by that signal
    if (const int error = run.startError; error != 0) {
        const std::string commandLine = program.player + " -r\"" + program.trigger + "\" \"" + program.macroFile + "\"";
        boxes.show(platform::kProductName, platform::ErrorBoxText(std::strerror(error), commandLine),
            platform::MessageIcon::None, platform::MessageButtons::Ok);
        return 1;
    }
    return 0;
}

} // namespace tavrik::exported
