/*
 * Reads macro files and Include files. The first line must equal one of the seven known version
 * lines; a FileParser then reads the rest as macros, each a trigger line followed by a header and
 * the body its kind needs, with the fields present depending on the version. LoadMacroFile
 * resolves and opens the path and passes the descriptor to LoadMacroStream, whose LoadResult
 * LoadFailureText turns into the user's text. The parser has no failure path of its own: lines
 * missing at the end read as empty text or zero. ReadIncludeFile separately reads a size-bounded
 * regular file and turns its line breaks into single CRs.
 */
#include "line_reader.h"
#include "macro_file.h"
#include "platform/message_boxes.h"
#include "platform/posix/file_io.h"
#include "platform/translation.h"
#include "stored_form.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tavrik::macros {

using platform::posix::FileDescriptor;
using platform::posix::IsRegularFile;
using platform::posix::ReadRegularFile;
using platform::posix::ReadStatus;

namespace {

// Each line's index is its FileVersion value, so the order must follow the enum; VersionFromLine
// and VersionLine both depend on it.
constexpr std::array<std::string_view, 7> kVersionLines = {
    "Tavrik 1.0, Data Stream Version 1.0",
    "Tavrik 1.1, Data Stream Version 1.1",
    "Tavrik 1.1, Data Stream Version 1.2",
    "Tavrik 2.0, Data Stream Version 1.3",
    "Tavrik 3.0, Data Stream Version 1.4",
    "Tavrik 4.0, Data Stream Version 1.5",
    kCurrentVersionLine,
};

// Program and menu lists longer than this are read to their end but only this many of
// their entries are kept: no one runs or picks from more, and a count in a damaged or
// hostile file must not turn its lines into gigabytes of entries.
constexpr size_t kMaxListEntries = 10'000;

// Email text keeps its line breaks in the file as this marker.
constexpr std::string_view kEnterMarker = "[Enter]";

// Compares by enum order, which runs from the oldest version to the newest.
bool AtLeast(FileVersion version, FileVersion oldest)
{
    return static_cast<int>(version) >= static_cast<int>(oldest);
}

// Reads macros from a reader already past the version line and appends them to the list. Every
// field is one line in file order, so each read method must consume exactly the lines its version
// wrote, or every later field shifts. m_exhausted records that the file ran out and ends each loop
// over a count.
class FileParser {
public:
    FileParser(LineReader &in, FileVersion version, MacroList &list, const LoadOptions &options)
        : m_in(in), m_version(version), m_list(list), m_options(options)
    { }

    // Each round reads a trigger line and then one macro; a macro cut short by the end of the file
    // is still appended, its missing fields empty or zero. The trigger is copied before atEnd
    // because atEnd may read ahead and end the view.
    size_t readAll()
    {
        size_t added = 0;
        std::string_view line;
        while (m_in.next(line)) {
            std::string trigger(line);
            // A trigger line that ends the file starts no macro.
            if (m_in.atEnd())
                break;
            // False means the macro was left out at a hot key conflict, so it is not counted as
            // added.
            if (readMacro(std::move(trigger)))
                ++added;
            if (!keepLoading())
                break;
        }
        return added;
    }
    [[nodiscard]] bool cancelled() const { return m_cancelled; }

private:
    // Asks the progress every kMacrosPerProgress macros.
    bool keepLoading()
    {
        static constexpr unsigned kMacrosPerProgress = 256;
        // The counter moves only when there is a progress, so without one nothing is asked; with
        // one it asks at the 256th macro, the 512th and so on.
        if (m_options.progress == nullptr || ++m_sinceProgress < kMacrosPerProgress)
            return true;
        m_sinceProgress = 0;
        const uint64_t total = m_in.fileSize();
        // bytesLeft is clamped to the total because it may be unknown or larger than the size at
        // opening; e.g. total 1000 with 300 left reports 700 read.
        m_cancelled = !m_options.progress->keepLoading(total - std::min(total, m_in.bytesLeft()), total);
        return !m_cancelled;
    }

    // The next line; empty once the file is exhausted (missing strings read as empty,
    // missing integers as 0).
    std::string_view line()
    {
        std::string_view text;
        // m_exhausted stays set, and every later call returns empty, so callers can keep reading
        // fields without checking.
        if (!m_in.next(text)) {
            m_exhausted = true;
            return {};
        }
        return text;
    }
    std::string text() { return std::string(line()); }
    void skipLines(size_t count)
    {
        for (size_t i = 0; i < count && !m_exhausted; ++i)
            line();
    }
    // Fields are read as 32 bits: a value written unsigned above INT32_MAX reads back as the
    // negative int32 with the same bits.
    int32_t integer() { return static_cast<int32_t>(ParseInteger32(line())); }
    uint32_t unsignedInteger() { return ParseInteger32(line()); }
    // A count read from the file, never trusted for allocation.
    size_t count()
    {
        // Zero and negative values, including unsigned writings past INT32_MAX, read as a count of
        // 0.
        const int32_t value = integer();
        return value > 0 ? static_cast<size_t>(value) : 0;
    }

    // The body is read whatever the hot key answer, so the lines of a left-out macro are still
    // consumed and the next trigger is found on the right line.
    bool readMacro(std::string trigger)
    {
        auto row = std::make_unique<MacroRow>();
        MacroRecord &record = *row->record;
        record.trigger = std::move(trigger);
        std::string programLine = readHeader(*row);

        bool keep = true;
        // A taken hot key is put to the checker only while importing; declining clears keep.
        if (m_options.checkHotKeys != nullptr && record.triggerType == TriggerType::HotKey &&
            !IsHotKeyAvailable(m_list, record.trigger, true))
            keep = askForNewHotKey(*row);

        switch (kindOf(row->typeText)) {
        case MacroKind::Program:
            readPrograms(record, programLine);
            // Older versions treat some other type texts as programs; the row is stored with the
            // type text "Program".
            row->typeText = "Program";
            break;
        case MacroKind::Menu:
            readMenu(record);
            break;
        case MacroKind::Recorded:
            readRecorded(record);
            // A recorded macro whose type text the current naming does not read as recorded, such
            // as an old "Macro", gets the text built from its window filter.
            if (KindOfTypeText(row->typeText) != MacroKind::Recorded)
                row->typeText = RecordedTypeText(record.eventList->windowFilter);
            break;
        }
        if (!keep)
            return false;
        m_list.append(std::move(row));
        return true;
    }

    // Reads the header after the trigger; returns the program line of version 1.0.
    std::string readHeader(MacroRow &row)
    {
        std::string programLine;
        // The schedule id exists from version 1.4 on; older files start with the state.
        if (AtLeast(m_version, FileVersion::V1_4))
            row.record->scheduleId = integer();
        row.state = MacroStateFromInt(integer());
        row.description = text();
        row.typeText = text();
        // Only version 1.0 has a program line between the type text and the date; readPrograms
        // uses it if the macro is a program.
        if (m_version == FileVersion::V1_0)
            programLine = text();
        row.date = text();
        if (AtLeast(m_version, FileVersion::V1_5))
            row.record->triggerType = integer();
        // From version 1.4, a state that is secure marks the record secure.
        if (AtLeast(m_version, FileVersion::V1_4) && IsSecure(row.state))
            row.record->secure = 1;
        return programLine;
    }

    bool askForNewHotKey(MacroRow &row)
    {
        const std::string message =
            platform::FillIn(platform::Translate("macros",
                                 "The hot key '%1' is not available.  You need to choose another hot key. (%2)"),
                {row.record->trigger, row.description});
        // The checker receives the list and the filled-in notice; its answer replaces the trigger.
        std::optional<std::string> chosen = m_options.checkHotKeys->chooseNewHotKey(m_list, message);
        if (!chosen)
            return false;
        row.record->trigger = std::move(*chosen);
        return true;
    }

    // Version 1.6 names any kind by its type text; 1.4 and 1.5 know only "Program" or recorded;
    // older files call a recorded macro "Macro" and take every other text as a program. A menu
    // macro can thus only come from a 1.6 file.
    MacroKind kindOf(std::string_view typeText) const
    {
        if (m_version == FileVersion::V1_6)
            return KindOfTypeText(typeText);
        if (AtLeast(m_version, FileVersion::V1_4))
            return typeText == "Program" ? MacroKind::Program : MacroKind::Recorded;
        return typeText == "Macro" ? MacroKind::Recorded : MacroKind::Program;
    }

    void readPrograms(MacroRecord &record, const std::string &programLine)
    {
        auto &programs = *(record.programs = std::make_unique<std::vector<CCmd>>());
        if (m_version == FileVersion::V1_0) {
            // The header's program line becomes the one command, with "1" put in front, no
            // parameters and show 0.
            programs.push_back({"1" + programLine, {}, 0});
            return;
        }
        const size_t wanted = count();
        for (size_t i = 0; i < wanted && !m_exhausted; ++i) {
            // Past the cap, each further entry's lines are still skipped, one line in 1.1 and
            // three (program, parameters, show) later, so the reading stays in step.
            if (programs.size() == kMaxListEntries) {
                skipLines(m_version == FileVersion::V1_1 ? 1 : 3);
                continue;
            }
            CCmd command;
            command.program = text();
            if (m_version == FileVersion::V1_1) {
                command.show = 0;
            } else {
                command.parameters = text();
                command.show = integer();
            }
            // An entry cut off by the end of the file is dropped only when it has no program; a
            // partial one with a program is kept.
            if (m_exhausted && command.program.empty())
                break;
            programs.push_back(std::move(command));
        }
    }

    void readMenu(MacroRecord &record)
    {
        auto &menu = *(record.menu = std::make_unique<MenuMacro>());
        // The entry count comes before the title; each entry is then three text lines.
        const size_t wanted = count();
        menu.title = text();
        for (size_t i = 0; i < wanted && !m_exhausted; ++i) {
            if (menu.lines.size() == kMaxListEntries) {
                skipLines(3);
                continue;
            }
            MENU_DATA_STRUCT entry;
            entry.description = text();
            entry.name = text();
            entry.trigger = text();
            // As with programs, an entry cut off at the end with no description is dropped.
            if (m_exhausted && entry.description.empty())
                break;
            menu.lines.push_back(std::move(entry));
        }
    }

    void readReserved(EventList &events)
    {
        // One integer line for each element of the reserved array.
        for (int32_t &value : events.reserved)
            value = integer();
    }

    void readRecordedSettings(EventList &events)
    {
        // Each version's settings in file order; 1.0, 1.1 and 1.2 have one line here that is read
        // and discarded.
        switch (m_version) {
        case FileVersion::V1_0:
            line();
            break;
        case FileVersion::V1_1:
        case FileVersion::V1_2:
            line();
            events.repeatCount = integer();
            break;
        case FileVersion::V1_3:
            events.speed = integer();
            events.repeatCount = integer();
            break;
        case FileVersion::V1_4:
            events.windowFilter = text();
            events.speed = integer();
            events.repeatCount = integer();
            break;
        case FileVersion::V1_5:
        case FileVersion::V1_6:
            events.windowFilter = text();
            events.speed = integer();
            events.repeatType = integer();
            events.repeatCount = integer();
            events.repeatHours = integer();
            events.repeatMinutes = integer();
            events.repeatSeconds = integer();
            break;
        }
        events.activateTitle = text();
        events.program = text();
        // From 1.4, parameters, folder and delay follow the program.
        if (AtLeast(m_version, FileVersion::V1_4)) {
            events.parameters = text();
            events.folder = text();
            events.delaySeconds = integer();
        }
        readReserved(events);
        if (AtLeast(m_version, FileVersion::V1_5))
            events.showProgress = integer();
    }

    void readRecorded(MacroRecord &record)
    {
        auto &events = *(record.eventList = std::make_unique<EventList>());
        readRecordedSettings(events);
        const size_t wanted = count();
        // Every event takes at least four lines of two bytes, so the file's size bounds
        // what a count may reserve.
        events.reserve(std::min<uint64_t>(wanted, m_in.bytesLeft() / 8));
        // Unlike the other count loops this ends only when readEvent finds no first line; events
        // dropped for their version still count toward the count. E.g. 800 bytes left caps the
        // reservation at 100 events, whatever the count says.
        for (size_t i = 0; i < wanted; ++i) {
            EventPtr event = readEvent();
            if (!event)
                break;
            if (!dropped(*event))
                events.append(std::move(event));
        }
        // Only version 1.6 has notes after the events.
        if (m_version == FileVersion::V1_6)
            readNotes(record);
    }

    bool dataIsText(uint32_t message) const
    {
        // In 1.4 the codes from Sound to Pause have a text third line; from 1.5 those that carry a
        // string or no data; before 1.4 every event's third line is a number.
        if (m_version == FileVersion::V1_4)
            return message >= EventCode::Sound && message <= EventCode::Pause;
        return AtLeast(m_version, FileVersion::V1_5) && (CarriesString(message) || CarriesNoData(message));
    }

    // From 1.5, events the file format does not keep are read and then discarded.
    bool dropped(const tagEVENTMSG &event) const { return AtLeast(m_version, FileVersion::V1_5) && !KeptByFile(event); }

    // One event of four lines; nullptr when the file ends before it starts.
    EventPtr readEvent()
    {
        // Only a missing first line means no event; later lines that are missing read as empty or
        // 0, so a partial event is still made.
        std::string_view first;
        if (!m_in.next(first)) {
            m_exhausted = true;
            return nullptr;
        }
        const uint32_t message = ParseInteger32(first);
        const uint32_t paramL = unsignedInteger();
        EventPtr event;
        if (dataIsText(message)) {
            std::string_view data = line();
            // A no-data event still has its data line consumed, keeping the four lines in step.
            if (CarriesNoData(message))
                event = MakeEvent(message, paramL, 0);
            else if (message == EventCode::Email)
                event = MakeTextEvent(message, paramL, ExpandEnterMarkers(data));
            else
                event = MakeTextEvent(message, paramL, data);
        } else {
            event = MakeEvent(message, paramL, unsignedInteger());
        }
        // The time line is read even when no event was made, so the lines stay in step;
        // readRecorded then stops at the null.
        const int32_t time = integer();
        if (event)
            event->time = time;
        return event;
    }

    // Replaces each marker with CR LF; e.g. "a[Enter]b" becomes "a\r\nb". On the last round find
    // returns npos and substr takes the rest of the text.
    static std::string ExpandEnterMarkers(std::string_view data)
    {
        std::string text;
        text.reserve(data.size());
        for (size_t at = 0;;) {
            const size_t marker = data.find(kEnterMarker, at);
            text.append(data.substr(at, marker - at));
            if (marker == std::string_view::npos)
                return text;
            text += "\r\n";
            at = marker + kEnterMarker.size();
        }
    }

    void readNotes(MacroRecord &record)
    {
        // Empty note lines are dropped; each kept one ends in LF.
        const size_t lines = count();
        for (size_t i = 0; i < lines && !m_exhausted; ++i) {
            std::string_view note = line();
            if (!note.empty()) {
                record.notes += note;
                record.notes += '\n';
            }
        }
    }

    LineReader &m_in;
    FileVersion m_version;
    MacroList &m_list;
    const LoadOptions &m_options;
    unsigned m_sinceProgress = 0;
    bool m_cancelled = false;
    bool m_exhausted = false;
};

// ENOTDIR, a part of the path that is no folder, also counts as not found.
OpenFailure OpenFailureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return OpenFailure::NotFound;
    case EISDIR:
        return OpenFailure::Folder;
    case EACCES:
    case EPERM:
        return OpenFailure::NoPermission;
    default:
        return OpenFailure::Other;
    }
}

// False also when fstat fails.
bool IsFolder(int fd)
{
    struct stat status { };
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

// A first line as it may be shown: short, and without control characters.
std::string ShownLine(std::string_view line)
{
    // Keeps the first 60 bytes, shows control bytes and DEL as '?', and adds "..." when the line
    // was cut.
    constexpr size_t kMaxShown = 60;
    std::string shown(line.substr(0, kMaxShown));
    for (char &c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            c = '?';
    }
    if (line.size() > kMaxShown)
        shown += "...";
    return shown;
}

// Why a file whose first line names no known version is refused, in the user's words.
std::string WhyNotMacroFile(bool hasFirstLine, std::string_view firstLine)
{
    // These English phrases also act as keys: IncompatibleSentence picks its translated sentence
    // by comparing the detail with them, so their wording must stay in step.
    if (!hasFirstLine)
        return "is empty";
    const std::string quoted = "(line 1: \"" + ShownLine(firstLine) + "\")";
    // A first line shaped like a version line but with an unknown number is told apart from a file
    // of some other kind.
    if (firstLine.starts_with("Tavrik ") && firstLine.find("Data Stream Version") != std::string_view::npos)
        return "was written by a version of Tavrik that this one cannot read " + quoted;
    return "is not a Tavrik macro file " + quoted;
}

// The sentence that says why a file that names no known version is refused, about the
// file as `path` names it (empty for a stream); `result.detail` is WhyNotMacroFile's.
std::string IncompatibleSentence(const LoadResult &result)
{
    struct Sentences {
        const char *aStream;
        const char *aFile;
    };
    static constexpr Sentences kEmpty = {TAVRIK_TRANSLATABLE("macros", "This file is empty."),
        TAVRIK_TRANSLATABLE("macros", "The file \"%1\" is empty.")};
    static constexpr Sentences kOtherVersion = {
        TAVRIK_TRANSLATABLE(
            "macros", "This file was written by a version of Tavrik that this one cannot read (line 1: \"%2\")."),
        TAVRIK_TRANSLATABLE("macros",
            "The file \"%1\" was written by a version of Tavrik that this one cannot read (line 1: \"%2\").")};
    static constexpr Sentences kNotMacros = {
        TAVRIK_TRANSLATABLE("macros", "This file is not a Tavrik macro file (line 1: \"%2\")."),
        TAVRIK_TRANSLATABLE("macros", "The file \"%1\" is not a Tavrik macro file (line 1: \"%2\").")};
    const Sentences *sentences = &kNotMacros;
    // Empty is recognised by equality, an other version by the "was written" prefix; anything else
    // is not a macro file.
    if (result.detail == WhyNotMacroFile(false, {}))
        sentences = &kEmpty;
    else if (result.detail.starts_with("was written"))
        sentences = &kOtherVersion;
    const char *sentence = result.path.empty() ? sentences->aStream : sentences->aFile;
    // %1 is the path and %2 the shown first line; the stream sentences use only %2.
    return platform::FillIn(platform::Translate("macros", sentence), {result.path, ShownLine(result.versionLine)});
}

} // namespace

std::string LoadFailureText(const LoadResult &result)
{
    // Loaded and Cancelled have nothing to tell; Incompatible translates the stored message and
    // adds the sentence; CannotOpen continues below.
    switch (result.status) {
    case LoadStatus::Loaded:
    case LoadStatus::Cancelled:
        return {};
    case LoadStatus::Incompatible:
        return platform::Translate("macros", result.message.c_str()) + "\n\n" + IncompatibleSentence(result);
    case LoadStatus::CannotOpen:
        break;
    }
    // The sentence names the file only when there is a path, i.e. when the load came through
    // LoadMacroFile.
    const std::string text = result.path.empty()
        ? platform::FillIn(
              platform::Translate("macros", "%1 was not able to open the file for reading."), {platform::kProductName})
        : platform::FillIn(platform::Translate("macros", "%1 was not able to open \"%2\" for reading."),
              {platform::kProductName, result.path});
    std::string why;
    switch (result.openFailure) {
    case OpenFailure::NotFound:
        why = platform::Translate("macros", "There is no such file.");
        break;
    case OpenFailure::Folder:
        why = platform::Translate("macros", "It is a folder, not a macro file.");
        break;
    case OpenFailure::NoPermission:
        why = platform::Translate("macros", "You do not have permission to read it.");
        break;
    case OpenFailure::NotRegular:
        why = platform::Translate("macros", "It is not a regular file.");
        break;
    case OpenFailure::None:
    case OpenFailure::Other:
        // None and Other fall back to the system's words with a full stop added, e.g.
        // "Input/output error.".
        why = result.detail.empty() ? platform::Translate("macros", "The system gave no reason.") : result.detail + ".";
        break;
    }
    return text + "\n\n" + why;
}

std::optional<FileVersion> VersionFromLine(std::string_view line)
{
    for (size_t i = 0; i < kVersionLines.size(); ++i) {
        if (kVersionLines[i] == line)
            return static_cast<FileVersion>(i);
    }
    return std::nullopt;
}

std::string_view VersionLine(FileVersion version)
{
    return kVersionLines[static_cast<size_t>(version)];
}

LoadResult LoadMacroFile(
    MacroList &list, std::string_view fileName, std::string_view programFolder, const LoadOptions &options)
{
    // An empty name means the list's own file name; ResolveMacroFilePath resolves a sample-file
    // name in the program folder.
    const std::string path =
        ResolveMacroFilePath(fileName.empty() ? std::string_view(list.fileName()) : fileName, programFolder);
    // O_NONBLOCK keeps a FIFO without a writer from holding open(); O_NOCTTY keeps a terminal
    // device from becoming the controlling terminal.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    // errno is saved at once, before later calls can change it.
    const int openError = errno;
    // A descriptor that opened but is not a regular file is refused too; either way the list's
    // name becomes "Untitled".
    if (file.get() < 0 || !IsRegularFile(file.get())) {
        list.setFileName(std::string(kUntitledName));
        LoadResult result;
        result.status = LoadStatus::CannotOpen;
        result.path = path;
        result.detail = file.get() < 0 ? std::strerror(openError) : platform::Translate("macros", "not a regular file");
        // A failed open is classed by its errno; an opened non-regular file is a folder or simply
        // not regular.
        result.openFailure = file.get() < 0 ? OpenFailureOf(openError)
            : IsFolder(file.get())          ? OpenFailure::Folder
                                            : OpenFailure::NotRegular;
        return result;
    }
    // The path is set after the stream load, so only stream results keep an empty path, which
    // LoadFailureText uses to choose its wording.
    LoadResult result = LoadMacroStream(list, file.get(), options);
    result.path = path;
    return result;
}

LoadResult LoadMacroStream(MacroList &list, int fd, const LoadOptions &options)
{
    LoadResult result;
    LineReader in(fd);
    std::string_view first;
    // With no first line, versionLine stays empty, matches no version, and WhyNotMacroFile reports
    // the file as empty.
    const bool hasFirstLine = in.next(first);
    if (hasFirstLine)
        result.versionLine = first;
    const std::optional<FileVersion> version = VersionFromLine(result.versionLine);
    if (!version) {
        result.status = LoadStatus::Incompatible;
        result.message = kIncompatibleFileText;
        // A version failure is always on the first line.
        result.line = 1;
        result.detail = WhyNotMacroFile(hasFirstLine, result.versionLine);
        return result;
    }
    FileParser parser(in, *version, list, options);
    // Macros appended before a cancel stay in the list, and macrosAdded counts them.
    result.macrosAdded = parser.readAll();
    if (parser.cancelled())
        result.status = LoadStatus::Cancelled;
    return result;
}

IncludeResult ReadIncludeFile(const std::string &path, std::string_view shownName)
{
    IncludeResult result;
    // The failure message is set first and kept by every failure return; it is cleared only on
    // success.
    result.message = platform::FillIn(
        platform::Translate("macros", "%1 was not able to open %2 for reading."), {platform::kProductName, shownName});
    // Non-blocking, so that a FIFO without a writer cannot hold the caller in open().
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    // Each failure leaves ok false and text empty, with the system's words or the refusal in
    // detail.
    if (file.get() < 0) {
        result.detail = std::strerror(errno);
        return result;
    }
    std::string text;
    switch (ReadRegularFile(file.get(), kMaxIncludeBytes, text)) {
    case ReadStatus::Read:
        break;
    case ReadStatus::NotRegular:
        result.detail = platform::Translate("macros", "not a regular file");
        return result;
    case ReadStatus::TooLarge:
        // With the current limit this reads "larger than 16 MB".
        result.detail = platform::FillIn(
            platform::Translate("macros", "larger than %1 MB"), {std::to_string(kMaxIncludeBytes >> 20)});
        return result;
    case ReadStatus::Failed:
        result.detail = std::strerror(errno);
        return result;
    }
    // Text mode reads CR LF as LF; each line break then becomes a single CR. Done in
    // place: the text is never held twice.
    size_t out = 0;
    // The write position never passes the read position, so the text is squeezed in place; e.g.
    // "a\r\nb\nc" becomes "a\rb\rc". A CR not followed by LF stays as it is.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        text[out++] = text[i] == '\n' ? '\r' : text[i];
    }
    text.resize(out);
    // Returns the room the removed CRs freed, which can be up to half a 16 MB text.
    text.shrink_to_fit();
    result.ok = true;
    result.text = std::move(text);
    result.message.clear();
    return result;
}

} // namespace tavrik::macros
