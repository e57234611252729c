/*
 * Reads see the player's own writes first, then the user's stored values; writes never reach the
 * stored backend.
 */
#include "runtime_stores.h"

namespace tavrik::app {

std::optional<platform::StoredValue> MemoryOverlaySettings::read(std::string_view name)
{
    if (const auto written = m_written.find(name); written != m_written.end())
        return written->second;
    return m_stored.read(name);
}

void MemoryOverlaySettings::write(std::string_view name, const platform::StoredValue &value)
{
    m_written.insert_or_assign(std::string(name), value);
}

} // namespace tavrik::app
