/*
 * Writes and reads back an exported program. WriteExportedProgram streams the executable, the slot
 * files, the macro data and the encoded trailer through one atomic file, recording each piece's
 * start offset as the byte count written so far. LayoutOf turns a decoded trailer and the file
 * length into byte ranges and refuses trailers that cannot describe the file. TriggerOfMacroData
 * reads the trigger from the second line of the macro data. Every offset is 32 bits, which caps
 * the file at 4 GiB.
 */
#include "exported_program.h"

#include "macros/macro_file.h"
#include "platform/posix/file_io.h"
#include "platform/translation.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::exported {

namespace {

// Least-significant byte first. For example, 24 becomes the bytes 24, 0, 0, 0.
void PutLittleEndian(std::string &out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xffU));
}

// The caller must supply at least four bytes from at. DecodeTrailer reads offsets 0 through 28 of
// a 32-byte trailer.
uint32_t GetLittleEndian(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

std::string SystemReason(int error)
{
    return std::strerror(error);
}

// Appends the whole file at `path` to `out`; false with errno set when it cannot be read.
bool AppendFile(const std::string &path, platform::posix::AtomicFile &out, uint64_t &length)
{
    // O_CLOEXEC keeps the descriptor from being inherited by programs started later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const platform::posix::FileDescriptor file(fd);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported as a failure.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        out.write(std::string_view(buffer, static_cast<size_t>(count)));
        // Counts each chunk as it is appended, so on a later read failure length still includes
        // the bytes already written.
        length += static_cast<uint64_t>(count);
    }
}

bool IsRegularFile(const std::string &path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// Seven slot offsets followed by the data offset: eight 4-byte values, which make the kTrailerSize
// of 32.
std::string EncodeTrailer(const Trailer &trailer)
{
    std::string bytes;
    bytes.reserve(kTrailerSize);
    for (const uint32_t offset : trailer.slotOffsets)
        PutLittleEndian(bytes, offset);
    PutLittleEndian(bytes, trailer.dataOffset);
    return bytes;
}

Trailer DecodeTrailer(std::string_view bytes)
{
    Trailer trailer;
    for (size_t slot = 0; slot < kSlotCount; ++slot)
        trailer.slotOffsets[slot] = GetLittleEndian(bytes, 4 * slot);
    trailer.dataOffset = GetLittleEndian(bytes, 4 * kSlotCount);
    return trailer;
}

LayoutCheck LayoutOf(const Trailer &trailer, uint64_t fileLength)
{
    // For example, a 31-byte file is refused before any offset is read.
    if (fileLength < kTrailerSize)
        return {std::nullopt, platform::Translate("exported", "the file is shorter than its trailer")};
    const uint64_t trailerStart = fileLength - kTrailerSize;
    // Bounds holds the seven slot starts, the data start and the trailer start, so each piece ends
    // where the next one begins.
    std::array<uint64_t, kSlotCount + 2> bounds{};
    for (size_t slot = 0; slot < kSlotCount; ++slot)
        bounds[slot] = trailer.slotOffsets[slot];
    bounds[kSlotCount] = trailer.dataOffset;
    bounds[kSlotCount + 1] = trailerStart;
    // The range check runs before the order check, so a huge offset such as 0xffffffff in a
    // 100-byte file reports lying beyond the end rather than being out of order.
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        if (bounds[i] > trailerStart)
            return {std::nullopt,
                platform::Translate("exported", "an offset of its trailer lies beyond the end of the file")};
    }
    // The program piece is [0, bounds[0]), so a first slot offset of 0 leaves no program bytes.
    if (bounds[0] == 0)
        return {std::nullopt, platform::Translate("exported", "it holds no program")};
    // Offsets must not decrease. Equal neighbours are allowed and give empty pieces, as a missing
    // slot file does.
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        if (bounds[i] > bounds[i + 1])
            return {std::nullopt, platform::Translate("exported", "the offsets of its trailer are out of order")};
    }
    Layout layout;
    layout.program = {0, bounds[0]};
    for (size_t slot = 0; slot < kSlotCount; ++slot)
        layout.slotPieces[slot] = {bounds[slot], bounds[slot + 1]};
    // The data may be empty when dataOffset equals the trailer start. The layout is then accepted
    // and holds no macro.
    layout.data = {bounds[kSlotCount], trailerStart};
    return {layout, {}};
}

std::string ExportedMacroData(const macros::MacroList &list, size_t row)
{
    return macros::MacroRowsText(list, {row}, true, "\n");
}

std::optional<std::string> TriggerOfMacroData(std::string_view data)
{
    // The first line must be a version line the macro reader knows. A carriage return before its
    // line feed is tolerated.
    const size_t first = data.find('\n');
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string_view version = data.substr(0, first);
    if (version.ends_with('\r'))
        version.remove_suffix(1);
    if (!macros::VersionFromLine(version))
        return std::nullopt;
    const size_t second = data.find('\n', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    // The trigger is the whole second line without its line end; the data must reach a second line
    // feed.
    std::string_view trigger = data.substr(first + 1, second - first - 1);
    if (trigger.ends_with('\r'))
        trigger.remove_suffix(1);
    return std::string(trigger);
}

ExportWrite WriteExportedProgram(const std::string &target, const std::string &programPath,
    const std::string &programFolder, std::string_view macroData)
{
    platform::posix::AtomicFile out;
    if (!out.open(target))
        return {false, SystemReason(errno)};
    uint64_t length = 0;
    if (!AppendFile(programPath, out, length))
        return {false, programPath + ": " + SystemReason(errno)};
    Trailer trailer;
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        // Recorded before the file name is checked, so an unused slot gets the current length and
        // an empty piece.
        trailer.slotOffsets[slot] = static_cast<uint32_t>(length);
        if (kSlotFiles[slot].empty())
            continue;
        const std::string path = programFolder + "/" + std::string(kSlotFiles[slot]);
        // A piece that cannot be read stays empty; the player then does without it.
        if (IsRegularFile(path)) {
            const uint64_t before = length;
            // A failure counts only if some of the file's bytes were already appended. A file that
            // yields nothing stays an empty piece.
            if (!AppendFile(path, out, length) && length != before)
                return {false, path + ": " + SystemReason(errno)};
        }
        // Checked after each slot because every offset is stored as 32 bits.
        if (length > std::numeric_limits<uint32_t>::max())
            return {false, platform::Translate("exported", "the program would be larger than 4 GiB")};
    }
    trailer.dataOffset = static_cast<uint32_t>(length);
    out.write(macroData);
    // The data's end, which is the trailer's start, must also fit in 32 bits.
    if (length + macroData.size() > std::numeric_limits<uint32_t>::max())
        return {false, platform::Translate("exported", "the program would be larger than 4 GiB")};
    out.write(EncodeTrailer(trailer));
    if (!out.commit())
        return {false, SystemReason(errno)};
    // Runnable by whoever may read it, as the compiler leaves a program.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(target.c_str(), 0777 & ~mask);
    return {true, {}};
}

} // namespace tavrik::exported
