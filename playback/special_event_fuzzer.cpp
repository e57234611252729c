// Feeds arbitrary events to the special-event reader. Input: one byte choosing the code
// (1034 to 1054: one below the first code, every code, one beyond the last), then up to
// four bytes of paramL and four of paramH, then the text up to its first NUL. Whatever
// is read must write back to a stored form that reads as the same value again; what is
// refused must be refused for the code it was given.
#include "playback/special_event.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

uint32_t TakeWord(const uint8_t *&data, size_t &size)
{
    uint32_t word = 0;
    for (int i = 0; i < 4 && size > 0; ++i, ++data, --size)
        word |= uint32_t{*data} << (8 * i);
    return word;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tavrik::playback;
    if (size == 0)
        return 0;
    StoredSpecialEvent input;
    input.code = 1034 + uint32_t{data[0]} % 21;
    ++data;
    --size;
    input.paramL = TakeWord(data, size);
    input.paramH = TakeWord(data, size);
    input.text.assign(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), size));

    const ParsedSpecialEvent parsed = ParseSpecialEvent(input);
    if (const auto *error = std::get_if<SpecialEventError>(&parsed)) {
        if (error->code != input.code)
            std::abort();
        return 0;
    }
    const SpecialEvent &event = std::get<SpecialEvent>(parsed);
    const StoredSpecialEvent written = StoredForm(event);
    if (written.code != input.code)
        std::abort();
    if (!tavrik::macros::CarriesString(written.code) && !written.text.empty())
        std::abort();
    if (ParseSpecialEvent(written) != parsed)
        std::abort();
    return 0;
}
