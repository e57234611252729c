// An exported macro program: a copy of the program's executable followed by the files
// the player needs beside it, the macro's data, and a 32-byte trailer that says where
// each piece begins (seven slot offsets, then the macro-data offset, 32-bit little
// endian). Writing one, and reading its trailer back.
#pragma once

#include "macros/macro_list.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::exported {

inline constexpr size_t kSlotCount = 7;
inline constexpr size_t kTrailerSize = 32;

// The files of the program folder carried in the seven slots, in slot order. The journal
// hook library, the helper that runs CallDLL functions and the crash report program; the
// last four slots are kept for the layout and stay empty.
inline constexpr std::array<std::string_view, kSlotCount> kSlotFiles = {
    "libtolk.so", "tavrik-call-library", "tavrik-crash-report", "", "", "", ""};

// The names the pieces are unpacked under.
inline constexpr std::string_view kPlayerFile = "tavrikruntime";
inline constexpr std::string_view kMacroDataFile = "tmp.tvx";

struct Trailer {
    std::array<uint32_t, kSlotCount> slotOffsets{};
    uint32_t dataOffset = 0;
};

// The 32 bytes of a trailer.
std::string EncodeTrailer(const Trailer &trailer);
// `bytes` must hold 32 bytes.
Trailer DecodeTrailer(std::string_view bytes);

// Bytes [begin, end) of the file.
struct Piece {
    uint64_t begin = 0;
    uint64_t end = 0;
    [[nodiscard]] uint64_t size() const { return end - begin; }
};

struct Layout {
    Piece program;
    std::array<Piece, kSlotCount> slotPieces;
    Piece data;
};

struct LayoutCheck {
    std::optional<Layout> layout;
    std::string problem; // why there is no layout
};

// The pieces of a file of `fileLength` bytes that ends with `trailer`. A file shorter
// than a trailer, an offset beyond the trailer's start or offsets out of order give no
// layout.
[[nodiscard]] LayoutCheck LayoutOf(const Trailer &trailer, uint64_t fileLength);

// The macro data of an export: the version line and the macro of `row` (a menu macro
// followed by the macros its lines run), lines ending with a single line feed.
std::string ExportedMacroData(const macros::MacroList &list, size_t row);

// The exported macro's trigger: the text between the first and the second line feed.
// Nothing when the data does not begin with a version line the reader knows.
std::optional<std::string> TriggerOfMacroData(std::string_view data);

struct ExportWrite {
    bool written = false;
    std::string problem; // the reason, when not written
};

// Writes `target` as a copy of `programPath` followed by the slot files of
// `programFolder` (a missing one gives an empty piece), `macroData` and the trailer.
// The target is replaced only once all of it is written, and may be run.
[[nodiscard]] ExportWrite WriteExportedProgram(const std::string &target, const std::string &programPath,
    const std::string &programFolder, std::string_view macroData);

} // namespace tavrik::exported
