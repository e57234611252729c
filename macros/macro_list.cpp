/*
 * Row storage for the macro list, path resolution for the sample file, and the hot-key clash check
 * that walks the rows.
 */
#include "macro_list.h"

#include <algorithm>
#include <cctype>

namespace tavrik::macros {

MacroRow &MacroList::append(std::unique_ptr<MacroRow> row)
{
    return insert(m_rows.size(), std::move(row));
}

MacroRow &MacroList::insert(size_t index, std::unique_ptr<MacroRow> row)
{
    // An index past the end is clamped, so insert(10, …) on three rows appends as row 3.
    index = std::min(index, m_rows.size());
    return **m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(index), std::move(row));
}

void MacroList::erase(size_t index)
{
    // An out-of-range index is ignored.
    if (index < m_rows.size())
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string ResolveMacroFilePath(std::string_view fileName, std::string_view programFolder)
{
    // Only the exact sample name is placed in the program folder: "/opt/t" gives "/opt/t/Sample
    // Macros.tvx", and an empty folder gives the bare name.
    if (fileName != kSampleMacrosName)
        return std::string(fileName);
    std::string path(programFolder);
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += fileName;
    return path;
}

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // Sizes are compared first so std::equal never reads past b; chars go through unsigned char
    // because tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Whether an existing row with the same trigger text keeps a new hot key from being used.
bool Blocks(const MacroRow &existing, bool anyProgram)
{
    // A program list blocks every new macro; a recorded macro blocks only an any-program one, and
    // only when its own filter is empty; a menu row has no event list and blocks nothing.
    if (existing.kind() == MacroKind::Program)
        return true;
    if (!anyProgram)
        return false;
    const EventList *events = existing.record->eventList.get();
    return events != nullptr && events->windowFilter.empty();
}

} // namespace

bool IsHotKeyAvailable(const MacroList &list, std::string_view hotKeyText, bool anyProgram)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const MacroRow &row = list.row(i);
        if (EqualIgnoringCase(row.record->trigger, hotKeyText) && Blocks(row, anyProgram))
            return false;
    }
    return true;
}

} // namespace tavrik::macros
