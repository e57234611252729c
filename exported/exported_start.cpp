#include "exported_start.h"

#include "platform/posix/child_process.h"
#include "platform/posix/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::exported {

namespace {

constexpr std::string_view kDamagedMessage =
    "This macro program cannot run: it is damaged or was not made by Tavrik's Export command";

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

std::string ReadPiece(int fd, const Piece &piece)
{
    std::string text(static_cast<size_t>(piece.size()), '\0');
    if (!ReadAt(fd, piece.begin, text.data(), text.size()))
        return {};
    return text;
}

// The folder's files as unpacked: the player, the slot files, the macro data.
std::vector<std::string> UnpackedNames()
{
    std::vector<std::string> names{std::string(kPlayerFile), std::string(kMacroDataFile)};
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
    const std::string data = ReadPiece(fd, layout.data);
    const std::optional<std::string> trigger = TriggerOfMacroData(data);
    if (!trigger)
        return Refuse("it holds no macro");

    std::string folder = parentFolder + "/tavrik-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr)
        return Refuse(parentFolder + ": " + std::strerror(errno));
    UnpackedProgram program{
        folder, folder + "/" + std::string(kPlayerFile), folder + "/" + std::string(kMacroDataFile), *trigger};
    bool written = CopyPiece(fd, layout.program, program.player, 0700);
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

std::vector<std::string> PlayerArguments(const UnpackedProgram &program)
{
    return {program.player, "-r" + program.trigger, program.macroFile};
}

int ProcessStarter::runAndWait(const std::vector<std::string> &arguments, const std::string &folder)
{
    return platform::posix::RunProgramInFolder(arguments, folder).startError;
}

int RunExportedProgram(const std::string &exportedFile, const std::string &parentFolder, PlayerStarter &starter,
    platform::MessageBoxes &boxes)
{
    const Unpacking unpacking = Unpack(exportedFile, parentFolder);
    if (!unpacking.program) {
        platform::ShowProductErrorBox(boxes, kDamagedMessage, unpacking.problem);
        return 1;
    }
    const UnpackedProgram &program = *unpacking.program;
    const std::vector<std::string> arguments = PlayerArguments(program);
    const int error = starter.runAndWait(arguments, program.folder);
    RemoveUnpacked(program);
    if (error != 0) {
        const std::string commandLine = program.player + " -r\"" + program.trigger + "\" \"" + program.macroFile + "\"";
        boxes.show(platform::kProductName, platform::ErrorBoxText(std::strerror(error), commandLine),
            platform::MessageIcon::None, platform::MessageButtons::Ok);
        return 1;
    }
    return 0;
}

} // namespace tavrik::exported
