// The one conversion between Qt's strings and the UTF-8 std::string the core speaks. Header
// only, for the parts of the program that use Qt (they link Qt Core themselves); the core
// never includes it.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tavrik::platform {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString &text)
{
    return text.toStdString();
}

} // namespace tavrik::platform
