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
        if (macro.kind() != macros::MacroKind::Recorded || !macro.record->eventList)
            continue;
        out += "=== Row ";
        out += std::to_string(row + 1);
        out += " | ";
        out += macro.triggerTypeText();
        out += ": ";
        out += macro.record->trigger;
        out += " | ";
        out += macro.description;
        out += '\n';
        size_t position = 0;
        FormatEventList(keys, *macro.record->eventList, FormatMode::Append, out, position);
        out += '\n';
    }
    return out;
}

std::optional<std::string> MacroTextEventsJson(const platform::KeyNames &keys, std::string_view text)
{
    macros::EventList events;
    if (!ParseMacroText(keys, text, events))
        return std::nullopt;
    std::string json = "{\"events\":[";
    for (size_t i = 0; i < events.size(); ++i) {
        if (i > 0)
            json += ',';
        macros::AppendEventJson(json, events[i]);
    }
    json += "]}";
    return json;
}

} // namespace tavrik::editor
