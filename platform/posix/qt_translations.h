// The user's language for the Qt programs: Qt's own texts (standard buttons, file dialogs)
// and Tavrik's, from the .qm files that the build lays beside the programs (translations/)
// and an installed tree under share/tavrik/translations. English is the language of the
// sources and what every missing translation falls back to; its file holds only the
// forms of the texts that count things.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tavrik::platform::posix {

// The languages the user asks for, best first, each as "de_DE" and then "de": the list of
// LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is set. Unlike gettext,
// LANGUAGE counts even when the locale is "C", so that a desktop without generated locales
// still gets its language. "C" and "POSIX" ask for English.
QStringList WantedLanguages(const QProcessEnvironment &environment);

// Installs, into the running QCoreApplication, English's forms of the texts that count
// things (tavrik_en.qm, the only English file), then the translations of the first wanted
// language that `folder` holds a tavrik_<language>.qm for, with Qt's own
// qtbase_<language>.qm, and binds the core's Translate to them. A wanted English that comes
// first, or no file, installs no other language. Returns the language installed, or empty
// for English.
QString LoadTranslations(const QString &folder, const QProcessEnvironment &environment);

// LoadTranslations from the program's own translations folder (see FindProgramData) for the
// language of the process's environment. Called once a QCoreApplication exists.
QString LoadProgramTranslations();

} // namespace tavrik::platform::posix
