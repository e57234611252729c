/*
 * Works out the user's languages from the locale environment and installs Qt translators for the
 * first one that has a file, plus English's counted forms. Every translator is parented to the
 * application. BindTranslators points the core's translation hooks at QCoreApplication::translate,
 * so the program's texts follow whichever translators are installed. LoadProgramTranslations ties
 * all this to the shipped translations folder.
 */
#include "qt_translations.h"

#include "program_data.h"

#include "platform/counted_translation.h"
#include "platform/hook_libraries.h"
#include "platform/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavrik::platform::posix {

namespace {

std::string QtTranslate(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

std::string QtTranslateCounted(const char *context, const char *source, const char *disambiguation, int count)
{
    return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
}

void BindTranslators()
{
    SetTranslator(&QtTranslate);
    SetCountedTranslator(&QtTranslateCounted);
}

// "de_DE.UTF-8@euro" as "de_DE" and "de"; nothing for the C locale.
void AddLanguage(const QString &locale, QStringList &languages)
{
    // Drops the codeset and modifier: "de_DE.UTF-8@euro" gives "de_DE", while "C.UTF-8" gives "C",
    // which adds "en"; an empty entry adds nothing.
    const QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")) {
        if (!name.isEmpty())
            languages.append(QStringLiteral("en"));
        return;
    }
    // Adds the full name, then the part before '_', skipping any already listed, so a plain "fr"
    // is added only once.
    for (const QString &candidate : {name, name.section(QLatin1Char('_'), 0, 0)}) {
        if (!languages.contains(candidate))
            languages.append(candidate);
    }
}

bool Install(const QString &file, const QString &folder)
{
    // Parented to the application, so it is destroyed with it; it is deleted here only when
    // loading or installing fails.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QStringList WantedLanguages(const QProcessEnvironment &environment)
{
    QStringList languages;
    for (const QString &locale : environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':')))
        AddLanguage(locale, languages);
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = environment.value(QLatin1String(variable));
        if (!locale.isEmpty()) {
            AddLanguage(locale, languages);
            break;
        }
    }
    return languages;
}

QString LoadTranslations(const QString &folder, const QProcessEnvironment &environment)
{
    // English's own forms of the texts that count things; any language installed after it
    // is asked first.
    if (Install(QStringLiteral("tavrik_en"), folder))
        BindTranslators();
    for (const QString &language : WantedLanguages(environment)) {
        // A wanted English such as "en" or "en_GB" ends the search, leaving only tavrik_en
        // installed over the source texts.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            return {};
        if (!QDir(folder).exists(QStringLiteral("tavrik_%1.qm").arg(language)))
            continue;
        // Qt's own file is tried only for a language Tavrik has a file for, and its failure is
        // ignored.
        Install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        Install(QStringLiteral("tavrik_") + language, folder);
        BindTranslators();
        return language;
    }
    return {};
}

QString LoadProgramTranslations()
{
    const std::optional<std::string> folder = FindProgramData(ProgramFolder(), "translations");
    if (!folder)
        return {};
    return LoadTranslations(QString::fromStdString(*folder), QProcessEnvironment::systemEnvironment());
}

} // namespace tavrik::platform::posix
