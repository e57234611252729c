/*
 * Produces the output of the tool's text and parse commands. RecordedMacrosText walks the list in
 * row order and renders each recorded macro's events below a header line. WriteMacroTextEventsJson
 * feeds each event of a macro text into a buffer. It writes the buffer to the stream whenever it
 * reaches 64 KiB, so the output never has to be held whole.
 */
#include "tvx_text_commands.h"

#include "macro_text_reader.h"
#include "macro_text_writer.h"
#include "macros/macro_json.h"

namespace tavrik::editor {

std::string RecordedMacrosText(const platform::KeyNames &keys, const macros::MacroList &list)
{
    std::string out;
    for (size_t row = 0; row < list.size(); ++row) {
        const macros::MacroRow &macro = list.row(row);
        // A recorded row with no event list yet has no text, so it is skipped like program and
        // menu rows.
        if (macro.kind() != macros::MacroKind::Recorded || !macro.record->eventList)
            continue;
        out += "=== Row ";
        // The number is the row's place in the whole list, so skipped rows leave gaps (Row 1, then
        // Row 3).
        out += std::to_string(row + 1);
        out += " | ";
        out += macro.triggerTypeText();
        out += ": ";
        out += macro.record->trigger;
        out += " | ";
        out += macro.description;
        out += '\n';
        // Each macro's text starts from position zero.
        size_t position = 0;
        FormatEventList(keys, *macro.record->eventList, FormatMode::Append, out, position);
        out += '\n';
    }
    return out;
}

bool WriteMacroTextEventsJson(const platform::KeyNames &keys, std::string_view text, std::ostream &out)
{
    // Events are written in blocks of about this size rather than one by one.
    constexpr size_t kBlockBytes = size_t{64} << 10;
    std::string block = "{\"events\":[";
    // The extra 256 bytes leave room for the event that takes the block past its limit.
    block.reserve(kBlockBytes + 256);
    bool first = true;
    const bool made = ForEachMacroTextEvent(keys, text, [&](const tagEVENTMSG &event) {
        // `first` is never reset when a block is flushed, so commas stay correct across block
        // edges.
        if (!first)
            block += ',';
        first = false;
        macros::AppendEventJson(block, event);
        if (block.size() >= kBlockBytes) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    });
    // The closing bracket is written even when `made` is false.
    block += "]}";
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return made;
}

} // namespace tavrik::editor
