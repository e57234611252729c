/*
 * Tests the language list built from hand-made environments, then the loading of the .qm files the
 * build made in TAVRIK_TRANSLATIONS_DIR. Loading needs a live QCoreApplication. Each test resets
 * the core's translator hooks at its end, so later tests do not call into a destroyed application.
 */
#include "qt_translations.h"

#include "platform/counted_translation.h"
#include "platform/translation.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tavrik::platform::posix {
namespace {

QProcessEnvironment Environment(std::initializer_list<std::pair<const char *, const char *>> values)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : values)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return environment;
}

TEST(WantedLanguages, FollowLanguageThenTheFirstLocaleVariableSet)
{
    // LANGUAGE entries come first and one locale variable follows; "C.UTF-8" adds "en"; only the
    // first set of LC_ALL, LC_MESSAGES and LANG counts, so LANG "en_US" is ignored; an empty
    // LANGUAGE adds nothing.
    const struct {
        QProcessEnvironment environment;
        QStringList expected;
    } cases[] = {
        {Environment({}), {}},
        {Environment({{"LANG", "de_DE.UTF-8"}}), {"de_DE", "de"}},
        {Environment({{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}), {"fr", "en"}},
        {Environment({{"LANGUAGE", "fr_CA:de"}, {"LANG", "de_AT.UTF-8"}}), {"fr_CA", "fr", "de", "de_AT"}},
        {Environment({{"LC_ALL", "fr_FR@euro"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}), {"fr_FR", "fr"}},
        {Environment({{"LC_MESSAGES", "POSIX"}, {"LANG", "de_DE"}}), {"en"}},
        {Environment({{"LANGUAGE", ""}, {"LANG", "en_GB.UTF-8"}}), {"en_GB", "en"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WantedLanguages(c.environment), c.expected) << c.expected.join(u' ').toStdString();
}

// The translations the build made: German and French are found, English and languages
// without a file leave the source texts.
TEST(LoadTranslations, InstallsTheFirstLanguageThatHasAFile)
{
    int argc = 1;
    char name[] = "translations_test";
    char *argv[] = {name};
    const QCoreApplication application(argc, argv);
    const QString folder = QStringLiteral(TAVRIK_TRANSLATIONS_DIR);

    // English comes first, so nothing but tavrik_en is installed and the text stays in English.
    EXPECT_EQ(LoadTranslations(folder, Environment({{"LANGUAGE", "en:de"}})), QString());
    EXPECT_EQ(Translate("model", "Question"), "Question");
    // The list is "xx", "de_CH", "de"; only "de" has a file, and it is the language returned.
    EXPECT_EQ(LoadTranslations(folder, Environment({{"LANGUAGE", "xx:de_CH"}})), QStringLiteral("de"));
    EXPECT_EQ(Translate("model", "Question"), "Frage");
    // Qt's own texts come from qtbase_de, installed together with tavrik_de.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    SetTranslator(nullptr);
    SetCountedTranslator(nullptr);
}

// A text that counts takes the form of the language for the count, English's own included.
TEST(LoadTranslations, CountedTextsTakeTheFormOfTheirLanguage)
{
    int argc = 1;
    char name[] = "translations_test";
    char *argv[] = {name};
    const struct {
        const char *language;
        int count;
        const char *expected;
    } cases[] = {
        {"en", 1, "You have 1 macro"},
        {"en", 0, "You have 0 macros"},
        {"en", 2, "You have 2 macros"},
        {"de", 1, "Sie haben 1 Makro"},
        {"de", 0, "Sie haben 0 Makros"},
        {"fr", 0, "Vous avez 0 macro"},
        {"fr", 1, "Vous avez 1 macro"},
        {"fr", 2, "Vous avez 2 macros"},
    };
    for (const auto &c : cases) {
        // Each language in an application of its own: the translators go with it.
        const QCoreApplication application(argc, argv);
        LoadTranslations(QStringLiteral(TAVRIK_TRANSLATIONS_DIR), Environment({{"LANGUAGE", c.language}}));
        // French uses the singular for 0, while English and German use the plural.
        EXPECT_EQ(Translate("model", "You have %n macros", nullptr, c.count), c.expected) << c.language;
    }
    SetTranslator(nullptr);
    SetCountedTranslator(nullptr);
}

} // namespace
} // namespace tavrik::platform::posix
