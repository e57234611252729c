/*
 * Stores named values in an INI file through QSettings, each name under an optional group, and
 * gives the paths of the program's config files. write stores each kind of StoredValue as its own
 * Qt type, and read maps what it finds back to binary, number or text. flush writes to disk and
 * reports whether QSettings saw an error.
 */
#include "qsettings_backend.h"

#include "platform/posix/xdg_folders.h"
#include "platform/qt_text.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>

namespace tavrik::app {

QSettingsBackend::QSettingsBackend(const QString &filePath, const QString &group)
    : m_settings(filePath, QSettings::IniFormat), m_group(group)
{ }

QString QSettingsBackend::keyOf(std::string_view name) const
{
    const QString key = platform::ToQString(name);
    // With an empty group the key is the bare name; group "Main" and name "Width" give
    // "Main/Width".
    return m_group.isEmpty() ? key : m_group + QLatin1Char('/') + key;
}

bool QSettingsBackend::ensureKey()
{
    const QString folder = QFileInfo(m_settings.fileName()).absolutePath();
    // mkpath also succeeds when the folder already exists; the status check runs only after the
    // folder is there.
    return QDir().mkpath(folder) && m_settings.status() != QSettings::AccessError;
}

std::optional<platform::StoredValue> QSettingsBackend::read(std::string_view name)
{
    const QString key = keyOf(name);
    if (!m_settings.contains(key))
        return std::nullopt;
    const QVariant value = m_settings.value(key);
    // Byte arrays are checked first so binary values come back unchanged as bytes.
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return platform::StoredValue::Binary(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    // LongLong values are read through toInt as well.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return platform::StoredValue::Number(value.toInt());
    // A hand-edited value with commas comes back as a list.
    const QString text =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
    // Anything else becomes text, converted to UTF-8.
    return platform::StoredValue::Text(text.toStdString());
}

void QSettingsBackend::write(std::string_view name, const platform::StoredValue &value)
{
    switch (value.kind) {
    case platform::StoredValue::Kind::Number:
        m_settings.setValue(keyOf(name), value.number);
        break;
    case platform::StoredValue::Kind::Text:
        m_settings.setValue(keyOf(name), QString::fromStdString(value.bytes));
        break;
    case platform::StoredValue::Kind::Binary:
        m_settings.setValue(keyOf(name), QByteArray(value.bytes.data(), static_cast<qsizetype>(value.bytes.size())));
        break;
    }
}

bool QSettingsBackend::flush()
{
    // sync writes pending changes and reads back the file, so status() then reflects that write.
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

QString UserConfigFolder()
{
    // A fixed subfolder of the XDG config home holds both config files.
    return QString::fromStdString((platform::posix::XdgConfigHome() / "Quorvane").string());
}

QString PreferencesFilePath()
{
    // The preferences and the profile are kept apart, as Tavrik.conf and Tavrik.ini.
    return UserConfigFolder() + QStringLiteral("/Tavrik.conf");
}

QString ProfileFilePath()
{
    return UserConfigFolder() + QStringLiteral("/Tavrik.ini");
}

} // namespace tavrik::app
