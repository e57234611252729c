/*
 * Maps a shell result code to the message shown for it, translated under the context platform.
 */
#include "shell_result_text.h"
#include "translation.h"

namespace tavrik::platform {

std::string ShellResultText(int result, std::string_view notFoundText)
{
    // ShellResultText(31, ...) returns the no-association text for the code that
    // LaunchCode::NoAssociation names.
    switch (result) {
    case 0:
        return platform::Translate("platform", "The operating system is out of memory or resources.");
    // The not-found codes return the caller's own text as given, without translation.
    case 2:
    case 3:
    case 27:
        return std::string(notFoundText);
    case 5:
        return platform::Translate("platform", "The operating system denied access to the specified file. ");
    case 8:
        return platform::Translate("platform", "There was not enough memory to complete the operation.");
    case 11:
        return platform::Translate("platform", "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).");
    case 28:
        return platform::Translate(
            "platform", "The DDE transaction could not be completed because the request timed out.");
    case 29:
        return platform::Translate("platform", "The DDE transaction failed.");
    case 30:
        return platform::Translate("platform",
            "The DDE transaction could not be completed because other DDE transactions were being processed.");
    case 31:
        return platform::Translate("platform", "There is no application associated with the given filename extension.");
    case 32:
        return platform::Translate("platform", "The specified dynamic-link library was not found. ");
    // Success codes above 32 and unlisted failing codes, such as 1 or 4, get no text.
    default:
        return {};
    }
}

} // namespace tavrik::platform
