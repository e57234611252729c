/*
 * Turns a macro list into the line-based macro file text: a version line, then for each macro
 * seven header lines and a body chosen by its kind, every value on its own line. MacroWriter
 * gathers the output and passes it to a ByteSink once 64 KiB have built up, sending the rest when
 * it is destroyed, so callers end its scope before they commit or read the sink. SaveMacroFile and
 * SaveMacroRows write through AtomicFile, so they succeed only if the commit succeeds;
 * MacroFileText and MacroRowsText write into a string. The row-based variants can follow a menu
 * macro with the rows its lines refer to.
 */
#include "macro_file.h"
#include "platform/posix/file_io.h"

#include <charconv>
#include <cstring>

namespace tavrik::macros {

using platform::posix::AtomicFile;
using platform::posix::ByteSink;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// What a null string prints as; the data line of a GetEmail event.
constexpr std::string_view kNullText = "(null)";

// Not copyable: it holds the sink by reference along with unsent bytes, and a copy would send the
// same bytes twice.
class MacroWriter {
public:
    explicit MacroWriter(ByteSink &out, std::string_view lineEnd = kLineEnd) : m_out(out), m_lineEnd(lineEnd)
    {
        // The extra headroom lets the append that crosses the flush threshold usually fit without
        // reallocating.
        m_buffer.reserve(kFlushSize + 4096);
    }
    // Bytes reach the sink only here or at a threshold, which is why every caller ends the
    // writer's scope first.
    ~MacroWriter() { flush(); }
    MacroWriter(const MacroWriter &) = delete;
    MacroWriter &operator=(const MacroWriter &) = delete;

    void raw(std::string_view bytes)
    {
        m_buffer.append(bytes);
        if (m_buffer.size() >= kFlushSize)
            flush();
    }

    void flush()
    {
        m_out.write(m_buffer);
        m_buffer.clear();
    }

    // The seven header lines keep a fixed order that the reader depends on. A menu's referenced
    // macros are written with includeMenuMacros false, so a menu that names itself or another menu
    // does not expand again.
    void writeMacro(const MacroList &list, size_t index, bool includeMenuMacros)
    {
        const MacroRow &row = list.row(index);
        const MacroRecord &record = *row.record;
        string(record.trigger);
        integer(record.scheduleId);
        integer(static_cast<int32_t>(row.state));
        string(row.description);
        string(row.typeText);
        string(row.date);
        integer(record.triggerType);
        switch (row.kind()) {
        case MacroKind::Program:
            writePrograms(record);
            break;
        case MacroKind::Menu:
            writeMenu(record);
            if (includeMenuMacros && record.menu)
                writeMenuMacros(list, *record.menu);
            break;
        case MacroKind::Recorded:
            writeRecorded(record);
            break;
        }
    }

private:
    void integer(int64_t value)
    {
        char digits[24];
        // 24 chars hold the longest int64, 20 chars for its minimum. For example, paramH
        // 0xC0000001 arrives through field() as -1073741823.
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        raw(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
        raw(m_lineEnd);
    }
    // Unsigned event fields are written as their signed 32-bit reading, which any
    // atoi-style reader takes back exactly.
    void field(uint32_t value) { integer(static_cast<int32_t>(value)); }

    // A value never holds a line break: one would shift every later line of the file.
    void string(std::string_view value)
    {
        // Each CR or LF becomes one space, so "a\r\nb" is written as "a  b" with two spaces.
        size_t at = 0;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\r' || value[i] == '\n') {
                raw(value.substr(at, i - at));
                raw(" ");
                at = i + 1;
            }
        }
        raw(value.substr(at));
        raw(m_lineEnd);
    }

    // Email text keeps its line breaks as "[Enter]" markers.
    void emailText(std::string_view value)
    {
        // A CR LF pair counts as one break, and a lone CR or LF is one break too, so "Hi\r\nline
        // two\r\n" becomes "Hi[Enter]line two[Enter]".
        size_t at = 0;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] != '\r' && value[i] != '\n')
                continue;
            raw(value.substr(at, i - at));
            raw("[Enter]");
            if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
                ++i;
            at = i + 1;
        }
        raw(value.substr(at));
        raw(m_lineEnd);
    }

    // Count line, then three lines per command; without a command list only a count of 0 is
    // written.
    void writePrograms(const MacroRecord &record)
    {
        if (!record.programs) {
            integer(0);
            return;
        }
        integer(static_cast<int64_t>(record.programs->size()));
        for (const CCmd &command : *record.programs) {
            string(command.program);
            string(command.parameters);
            integer(command.show);
        }
    }

    void writeMenu(const MacroRecord &record)
    {
        // A missing menu is written like an empty one: count 0 and an empty title.
        static const MenuMacro kEmpty;
        const MenuMacro &menu = record.menu ? *record.menu : kEmpty;
        integer(static_cast<int64_t>(menu.lines.size()));
        string(menu.title);
        for (const MENU_DATA_STRUCT &line : menu.lines) {
            string(line.description);
            string(line.name);
            string(line.trigger);
        }
    }

    // Goes in line order, not list order, writing every row whose trigger and description both
    // match. A row matched by two lines is written twice, and a line pointing at the menu itself
    // writes it again without its references.
    void writeMenuMacros(const MacroList &list, const MenuMacro &menu)
    {
        for (const MENU_DATA_STRUCT &line : menu.lines) {
            for (size_t i = 0; i < list.size(); ++i) {
                const MacroRow &row = list.row(i);
                if (row.record->trigger == line.trigger && row.description == line.description)
                    writeMacro(list, i, false);
            }
        }
    }

    // Message and paramL, then one data line whose kind the event code decides, then the time.
    void writeEvent(const tagEVENTMSG &event)
    {
        field(event.message);
        field(event.paramL);
        if (CarriesNoData(event.message))
            string(kNullText);
        else if (event.message == EventCode::Email)
            emailText(EventText(event));
        else if (CarriesString(event.message))
            string(EventText(event));
        else
            field(event.paramH);
        integer(event.time);
    }

    void writeRecorded(const MacroRecord &record)
    {
        // With no event list, one 0 line stands where the window filter would be, and the notes
        // still follow.
        if (!record.eventList) {
            integer(0);
        } else {
            const EventList &events = *record.eventList;
            string(events.windowFilter);
            integer(events.speed);
            integer(events.repeatType);
            integer(events.repeatCount);
            integer(events.repeatHours);
            integer(events.repeatMinutes);
            integer(events.repeatSeconds);
            string(events.activateTitle);
            string(events.program);
            string(events.parameters);
            string(events.folder);
            integer(events.delaySeconds);
            for (const int32_t value : events.reserved)
                integer(value);
            integer(events.showProgress);
            integer(static_cast<int64_t>(events.size()));
            for (size_t i = 0; i < events.size(); ++i)
                writeEvent(events[i]);
        }
        writeNotes(record.notes);
    }

    // The count is the number of LFs plus one: "one\n\ntwo" gives 3 followed by "one", "", "two",
    // and empty notes give 1 and one empty line.
    void writeNotes(std::string_view notes)
    {
        int64_t lines = 1;
        for (const char c : notes)
            lines += c == '\n' ? 1 : 0;
        integer(lines);
        size_t at = 0;
        for (size_t newline = notes.find('\n'); newline != std::string_view::npos; newline = notes.find('\n', at)) {
            raw(notes.substr(at, newline - at));
            raw(m_lineEnd);
            at = newline + 1;
        }
        raw(notes.substr(at));
        raw(m_lineEnd);
    }

    // Lines are gathered here and handed to the sink in large pieces.
    static constexpr size_t kFlushSize = size_t{64} << 10;
    // The sink must outlive the writer, since the destructor still writes to it.
    ByteSink &m_out;
    // A view: the caller's line end text must outlive the writer.
    std::string_view m_lineEnd;
    std::string m_buffer;
};

void WriteMacroList(ByteSink &out, MacroList &list, bool releaseEvents)
{
    // The writer is destroyed when this function returns, so every byte is in the sink before the
    // caller commits.
    MacroWriter writer(out);
    writer.raw(kCurrentVersionLine);
    writer.raw(kLineEnd);
    for (size_t i = 0; i < list.size(); ++i) {
        writer.writeMacro(list, i, false);
        // The macro's bytes are already copied into the buffer, so emptying its events right away
        // does not change the output.
        if (releaseEvents && list.row(i).record->eventList)
            list.row(i).record->eventList->clear();
    }
}

// Collects everything written into one string.
class StringSink final : public ByteSink {
public:
    void write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

} // namespace

SaveResult SaveMacroFile(MacroList &list, const std::string &path, const SaveOptions &options)
{
    AtomicFile out;
    if (out.open(path)) {
        // WriteMacroList has flushed its writer by the time commit runs.
        WriteMacroList(out, list, options.releaseEvents);
        if (out.commit())
            return {true, {}};
    }
    // Covers both a failed open and a failed commit, using the error the file recorded.
    return {false, std::strerror(out.error())};
}

std::string MacroFileText(MacroList &list)
{
    StringSink out;
    WriteMacroList(out, list, false);
    return std::move(out.text);
}

std::string MacroRowsText(
    const MacroList &list, const std::vector<size_t> &rows, bool includeMenuMacros, std::string_view lineEnd)
{
    StringSink out;
    {
        // The inner scope ends the writer, flushing it into out before the text is moved out.
        MacroWriter writer(out, lineEnd);
        writer.raw(kCurrentVersionLine);
        writer.raw(lineEnd);
        for (const size_t index : rows) {
            // Indexes at or past the list's size are skipped without notice; a repeated index is
            // written again.
            if (index < list.size())
                writer.writeMacro(list, index, includeMenuMacros);
        }
    }
    return std::move(out.text);
}

bool SaveMacroRows(
    const MacroList &list, const std::vector<size_t> &rows, const std::string &path, bool includeMenuMacros)
{
    AtomicFile out;
    if (!out.open(path))
        return false;
    {
        // Scoped so the last bytes are flushed before commit decides the result.
        MacroWriter writer(out);
        writer.raw(kCurrentVersionLine);
        writer.raw(kLineEnd);
        for (const size_t index : rows) {
            if (index < list.size())
                writer.writeMacro(list, index, includeMenuMacros);
        }
    }
    return out.commit();
}

} // namespace tavrik::macros
