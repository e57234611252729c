// The parameters of the special events libtolk carries out, read from an event's text.
// Texts are parenthesised fields "(value)(value)...", a value ending at the first ")".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::playback {

// The fields of `text` from `from` on; stops at the first character that does not open a
// field. An unclosed last field runs to the end.
std::vector<std::string> ReadFields(std::string_view text, size_t from = 0);

struct SoundParams {
    bool beep = true;
    bool wait = false;
    std::string file;
};
// "Beep", "(file)" or "W(file)".
SoundParams ParseSound(std::string_view text);

struct ActivateParams {
    bool valid = false;
    std::string title;
    std::string program;
    std::string parameters;
    std::string folder;
    int64_t delaySeconds = 0;
};
// "A(title)", "X(title)(program)(parameters)(folder)(delay)" or
// "L(program)(parameters)(folder)(delay)".
ActivateParams ParseActivate(std::string_view text);

struct CallLibraryParams {
    std::string library;
    std::string function;
};
CallLibraryParams ParseCallLibrary(std::string_view text);

struct FileOperation {
    enum Kind { Invalid, Copy, Rename, Delete } kind = Invalid;
    std::string source;
    std::string target;
};
// "(Copy)(from)(to)", "(Rename)(from)(to)" or "(Delete)(file)".
FileOperation ParseFileOperation(std::string_view text);

namespace MouseClickKind {
inline constexpr uint32_t Double = 1;
inline constexpr uint32_t Left = 2;
inline constexpr uint32_t Right = 3;
} // namespace MouseClickKind

} // namespace tavrik::playback
