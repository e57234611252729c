// The fixed tables of the macro text language: the key tags, the command and mouse tags,
// the shifted symbols of a US keyboard and the display names of window messages.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavrik::editor {

// Key codes of the release tags "<Shift Up>", "<Ctrl Up>" and "<Alt Up>".
namespace ReleaseCode {
inline constexpr int32_t Shift = -16;
inline constexpr int32_t Ctrl = -17;
inline constexpr int32_t Alt = -18;
} // namespace ReleaseCode

struct KeyNameEntry {
    std::string_view name;
    int32_t code;
};

// The key tags: the whole text between the brackets must equal the name exactly.
std::span<const KeyNameEntry> KeyNameTable();

// How a command or mouse tag is recognised and what its data is.
enum class TagRule : uint8_t {
    Delay, // "(from)" or "(from-to)"
    Pause, // a param that starts with "("
    Mouse, // "(x, y)"
    Sound, // a param that starts with "B", "W" or "("
    Colon, // any param after a colon
    GetEmail, // always, no data
    MouseClick, // the digit of "(n)"
};

struct TagWordEntry {
    std::string_view word;
    uint32_t message;
    TagRule rule;
};

// The command and mouse tags, in the order they are tried: the first word that is a
// prefix of the tag text decides.
std::span<const TagWordEntry> TagWordTable();

// The tag word that writes a string-carrying command; empty for other messages.
std::string_view TagWordOf(uint32_t message);

// The character on the same US key as a shifted symbol ("!" -> "1"); empty for others.
std::string_view UnshiftedChar(char c);

// The display name of a window message, by its low 16 bits; empty when it has none.
std::string_view MouseMessageName(uint32_t message);

} // namespace tavrik::editor
