// Feeds arbitrary bytes to the macro text reader and writes the events back as text.
// Nothing in the language is an error, so every input must give a well-formed list: only
// the messages the reader makes, time 0, strings only where a command carries one, and at
// most four events per character.
#include "contract/event_memory.h"
#include "contract/virtual_keys.h"
#include "editor/macro_text_reader.h"
#include "editor/macro_text_writer.h"
#include "platform/us_key_names.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsKeyMessage(uint32_t message)
{
    return message == TK_WM_KEYDOWN || message == TK_WM_KEYUP || message == TK_WM_SYSKEYDOWN ||
        message == TK_WM_SYSKEYUP;
}

bool IsWellFormed(const tagEVENTMSG &event)
{
    if (event.time != 0 || event.hwnd != nullptr)
        return false;
    if (IsKeyMessage(event.message)) {
        // A character without a US key is the packet key with its code point above the key.
        if ((event.paramL & 0xFFU) == tavrik::contract::vk::Packet)
            return (event.paramL >> 8) <= 0x10FFFF && event.text == nullptr;
        return event.paramL <= 0xFF && event.text == nullptr;
    }
    if (tavrik::contract::IsMouseMessage(event.message))
        return event.paramL <= 0xFFFF && event.text == nullptr;
    const std::string_view text = tavrik::macros::EventText(event);
    if (tavrik::macros::CarriesString(event.message))
        return event.text != nullptr && text.find_first_of("<>") == std::string_view::npos;
    return tavrik::macros::IsSpecialEvent(event.message) && event.text == nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto &keys = tavrik::platform::UsEnglishKeyNames();
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    tavrik::macros::EventList events;
    if (!tavrik::editor::ParseMacroText(keys, text, events))
        std::abort();
    // The count sizes the list before the parse: it must be exact.
    if (events.size() > 4 * size || tavrik::editor::MacroTextEventCount(keys, text) != events.size())
        std::abort();
    for (size_t i = 0; i < events.size(); ++i) {
        if (!IsWellFormed(events[i]))
            std::abort();
    }
    std::string written;
    size_t position = 0;
    tavrik::editor::FormatEventList(keys, events, tavrik::editor::FormatMode::Whole, written, position);
    tavrik::macros::EventList again;
    if (!tavrik::editor::ParseMacroText(keys, written, again))
        std::abort();
    return 0;
}
