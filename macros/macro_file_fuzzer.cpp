// Feeds arbitrary bytes to the macro file reader, then checks that what the writer makes
// of the result is stable: written text loads and writes back to the same bytes.
#include "macros/macro_file.h"

#include "platform/testing/scripted_message_boxes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

tavrik::macros::MacroList Load(const void *data, size_t size)
{
    const int fd = ::memfd_create("macro-file", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size) || ::lseek(fd, 0, SEEK_SET) != 0)
        std::abort();
    tavrik::macros::MacroList list;
    (void)tavrik::macros::LoadMacroStream(list, fd);
    ::close(fd);
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tavrik::macros::MacroList list = Load(data, size);
    const std::string first = tavrik::macros::MacroFileText(list);
    tavrik::macros::MacroList again = Load(first.data(), first.size());
    const std::string second = tavrik::macros::MacroFileText(again);
    tavrik::macros::MacroList third = Load(second.data(), second.size());
    if (tavrik::macros::MacroFileText(third) != second || third.size() != list.size())
        std::abort();
    return 0;
}
