// Reads arbitrary text as a desktop entry (the logon entry is read back at every start),
// and checks that any value written into an entry reads back unchanged.
#include "platform/posix/desktop_entry.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    (void)tavrik::platform::posix::DesktopEntryValue(text, "Exec");
    (void)tavrik::platform::posix::DesktopEntryValue(text, "Hidden");

    const std::string value(text);
    const std::string entry = tavrik::platform::posix::DesktopEntryText({{"Name", "x"}, {"Exec", value}});
    if (tavrik::platform::posix::DesktopEntryValue(entry, "Exec") != value)
        std::abort();
    return 0;
}
