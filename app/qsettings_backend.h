// SettingsBackend over an INI file through QSettings: on Linux the user's
// ~/.config/Quorvane/Tavrik.conf for the preferences and Tavrik.ini beside it for the
// profile section "Settings". QSettings replaces the file only once it is fully written.
#pragma once

#include "platform/settings_backend.h"

#include <QSettings>
#include <QString>

namespace tavrik::app {

class QSettingsBackend final : public platform::SettingsBackend {
public:
    // `group` empty: values at the top of the file ("General").
    QSettingsBackend(const QString &filePath, const QString &group);

    bool ensureKey() override;
    std::optional<platform::StoredValue> read(std::string_view name) override;
    void write(std::string_view name, const platform::StoredValue &value) override;
    bool flush() override;

private:
    [[nodiscard]] QString keyOf(std::string_view name) const;

    QSettings m_settings;
    QString m_group;
};

// The user's configuration folder for the program: $XDG_CONFIG_HOME/Quorvane (or
// ~/.config/Quorvane).
QString UserConfigFolder();
QString PreferencesFilePath(); // <folder>/Tavrik.conf
QString ProfileFilePath(); // <folder>/Tavrik.ini

} // namespace tavrik::app
