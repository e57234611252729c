/*
 * Serializes a macro list into one compact JSON text appended to a caller's string. MacroListJson
 * writes the version, then one object per row through AppendRowJson. That descends into the
 * record's event list, program list or menu, writing null for any that is absent; events go
 * through AppendEventJson and every text value through AppendJsonString. Each field helper leaves
 * a trailing comma, so an object ends either with CloseObject, which drops that comma, or with a
 * closing bracket written by hand.
 */
#include "macro_json.h"

#include "platform/utf8.h"

#include <charconv>

namespace tavrik::macros {

namespace {

void AppendEscapedByte(std::string &out, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0Fu];
}

void AppendInteger(std::string &out, int64_t value)
{
    // 24 characters exceed the 20 that the longest int64_t, -9223372036854775808, needs; to_chars
    // writes no terminator, so only the range up to result.ptr is appended.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendKey(std::string &out, std::string_view key)
{
    // The key is copied without escaping, so callers pass only plain literal names.
    out += '"';
    out += key;
    out += "\":";
}

void AppendField(std::string &out, std::string_view key, int64_t value)
{
    AppendKey(out, key);
    AppendInteger(out, value);
    out += ',';
}

void AppendField(std::string &out, std::string_view key, std::string_view value)
{
    AppendKey(out, key);
    AppendJsonString(out, value);
    out += ',';
}

void CloseObject(std::string &out)
{
    // Every field helper ends with a comma that must not come before the brace; an object with no
    // fields still ends in '{', so it becomes "{}".
    if (out.back() == ',')
        out.pop_back();
    out += '}';
}

void AppendEventListJson(std::string &out, const EventList &events)
{
    out += '{';
    AppendField(out, "windowFilter", events.windowFilter);
    AppendField(out, "speed", events.speed);
    AppendField(out, "activateTitle", events.activateTitle);
    AppendField(out, "program", events.program);
    AppendField(out, "parameters", events.parameters);
    AppendField(out, "folder", events.folder);
    AppendField(out, "delaySeconds", events.delaySeconds);
    // The reserved values are an integer array with commas only between elements, so an empty
    // vector gives [].
    AppendKey(out, "reserved");
    out += '[';
    for (size_t i = 0; i < events.reserved.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendInteger(out, events.reserved[i]);
    }
    out += "],";
    AppendField(out, "showProgress", events.showProgress);
    AppendField(out, "repeatCount", events.repeatCount);
    AppendField(out, "repeatType", events.repeatType);
    AppendField(out, "repeatHours", events.repeatHours);
    AppendField(out, "repeatMinutes", events.repeatMinutes);
    AppendField(out, "repeatSeconds", events.repeatSeconds);
    // The comma left by repeatSeconds separates this key; the object ends with "]}" directly, so
    // CloseObject is not used here.
    AppendKey(out, "events");
    out += '[';
    for (size_t i = 0; i < events.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendEventJson(out, events[i]);
    }
    out += "]}";
}

void AppendProgramsJson(std::string &out, const std::vector<CCmd> &programs)
{
    out += '[';
    for (const CCmd &command : programs) {
        out += '{';
        AppendField(out, "program", command.program);
        AppendField(out, "parameters", command.parameters);
        AppendField(out, "show", command.show);
        CloseObject(out);
        out += ',';
    }
    // Drops the comma after the last program; with no programs the last character is '[' and the
    // result is [].
    if (out.back() == ',')
        out.pop_back();
    out += ']';
}

void AppendMenuJson(std::string &out, const MenuMacro &menu)
{
    out += '{';
    AppendField(out, "title", menu.title);
    AppendKey(out, "lines");
    out += '[';
    for (const MENU_DATA_STRUCT &line : menu.lines) {
        out += '{';
        AppendField(out, "name", line.name);
        AppendField(out, "trigger", line.trigger);
        AppendField(out, "description", line.description);
        CloseObject(out);
        out += ',';
    }
    if (out.back() == ',')
        out.pop_back();
    out += "]}";
}

void AppendRowJson(std::string &out, const MacroRow &row)
{
    // row.record is dereferenced without a check, so every row must own a record, as a default
    // MacroRow does.
    const MacroRecord &record = *row.record;
    out += '{';
    AppendField(out, "trigger", record.trigger);
    AppendField(out, "scheduleId", record.scheduleId);
    AppendField(out, "state", static_cast<int32_t>(row.state));
    AppendField(out, "description", row.description);
    AppendField(out, "type", row.typeText);
    AppendField(out, "date", row.date);
    AppendField(out, "triggerType", record.triggerType);
    AppendField(out, "secure", record.secure);
    AppendField(out, "notes", record.notes);
    AppendKey(out, "eventList");
    if (record.eventList)
        AppendEventListJson(out, *record.eventList);
    else
        out += "null";
    // These separators are written by hand because the nested writers close their own brackets;
    // after menu none is written, so the row ends with '}'.
    out += ',';
    AppendKey(out, "programs");
    if (record.programs)
        AppendProgramsJson(out, *record.programs);
    else
        out += "null";
    out += ',';
    AppendKey(out, "menu");
    if (record.menu)
        AppendMenuJson(out, *record.menu);
    else
        out += "null";
    out += '}';
}

} // namespace

void AppendJsonString(std::string &out, std::string_view bytes)
{
    out += '"';
    for (size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80) {
            if (const auto decoded = platform::DecodeUtf8(bytes, i)) {
                out.append(bytes.substr(i, decoded->second));
                i += decoded->second;
            } else {
                AppendEscapedByte(out, byte);
                ++i;
            }
            continue;
        }
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20)
                AppendEscapedByte(out, byte);
            else
                out += static_cast<char>(byte);
        }
        ++i;
    }
    out += '"';
}

void AppendEventJson(std::string &out, const tagEVENTMSG &event)
{
    out += '{';
    AppendField(out, "message", event.message);
    AppendField(out, "paramL", event.paramL);
    AppendKey(out, "paramH");
    // Text takes precedence: an event with text writes it as a string, and only events without
    // text fall back to null or the paramH integer.
    if (event.text != nullptr)
        AppendJsonString(out, event.text);
    else if (CarriesNoData(event.message))
        out += "null";
    else
        AppendInteger(out, event.paramH);
    out += ',';
    AppendField(out, "time", event.time);
    CloseObject(out);
}

std::string MacroListJson(const MacroList &list, std::string_view versionLine)
{
    std::string out = "{";
    AppendField(out, "version", versionLine);
    AppendKey(out, "macros");
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendRowJson(out, list.row(i));
    }
    out += "]}";
    return out;
}

} // namespace tavrik::macros
