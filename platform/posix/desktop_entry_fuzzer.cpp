// Reads arbitrary text as a desktop entry (the logon entry is read back at every start),
// and checks that any value written into an entry reads back unchanged, and that an Exec
// line made of quoted arguments splits back into those arguments.
#include "platform/posix/desktop_entry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    (void)tavrik::platform::posix::DesktopEntryValue(text, "Exec");
    (void)tavrik::platform::posix::DesktopEntryValue(text, "Hidden");

    const std::string value(text);
    const std::string entry = tavrik::platform::posix::DesktopEntryText({{"Name", "x"}, {"Exec", value}});
    if (tavrik::platform::posix::DesktopEntryValue(entry, "Exec") != value)
        std::abort();

    (void)tavrik::platform::posix::ExecArguments(text, "file");
    // The lines of the input as arguments, each quoted as the entries Tavrik writes quote
    // them, then the file's field code.
    std::vector<std::string> arguments;
    for (size_t start = 0; start <= size;) {
        const size_t end = std::min(text.find('\n', start), size);
        arguments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (arguments.front().empty())
        return 0;
    std::string exec;
    for (const std::string &argument : arguments)
        exec += tavrik::platform::posix::QuoteExecArgument(argument) + " ";
    exec += "%f";
    arguments.emplace_back("file");
    if (tavrik::platform::posix::ExecArguments(exec, "file") != arguments)
        std::abort();
    return 0;
}
