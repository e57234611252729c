// The texts of the shell's failing result codes when a file is opened or a program
// started (0 and 2 to 32; anything above 32 is success).
#pragma once

#include <string>
#include <string_view>

namespace tavrik::platform {

// Codes 2, 3 and 27 (the file, its folder or its handler is missing) say what the caller
// was opening, so their text is the caller's `notFoundText`. Empty for codes without one.
std::string ShellResultText(int result, std::string_view notFoundText);

} // namespace tavrik::platform
