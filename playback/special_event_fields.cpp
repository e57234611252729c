/*
 * Reads the parenthesised fields of special-event texts and turns sound, activate, call-library
 * and file-operation texts into parameter structs. ReadFields does the splitting. Each Parse
 * function picks its form from the leading character or the first field, reads fields by position
 * and leaves missing ones empty. A short or malformed text gives defaults, not an exception.
 */
#include "special_event_fields.h"

#include <charconv>

namespace tavrik::playback {

std::vector<std::string> ReadFields(std::string_view text, size_t from)
{
    std::vector<std::string> fields;
    size_t at = from;
    while (at < text.size() && text[at] == '(') {
        const size_t close = text.find(')', at + 1);
        if (close == std::string_view::npos) {
            fields.emplace_back(text.substr(at + 1));
            break;
        }
        fields.emplace_back(text.substr(at + 1, close - at - 1));
        // Resuming right after ')' means no separator may stand between fields.
        at = close + 1;
    }
    return fields;
}

SoundParams ParseSound(std::string_view text)
{
    SoundParams sound;
    // Any text starting with 'B', not only "Beep", keeps the default: a beep with no waiting.
    if (text.empty() || text == "Beep" || text.front() == 'B')
        return sound;
    size_t at = 0;
    if (text.front() == 'W') {
        sound.wait = true;
        at = 1;
    }
    const std::vector<std::string> fields = ReadFields(text, at);
    // An empty first field, as in "W()", leaves beep on while wait stays set.
    if (!fields.empty() && !fields.front().empty()) {
        sound.beep = false;
        sound.file = fields.front();
    }
    return sound;
}

ActivateParams ParseActivate(std::string_view text)
{
    ActivateParams activate;
    if (text.empty())
        return activate;
    // Fields start after the one-letter form code, whatever that letter is. The lambda turns a
    // missing field into an empty string.
    const std::vector<std::string> fields = ReadFields(text, 1);
    auto field = [&](size_t index) { return index < fields.size() ? fields[index] : std::string(); };
    size_t programAt = 0;
    switch (text.front()) {
    case 'A':
        activate.title = field(0);
        activate.valid = !activate.title.empty();
        return activate;
    case 'X':
        activate.title = field(0);
        // X carries a title before the program fields, so program, parameters, folder and delay
        // sit one place later than in L.
        programAt = 1;
        break;
    case 'L':
        programAt = 0;
        break;
    default:
        return activate;
    }
    activate.program = field(programAt);
    activate.parameters = field(programAt + 1);
    activate.folder = field(programAt + 2);
    const std::string delay = field(programAt + 3);
    int64_t seconds = 0;
    // from_chars accepts no leading '+' or spaces, so "abc" or "" fails. "-4" parses but is
    // refused below. Characters after the digits are ignored, so "3s" gives 3.
    const auto [end, error] = std::from_chars(delay.data(), delay.data() + delay.size(), seconds);
    (void)end;
    activate.delaySeconds = error == std::errc() && seconds > 0 ? seconds : 0;
    // X counts as valid on its title alone; L, whose title is always empty, only with a program.
    activate.valid = !activate.program.empty() || !activate.title.empty();
    return activate;
}

CallLibraryParams ParseCallLibrary(std::string_view text)
{
    const std::vector<std::string> fields = ReadFields(text);
    CallLibraryParams call;
    if (!fields.empty())
        call.library = fields[0];
    if (fields.size() > 1)
        call.function = fields[1];
    return call;
}

FileOperation ParseFileOperation(std::string_view text)
{
    const std::vector<std::string> fields = ReadFields(text);
    FileOperation operation;
    // Both the operation name and a non-empty source are needed, so "(Delete)()" stays Invalid.
    if (fields.size() < 2 || fields[1].empty())
        return operation;
    operation.source = fields[1];
    if (fields.size() > 2)
        operation.target = fields[2];
    // Names match exactly, and Copy and Rename also need a target. An unknown or incomplete
    // operation stays Invalid but keeps the source and target it read.
    if (fields[0] == "Delete")
        operation.kind = FileOperation::Delete;
    else if (fields[0] == "Copy" && !operation.target.empty())
        operation.kind = FileOperation::Copy;
    else if (fields[0] == "Rename" && !operation.target.empty())
        operation.kind = FileOperation::Rename;
    return operation;
}

} // namespace tavrik::playback
